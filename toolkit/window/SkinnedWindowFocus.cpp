// The keyboard focus of the skinned window and its keys: which control has the keyboard, the Tab
// order, the keys the control with the keyboard takes, clicks by keyboard, the keys left to the
// application, and the report of every change of the keyboard focus.
#include <utility>

#include "platform/ui/WindowSystem.h"
#include "toolkit/core/Control.h"
#include "toolkit/core/ControlTable.h"
#include "toolkit/core/ToolkitMessages.h"
#include "toolkit/window/SkinnedWindow.h"

namespace toolkit {

namespace ui = platform::ui;

int SkinnedWindow::FocusedControl() const {
    if (hostIndex == 0 || ui::Ui().GetFocus() != Window()) {
        return 0;
    }
    const int position = FocusedPosition();
    return position != 0 && Controls().At(position).visible != 0 ? focusedId : 0;
}

// The control that had the host's focus loses its focused look; the window takes the keyboard for
// the control that gets it.
void SkinnedWindow::FocusControl(int id) {
    const int previous = FocusedPosition();
    focusedId = FindControlPosition(id) != 0 ? id : 0;
    if (previous != 0 && previous != FocusedPosition() && Controls().At(previous).visible != 0) {
        SendControlMessage(previous, ui::kWmPaint, 0, 0, 0);
    }
    if (focusedId != 0) {
        ui::Ui().SetFocus(Window());
    }
    ReportFocus();
}

// WM_SETFOCUS and WM_KILLFOCUS: the window took or lost the keyboard.
void SkinnedWindow::OnFocusMessage() {
    ReportFocus();
}

void SkinnedWindow::ReportFocus() {
    const int now = FocusedControl();
    const int before = std::exchange(reportedFocus, now);
    if (now == before) {
        return;
    }
    // A full redraw draws every control itself.
    if (focusMarks == 1 && windowFadeRunning == 0) {
        for (const int id : {before, now}) {
            const int position = FindControlPosition(id);
            if (position != 0 && Controls().At(position).visible != 0) {
                SendControlMessage(position, ui::kWmPaint, 0, 0, 0);
            }
        }
    }
    // Screen readers follow the keyboard whether or not the marks show.
    ui::Ui().AccessibleChanged(Window());
    CallRoutine(focusChangeRoutine, Window(), now, before, 0);
}

void SkinnedWindow::ShowFocusMarks() {
    if (std::exchange(focusMarks, 1) == 1) {
        return;
    }
    if (const int position = FindControlPosition(FocusedControl()); position != 0) {
        SendControlMessage(position, ui::kWmPaint, 0, 0, 0);
    }
}

// Tab goes round the Tab order; a key the control with the keyboard uses stops there; Space and
// Enter click it; everything else, and every key pressed with Alt, goes to the key routine.
void SkinnedWindow::OnKeyDown(ui::Hwnd window, ui::Message message, ui::WParam key) {
    const auto virtualKey = static_cast<int>(key);
    const int focused = FindControlPosition(FocusedControl());
    if (message == ui::kWmKeyDown) {
        ShowFocusMarks();
        if (virtualKey == ui::kVkTab) {
            TabFrom(TabStopOf(FocusedControl()), ui::Ui().IsShiftDown());
            return;
        }
        Control* control = focused != 0 ? Controls().At(focused).control : nullptr;
        if (control != nullptr && control->IsDisabled() == 0) {
            if (control->HandleKey(virtualKey)) {
                return;
            }
            if (virtualKey == ui::kVkSpace || virtualKey == ui::kVkReturn) {
                ClickByKeyboard(window, focused);
                return;
            }
        }
    }
    const ControlRecord* record = focused != 0 ? &Controls().At(focused) : nullptr;
    CallRoutine(keyDownRoutine, window, record != nullptr ? record->id : 0, virtualKey,
                record != nullptr ? record->kind : 0);
}

// As a press and release of the left button over it would: MSG_CLICK, then the click routine.
void SkinnedWindow::ClickByKeyboard(ui::Hwnd window, int position) {
    SendControlMessage(position, MSG_CLICK, 0, 0, 0);
    FireControlEvent(clickRoutine, window, position);
}

void SkinnedWindow::TabFrom(int stop, bool backward) {
    ShowFocusMarks();
    const int next = NextTabStop(static_cast<int>(tabOrder.size()), stop, backward, [this](int i) {
        return CanTakeFocus(tabOrder[static_cast<std::size_t>(i)]);
    });
    if (next < 0) {
        return;
    }
    const TabStop target = tabOrder[static_cast<std::size_t>(next)];
    if (target.focusNative) {
        target.focusNative();
        return;
    }
    FocusControl(Controls().At(FindControlPosition(target.controlId)).control->FocusTarget());
}

// The stop of the control: the one that names it, or the one that names a member of its group.
int SkinnedWindow::TabStopOf(int id) const {
    const int position = FindControlPosition(id);
    if (position == 0) {
        return -1;
    }
    const int target = Controls().At(position).control->FocusTarget();
    for (std::size_t i = 0; i < tabOrder.size(); ++i) {
        const int stop = FindControlPosition(tabOrder[i].controlId);
        if (stop != 0 &&
            (tabOrder[i].controlId == id || Controls().At(stop).control->FocusTarget() == target)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool SkinnedWindow::CanTakeFocus(const TabStop& stop) const {
    if (stop.focusNative) {
        return true;
    }
    const int position = FindControlPosition(stop.controlId);
    if (position == 0) {
        return false;
    }
    const ControlRecord& record = Controls().At(position);
    return record.hostWindow == Window() && record.visible != 0 && record.focusable != 0 &&
           record.control->IsDisabled() == 0;
}

}  // namespace toolkit
