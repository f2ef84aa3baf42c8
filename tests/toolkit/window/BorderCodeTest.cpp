/*
 * Table test of BorderAt on a 200 by 100 window. Each point maps to an edge code with its size
 * cursor, or to the empty hit. The cases sit on each side of the band limits (left x 0 to 4, right
 * x 193 to 199, top y 0 to 2, bottom y 93 to 99), with corners where two bands meet.
 */
#include "toolkit/window/BorderCode.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

namespace ui = platform::ui;

struct Case {
    ui::Point point;
    BorderHit expected;
};

TEST(BorderCodeTest, BandsAreThreeFiveAndEightPixels) {
    const ui::Size window{200, 100};
    const Case cases[] = {
        {{4, 10}, {kEdgeLeft, ui::kCursorSizeWe}},
        {{5, 10}, {}},
        {{192, 10}, {}},
        {{193, 10}, {kEdgeRight, ui::kCursorSizeWe}},
        {{50, 2}, {kEdgeTop, ui::kCursorSizeNs}},
        {{50, 3}, {}},
        {{4, 0}, {kEdgeTopLeft, ui::kCursorSizeNwse}},
        {{193, 2}, {kEdgeTopRight, ui::kCursorSizeNesw}},
        {{50, 92}, {}},
        {{50, 93}, {kEdgeBottom, ui::kCursorSizeNs}},
        {{0, 99}, {kEdgeBottomLeft, ui::kCursorSizeNesw}},
        {{199, 99}, {kEdgeBottomRight, ui::kCursorSizeNwse}},
        {{100, 50}, {}},
    };
    for (const Case& c : cases) {
        // The point is streamed so that a failure names its case.
        EXPECT_EQ(BorderAt(c.point, window), c.expected) << c.point.x << "," << c.point.y;
    }
}

}  // namespace
}  // namespace toolkit
