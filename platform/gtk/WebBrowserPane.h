// The browser pane on GTK: a WebKitGTK web view. Its pages load in WebKit's own process, and the view
// itself is made once the window has been drawn (until then the pane is an empty box), so neither
// delays the window's first frame.
//
// Nothing a page sends reaches the user's files: the view has a web context of its own that keeps
// nothing on disk, never downloads (a reply to be saved is refused, and a download that starts all
// the same is cancelled before it has a destination), opens no windows and no file chooser, and goes
// only where PanePolicy lets it. Destroying the pane releases the view and its context, and with them
// WebKit's web and network processes.
#pragma once

#include <string>

#include "platform/gtk/NativeWidget.h"
#include "platform/ui/BrowserPane.h"

typedef struct _WebKitWebContext WebKitWebContext;

namespace platform::gtk {

struct PaneNavigation;

class WebBrowserPane final : public ui::BrowserPane, public NativeWidget {
  public:
    WebBrowserPane(GtkWindowSystem& system, ui::Hwnd parent, const ui::Rect& rect);
    ~WebBrowserPane() override;

    // Sets what WebKit's processes inherit from the program's environment; called once, before
    // any thread starts (changing the environment later is not safe).
    static void PrepareEnvironment();

    void Navigate(const std::string& address) override;
    std::string Address() const override { return address_; }
    void Move(const ui::Rect& rect) override { MoveTo(rect); }
    void Show(bool visible) override { SetShown(visible); }
    bool Visible() const override { return Shown(); }

  private:
    struct Signals;  // WebKit's signal handlers, kept out of this header

    static gboolean OnFirstDraw(GtkWidget* toplevel, cairo_t* cr, gpointer self);
    static gboolean MakeView(gpointer self);
    // Whether the page may go where it asks to, in the pane; hands a user's click to another host
    // to the desktop's browser.
    bool MayLoad(const PaneNavigation& navigation);

    GtkWidget* view_ = nullptr;
    WebKitWebContext* context_ = nullptr;
    std::string address_;
    unsigned pending_ = 0;
    GtkWidget* toplevel_ = nullptr;
    gulong firstDraw_ = 0;
};

}  // namespace platform::gtk
