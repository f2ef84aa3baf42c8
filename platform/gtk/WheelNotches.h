// Sums a touchpad's smooth scroll deltas into whole wheel notches of 120, so that one notch moves a
// list as a mouse wheel does and a long swipe arrives as a few notches, not a flood of tiny ones.
#pragma once

namespace platform::gtk {

class WheelNotches {
  public:
    static constexpr int kNotch = 120;

    // Adds a smooth delta (positive: towards the user, one unit per wheel step) and returns the wheel
    // delta of the whole notches now complete (positive: away from the user), 0 when none is.
    int AddSmooth(double deltaY);
    // A wheel step of a mouse: one whole notch, and any part of a notch from before is dropped.
    int AddStep(bool up);

  private:
    double pending_ = 0;
};

}  // namespace platform::gtk
