// The control table: one registration record per created control, shared by all hosts, in z-order
// (position 1 is the bottom). Hosts hit-test and recompose through it; controls find each other in
// it by position or id. Positions are 1-based; a position outside the table ends the program.
#pragma once

#include <vector>

#include "platform/ui/Types.h"
#include "toolkit/core/DrawingTypes.h"
#include "toolkit/core/RectHelpers.h"

namespace toolkit {

class Control;

struct ControlRecord {
    platform::ui::Hwnd hostWindow = platform::ui::kNoWindow;
    int id = 0;
    RectF rect;
    // The registered control: messages go to its HandleMessage, and the host reads its disabled
    // flag, tooltip text and cursor from it.
    Control* control = nullptr;
    int visible = 0;
    int focusable = 0;
    int kind = 0;

    void SendMessage(platform::ui::Message message, platform::ui::WParam wParam, platform::ui::LParam lParam,
                     int extra) const;
};

class ControlTable {
  public:
    void Append(const ControlRecord& record) { records_.push_back(record); }
    // Inserts before the record at position (Size() + 1 appends).
    void Insert(int position, const ControlRecord& record);
    ControlRecord& At(int position);
    // Removes the record at position and returns it; the records above move down one position.
    ControlRecord Take(int position);
    int Size() const { return static_cast<int>(records_.size()); }
    void Clear() { records_.clear(); }

  private:
    std::vector<ControlRecord> records_;
};

// The process-wide table.
ControlTable& Controls();

// The position of the record with that id, 0 if none (also for an id of 0 or less).
int FindControlPosition(int id);
// The smallest id 1, 2, 3, ... no record uses.
int NextFreeControlId();
// Calls the control at position with (its host window, message, wParam, lParam, extra).
void SendControlMessage(int position, platform::ui::Message message, platform::ui::WParam wParam,
                        platform::ui::LParam lParam, int extra);

// Rebuilds a region of the host's buffers: background to composition, the host's visible controls
// over the region redrawn from the bottom up (as nested paints), then to the presentation buffer,
// and with present 1 to the screen. Does nothing while the host redraws the whole window.
void RecomposeRegion(int hostIndex, const RectF& rect, int present);

}  // namespace toolkit
