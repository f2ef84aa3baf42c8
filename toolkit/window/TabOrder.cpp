/*
 * Walks the stops modulo count from the given stop. It tries each stop at most once, including the
 * start, and returns -1 when canTake refuses all.
 */
#include "toolkit/window/TabOrder.h"

namespace toolkit {

int NextTabStop(int count, int from, bool backward, const std::function<bool(int)>& canTake) {
    if (count <= 0) {
        return -1;
    }
    const int step = backward ? count - 1 : 1;
    int stop = from >= 0 && from < count ? from : (backward ? 0 : count - 1);
    for (int tried = 0; tried < count; ++tried) {
        stop = (stop + step) % count;
        if (canTake(stop)) {
            return stop;
        }
    }
    return -1;
}

}  // namespace toolkit
