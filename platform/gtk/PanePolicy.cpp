/*
 * Decides from parsed addresses what the browser pane does. DecidePaneNavigation parses the target
 * and home with GLib's URI parser and loads in the pane only when both are http(s) with the same
 * scheme, host and port; otherwise it opens the target in the browser only for a user's gesture
 * that is not a redirect. ShowsInline judges a reply by the disposition type before any
 * parameters.
 */
#include "platform/gtk/PanePolicy.h"

#include <glib.h>

#include <memory>

namespace platform::gtk {
namespace {

struct UriUnref {
    void operator()(GUri* uri) const { g_uri_unref(uri); }
};
using UriPtr = std::unique_ptr<GUri, UriUnref>;

// The address parsed when it is an http(s) address with a host; otherwise none.
UriPtr ParseWeb(const std::string& address) {
    UriPtr uri(g_uri_parse(address.c_str(), G_URI_FLAGS_SCHEME_NORMALIZE, nullptr));
    if (uri == nullptr || g_uri_get_host(uri.get()) == nullptr || *g_uri_get_host(uri.get()) == '\0') {
        return nullptr;
    }
    const char* scheme = g_uri_get_scheme(uri.get());
    if (g_ascii_strcasecmp(scheme, "http") != 0 && g_ascii_strcasecmp(scheme, "https") != 0) {
        return nullptr;
    }
    return uri;
}

// Scheme and host compare without regard to ASCII case; the ports must match exactly.
bool SameOrigin(GUri* a, GUri* b) {
    return g_ascii_strcasecmp(g_uri_get_scheme(a), g_uri_get_scheme(b)) == 0 &&
           g_ascii_strcasecmp(g_uri_get_host(a), g_uri_get_host(b)) == 0 &&
           g_uri_get_port(a) == g_uri_get_port(b);
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // Example: "  inline " gives "inline"; text of blanks only gives an empty view.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

PaneAction DecidePaneNavigation(const std::string& home, const PaneNavigation& navigation) {
    const UriPtr target = ParseWeb(navigation.address);
    if (target == nullptr) {
        return PaneAction::kRefuse;
    }
    const UriPtr origin = ParseWeb(home);
    if (origin != nullptr && SameOrigin(origin.get(), target.get())) {
        return PaneAction::kLoad;
    }
    // When home does not parse, every web target falls through to here as well.
    return navigation.userGesture && !navigation.redirect ? PaneAction::kOpenInBrowser : PaneAction::kRefuse;
}

bool ShowsInline(std::string_view contentDisposition) {
    // Only the type before the first ';' counts: "attachment; filename=a.pdf" gives "attachment"
    // and is refused, while an empty header, "Inline" or "inline; filename=x" is shown.
    const std::string_view type = Trimmed(contentDisposition.substr(0, contentDisposition.find(';')));
    constexpr std::string_view kInline = "inline";
    return type.empty() || (type.size() == kInline.size() &&
                            g_ascii_strncasecmp(type.data(), kInline.data(), kInline.size()) == 0);
}

}  // namespace platform::gtk
