// Waiting in tests and benchmarks for something another process does: the condition is checked
// again and again until it holds or the time is up, so a wait never hangs and never sleeps longer
// than it must.
#pragma once

#include <chrono>
#include <thread>

namespace testsupport {

// Whether the condition came to hold within the timeout, checked every `poll`.
template <typename Condition>
bool Await(Condition condition, std::chrono::milliseconds timeout,
           std::chrono::milliseconds poll = std::chrono::milliseconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(poll);
    }
    return true;
}

}  // namespace testsupport
