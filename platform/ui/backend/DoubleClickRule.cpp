/*
 * Matches each press only against the last unpaired press; a match clears the record so a third
 * press starts a new pair, while a miss replaces it.
 */
#include "platform/ui/backend/DoubleClickRule.h"

#include <cstdlib>

namespace platform::ui {

bool DoubleClickRule::Press(Hwnd hwnd, int button, Point screen, std::int64_t time) {
    // Time must not go backwards, and distance is checked per axis: a press at (10, 10), then one
    // at (12, 8) 400 ms later, counts.
    const bool doubleClick = last_ && last_->hwnd == hwnd && last_->button == button &&
                             time - last_->time >= 0 && time - last_->time <= kTimeMs &&
                             std::abs(last_->at.x - screen.x) <= kDistance &&
                             std::abs(last_->at.y - screen.y) <= kDistance;
    if (doubleClick) {
        last_.reset();
    } else {
        last_ = Record{hwnd, button, screen, time};
    }
    return doubleClick;
}

}  // namespace platform::ui
