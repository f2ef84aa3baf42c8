/*
 * Checks how a picture control draws and animates inside the rectangle (20, 20, 40, 20) of a host
 * window. Still pictures are stretched to fill the area. Animated ones step one frame per 100 ms
 * tick whatever delays their frames claim. The tests also cover how the timer follows visibility,
 * the animated flag, removal, destruction, the host's destroy message and replacement pictures,
 * and how a border is drawn. Each test creates the control through Create and then drives the fake
 * system clock and messages. Shown and ShowsPage then compare only kArea of the screen.
 */
#include "toolkit/controls/PictureControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ControlHost.h"
#include "TestPictures.h"
#include "resources/EmbeddedPictures.h"
#include "toolkit/controls/ImageButton.h"

namespace toolkit::testing {
namespace {

// The rectangle every Create below uses, so its middle pixel is (40, 30).
const ui::Rect kArea = ui::RectFromXYWH(20, 20, 40, 20);

// Frame i of the picture is colour i % 4 and claims the given delay.
std::vector<std::uint8_t> Animation(const std::vector<int>& delays) {
    std::vector<PictureFrame> frames;
    for (size_t i = 0; i < delays.size(); ++i) {
        // The colour index wraps, so a fifth delay would give colour 0 again.
        frames.push_back({static_cast<int>(i % 4), delays[i]});
    }
    return Picture(4, 4, frames);
}

class PictureControlTest : public ControlHostTest {
  protected:
    void SetUp() override {
        ControlHostTest::SetUp();
        // Taken before any control exists, so ShowsPage can tell when the control has left its
        // area undrawn.
        page = ScreenSurface();
    }

    // animated defaults to 1 and border to 0; the return value is passed through from
    // PictureControl::Create.
    int Create(const std::vector<std::uint8_t>& bytes, int animated = 1, std::uint32_t border = 0) {
        PictureControl::Options options;
        options.animated = animated;
        options.border = border;
        return picture.Create(hwnd, 20, 20, 40, 20, bytes, options);
    }

    std::uint32_t Middle() { return Screen(40, 30); }
    // The palette entry the whole area shows, or -1 when it shows anything else.
    int Shown() {
        // The first colour with no difference inside kArea wins; an area with mixed pixels or the
        // bare page gives -1.
        for (int colour = 0; colour < 4; ++colour) {
            if (Differences(Solid(kPictureColours[colour]), kArea).Empty()) {
                return colour;
            }
        }
        return -1;
    }
    // Screen-sized, so Differences compares it at the same coordinates as the screen.
    gfx::Surface Solid(std::uint32_t colour) {
        gfx::Surface s{kWidth, kHeight};
        s.Fill(colour);
        return s;
    }
    bool ShowsPage() { return Differences(page, kArea).Empty(); }
    // Counts any timer on hwnd, not only the picture's.
    bool TimerRunning() { return !system.Timers(hwnd).empty(); }

    // SetUp replaces it with the screen.
    gfx::Surface page{1, 1};
    PictureControl picture;
};

TEST_F(PictureControlTest, AStillPictureIsStretchedToTheRectangleWithoutATimer) {
    Create(SolidPicture(4, 4, 2));
    EXPECT_EQ(Shown(), 2);
    EXPECT_FALSE(TimerRunning());
    // With no timer, a second of clock time leaves the stretched colour as it was.
    system.AdvanceClock(1000);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(PictureControlTest, APictureWithoutFramesShowsAndNeverAnimates) {
    // A picture without frame data still paints something, but gets no timer.
    Create(std::vector<std::uint8_t>(resources::MagnifierPng().begin(), resources::MagnifierPng().end()));
    EXPECT_FALSE(ShowsPage());
    EXPECT_FALSE(TimerRunning());
}

// Every frame stays one tick of 100 ms, whatever delay the picture gives it.
TEST_F(PictureControlTest, FramesStepOnePerTickOfOneHundredMilliseconds) {
    // Even with control animation turned on in the host record, the pace stays one frame per 100
    // ms.
    Record().animateControls = 1;
    Create(Animation({10, 20, 5, 300}));
    // Six checks over four frames show the animation wrapping from the last frame back to the
    // first.
    for (const int colour : {0, 1, 2, 3, 0, 1}) {
        EXPECT_EQ(Shown(), colour);
        system.AdvanceClock(99);
        EXPECT_EQ(Shown(), colour) << "before the tick";
        system.AdvanceClock(1);
    }
}

TEST_F(PictureControlTest, AnimationRunsOnAHostWithoutFadesAndIgnoresTheMouse) {
    Create(Animation({10, 10, 10}));
    // At 150 ms exactly one tick has passed, so frame 1 shows.
    system.AdvanceClock(150);
    EXPECT_EQ(Shown(), 1);
    Send(1, ui::kWmMouseMove);
    Send(1, ui::kWmLButtonDown);
    EXPECT_EQ(Shown(), 1);  // the mouse redraws the frame shown, it does not step
    // 150 + 50 = 200 ms is the second tick.
    system.AdvanceClock(50);
    EXPECT_EQ(Shown(), 2);
}

// A control above the picture that changes has the picture redrawn beneath it: the frame shown
// is redrawn, and the animation keeps its pace.
TEST_F(PictureControlTest, AControlAboveRedrawsTheFrameShownWithoutSteppingIt) {
    Create(Animation({10, 10, 10}));
    ImageButton above;
    const std::vector<std::uint8_t> grey = SolidPicture(8, 8, 3);
    above.Create(hwnd, 44, 24, 8, 8, grey);
    // Button at x 44..51, y 24..31, drawn over the picture, which shows frame 1 after one tick.
    system.AdvanceClock(150);
    Send(2, ui::kWmMouseMove);
    // x = 42 is left of the button and still shows the picture; x = 47 is inside the button.
    EXPECT_EQ(Screen(42, 28), kPictureColours[1]);
    EXPECT_EQ(Screen(47, 28), kPictureColours[3]);
    // At 199 ms the redraw under the button has not stepped the frame; the tick at 200 ms does.
    system.AdvanceClock(49);
    EXPECT_EQ(Screen(42, 28), kPictureColours[1]);
    system.AdvanceClock(1);
    EXPECT_EQ(Screen(42, 28), kPictureColours[2]);
}

TEST_F(PictureControlTest, APictureThatIsNotAnimatedShowsItsFirstFrame) {
    // animated = 0 is passed, so the first frame stays and no timer starts.
    Create(Animation({10, 10}), 0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(TimerRunning());
    Send(1, ui::kWmMouseMove);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(PictureControlTest, OneFrameGivesNothingToAnimate) {
    // One frame with colour 3 and delay 10.
    Create(Picture(4, 4, {{3, 10}}));
    EXPECT_EQ(Shown(), 3);
    EXPECT_FALSE(TimerRunning());
}

TEST_F(PictureControlTest, HoverRedrawsAtOnceOnAnAnimatingHost) {
    Record().animateControls = 1;
    Create(SolidPicture(4, 4, 1), 0);
    // Overwrites the middle pixel in row-major order (row 30, column 40) so the hover repaint
    // shows up.
    ScreenSurface().Pixels()[30 * ScreenSurface().Width() + 40] = 0xFF123456;
    Send(1, ui::kWmMouseMove);
    EXPECT_EQ(Middle(), kPictureColours[1]);
    // The hover repaint is immediate and needs no timer.
    EXPECT_FALSE(TimerRunning());
}

TEST_F(PictureControlTest, StoppingTheAnimationShowsTheFirstFrameAndKillsTheTimer) {
    Create(Animation({10, 10, 10}));
    system.AdvanceClock(150);
    picture.Animated(0);
    EXPECT_FALSE(TimerRunning());
    EXPECT_EQ(Shown(), 0);
    // After restarting, one full tick of 100 ms steps from frame 0 to frame 1.
    picture.Animated(1);
    system.AdvanceClock(100);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(PictureControlTest, AHiddenControlStopsItsTimerAndStartsAgainWhenShown) {
    Create(Animation({10, 10, 10}));
    system.AdvanceClock(100);
    picture.Visible(0);
    // Hidden at 100 ms, while frame 1 is showing.
    EXPECT_TRUE(ShowsPage());
    system.AdvanceClock(100);
    EXPECT_FALSE(TimerRunning());
    EXPECT_TRUE(ShowsPage());
    picture.Visible(1);
    // Showing the control again brings back the frame it had, not frame 0.
    EXPECT_EQ(Shown(), 1);
    system.AdvanceClock(100);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(PictureControlTest, AnAnimatedControlCreatedHiddenStartsWhenShown) {
    PictureControl::Options options;
    options.animated = 1;
    options.visible = 0;
    // Created hidden and animated, so the timer must wait for Visible(1).
    picture.Create(hwnd, 20, 20, 40, 20, Animation({10, 10}), options);
    EXPECT_TRUE(ShowsPage());
    EXPECT_FALSE(TimerRunning());
    picture.Visible(1);
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(TimerRunning());
}

TEST_F(PictureControlTest, RemovingTheControlKillsItsTimer) {
    Create(Animation({10, 10}));
    picture.Remove();
    EXPECT_FALSE(TimerRunning());
    EXPECT_TRUE(ShowsPage());
    // The clock runs on after removal, giving any timer left behind a chance to fire.
    system.AdvanceClock(500);
}

TEST_F(PictureControlTest, DestroyingARegisteredControlKillsItsTimer) {
    auto owned = std::make_unique<PictureControl>();
    PictureControl::Options options;
    options.animated = 1;
    owned->Create(hwnd, 20, 20, 40, 20, Animation({10, 10}), options);
    // ASSERT, because the rest of the test means nothing without a running timer.
    ASSERT_TRUE(TimerRunning());
    owned.reset();
    EXPECT_FALSE(TimerRunning());
    system.AdvanceClock(500);
}

TEST_F(PictureControlTest, TheHostsDestroyMessageReleasesThePicture) {
    Create(Animation({10, 10}));
    Send(1, ui::kWmDestroy);
    EXPECT_FALSE(TimerRunning());
    // After the destroy message, a paint leaves the page untouched.
    Send(1, ui::kWmPaint);
    EXPECT_TRUE(ShowsPage());
}

TEST_F(PictureControlTest, ANewPictureShowsAtOnceAndAnimatesOverItsOwnFrames) {
    Create(Animation({10, 10, 10, 10}));
    system.AdvanceClock(250);
    // At 250 ms frame 2 of four is showing; SetPicture returns 1 when the new picture loads.
    EXPECT_EQ(picture.SetPicture(Picture(4, 4, {{3, 10}, {1, 20}})), 1);
    EXPECT_EQ(Shown(), 3);
    system.AdvanceClock(50);  // the running timer's next tick
    // The next tick comes at 300 ms, keeping the old timer's phase, and steps to the new second
    // frame (colour 1).
    EXPECT_EQ(Shown(), 1);
    system.AdvanceClock(100);
    // Two frames, so the next tick wraps to colour 3; the delays 10 and 20 play no part.
    EXPECT_EQ(Shown(), 3);
}

TEST_F(PictureControlTest, AStillPictureReplacedByAnAnimationStartsAnimating) {
    Create(SolidPicture(4, 4, 2));
    picture.SetPicture(Animation({10, 10}));
    EXPECT_EQ(Shown(), 0);
    system.AdvanceClock(100);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(PictureControlTest, APictureThatCannotBeLoadedDrawsNothingAndStopsTheAnimation) {
    Create(Animation({10, 10}));
    // A picture that fails to load returns 0 and leaves the area undrawn, with no timer.
    EXPECT_EQ(picture.SetPicture(kBrokenPicture), 0);
    EXPECT_TRUE(ShowsPage());
    EXPECT_FALSE(TimerRunning());
    Send(1, ui::kWmMouseMove);
    EXPECT_TRUE(ShowsPage());
}

TEST_F(PictureControlTest, TheBorderIsDrawnEvenWithoutAPicture) {
    Create(kBrokenPicture, 1, 4);
    EXPECT_FALSE(TimerRunning());
    // With a border of 4, x = 20 and x = 59 are the left and right edges of the 40-wide area; both
    // must be within 2 of the grey.
    EXPECT_TRUE(Near(Screen(20, 30), 0xFF646464, 2)) << std::hex << Screen(20, 30);
    EXPECT_TRUE(Near(Screen(59, 30), 0xFF646464, 2)) << std::hex << Screen(59, 30);
    EXPECT_EQ(Middle(), page.Pixel(40, 30));
}

TEST_F(PictureControlTest, TheBorderIsDrawnOverThePicture) {
    Create(SolidPicture(4, 4, 0), 0, 4);
    EXPECT_TRUE(Near(Screen(20, 30), 0xFF646464, 2)) << std::hex << Screen(20, 30);
    // The border covers the edge, while the middle still shows the picture.
    EXPECT_EQ(Middle(), kPictureColours[0]);
}

}  // namespace
}  // namespace toolkit::testing
