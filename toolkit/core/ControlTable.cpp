/*
 * Keeps every control's registration in one process-wide vector in z-order and routes messages to
 * controls by table position. Each position is checked against the table size before any access,
 * messages go through a copied record, and RecomposeRegion rebuilds a region by sending paints to
 * every control in the table.
 */
#include "toolkit/core/ControlTable.h"

#include <algorithm>

#include "toolkit/core/Control.h"
#include "toolkit/core/ControlPaint.h"
#include "toolkit/core/HostWindowTable.h"
#include "toolkit/core/TablePosition.h"

namespace toolkit {

namespace ui = platform::ui;

void ControlRecord::SendMessage(ui::Message message, ui::WParam wParam, ui::LParam lParam, int extra) const {
    // The record's host window goes first, so the control learns which host the message is for.
    control->HandleMessage(hostWindow, message, wParam, lParam, extra);
}

void ControlTable::Insert(int position, const ControlRecord& record) {
    // Size() + 1 passes the check here, so an insert there appends.
    CheckTablePosition("control table", position, records_.size() + 1);
    records_.insert(records_.begin() + (position - 1), record);
}

ControlRecord& ControlTable::At(int position) {
    CheckTablePosition("control table", position, records_.size());
    return records_[position - 1];
}

ControlRecord ControlTable::Take(int position) {
    CheckTablePosition("control table", position, records_.size());
    // Copied before the erase, since the erase invalidates the element.
    ControlRecord record = records_[position - 1];
    records_.erase(records_.begin() + (position - 1));
    return record;
}

ControlTable& Controls() {
    static ControlTable table;
    return table;
}

int FindControlPosition(int id) {
    if (id <= 0) {
        return 0;
    }
    // A linear search from the bottom; if ids repeat, the lowest position wins.
    for (int position = 1; position <= Controls().Size(); ++position) {
        if (Controls().At(position).id == id) {
            return position;
        }
    }
    return 0;
}

int NextFreeControlId() {
    int id = 1;
    // Each try scans the whole table: with ids 1, 2 and 4 in use the result is 3.
    while (FindControlPosition(id) != 0) {
        ++id;
    }
    return id;
}

void SendControlMessage(int position, ui::Message message, ui::WParam wParam, ui::LParam lParam, int extra) {
    // A copy: the control may change the table while it handles the message.
    ControlRecord record = Controls().At(position);
    record.SendMessage(message, wParam, lParam, extra);
}

void RecomposeRegion(int hostIndex, const RectF& rect, int present) {
    HostWindowRecord& host = HostWindows().At(hostIndex);
    if (host.hostObject->WindowFadeRunning() == 1) {
        return;
    }
    CopyRect(*host.compositionDc, *host.backgroundDc, rect);
    // Non-zero, so every control repaints as a nested paint and skips its own begin and end
    // helpers; only present 1 reaches the screen.
    constexpr int kRecomposition = -1;
    RedrawControlsOver(hostIndex, rect, 1, Controls().Size(), 1, kRecomposition);
    CommitRect(hostIndex, rect);
    if (present == 1) {
        PresentRect(hostIndex, rect);
    }
}

}  // namespace toolkit
