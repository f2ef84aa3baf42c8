// Input of the headless window system: mouse, wheel, keys, input-method text, closes and native
// widgets' input injected by a test as the system would produce them (held while the program waits,
// unless the layer takes it), the window under the pointer, mouse-leave, and the move and size drags
// the program starts and the test completes.
#include <algorithm>
#include <utility>

#include "platform/headless/HeadlessWindowSystem.h"

namespace platform::headless {

using ui::Hwnd;
using ui::Message;
using ui::Point;
using ui::Rect;
using ui::WParam;

// --- where the pointer is ---

// The window whose drawing area is under the pointer; a native widget over it hides it.
Hwnd HeadlessWindowSystem::WindowAt(Point screen) const {
    // Walks Windows() from its last entry back, so the last matching entry takes the point where
    // windows overlap.
    for (auto it = Windows().rbegin(); it != Windows().rend(); ++it) {
        const ui::WindowRecord& window = *it->second;
        // Hidden, minimised and missed windows are skipped, which lets a window further down take
        // the point.
        if (!window.visible || window.iconic || !window.rect.Contains(screen)) {
            continue;
        }
        // For a window at left 100 and top 50, screen point (130, 70) gives client point (30, 20).
        const Point client{screen.x - window.rect.left, screen.y - window.rect.top};
        // A point in the rect but outside the window's region, such as a rounded corner, falls
        // through to the window below.
        if (window.region && !window.region->Contains(client)) {
            continue;
        }
        // Over a native widget, the answer is no window at all, rather than the window beneath.
        return OverNativeWidget(it->first, client) ? ui::kNoWindow : it->first;
    }
    return ui::kNoWindow;
}

bool HeadlessWindowSystem::OverNativeWidget(Hwnd hwnd, Point client) const {
    return std::any_of(widgets_.begin(), widgets_.end(), [&](const HeadlessWidget* widget) {
        return widget->Parent() == hwnd && widget->Visible() && widget->Bounds().Contains(client);
    });
}

Hwnd HeadlessWindowSystem::PointerTarget() const {
    // A window holding the capture takes the pointer wherever it is.
    return GetCapture() != ui::kNoWindow ? GetCapture() : WindowAt(cursor_);
}

Point HeadlessWindowSystem::ScreenPoint(Hwnd hwnd, Point client) const {
    const Rect& rect = Get(hwnd).rect;
    return {rect.left + client.x, rect.top + client.y};
}

void HeadlessWindowSystem::PostInput(Hwnd hwnd, Message message, WParam wParam, ui::LParam lParam) {
    // During a wait the layer may take the input; otherwise the input is queued, and Drain handles
    // it once the wait ends.
    if (Waiting() && TakeInputDuringWait(hwnd, message, wParam, lParam)) {
        return;
    }
    PostMessage(hwnd, message, wParam, lParam);
}

void HeadlessWindowSystem::PostSystemInput(Hwnd hwnd, Message message) {
    PostInput(hwnd, message, 0, 0);
}

// --- mouse ---

WParam HeadlessWindowSystem::KeyState() const {
    // Alt is not part of this state.
    return (leftDown_ ? ui::kMkLButton : 0) | (rightDown_ ? ui::kMkRButton : 0) |
           (ctrlDown_ ? ui::kMkControl : 0);
}

void HeadlessWindowSystem::PostMouse(Message message) {
    const Hwnd target = PointerTarget();
    if (target == ui::kNoWindow) {
        return;
    }
    const Rect& rect = Get(target).rect;
    // The point is measured from the target's rect even when a captured target is not under the
    // pointer, so it can be negative.
    PostInput(target, message, KeyState(), ui::MakeLParam(cursor_.x - rect.left, cursor_.y - rect.top));
}

void HeadlessWindowSystem::MouseMove(Point screen) {
    cursor_ = screen;
    CheckLeave();
    const Hwnd under = WindowAt(screen);
    // Tooltips hear the move before the window's move message is posted. They get the window under
    // the pointer, ignoring capture, and the point (0, 0) when that window is none.
    for (ui::TooltipModel* tip : tooltips_) {
        tip->PointerMoved(under, under == ui::kNoWindow ? Point{}
                                                        : Point{screen.x - Get(under).rect.left,
                                                                screen.y - Get(under).rect.top});
    }
    PostMouse(ui::kWmMouseMove);
    Drain();
}

void HeadlessWindowSystem::MouseDown(Point screen, MouseButton button) {
    // A press at a new point first moves the pointer, so the window gets the move before the
    // press.
    if (screen != cursor_) {
        MouseMove(screen);
    }
    const Hwnd target = PointerTarget();
    const bool left = button == MouseButton::kLeft;
    (left ? leftDown_ : rightDown_) = true;
    // The target is taken before the button is marked down. If Press pairs this press with the
    // previous one, a double-click message replaces the down message.
    if (doubleClick_.Press(target, static_cast<int>(button), screen, now_)) {
        PostMouse(left ? ui::kWmLButtonDblClk : ui::kWmRButtonDblClk);
    } else {
        PostMouse(left ? ui::kWmLButtonDown : ui::kWmRButtonDown);
    }
    Drain();
}

void HeadlessWindowSystem::MouseUp(Point screen, MouseButton button) {
    if (screen != cursor_) {
        MouseMove(screen);
    }
    const bool left = button == MouseButton::kLeft;
    (left ? leftDown_ : rightDown_) = false;
    // Releasing the left button drops any drag the program asked for that the test has not
    // completed.
    if (left) {
        pendingDrag_.reset();
    }
    PostMouse(left ? ui::kWmLButtonUp : ui::kWmRButtonUp);
    Drain();
}

void HeadlessWindowSystem::Click(Point screen, MouseButton button) {
    MouseDown(screen, button);
    MouseUp(screen, button);
}

void HeadlessWindowSystem::Wheel(Point screen, int delta) {
    if (screen != cursor_) {
        MouseMove(screen);
    }
    const Hwnd target = PointerTarget();
    if (target == ui::kNoWindow) {
        return;
    }
    // Packs the key state in the low half and the delta in the high half. Unlike the other mouse
    // messages, lParam holds the screen point, not a client point.
    const WParam wParam = static_cast<WParam>(ui::MakeLParam(static_cast<int>(KeyState()), delta));
    PostInput(target, ui::kWmMouseWheel, wParam, ui::MakeLParam(screen.x, screen.y));
    Drain();
}

// --- keyboard ---

void HeadlessWindowSystem::KeyDown(int virtualKey) {
    // A widget holding the keyboard gets the key directly and nothing is posted to a window. Drain
    // still runs for whatever the widget's handlers posted.
    if (nativeFocus_ != nullptr) {
        nativeFocus_->UserPressKey(virtualKey);
        Drain();
        return;
    }
    // With no focus window, keys go to the active window.
    const Hwnd target = GetFocus() != ui::kNoWindow ? GetFocus() : active_;
    if (target != ui::kNoWindow) {
        PostInput(target, altDown_ ? ui::kWmSysKeyDown : ui::kWmKeyDown, static_cast<WParam>(virtualKey), 1);
        Drain();
    }
}

void HeadlessWindowSystem::Char(int code) {
    if (active_ != ui::kNoWindow) {
        // Characters go to the active window, not the focus window as in KeyDown.
        PostInput(active_, ui::kWmChar, static_cast<WParam>(code), 1);
        Drain();
    }
}

void HeadlessWindowSystem::CommitImeText(const std::string& text) {
    if (active_ == ui::kNoWindow) {
        return;
    }
    // The text is stored on the window before the message is posted, so the handler can read it
    // from there.
    Get(active_).imeResult = text;
    PostInput(active_, ui::kWmImeComposition, 0, ui::kGcsResultStr);
    Drain();
}

void HeadlessWindowSystem::CloseWindow(Hwnd hwnd) {
    // Closing an unknown window does nothing.
    if (Find(hwnd) != nullptr) {
        PostInput(hwnd, ui::kWmClose, 0, 0);
        Drain();
    }
}

void HeadlessWindowSystem::WidgetInput(Hwnd hwnd, int key, std::function<void()> action) {
    // Outside a wait, the widget's action runs at once.
    if (!Waiting()) {
        action();
        return;
    }
    // A key of 0 offers nothing to the layer; otherwise the layer may take the key in place of the
    // action.
    if (key != 0 && TakeInputDuringWait(hwnd, ui::kWmKeyDown, static_cast<WParam>(key), 1)) {
        return;
    }
    if (Find(hwnd) != nullptr) {
        // The action is queued as an entry with message 0, and Drain runs it after the wait in
        // order with other input.
        queue_.push_back({hwnd, 0, 0, 0, std::move(action)});
    }
}

// --- drags the program starts ---

// A move starts only while the left button is held, as the system's drag loop needs it.
void HeadlessWindowSystem::BeginMoveDrag(Hwnd hwnd) {
    // The drag is only recorded here; the test finishes it with CompleteDrag.
    if (leftDown_) {
        pendingDrag_ = DragRequest{hwnd, false, 0};
    }
}

void HeadlessWindowSystem::BeginSizeDrag(Hwnd hwnd, int edge) {
    if (leftDown_) {
        pendingDrag_ = DragRequest{hwnd, true, edge};
    }
}

void HeadlessWindowSystem::CompleteDrag(const Rect& rect) {
    // With no drag pending, because none was asked for or the left button was released, nothing
    // happens.
    if (!pendingDrag_) {
        return;
    }
    const Hwnd hwnd = pendingDrag_->hwnd;
    pendingDrag_.reset();
    leftDown_ = false;  // the system's drag loop takes the release
    SetWindowBounds(hwnd, rect);
    // Exit-size-move is dispatched straight after the new bounds are set, so the window sees its
    // final rect; Drain then handles what was queued.
    Dispatch(hwnd, ui::kWmExitSizeMove, 0, 0);
    Drain();
}

}  // namespace platform::headless
