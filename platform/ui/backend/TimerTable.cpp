/*
 * Keeps all timers in one flat vector that every query scans. Set appends entries with a rising
 * order stamp, Sooner ranks by due time and then by that stamp, and TakeDue hands out one tick per
 * call and reschedules it, so callers keep calling it until it returns nothing.
 */
#include "platform/ui/backend/TimerTable.h"

#include <algorithm>

namespace platform::ui {

void TimerTable::Set(Hwnd hwnd, TimerId id, int periodMs, std::int64_t now) {
    // Removing first keeps at most one entry per window and id, and gives a restarted timer a new
    // due time and a later order.
    Kill(hwnd, id);
    // Periods below 10 ms, zero and negative included, become 10.
    const int period = std::max(periodMs, kMinimumPeriodMs);
    timers_.push_back({hwnd, id, period, now + period, nextOrder_++});
}

bool TimerTable::Kill(Hwnd hwnd, TimerId id) {
    return std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; }) != 0;
}

void TimerTable::KillAll(Hwnd hwnd) {
    std::erase_if(timers_, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

std::vector<TimerId> TimerTable::Ids(Hwnd hwnd) const {
    std::vector<TimerId> ids;
    for (const Timer& timer : timers_) {
        if (timer.hwnd == hwnd) {
            ids.push_back(timer.id);
        }
    }
    return ids;
}

// Example: two timers both due at 100 go in the order they were set.
bool TimerTable::Sooner(const Timer& a, const Timer& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
}

std::optional<std::int64_t> TimerTable::NextDue() const {
    auto earliest = std::min_element(timers_.begin(), timers_.end(), Sooner);
    if (earliest == timers_.end()) {
        return std::nullopt;
    }
    return earliest->due;
}

std::optional<TimerTable::Tick> TimerTable::TakeDue(std::int64_t now) {
    auto earliest = std::min_element(timers_.begin(), timers_.end(), Sooner);
    if (earliest == timers_.end() || earliest->due > now) {
        return std::nullopt;
    }
    // Rescheduled from now rather than from the old due time: a timer due at 100 with period 50,
    // taken at 230, is next due at 280, one tick instead of catching up.
    earliest->due = now + earliest->period;
    return Tick{earliest->hwnd, earliest->id};
}

}  // namespace platform::ui
