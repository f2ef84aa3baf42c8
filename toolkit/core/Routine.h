// An application event routine: a plain function of up to four 32-bit integers. An empty routine
// means none is registered, and calling it is skipped.
#pragma once

#include <cstdint>
#include <functional>

namespace toolkit {

using Routine = std::function<void(std::int32_t, std::int32_t, std::int32_t, std::int32_t)>;

inline void CallRoutine(const Routine& routine, std::int32_t a, std::int32_t b = 0, std::int32_t c = 0,
                        std::int32_t d = 0) {
    if (routine) {
        routine(a, b, c, d);
    }
}

}  // namespace toolkit
