#include "toolkit/core/ControlTable.h"

#include <algorithm>

#include "platform/gfx/Blit.h"
#include "platform/gfx/Surface.h"
#include "platform/ui/Messages.h"
#include "toolkit/core/Control.h"
#include "toolkit/core/PresentLayeredWindow.h"
#include "toolkit/core/TablePosition.h"
#include "toolkit/window/HostWindowTable.h"

namespace toolkit {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

void ControlRecord::SendMessage(ui::Message message, ui::WParam wParam, ui::LParam lParam, int extra) const {
    control->HandleMessage(hostWindow, message, wParam, lParam, extra);
}

void ControlTable::Insert(int position, const ControlRecord& record) {
    CheckTablePosition("control table", position, records_.size() + 1);
    records_.insert(records_.begin() + (position - 1), record);
}

ControlRecord& ControlTable::At(int position) {
    CheckTablePosition("control table", position, records_.size());
    return records_[position - 1];
}

ControlRecord ControlTable::Take(int position) {
    CheckTablePosition("control table", position, records_.size());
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
    for (int position = 1; position <= Controls().Size(); ++position) {
        if (Controls().At(position).id == id) {
            return position;
        }
    }
    return 0;
}

int NextFreeControlId() {
    int id = 1;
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

ui::Rect TruncatedRect(const RectF& rect) {
    return {static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.left + rect.width),
            static_cast<int>(rect.top + rect.height)};
}

void RecomposeRegion(int hostIndex, const RectF& rect, int present) {
    HostWindowRecord& host = HostWindows().At(hostIndex);
    if (host.procStub->WindowFadeRunning() == 1) {
        return;
    }
    const int x = static_cast<int>(rect.left);
    const int y = static_cast<int>(rect.top);
    const int w = static_cast<int>(rect.width);
    const int h = static_cast<int>(rect.height);
    gfx::BitBlt(*host.compositionDc, x, y, w, h, *host.backgroundDc, x, y);
    const ui::Rect region = TruncatedRect(rect);
    for (int position = 1; position <= Controls().Size(); ++position) {
        const ControlRecord& record = Controls().At(position);
        if (record.hostWindow == host.hwnd && record.visible == 1 &&
            ui::IntersectRect(TruncatedRect(record.rect), region)) {
            SendControlMessage(position, ui::kWmPaint, 0, 1, -1);
        }
    }
    HostWindowRecord& after = HostWindows().At(hostIndex);
    if (!after.Layered()) {
        gfx::BitBlt(*after.presentationDc, x, y, w, h, *after.compositionDc, x, y);
    }
    if (present != 1) {
        return;
    }
    if (after.Layered()) {
        gfx::BitBlt(*after.presentationDc, x, y, w, h, *after.compositionDc, x, y);
        PresentLayeredWindow(hostIndex);
    } else {
        gfx::BitBlt(*after.windowDc, x, y, w, h, *after.presentationDc, x, y);
    }
}

}  // namespace toolkit
