// The browser pane on GTK: a WebKitGTK web view. Its pages load in WebKit's own process, and the view
// itself is made once the window has been drawn (until then the pane is an empty box), so neither
// delays the window's first frame.
#pragma once

#include <string>

#include "platform/gtk/NativeWidget.h"
#include "platform/ui/BrowserPane.h"

namespace platform::gtk {

class WebBrowserPane final : public ui::BrowserPane, public NativeWidget {
  public:
    WebBrowserPane(GtkWindowSystem& system, ui::Hwnd parent, const ui::Rect& rect);
    ~WebBrowserPane() override;

    void Navigate(const std::string& address) override;
    std::string Address() const override { return address_; }
    void Move(const ui::Rect& rect) override { MoveTo(rect); }
    void Show(bool visible) override { SetShown(visible); }
    bool Visible() const override { return Shown(); }

  private:
    static gboolean OnFirstDraw(GtkWidget* toplevel, cairo_t* cr, gpointer self);
    static gboolean MakeView(gpointer self);

    GtkWidget* view_ = nullptr;
    std::string address_;
    unsigned pending_ = 0;
    GtkWidget* toplevel_ = nullptr;
    gulong firstDraw_ = 0;
};

}  // namespace platform::gtk
