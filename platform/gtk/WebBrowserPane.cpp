#include "platform/gtk/WebBrowserPane.h"

#include <webkit2/webkit2.h>

#include <utility>

namespace platform::gtk {

WebBrowserPane::WebBrowserPane(GtkWindowSystem& system, ui::Hwnd parent, const ui::Rect& rect)
    : NativeWidget(system, parent, gtk_event_box_new(), rect, WidgetRank::kBrowserPane, true) {
    // The web view (and the graphics stack it starts) is made once the window has drawn its first
    // frame: an idle source alone could run inside a loop turned while the window is being built.
    toplevel_ = gtk_widget_get_toplevel(Widget());
    if (GTK_IS_WINDOW(toplevel_)) {
        firstDraw_ = g_signal_connect_after(toplevel_, "draw", G_CALLBACK(OnFirstDraw), this);
    } else {
        pending_ = g_idle_add_full(G_PRIORITY_LOW, MakeView, this, nullptr);
    }
}

WebBrowserPane::~WebBrowserPane() {
    if (firstDraw_ != 0) {
        g_signal_handler_disconnect(toplevel_, firstDraw_);
    }
    if (pending_ != 0) {
        g_source_remove(pending_);
    }
}

gboolean WebBrowserPane::OnFirstDraw(GtkWidget*, cairo_t*, gpointer self) {
    auto& pane = *static_cast<WebBrowserPane*>(self);
    g_signal_handler_disconnect(pane.toplevel_, std::exchange(pane.firstDraw_, 0));
    // After the frame is finished (GDK_PRIORITY_REDRAW) and everything else that is pending.
    pane.pending_ = g_idle_add_full(G_PRIORITY_LOW, MakeView, &pane, nullptr);
    return FALSE;
}

void WebBrowserPane::Navigate(const std::string& address) {
    address_ = address;
    if (view_ != nullptr) {
        webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view_), address_.c_str());
    }
}

gboolean WebBrowserPane::MakeView(gpointer self) {
    auto& pane = *static_cast<WebBrowserPane*>(self);
    pane.pending_ = 0;
    pane.view_ = webkit_web_view_new();
    gtk_container_add(GTK_CONTAINER(pane.Widget()), pane.view_);
    gtk_widget_show(pane.view_);
    if (!pane.address_.empty()) {
        webkit_web_view_load_uri(WEBKIT_WEB_VIEW(pane.view_), pane.address_.c_str());
    }
    return G_SOURCE_REMOVE;
}

}  // namespace platform::gtk
