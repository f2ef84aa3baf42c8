#include "platform/ui/backend/WindowRecord.h"

#include <utility>

namespace platform::ui {

void WindowRecord::Invalidate(std::optional<Rect> part) {
    const Rect client{0, 0, rect.Width(), rect.Height()};
    Rect inside;
    if (IntersectRect(part.value_or(client), client, &inside)) {
        update = UnionRect(update, inside);
    }
}

Rect WindowRecord::TakePaint() {
    return UnionRect(std::exchange(painting, Rect{}), std::exchange(update, Rect{}));
}

WParam WindowRecord::SizeKind() const {
    return iconic ? kSizeMinimized : (zoomed ? kSizeMaximized : kSizeRestored);
}

LParam WindowRecord::SizeParam() const {
    return iconic ? 0 : MakeLParam(rect.Width(), rect.Height());
}

std::intptr_t WindowRecord::Prop(const std::string& name) const {
    auto found = props.find(name);
    return found == props.end() ? 0 : found->second;
}

}  // namespace platform::ui
