/*
 * Implements the control base. Create appends a record with a fresh id to the control table and
 * keeps the id, the host position and a new accessible key. Most other operations find the
 * control's own record through OwnPosition or Record and change it. They then either repaint
 * through a top-level paint request or recompose the host area the control covered. Remove and the
 * destructor take the record out of the table, and ForgetRegistration clears the registration
 * fields.
 */
#include "toolkit/core/Control.h"

#include <algorithm>
#include <utility>

#include "platform/ui/WindowSystem.h"
#include "toolkit/core/HostWindowTable.h"
#include "toolkit/core/RectHelpers.h"
#include "toolkit/core/TablePosition.h"

namespace toolkit {

namespace ui = platform::ui;

namespace {

// The key of the next registration; keys are never reused.
std::uint64_t g_nextAccessibleKey = 1;

}  // namespace

Control::~Control() {
    // OwnPosition checks the record's object pointer, so the destructor never takes another
    // control's record.
    if (const int position = OwnPosition(); position != 0) {
        Controls().Take(position);
    }
}

int Control::OwnPosition() const {
    const int position = FindControlPosition(id);
    // An id found in a record that holds another object counts as no position.
    return position != 0 && Controls().At(position).control == this ? position : 0;
}

ControlRecord& Control::Record() const {
    const int position = OwnPosition();
    CheckTablePosition("control table (the control's own record)", position,
                       static_cast<std::size_t>(Controls().Size()));
    return Controls().At(position);
}

ui::Point Control::CursorInHost() const {
    const ui::Point cursor = ui::Ui().GetCursorPos();
    const ui::Rect& window = HostWindows().At(hostIndex).windowRect;
    // Screen to host coordinates. For example, a cursor at 500,300 over a window whose left is 100
    // and top is 50 gives 400,250.
    return {cursor.x - window.left, cursor.y - window.top};
}

void Control::ForgetRegistration() {
    hostIndex = 0;
    id = 0;
    tooltipText.clear();
    rect = {};
    accessibleKey = 0;
}

void Control::PaintSelf() {
    HandleMessage(Record().hostWindow, ui::kWmPaint, 0, 0, 0);
}

HostObject& Control::Host() const {
    return *HostWindows().At(hostIndex).hostObject;
}

bool Control::ShowsFocusMark() const {
    return id != 0 && Host().FocusMarksShown() && Host().FocusedControl() == id;
}

void Control::Create(ui::Hwnd hostWindow, const RectF& rect, int kind, int visible, int focusable,
                     int cursorId) {
    this->rect = rect;
    // The id is filled in just below, before the record is appended.
    ControlRecord record{hostWindow, 0, rect, this, visible, focusable, kind};
    record.id = NextFreeControlId();
    Controls().Append(record);
    id = record.id;
    // Looked up by window handle, once the record is in the table.
    hostIndex = FindHostPosition(hostWindow);
    this->cursorId = cursorId;
    // Post-increment: the first key is 1, and 0 stays with unregistered controls.
    accessibleKey = g_nextAccessibleKey++;
    // Called after Append so that OwnPosition finds the record and the host window is notified.
    AccessibleChanged();
}

void Control::SetTooltipText(const std::string& text) {
    tooltipText = text;
    AccessibleChanged();
}

ui::AccessibleNode Control::Accessible() const {
    ui::AccessibleNode node;
    node.key = accessibleKey;
    node.bounds = TruncatedRect(rect);
    node.description = tooltipText;
    const int position = OwnPosition();
    // An unregistered control gets no showing, focusable or focused state.
    if (position != 0 && Controls().At(position).visible == 1) {
        node.states |= ui::kAccessibleShowing;
    }
    if (disabled == 0) {
        node.states |= ui::kAccessibleEnabled;
    }
    if (position != 0 && Controls().At(position).focusable != 0) {
        node.states |= ui::kAccessibleFocusable;
    }
    if (position != 0 && Host().FocusedControl() == id) {
        node.states |= ui::kAccessibleFocused;
    }
    // The class fills its part last, after the base states.
    DescribeAccessible(node);
    return node;
}

void Control::NameByTip(ui::AccessibleNode& node) {
    // The tip moves into the name, leaving the description empty.
    node.name = std::exchange(node.description, {});
}

void Control::AccessibleChanged() const {
    if (const int position = OwnPosition(); position != 0) {
        ui::Ui().AccessibleChanged(Controls().At(position).hostWindow);
    }
}

int Control::Disabled(std::optional<int> value) {
    if (value) {
        // Any value is stored, and it repaints even when the value is unchanged.
        disabled = *value;
        PaintSelf();
    }
    return disabled;
}

int Control::Visible(std::optional<int> value) {
    if (value) {
        Record().visible = *value;
        // Only 1 and 0 act; any other value is stored without repainting.
        if (*value == 1) {
            PaintSelf();
        } else if (*value == 0) {
            // The focus never rests on a hidden control.
            if (HasFocus() == 1) {
                Host().FocusControl(0);
            }
            // Recomposes the area the control covered, now that its record is hidden.
            RecomposeRegion(hostIndex, rect, 1);
        }
    }
    return Record().visible;
}

void Control::Move(std::optional<int> left, std::optional<int> top, std::optional<int> width,
                   std::optional<int> height) {
    // The old rectangle is kept so that the area left behind can be recomposed.
    const RectF old = rect;
    ControlRecord& record = Record();
    if (left) {
        record.rect.left = static_cast<float>(*left);
    }
    if (top) {
        record.rect.top = static_cast<float>(*top);
    }
    if (width) {
        record.rect.width = static_cast<float>(std::max(*width, 0));
    }
    if (height) {
        record.rect.height = static_cast<float>(std::max(*height, 0));
    }
    rect = record.rect;
    // While the window fade runs, only the rectangle is updated.
    if (Host().WindowFadeRunning() == 1) {
        return;
    }
    if (record.visible != 1) {
        RecomposeRegion(hostIndex, old, 1);
        return;
    }
    // Hidden for the moment so that recomposing the old area leaves it out, then shown and painted
    // at its new place.
    record.visible = 0;
    RecomposeRegion(hostIndex, old, 1);
    Record().visible = 1;
    PaintSelf();
}

void Control::Repaint() {
    PaintSelf();
}

void Control::SetZOrder(int where) {
    ControlRecord record = Controls().Take(FindControlPosition(id));
    if (where == 1) {
        Controls().Append(record);
    } else {
        int position = 1;
        // Skips the leading system buttons. For example, in [system, system, a, b] the record is
        // inserted at position 3.
        while (position <= Controls().Size() && Controls().At(position).kind == kKindSystemButton) {
            ++position;
        }
        Controls().Insert(position, record);
    }
    Repaint();
}

int Control::HasFocus() const {
    const int focused = Host().FocusedPosition();
    // A focused position below 1 means no control has the focus.
    return focused >= 1 && Controls().At(focused).id == id ? 1 : 0;
}

int Control::Focusable(std::optional<int> value) {
    if (value) {
        Record().focusable = *value;
    }
    return Record().focusable;
}

void Control::Remove() {
    const int position = OwnPosition();
    if (position == 0) {
        return;
    }
    const ui::Hwnd hostWindow = Controls().At(position).hostWindow;
    HandleMessage(hostWindow, ui::kWmDestroy, 0, 0, 0);
    // Looked up again because the destroy handler ran in between.
    Controls().Take(OwnPosition());
    ui::Ui().AccessibleChanged(hostWindow);
    // Uses hostIndex and rect before ForgetRegistration clears them, so this must come first.
    RecomposeRegion(hostIndex, rect, 1);
    ForgetRegistration();
}

int Control::Cursor(std::optional<int> value) {
    if (value) {
        cursorId = *value;
    }
    return cursorId;
}

}  // namespace toolkit
