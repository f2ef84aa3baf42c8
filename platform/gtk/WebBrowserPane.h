// The browser pane on GTK: a WebKitGTK web view. Its pages load in WebKit's own process; the first
// address is loaded once the window has been drawn, so the page never delays the window's first frame.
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
    static gboolean LoadPending(gpointer self);

    std::string address_;
    unsigned pendingLoad_ = 0;
};

}  // namespace platform::gtk
