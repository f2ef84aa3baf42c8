// When a press is the second half of a double-click, as the system decides it: the same button on
// the same window, within the double-click time and distance of the press before. A third press
// starts over. Both window systems use this one rule.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui/Types.h"

namespace platform::ui {

class DoubleClickRule {
  public:
    static constexpr int kTimeMs = 500;
    static constexpr int kDistance = 2;

    // Records a press (screen point, time in milliseconds); true when it completes a double-click.
    bool Press(Hwnd hwnd, int button, Point screen, std::int64_t time);
    void Forget() { last_.reset(); }

  private:
    struct Record {
        Hwnd hwnd;
        int button;
        Point at;
        std::int64_t time;
    };
    std::optional<Record> last_;
};

}  // namespace platform::ui
