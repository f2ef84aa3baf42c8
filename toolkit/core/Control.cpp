#include "toolkit/core/Control.h"

#include <algorithm>

#include "platform/ui/WindowSystem.h"
#include "toolkit/core/HostWindowTable.h"
#include "toolkit/core/TablePosition.h"

namespace toolkit {

namespace ui = platform::ui;

Control::~Control() {
    if (const int position = OwnPosition(); position != 0) {
        Controls().Take(position);
    }
}

int Control::OwnPosition() const {
    const int position = FindControlPosition(id);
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
    return {cursor.x - window.left, cursor.y - window.top};
}

void Control::ForgetRegistration() {
    hostIndex = 0;
    id = 0;
    tooltipText.clear();
    rect = {};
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
    ControlRecord record{hostWindow, 0, rect, this, visible, focusable, kind};
    record.id = NextFreeControlId();
    Controls().Append(record);
    id = record.id;
    hostIndex = FindHostPosition(hostWindow);
    this->cursorId = cursorId;
}

int Control::Disabled(std::optional<int> value) {
    if (value) {
        disabled = *value;
        PaintSelf();
    }
    return disabled;
}

int Control::Visible(std::optional<int> value) {
    if (value) {
        Record().visible = *value;
        if (*value == 1) {
            PaintSelf();
        } else if (*value == 0) {
            // The focus never rests on a hidden control.
            if (HasFocus() == 1) {
                Host().FocusControl(0);
            }
            RecomposeRegion(hostIndex, rect, 1);
        }
    }
    return Record().visible;
}

void Control::Move(std::optional<int> left, std::optional<int> top, std::optional<int> width,
                   std::optional<int> height) {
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
    if (Host().WindowFadeRunning() == 1) {
        return;
    }
    if (record.visible != 1) {
        RecomposeRegion(hostIndex, old, 1);
        return;
    }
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
        while (position <= Controls().Size() && Controls().At(position).kind == kKindSystemButton) {
            ++position;
        }
        Controls().Insert(position, record);
    }
    Repaint();
}

int Control::HasFocus() const {
    const int focused = Host().FocusedPosition();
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
    HandleMessage(Controls().At(position).hostWindow, ui::kWmDestroy, 0, 0, 0);
    Controls().Take(OwnPosition());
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
