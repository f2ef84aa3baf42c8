/*
 * Checks a progress bar in two modes. As a plain bar it fills its value and secondary value as
 * percentages of its inner width, clamped to 0..100. As an interactive slider the cursor's x along
 * a track sets the value and drags are reported to a handler. The fixture creates the bar in hwnd
 * and counts exact colours along row 30. It finds the slider's thumb from its bright pixels on row
 * 26, and then drives the bar with PointAt and Send.
 */
#include "toolkit/controls/ProgressBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "ControlHost.h"

namespace toolkit::testing {
namespace {

constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kRed = 0xFFFF0000;

class ProgressBarTest : public ControlHostTest {
  protected:
    // A plain bar at (20, 20, 110, 20): its inner width is 100 pixels from x = 25, on rows 25..34.
    // The value fills in blue, the secondary value in red.
    void CreatePlain(double value, double secondary) {
        ProgressBar::Options options;
        options.value = value;
        options.secondaryValue = secondary;
        options.startColour = kBlue;
        // Start and end colours are the same, so every filled pixel matches kBlue exactly and
        // Count equals the percentage.
        options.endColour = kBlue;
        options.secondaryColour = kRed;
        bar.Create(hwnd, 20, 20, 110, 20, options);
    }

    // Counts exact matches across the whole screen width; row 30 lies inside the plain bar's inner
    // rows.
    int Count(std::uint32_t colour, int y = 30) {
        int n = 0;
        for (int x = 0; x < kWidth; ++x) {
            n += Screen(x, y) == colour ? 1 : 0;
        }
        return n;
    }

    // A slider at (10, 20, 200, 30) that records what its routine is called with.
    void CreateSlider() {
        ProgressBar::Options options;
        options.interactive = 1;
        bar.Create(hwnd, 10, 20, 200, 30, options);
        // Only the first argument is recorded.
        bar.SetValueChangedHandler(
            [this](std::int32_t v, std::int32_t, std::int32_t, std::int32_t) { changes.push_back(v); });
    }

    // The middle of the light thumb on a row above the slider's track.
    int ThumbMiddle() {
        int first = -1;
        int last = -1;
        for (int x = 0; x < kWidth; ++x) {
            // Pixels whose low byte is above 0xC0 count as thumb; the middle is halfway between
            // the first and last such x, or -1 when there are none.
            if ((Screen(x, 26) & 0xFF) > 0xC0) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        return first < 0 ? -1 : (first + last) / 2;
    }

    ProgressBar bar;
    std::vector<int> changes;
};

// blue and red are expected pixel counts on row 30, which equal percentages of the 100-pixel inner
// width.
struct FillCase {
    double value;
    double secondary;
    int blue;
    int red;
};

class ProgressFillTest : public ProgressBarTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ProgressFillTest, TheFillsMeasureTheirPercentagesOfTheInnerWidth) {
    CreatePlain(GetParam().value, GetParam().secondary);
    EXPECT_NEAR(Count(kBlue), GetParam().blue, 1);
    EXPECT_NEAR(Count(kRed), GetParam().red, 1);
    EXPECT_EQ(Screen(131, 30), kPage);  // never past the bar's frame
}

// With {30, 60}, red shows only from 30 to 60, giving 30 pixels; {-20, 250} clamps to 0 and 100.
INSTANTIATE_TEST_SUITE_P(Values, ProgressFillTest,
                         ::testing::Values(FillCase{0, 0, 0, 0}, FillCase{50, 0, 50, 0},
                                           FillCase{100, 0, 100, 0}, FillCase{0, 40, 0, 40},
                                           FillCase{30, 60, 30, 30},
                                           FillCase{150, 0, 100, 0},  // kept within the range at creation too
                                           FillCase{-20, 250, 0, 100}));

TEST_F(ProgressBarTest, TheSettersClampAndIgnoreTheSameValue) {
    CreatePlain(0, 0);
    // The setters return the clamped value they keep.
    EXPECT_EQ(bar.SecondaryValue(150), 100);
    EXPECT_NEAR(Count(kRed), 100, 1);
    EXPECT_EQ(bar.SecondaryValue(-3), 0);
    EXPECT_EQ(bar.Value(40), 40);
    EXPECT_NEAR(Count(kBlue), 40, 1);

    ScreenSurface().Fill(kPage);
    // A change of 1e-8 counts as the same value: 40 is kept and, with the screen refilled, no blue
    // pixels reappear.
    EXPECT_EQ(bar.Value(40 + 1e-8), 40);
    EXPECT_EQ(bar.Value(), 40);
    EXPECT_EQ(Count(kBlue), 0);  // not repainted
}

struct CursorCase {
    int x;  // in the window
    double value;
};

TEST_F(ProgressBarTest, TheCursorSetsTheValueAlongTheTrack) {
    CreateSlider();
    // The cases put the track at x 19..201, 182 pixels long: 110 is the middle (50), and x = 64
    // gives 100 * (64 - 19) / 182. Points beyond the ends clamp.
    const CursorCase cases[] = {{19, 0}, {110, 50}, {201, 100}, {260, 100}, {5, 0}, {64, 100.0 * 45 / 182}};
    for (const CursorCase& c : cases) {
        PointAt(c.x, 30);
        bar.ValueFromCursor();
        EXPECT_NEAR(bar.Value(), c.value, 1e-9) << c.x;
    }
    // Setting the value from the cursor does not call the handler.
    EXPECT_TRUE(changes.empty());
}

TEST_F(ProgressBarTest, ABarWithoutRoomForATrackStaysAtItsStart) {
    ProgressBar::Options options;
    options.interactive = 1;
    // 18 wide leaves no track length, so a drag can only give 0, and that 0 is still reported.
    bar.Create(hwnd, 10, 20, 18, 30, options);
    bar.SetValueChangedHandler(
        [this](std::int32_t v, std::int32_t, std::int32_t, std::int32_t) { changes.push_back(v); });
    PointAt(25, 30);
    Send(1, ui::kWmMouseMove, 1);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(changes, std::vector<int>{0});
}

TEST_F(ProgressBarTest, DraggingTheThumbReportsEveryMoveAndTheRelease) {
    CreateSlider();
    PointAt(19, 30);
    Send(1, ui::kWmMouseMove);
    Send(1, ui::kWmLButtonDown);  // the press only repaints
    EXPECT_TRUE(changes.empty());
    // The repeated 110 is reported twice, so each drag move is reported even when the value does
    // not change.
    for (int x : {19, 110, 110, 201}) {
        PointAt(x, 30);
        Send(1, ui::kWmMouseMove, 1);
    }
    PointAt(64, 30);
    Send(1, ui::kWmLButtonUp, 1);
    // The release at x = 64 gives about 24.7, reported as 24.
    EXPECT_EQ(changes, (std::vector<int>{0, 50, 50, 100, 24}));
    EXPECT_NEAR(bar.Value(), 100.0 * 45 / 182, 1e-9);
}

TEST_F(ProgressBarTest, APlainBarIgnoresDrags) {
    CreatePlain(30, 0);
    PointAt(120, 30);
    Send(1, ui::kWmMouseMove, 1);
    Send(1, ui::kWmLButtonUp, 1);
    EXPECT_EQ(bar.Value(), 30);
}

TEST_F(ProgressBarTest, TheThumbFollowsTheValueAndShowsTheHand) {
    CreateSlider();
    // The track's fill starts at x = 20 and is 180 pixels long; the thumb is 14 wide, centred on its end.
    const std::pair<double, int> cases[] = {{0, 13 + 7}, {50, 103 + 7}, {100, 193 + 7}};
    for (auto [value, middle] : cases) {
        bar.Value(value);
        EXPECT_NEAR(ThumbMiddle(), middle, 1) << value;
    }
    // The last value was 100, so the thumb sits near x = 200: the cursor becomes a hand there and
    // stays an arrow at x = 40 once the bar is repainted.
    PointAt(40, 30);
    bar.Repaint();
    EXPECT_EQ(system.Cursor(), ui::kCursorArrow);
    PointAt(200, 30);
    bar.Repaint();
    EXPECT_EQ(system.Cursor(), ui::kCursorHand);
}

TEST_F(ProgressBarTest, AThumbPictureThatCannotBeLoadedDrawsNothing) {
    const std::uint8_t notAPicture[] = {1, 2, 3, 4};
    ProgressBar::Options options;
    options.interactive = 1;
    options.thumbPicture = notAPicture;
    bar.Create(hwnd, 10, 20, 200, 30, options);
    EXPECT_EQ(ThumbMiddle(), -1);
    PointAt(110, 30);
    Send(1, ui::kWmMouseMove, 1);
    // Without a thumb image, a drag still sets the value: x = 110 gives 50.
    EXPECT_EQ(bar.Value(), 50);
}

TEST_F(ProgressBarTest, TheFrameShowsTheFocus) {
    CreatePlain(0, 0);
    // Row 22 lies in the frame above the inner rows 25..34; the repaint after host.focused is set
    // picks up the focus colour.
    EXPECT_TRUE(Near(Screen(75, 22), Over(kPage, 0x32000000), 2)) << std::hex << Screen(75, 22);
    host.focused = 1;
    bar.Repaint();
    EXPECT_TRUE(Near(Screen(75, 22), Over(kPage, 0x640060C0), 2)) << std::hex << Screen(75, 22);
}

TEST_F(ProgressBarTest, ABarOfNoSizeDrawsNothing) {
    ProgressBar::Options options;
    options.secondaryColour = 0x50FFFF00;
    options.secondaryValue = 50;
    // A zero-size bar with a translucent secondary colour, even after its secondary value changes,
    // leaves the page around the origin as it was.
    bar.Create(hwnd, 0, 0, 0, 0, options);
    bar.SecondaryValue(100);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            ASSERT_EQ(Screen(x, y), kPage) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace toolkit::testing
