#include "toolkit/window/TabOrder.h"

#include <gtest/gtest.h>

#include <string>

namespace toolkit {
namespace {

TEST(TabOrder, NextStopGoesRoundTheEndsAndSkipsTheStopsThatCannotTakeIt) {
    // Five stops; "x" marks the ones that can take the keyboard.
    const struct {
        std::string canTake;
        int from;
        bool backward;
        int next;
    } cases[] = {
        {"xxxxx", -1, false, 0}, {"xxxxx", -1, true, 4}, {"xxxxx", 4, false, 0}, {"xxxxx", 0, true, 4},
        {"x.x.x", 0, false, 2},  {"x.x.x", 2, true, 0},  {"..x..", 2, false, 2}, {".....", 1, false, -1},
        {".x...", -1, true, 1},  {"xxxxx", 7, false, 0},
    };
    for (const auto& c : cases) {
        const int next = NextTabStop(5, c.from, c.backward,
                                     [&](int i) { return c.canTake[static_cast<std::size_t>(i)] == 'x'; });
        EXPECT_EQ(next, c.next) << c.canTake << " from " << c.from << (c.backward ? " back" : "");
    }
    EXPECT_EQ(NextTabStop(0, -1, false, [](int) { return true; }), -1);
}

}  // namespace
}  // namespace toolkit
