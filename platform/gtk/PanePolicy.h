// What the browser pane lets a page do. The pane shows the service's own pages and nothing else:
// - an address with the scheme, host and port of its home (the address the program sent it to)
//   loads in the pane; a link the user clicks to another http(s) address opens in the desktop's
//   browser; everything else (file:, data: and every other scheme, and other hosts reached by a
//   redirect, a script or a frame) is refused;
// - a reply is shown only inline: one that asks to be saved (Content-Disposition other than inline)
//   is refused, so the pane never downloads.
#pragma once

#include <string>
#include <string_view>

namespace platform::gtk {

enum class PaneAction { kLoad, kOpenInBrowser, kRefuse };

struct PaneNavigation {
    std::string address;
    bool userGesture = false;  // the user's click or key started it, not a script on its own
    bool redirect = false;     // a server's redirect of an earlier request
};

PaneAction DecidePaneNavigation(const std::string& home, const PaneNavigation& navigation);

// Whether a reply with this Content-Disposition header (empty when it has none) may be shown.
bool ShowsInline(std::string_view contentDisposition);

}  // namespace platform::gtk
