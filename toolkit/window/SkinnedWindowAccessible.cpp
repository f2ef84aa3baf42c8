// The skinned window's controls as assistive technologies see them, and what they ask of them.
#include <algorithm>

#include "toolkit/core/Control.h"
#include "toolkit/core/ControlTable.h"
#include "toolkit/window/SkinnedWindow.h"

namespace toolkit {

namespace ui = platform::ui;

// Lists the accessible node of each control whose host is this window, walking the 1-based table,
// and gives an empty list while the window has no host.
std::vector<ui::AccessibleNode> SkinnedWindow::DescribeAccessible() const {
    std::vector<ui::AccessibleNode> nodes;
    if (hostIndex == 0) {
        return nodes;
    }
    const ui::Hwnd window = Window();
    for (int position = 1; position <= Controls().Size(); ++position) {
        const ControlRecord& record = Controls().At(position);
        if (record.hostWindow == window) {
            nodes.push_back(record.control->Accessible());
        }
    }
    // Ordered by key, so the list does not follow the table's order.
    std::sort(nodes.begin(), nodes.end(),
              [](const ui::AccessibleNode& a, const ui::AccessibleNode& b) { return a.key < b.key; });
    return nodes;
}

void SkinnedWindow::PerformAccessible(const ui::AccessibleRequest& request) {
    if (hostIndex == 0) {
        return;
    }
    const ui::Hwnd window = Window();
    for (int position = 1; position <= Controls().Size(); ++position) {
        const ControlRecord& record = Controls().At(position);
        if (record.hostWindow != window || record.control->AccessibleKey() != request.key) {
            continue;
        }
        Control& control = *record.control;
        // When the control does not handle the request itself, an action request falls back to
        // ClickControl (MSG_CLICK, then the click routine), but only on a visible, enabled control
        // that has an action.
        if (!control.PerformAccessible(request) && request.kind == ui::AccessibleRequest::Kind::kAction &&
            record.visible == 1 && control.IsDisabled() == 0 && !control.Accessible().action.empty()) {
            ClickControl(window, position);
        }
        // Only the first control with the key is tried, even if it did nothing.
        return;
    }
}

}  // namespace toolkit
