/*
 * Carries the unsent part of a notch between smooth deltas; a mouse step drops it.
 */
#include "platform/gtk/WheelNotches.h"

#include <cmath>

namespace platform::gtk {

int WheelNotches::AddSmooth(double deltaY) {
    pending_ -= deltaY * kNotch;
    // trunc rounds towards zero, so the remainder keeps its sign: deltas of 0.6 and then 0.6
    // return 0 and then -120, leaving -24.
    const double whole = std::trunc(pending_ / kNotch);
    pending_ -= whole * kNotch;
    return static_cast<int>(whole) * kNotch;
}

int WheelNotches::AddStep(bool up) {
    pending_ = 0;
    return up ? kNotch : -kNotch;
}

}  // namespace platform::gtk
