// Input routing of the skinned window: which control gets each mouse, wheel, keyboard-target,
// input-method and control timer message; hover, capture and the focus a press gives; sizing from
// the borders and dragging from the background; cursors, tooltip texts and the application's control
// events. The keyboard focus and the keys are in SkinnedWindowFocus.cpp.
#include <optional>

#include "platform/ui/WindowSystem.h"
#include "toolkit/core/Control.h"
#include "toolkit/core/ControlTable.h"
#include "toolkit/core/ToolkitMessages.h"
#include "toolkit/core/Tooltip.h"
#include "toolkit/window/BorderCode.h"
#include "toolkit/window/SkinnedWindow.h"

namespace toolkit {

namespace ui = platform::ui;

namespace {

// lParam of a keyboard control's WM_CHAR whose wParam is the address of a whole input-method text.
constexpr ui::LParam kImeResultText = 10086;

// The code a keyboard control receives for a key, if it receives one.
std::optional<ui::WParam> KeyCode(ui::WParam key, bool ctrl) {
    switch (key) {
        case ui::kVkLeft:
            return 444663;
        case ui::kVkRight:
            return 444664;
        case ui::kVkDelete:
            return 444665;
        case 'C':
            return ctrl ? std::optional<ui::WParam>(444660) : std::nullopt;
        case 'X':
            return ctrl ? std::optional<ui::WParam>(444661) : std::nullopt;
        case 'V':
            return ctrl ? std::optional<ui::WParam>(444662) : std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

int SkinnedWindow::IdAt(int position) {
    return position == 0 ? 0 : Controls().At(position).id;
}

// Returns the control hit (a table position, 0 for none), from which the window procedure fires
// the button events.
int SkinnedWindow::OnMouse(ui::Hwnd window, ui::Message message, ui::LParam lParam) {
    const ui::Point point = ui::PointFromLParam(lParam);
    if (SizeFromBorder(window, message, point)) {
        return 0;
    }
    if (capturing == 1) {
        const int pressed = CapturedPosition();
        if (pressed != 0) {
            return RouteCaptured(window, message, point, pressed);
        }
        // The pressed control left the table: the capture ends and the mouse is routed as usual.
        ui::Ui().ReleaseCapture();
        capturing = 0;
        capturedId = 0;
    }
    const int hit = HitTest(point);
    const int hovered = HoveredPosition();
    if (hit != hovered && hovered != 0 && Controls().At(hovered).visible != 0) {
        SendControlMessage(hovered, ui::kWmPaint, 0, 0, 0);
        FireControlEvent(mouseLeaveRoutine, window, hovered);
    }
    if (hit == 0) {
        ToolkitTooltip().SetTipText("", "");
        if ((noDrag & 1) == 0) {
            ui::Ui().SendMessage(window, ui::kWmNcLButtonDown, ui::kHtCaption, 0);
        }
        hoveredId = 0;
        return 0;
    }
    if (message == ui::kWmLButtonDown) {
        if (Controls().At(hit).control->IsDisabled() != 0) {
            return hit;
        }
        PressControl(window, hit);
    }
    SendControlMessage(hit, message, 0, 0, 0);
    const Control& control = *Controls().At(hit).control;
    if (control.CursorId() != 0 && control.CursorId() != ui::kCursorArrow) {
        ui::Ui().SetCursor(control.CursorId());
    }
    // Entering a control shows its tip; one without a tip clears the tip of the control before.
    if (message == ui::kWmMouseMove && hit != hovered) {
        FireControlEvent(mouseEnterRoutine, window, hit);
        ToolkitTooltip().SetTipText("", control.TooltipText(), 0);
    }
    hoveredId = IdAt(hit);
    return hit;
}

// Over a border of a window that may be resized, the cursor shows the edge and a press starts the
// system's sizing from it; the control under the border only returns to its normal look.
bool SkinnedWindow::SizeFromBorder(ui::Hwnd window, ui::Message message, ui::Point point) {
    if (message != ui::kWmMouseMove && message != ui::kWmLButtonDown) {
        return false;
    }
    const BorderHit border = SizingBorderAt(point);
    if (border.edge == kEdgeNone) {
        return false;
    }
    ui::Ui().SetCursor(border.cursor);
    if (const int hovered = HoveredPosition(); hovered != 0) {
        SendControlMessage(hovered, ui::kWmPaint, 0, 0, 0);
    }
    if (message == ui::kWmLButtonDown) {
        ui::Ui().SendMessage(window, ui::kWmSysCommand, ui::kScSize + static_cast<ui::WParam>(border.edge),
                             0);
    }
    return true;
}

// The border under the point when the window may be resized from it now: not while sizing is
// locked, a control holds the mouse or the window is maximised.
BorderHit SkinnedWindow::SizingBorderAt(ui::Point point) const {
    if (noResize != 0 || capturing != 0 || ui::Ui().IsZoomed(Window())) {
        return {};
    }
    return BorderAt(point, size);
}

// What a press at the point means to the system, as the mouse routing here decides it: a border
// sizes the window, the close caption button closes it, a point no control covers moves the window
// unless dragging is locked; the rest is the controls'. The window system asks it while the program
// waits on a request, when no procedure may be entered.
ui::WParam SkinnedWindow::FrameHitAt(ui::Point point) const {
    if (const BorderHit border = SizingBorderAt(point); border.edge != kEdgeNone) {
        return ui::kHtLeft + static_cast<ui::WParam>(border.edge - kEdgeLeft);
    }
    const int hit = HitTest(point);
    if (hit == 0) {
        return (noDrag & 1) == 0 ? ui::kHtCaption : ui::kHtClient;
    }
    const auto* button = dynamic_cast<const SystemButton*>(Controls().At(hit).control);
    const bool close = button != nullptr && button->Kind() == kButtonClose && button->IsDisabled() == 0;
    return close ? ui::kHtClose : ui::kHtClient;
}

// While a control holds the capture it gets every mouse message, with its id in wParam. The
// release ends the capture and is a click when it happens over the pressed control; the capture
// state is cleared before the click is reported, so a click handler starts from a free mouse. What
// a control or a handler raises may close the window (the application lets pending messages
// through, a close among them): nothing of it is touched then, and no control is reported.
int SkinnedWindow::RouteCaptured(ui::Hwnd window, ui::Message message, ui::Point point, int pressed) {
    SendControlMessage(pressed, message, static_cast<ui::WParam>(capturedId), 0, 0);
    if (message != ui::kWmLButtonUp || WindowClosed()) {
        return 0;
    }
    ui::Ui().ReleaseCapture();
    const int hit = HitTest(point);
    const bool click = hit != 0 && hit == CapturedPosition();
    capturedId = 0;
    capturing = 0;
    if (click) {
        ClickControl(window, hit);
    }
    return WindowClosed() ? 0 : hit;
}

void SkinnedWindow::ClickControl(ui::Hwnd window, int position) {
    SendControlMessage(position, MSG_CLICK, 0, 0, 0);
    if (!WindowClosed()) {
        FireControlEvent(clickRoutine, window, position);
    }
}

// A press captures the mouse for the control and, when it is focusable, moves the focus to it; the
// control that had the focus returns to its normal look.
void SkinnedWindow::PressControl(ui::Hwnd window, int hit) {
    capturing = 1;
    capturedId = IdAt(hit);
    ui::Ui().SetCapture(window);
    if (Controls().At(hit).focusable == 0) {
        return;
    }
    const int previous = FocusedPosition();
    focusedId = IdAt(hit);
    if (previous != 0 && previous != hit && Controls().At(previous).visible != 0) {
        SendControlMessage(previous, ui::kWmPaint, 0, 0, 0);
    }
    ReportFocus();
}

// The topmost visible control of this window whose rectangle holds the point.
int SkinnedWindow::HitTest(ui::Point point) const {
    const ui::Hwnd window = Window();
    for (int position = Controls().Size(); position >= 1; --position) {
        const ControlRecord& record = Controls().At(position);
        if (record.hostWindow == window && record.visible != 0 &&
            TruncatedRect(record.rect).Contains(point)) {
            return position;
        }
    }
    return 0;
}

// The wheel's point is on the screen; hover, capture and focus stay as they are.
void SkinnedWindow::OnMouseWheel(ui::Hwnd window, ui::WParam wParam, ui::LParam lParam) {
    const ui::Point screen = ui::PointFromLParam(lParam);
    const ui::Rect rect = ui::Ui().GetWindowRect(window);
    const int hit = HitTest({screen.x - rect.left, screen.y - rect.top});
    if (hit != 0) {
        SendControlMessage(hit, ui::kWmMouseWheel, wParam, lParam, 0);
    }
}

// Only a focused control of the keyboard target kind takes keyboard and input-method input.
int SkinnedWindow::KeyboardTarget() const {
    const int focused = FocusedPosition();
    if (focused == 0 || Controls().At(focused).kind != kKindKeyboardTarget) {
        return 0;
    }
    return focused;
}

void SkinnedWindow::OnChar(ui::Hwnd, ui::WParam wParam, ui::LParam lParam) {
    if (const int target = KeyboardTarget(); target != 0) {
        SendControlMessage(target, ui::kWmChar, wParam, lParam, 0);
    }
}

// A focused keyboard target takes the keys of its table as codes in WM_CHAR; the others it does not
// take. False when there is no keyboard target.
bool SkinnedWindow::SendToKeyboardTarget(ui::WParam key, ui::LParam lParam) {
    const int target = KeyboardTarget();
    if (target == 0) {
        return false;
    }
    if (const std::optional<ui::WParam> code = KeyCode(key, ui::Ui().IsCtrlDown())) {
        SendControlMessage(target, ui::kWmChar, *code, lParam, 0);
    }
    return true;
}

void SkinnedWindow::OnImeComposition(ui::Hwnd window, ui::LParam lParam) {
    const int target = KeyboardTarget();
    if ((lParam & ui::kGcsResultStr) == 0 || target == 0) {
        return;
    }
    const std::string text = ui::Ui().ImeResultString(window);
    SendControlMessage(target, ui::kWmChar, reinterpret_cast<ui::WParam>(text.c_str()), kImeResultText, 0);
}

// A control's fade timer carries its id in the high word and its kind in the low word. The tick
// goes to the control of this window with that id and kind; a timer whose control is gone (removed,
// or its id taken by another control) is killed and its tick dropped. While the whole window is
// redrawn or fades in, ticks are dropped and the timers keep running.
void SkinnedWindow::OnControlTick(ui::Hwnd window, ui::TimerId timer) {
    if (windowFadeRunning == 1) {
        return;
    }
    const int position = FindControlPosition(ui::HiWord(timer));
    if (position == 0 || Controls().At(position).hostWindow != window ||
        (Controls().At(position).kind & 0xFFFF) != static_cast<int>(ui::LoWord(timer))) {
        ui::Ui().KillTimer(window, timer);
        return;
    }
    SendControlMessage(position, MSG_FADE_TICK, 0, static_cast<ui::LParam>(timer), 0);
}

}  // namespace toolkit
