#include "platform/gtk/WebBrowserPane.h"

#include <webkit2/webkit2.h>

#include <utility>

#include "platform/gtk/GtkWindowSystem.h"
#include "platform/gtk/PanePolicy.h"

namespace platform::gtk {
namespace {

// What a start page needs: no graphics acceleration (it would cost the web process about 50 MiB),
// and none of the features that keep data or play media.
WebKitSettings* PaneSettings() {
    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_enable_webgl(settings, FALSE);
    webkit_settings_set_enable_webaudio(settings, FALSE);
    webkit_settings_set_enable_media(settings, FALSE);
    webkit_settings_set_enable_mediasource(settings, FALSE);
    webkit_settings_set_enable_media_stream(settings, FALSE);
    webkit_settings_set_enable_html5_local_storage(settings, FALSE);
    webkit_settings_set_enable_html5_database(settings, FALSE);
    webkit_settings_set_enable_page_cache(settings, FALSE);
    webkit_settings_set_enable_fullscreen(settings, FALSE);
    return settings;
}

void Decide(WebKitPolicyDecision* decision, bool allowed) {
    if (allowed) {
        webkit_policy_decision_use(decision);
    } else {
        webkit_policy_decision_ignore(decision);
    }
}

PaneNavigation Describe(WebKitNavigationAction* action) {
    return {webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)),
            webkit_navigation_action_is_user_gesture(action) != FALSE,
            webkit_navigation_action_is_redirect(action) != FALSE};
}

// Whether WebKit would show the reply in the pane rather than save it.
bool Showable(WebKitResponsePolicyDecision* decision) {
    if (!webkit_response_policy_decision_is_mime_type_supported(decision)) {
        return false;
    }
    SoupMessageHeaders* headers =
        webkit_uri_response_get_http_headers(webkit_response_policy_decision_get_response(decision));
    const char* disposition =
        headers != nullptr ? soup_message_headers_get_one(headers, "Content-Disposition") : nullptr;
    return ShowsInline(disposition != nullptr ? disposition : "");
}

}  // namespace

struct WebBrowserPane::Signals {
    static gboolean DecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer self) {
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
            Decide(decision, Showable(WEBKIT_RESPONSE_POLICY_DECISION(decision)));
            return TRUE;
        }
        WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const bool mayLoad = static_cast<WebBrowserPane*>(self)->MayLoad(Describe(action));
        if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
            Decide(decision, mayLoad);
            return TRUE;
        }
        // No new window: once it is refused, the page comes into the pane itself.
        webkit_policy_decision_ignore(decision);
        if (mayLoad) {
            webkit_web_view_load_request(view, webkit_navigation_action_get_request(action));
        }
        return TRUE;
    }

    // window.open() from a user's click comes here without a policy decision.
    static GtkWidget* Create(WebKitWebView* view, WebKitNavigationAction* action, gpointer self) {
        if (static_cast<WebBrowserPane*>(self)->MayLoad(Describe(action))) {
            webkit_web_view_load_request(view, webkit_navigation_action_get_request(action));
        }
        return nullptr;
    }

    static gboolean RunFileChooser(WebKitWebView*, WebKitFileChooserRequest* request, gpointer) {
        webkit_file_chooser_request_cancel(request);
        return TRUE;
    }

    // A link with the download attribute goes straight to a download: cancelled before it has a
    // destination, it writes nothing.
    static void DownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer) {
        webkit_download_cancel(download);
    }
};

void WebBrowserPane::PrepareEnvironment() {
    // WebKit's web process asks GStreamer which media types it can show whenever a page sends a type
    // it does not know, and GStreamer then writes its plugin registry into the user's cache folder.
    // The pane plays no media: without the registry GStreamer loads no plugins and writes nothing.
    g_setenv("GST_REGISTRY_DISABLE", "yes", TRUE);
}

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
    if (view_ != nullptr) {
        // The view's web process ends with it; the network process ends when the context goes.
        g_signal_handlers_disconnect_by_data(view_, this);
        g_signal_handlers_disconnect_by_data(context_, this);
        gtk_widget_destroy(view_);
        g_object_unref(context_);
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

bool WebBrowserPane::MayLoad(const PaneNavigation& navigation) {
    const PaneAction action = DecidePaneNavigation(address_, navigation);
    if (action == PaneAction::kOpenInBrowser) {
        system_.OpenInBrowser(navigation.address);
    }
    return action == PaneAction::kLoad;
}

gboolean WebBrowserPane::MakeView(gpointer self) {
    auto& pane = *static_cast<WebBrowserPane*>(self);
    pane.pending_ = 0;
    pane.context_ = webkit_web_context_new_ephemeral();
    g_signal_connect(pane.context_, "download-started", G_CALLBACK(Signals::DownloadStarted), &pane);
    WebKitSettings* settings = PaneSettings();
    pane.view_ = GTK_WIDGET(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", pane.context_, "settings", settings, nullptr));
    g_object_unref(settings);
    g_signal_connect(pane.view_, "decide-policy", G_CALLBACK(Signals::DecidePolicy), &pane);
    g_signal_connect(pane.view_, "create", G_CALLBACK(Signals::Create), &pane);
    g_signal_connect(pane.view_, "run-file-chooser", G_CALLBACK(Signals::RunFileChooser), &pane);
    gtk_container_add(GTK_CONTAINER(pane.Widget()), pane.view_);
    gtk_widget_show(pane.view_);
    if (!pane.address_.empty()) {
        webkit_web_view_load_uri(WEBKIT_WEB_VIEW(pane.view_), pane.address_.c_str());
    }
    return G_SOURCE_REMOVE;
}

}  // namespace platform::gtk
