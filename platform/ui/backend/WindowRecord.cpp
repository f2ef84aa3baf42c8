/*
 * Helpers over one window's state: the update rectangle clipped to the client area, taking it for
 * a paint, the size kind and packed size for size messages, property lookup, and the cached
 * accessible nodes that are described again only when marked stale.
 */
#include "platform/ui/backend/WindowRecord.h"

#include <algorithm>
#include <utility>

namespace platform::ui {

void WindowRecord::Invalidate(std::optional<Rect> part) {
    // The client area comes from the window's size; a missing part means all of it, and a part
    // fully outside adds nothing.
    const Rect client{0, 0, rect.Width(), rect.Height()};
    Rect inside;
    if (IntersectRect(part.value_or(client), client, &inside)) {
        update = UnionRect(update, inside);
    }
}

Rect WindowRecord::TakePaint() {
    // Both the painting and update rectangles are cleared and handed back as one.
    return UnionRect(std::exchange(painting, Rect{}), std::exchange(update, Rect{}));
}

WParam WindowRecord::SizeKind() const {
    // Minimized takes precedence over maximized.
    return iconic ? kSizeMinimized : (zoomed ? kSizeMaximized : kSizeRestored);
}

LParam WindowRecord::SizeParam() const {
    // A minimized window reports a packed size of 0.
    return iconic ? 0 : MakeLParam(rect.Width(), rect.Height());
}

std::intptr_t WindowRecord::Prop(const std::string& name) const {
    auto found = props.find(name);
    return found == props.end() ? 0 : found->second;
}

std::vector<AccessibleEvent> WindowRecord::RefreshAccessible() {
    // The flag is cleared first, so later calls return no events until something marks the nodes
    // stale again.
    if (!std::exchange(accessibleStale, false)) {
        return {};
    }
    std::vector<AccessibleNode> now =
        accessibleSource != nullptr ? accessibleSource->DescribeAccessible() : std::vector<AccessibleNode>{};
    std::vector<AccessibleEvent> events = DiffAccessible(accessibleNodes, now);
    accessibleNodes = std::move(now);
    return events;
}

const AccessibleNode* WindowRecord::FindAccessible(std::uint64_t key) const {
    // The binary search relies on accessibleNodes staying in key order, which DiffAccessible also
    // requires.
    auto found = std::lower_bound(accessibleNodes.begin(), accessibleNodes.end(), key,
                                  [](const AccessibleNode& node, std::uint64_t k) { return node.key < k; });
    return found != accessibleNodes.end() && found->key == key ? &*found : nullptr;
}

}  // namespace platform::ui
