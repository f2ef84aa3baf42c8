/*
 * Turns the window system's loop in two-millisecond steps until the condition holds, checking it
 * before each turn; after five seconds it returns false instead.
 */
#include "tests/platform/gtk/Pump.h"

#include <chrono>
#include <thread>

namespace platform::gtk {

bool PumpUntil(GtkWindowSystem& system, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        system.ProcessPendingMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace platform::gtk
