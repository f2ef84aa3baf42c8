#include "toolkit/core/PresentLayeredWindow.h"

#include "platform/ui/WindowSystem.h"
#include "toolkit/core/HostWindowTable.h"

namespace toolkit {

// Looks up the host record for the index and has the window system update its layered window from
// the host's presentation device context, at the window rectangle's width and height.
void PresentLayeredWindow(int hostIndex) {
    const HostWindowRecord& host = HostWindows().At(hostIndex);
    platform::ui::Ui().UpdateLayeredWindow(host.hwnd, *host.presentationDc,
                                           {host.windowRect.Width(), host.windowRect.Height()});
}

}  // namespace toolkit
