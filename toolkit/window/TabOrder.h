// The Tab order of a window: the stops the keyboard focus goes round with Tab and Shift+Tab, and
// which stop comes next.
#pragma once

#include <functional>

namespace toolkit {

// A stop: a drawn control by id, or a native widget over the window, which focusNative gives the
// keyboard. A control that stands for a group (a radio button) hands the focus to the member the
// group is entered at (Control::FocusTarget).
struct TabStop {
    int controlId = 0;
    std::function<void()> focusNative;
};

// The stop after `from` (before it, backward) among `count` stops, around the ends, skipping those
// canTake refuses; from -1 the first (backward: the last) that can. -1 when none can.
int NextTabStop(int count, int from, bool backward, const std::function<bool(int)>& canTake);

}  // namespace toolkit
