// The window timers of every window and the order their ticks come in, shared by both window
// systems so that they rank ticks alike: setting a live timer again restarts its period and puts it
// after the others, the earliest due tick comes first, and ticks due together come in the order
// the timers were set. The table keeps no clock; callers give the time in milliseconds.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/Types.h"

namespace platform::ui {

class TimerTable {
  public:
    static constexpr int kMinimumPeriodMs = 10;

    struct Tick {
        Hwnd hwnd = kNoWindow;
        TimerId id = 0;
    };

    // Starts (or restarts) a timer whose first tick is one period after now.
    void Set(Hwnd hwnd, TimerId id, int periodMs, std::int64_t now);
    bool Kill(Hwnd hwnd, TimerId id);
    void KillAll(Hwnd hwnd);
    // A window's live timers, in the order they were set.
    std::vector<TimerId> Ids(Hwnd hwnd) const;
    // When the earliest tick is due, if any timer is live.
    std::optional<std::int64_t> NextDue() const;
    // The earliest tick due by now, its timer's next tick moved to one period after now.
    std::optional<Tick> TakeDue(std::int64_t now);

  private:
    struct Timer {
        Hwnd hwnd;
        TimerId id;
        int period;
        std::int64_t due;
        std::uint64_t order;
    };

    static bool Sooner(const Timer& a, const Timer& b);

    std::vector<Timer> timers_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace platform::ui
