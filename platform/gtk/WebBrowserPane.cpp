#include "platform/gtk/WebBrowserPane.h"

#include <webkit2/webkit2.h>

namespace platform::gtk {

WebBrowserPane::WebBrowserPane(GtkWindowSystem& system, ui::Hwnd parent, const ui::Rect& rect)
    : NativeWidget(system, parent, webkit_web_view_new(), rect, WidgetRank::kBrowserPane, true) {}

WebBrowserPane::~WebBrowserPane() {
    if (pendingLoad_ != 0) {
        g_source_remove(pendingLoad_);
    }
}

void WebBrowserPane::Navigate(const std::string& address) {
    address_ = address;
    if (pendingLoad_ == 0) {
        // After the drawing of the window (GDK_PRIORITY_REDRAW), not before it.
        pendingLoad_ = g_idle_add_full(G_PRIORITY_LOW, LoadPending, this, nullptr);
    }
}

gboolean WebBrowserPane::LoadPending(gpointer self) {
    auto& pane = *static_cast<WebBrowserPane*>(self);
    pane.pendingLoad_ = 0;
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(pane.Widget()), pane.address_.c_str());
    return G_SOURCE_REMOVE;
}

}  // namespace platform::gtk
