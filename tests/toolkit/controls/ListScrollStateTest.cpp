/*
 * Checks ListScrollState's arithmetic with no window involved. Update takes a content rectangle, a
 * row count and an item size, and sets shown, the content and visible heights, the thumb length,
 * the ratio and the track. LowestThumbTop and Offset convert between the thumb's position and the
 * scroll offset. Tests write thumbTop directly and call Update again to see whether it is kept or
 * clamped.
 */
#include "toolkit/controls/ListScrollState.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

// Left 10, top 40, width 200, height 300; rows as wide as the content take one line each.
constexpr RectF kContent{10, 40, 200, 300};
constexpr ListItemSize kRow{200, 22};

struct OverflowCase {
    int rows;
    int thumbLength;
    double ratio;
    int offsetAtBottom;
};

class ScrollOverflowTest : public ::testing::TestWithParam<OverflowCase> {};

// With the thumb at the bottom, the last row ends at or just above the content bottom.
TEST_P(ScrollOverflowTest, ThumbLengthRatioAndTheOffsetAtTheBottom) {
    ListScrollState scroll;
    scroll.Update(kContent, GetParam().rows, kRow);
    EXPECT_EQ(scroll.shown, 1);
    EXPECT_EQ(scroll.contentHeight, GetParam().rows * 22);
    EXPECT_EQ(scroll.visibleHeight, 300);
    EXPECT_EQ(scroll.thumbLength, GetParam().thumbLength);
    EXPECT_NEAR(scroll.ratio, GetParam().ratio, 1e-3);
    scroll.thumbTop = scroll.LowestThumbTop(kContent);
    EXPECT_EQ(scroll.Offset(kContent), GetParam().offsetAtBottom);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScrollOverflowTest,
                         ::testing::Values(OverflowCase{100, 40, 7.3333, 1906},
                                           OverflowCase{1000, 15, 76.139, 21699},
                                           OverflowCase{20, 204, 1.4667, 140}));

TEST(ListScrollStateTest, TheTrackIsSixteenWideSeventeenLeftOfTheRightEdge) {
    ListScrollState scroll;
    scroll.Update(kContent, 100, kRow);
    // The right edge is 10 + 200 = 210, so the track spans 193 to 209 across, and 41 to 339 down,
    // one pixel inside the content.
    EXPECT_EQ(scroll.track, (platform::ui::Rect{193, 41, 209, 339}));
}

TEST(ListScrollStateTest, ContentThatFitsExactlyShowsNoScrollBarAndKeepsTheThumb) {
    ListScrollState scroll;
    scroll.Update(kContent, 100, kRow);
    scroll.thumbTop = 100;
    // 10 rows of 22 are exactly 220, the new height, so the bar hides, but the thumb position is
    // left as it was.
    scroll.Update({10, 40, 200, 220}, 10, kRow);
    EXPECT_EQ(scroll.shown, 0);
    EXPECT_EQ(scroll.thumbTop, 100);
}

TEST(ListScrollStateTest, TheThumbIsKeptInsideTheTrackWhenRowsGoAway) {
    ListScrollState scroll;
    scroll.Update(kContent, 1000, kRow);
    scroll.thumbTop = scroll.LowestThumbTop(kContent);
    scroll.Update(kContent, 100, kRow);
    // After shrinking from 1000 to 100 rows, the thumb is clamped to its lowest top: 40 + 300 - 40
    // (its new length).
    EXPECT_EQ(scroll.thumbTop, kContent.top + 300 - 40);
    // Half a pixel below the content top must come back to the top itself.
    scroll.thumbTop = kContent.top + 0.5;
    scroll.Update(kContent, 100, kRow);
    EXPECT_EQ(scroll.thumbTop, kContent.top);
}

// A view lower than the shortest thumb, or with no height at all, has no room to scroll: its ratio
// would be negative or infinite.
TEST(ListScrollStateTest, AViewTooLowForTheThumbShowsNoScrollBar) {
    // 15 is the tallest of these views without a bar; 16, below, is enough for one.
    for (float height : {0.0f, 10.0f, 15.0f}) {
        ListScrollState scroll;
        scroll.Update({0, 0, 200, height}, 50, kRow);
        EXPECT_EQ(scroll.shown, 0) << height;
    }
    ListScrollState scroll;
    scroll.Update({0, 0, 200, 16}, 50, kRow);
    EXPECT_EQ(scroll.shown, 1);
    EXPECT_GT(scroll.ratio, 0);
}

TEST(ListScrollStateTest, ItemsWithoutWidthCountAsOnePerLine) {
    EXPECT_EQ(ListScrollState::ItemsPerLine(kContent, 0), 1);
    EXPECT_EQ(ListScrollState::ItemsPerLine(kContent, -5), 1);
    // A width over 200 still counts as one per line, and 70 gives 200 / 70 = 2.
    EXPECT_EQ(ListScrollState::ItemsPerLine(kContent, 300), 1);
    EXPECT_EQ(ListScrollState::ItemsPerLine(kContent, 70), 2);
    ListScrollState scroll;
    scroll.Update({0, 0, 0, 100}, 10, {0, 22});
    // With no widths at all, each of the 10 rows takes its own line: 10 x 22.
    EXPECT_EQ(scroll.contentHeight, 220);
}

TEST(ListScrollStateTest, TilesWrapIntoLines) {
    ListScrollState scroll;
    scroll.Update({0, 0, 215, 100}, 7, {70, 60});
    // 215 / 70 gives 3 tiles a line, so 7 tiles need 3 lines of 60.
    EXPECT_EQ(scroll.contentHeight, 180);  // three tiles a line, three lines
}

}  // namespace
}  // namespace toolkit
