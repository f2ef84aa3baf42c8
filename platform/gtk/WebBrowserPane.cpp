#include "platform/gtk/WebBrowserPane.h"

#include <webkit2/webkit2.h>

namespace platform::gtk {

WebBrowserPane::WebBrowserPane(GtkWindowSystem& system, ui::Hwnd parent, const ui::Rect& rect)
    : NativeWidget(system, parent, gtk_event_box_new(), rect, WidgetRank::kBrowserPane, true) {
    // After the window's drawing (GDK_PRIORITY_REDRAW) and everything else that is pending.
    pending_ = g_idle_add_full(G_PRIORITY_LOW, MakeView, this, nullptr);
}

WebBrowserPane::~WebBrowserPane() {
    if (pending_ != 0) {
        g_source_remove(pending_);
    }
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
