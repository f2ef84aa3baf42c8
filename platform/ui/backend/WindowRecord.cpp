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

WindowPos PositionChange(Hwnd hwnd, const Rect& before, const Rect& now) {
    WindowPos pos{hwnd, now.left, now.top, now.Width(), now.Height(), 0};
    if (now.Width() == before.Width() && now.Height() == before.Height()) {
        pos.flags |= kSwpNoSize;
    }
    if (now.left == before.left && now.top == before.top) {
        pos.flags |= kSwpNoMove;
    }
    return pos;
}

LResult DefaultWindowProcedure(WindowSystem& system, const WindowRecord& window, Hwnd hwnd, Message message,
                               WParam, LParam lParam) {
    switch (message) {
        case kWmClose:
            system.DestroyWindow(hwnd);
            return 0;
        case kWmDestroy:
            if (window.mainWindow) {
                system.PostQuitMessage(0);
            }
            return 0;
        case kWmWindowPosChanged: {
            const auto* pos = reinterpret_cast<const WindowPos*>(lParam);
            if (pos != nullptr && (pos->flags & kSwpNoSize) == 0) {
                system.SendMessage(hwnd, kWmSize, window.SizeKind(), window.SizeParam());
            }
            return 0;
        }
        case kWmGetMinMaxInfo: {
            auto* info = reinterpret_cast<MinMaxInfo*>(lParam);
            if (info != nullptr) {
                const Rect work = system.WorkArea();
                const Size largest = system.MaxTrackSize();
                info->maxSize = {work.Width(), work.Height()};
                info->maxPosition = {work.left, work.top};
                info->maxTrackSize = {largest.width, largest.height};
            }
            return 0;
        }
        case kWmGetIcon:
            return window.icon.empty() ? 0 : static_cast<LResult>(hwnd);
        case kWmPaint:
            system.BeginPaint(hwnd);
            system.EndPaint(hwnd);
            return 0;
        default:
            return 0;
    }
}

}  // namespace platform::ui
