/*
 * Checks ImageButton on the grey test host by reading the screen pixel at the button's middle and
 * the box of pixels the button changed. The fixture copies the bare page before any button exists,
 * so Differences against it finds only what the button drew. Three solid pictures, palette entries
 * 0, 1 and 2, stand for the rest, hover and pressed looks; parameter suites replay message
 * sequences through Do and check the resulting look, where the draw mode places a smaller picture,
 * and how many 100 ms fade ticks a change needs on an animating host.
 */
#include "toolkit/controls/ImageButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "ControlHost.h"
#include "TestPictures.h"

namespace toolkit::testing {
namespace {

// The button spans 20 to 43 on both axes, and 20 + 24 / 2 gives 32.
constexpr int kMiddle = 32;  // of the button at (20, 20, 24, 24)

class ImageButtonTest : public ControlHostTest {
  protected:
    void SetUp() override {
        ControlHostTest::SetUp();
        // Taken before any button exists, so the copy holds only the page colour.
        page = ScreenSurface();
    }

    // Red at rest, green under the mouse, blue while pressed.
    void CreateThreeLooks(int visible = 1) {
        hoverBytes = SolidPicture(24, 24, 1);
        pressedBytes = SolidPicture(24, 24, 2);
        ImageButton::Options options;
        options.hoverPicture = hoverBytes;
        options.pressedPicture = pressedBytes;
        options.visible = visible;
        // The button is the first control created, so the tests address it as position 1.
        button.Create(hwnd, 20, 20, 24, 24, SolidPicture(24, 24, 0), options);
    }

    std::uint32_t Middle() { return Screen(kMiddle, kMiddle); }
    InkBox Drawn() { return Differences(page, ui::RectFromXYWH(0, 0, kWidth, kHeight)); }

    // A 1 x 1 placeholder, replaced by the real screen copy in SetUp.
    gfx::Surface page{1, 1};
    std::vector<std::uint8_t> hoverBytes;
    std::vector<std::uint8_t> pressedBytes;
    ImageButton button;
};

enum class Act {
    kHover,
    kPress,
    kCapturedMove,
    kRelease,
    kClick,
    kLeave,
    kDoubleClick,
    kRightPress,
    kWheel,
    kDisable
};

struct LookCase {
    std::vector<Act> acts;
    int colour;  // palette entry on the screen afterwards
};

class ImageButtonLookTest : public ImageButtonTest, public ::testing::WithParamInterface<LookCase> {
  protected:
    void Do(Act act) {
        // Passing the button's own id as wParam marks the message as coming from the mouse
        // capture, as the host's Click does.
        const auto captured = static_cast<ui::WParam>(button.GetId());
        switch (act) {
            case Act::kHover:
                Send(1, ui::kWmMouseMove);
                break;
            case Act::kPress:
                Send(1, ui::kWmLButtonDown);
                break;
            case Act::kCapturedMove:
                Send(1, ui::kWmMouseMove, captured);
                break;
            case Act::kRelease:
                Send(1, ui::kWmLButtonUp, captured);
                break;
            case Act::kClick:
                Send(1, MSG_CLICK);
                break;
            case Act::kLeave:
                Leave(1);
                break;
            case Act::kDoubleClick:
                Send(1, ui::kWmLButtonDblClk);
                break;
            case Act::kRightPress:
                Send(1, ui::kWmRButtonDown);
                break;
            case Act::kWheel:
                Send(1, ui::kWmMouseWheel);
                break;
            // Disabling goes through the control itself, not a message.
            case Act::kDisable:
                button.Disabled(1);
                break;
        }
    }
};

TEST_P(ImageButtonLookTest, ThePictureFollowsTheMouse) {
    CreateThreeLooks();
    for (Act act : GetParam().acts) {
        Do(act);
    }
    // Printed in hex on failure so the wrong colour can be matched to a palette entry.
    EXPECT_EQ(Middle(), kPictureColours[GetParam().colour]) << std::hex << Middle();
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ImageButtonLookTest,
    ::testing::Values(LookCase{{}, 0}, LookCase{{Act::kHover}, 1}, LookCase{{Act::kHover, Act::kPress}, 2},
                      // the pressed picture stays while the button holds the capture
                      LookCase{{Act::kHover, Act::kPress, Act::kCapturedMove}, 2},
                      // the release shows the hover picture, wherever the mouse is
                      LookCase{{Act::kHover, Act::kPress, Act::kRelease}, 1},
                      LookCase{{Act::kHover, Act::kPress, Act::kRelease, Act::kClick}, 1},
                      LookCase{{Act::kHover, Act::kLeave}, 0},
                      LookCase{{Act::kHover, Act::kPress, Act::kDoubleClick}, 2},
                      LookCase{{Act::kHover, Act::kRightPress}, 1}, LookCase{{Act::kHover, Act::kWheel}, 1},
                      LookCase{{Act::kHover, Act::kDisable}, 0},
                      LookCase{{Act::kDisable, Act::kHover, Act::kPress}, 0}));

// With no hover or pressed picture, the move, press and release all show entry 3.
TEST_F(ImageButtonTest, OnlyANormalPictureServesEveryLook) {
    button.Create(hwnd, 20, 20, 24, 24, SolidPicture(24, 24, 3));
    for (ui::Message message : {ui::kWmMouseMove, ui::kWmLButtonDown, ui::kWmLButtonUp}) {
        Send(1, message);
        EXPECT_EQ(Middle(), kPictureColours[3]) << message;
    }
}

TEST_F(ImageButtonTest, AClickEndsUnderTheMouseWithTheHoverPicture) {
    CreateThreeLooks();
    Click(1);
    EXPECT_EQ(Middle(), kPictureColours[1]);
    EXPECT_EQ(button.HasFocus(), 1);
}

struct ModeCase {
    ImageButtonDrawMode mode;
    int left, top, size;  // where the 16 x 16 picture lands in the 24 x 24 button at (20, 20)
};

class ImageButtonModeTest : public ImageButtonTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ImageButtonModeTest, TheDrawModePlacesThePicture) {
    ImageButton::Options options;
    options.drawMode = GetParam().mode;
    button.Create(hwnd, 20, 20, 24, 24, SolidPicture(16, 16, 2), options);
    // The box of changed pixels gives where and how large the picture landed.
    const InkBox box = Drawn();
    EXPECT_EQ(box.left, GetParam().left);
    EXPECT_EQ(box.top, GetParam().top);
    EXPECT_EQ(box.Width(), GetParam().size);
    EXPECT_EQ(box.Height(), GetParam().size);
    EXPECT_EQ(Screen(GetParam().left + GetParam().size / 2, GetParam().top + GetParam().size / 2),
              kPictureColours[2]);
}

// Centred: (24 - 16) / 2 = 4, so the 16 x 16 picture starts at 20 + 4 = 24.
INSTANTIATE_TEST_SUITE_P(Modes, ImageButtonModeTest,
                         ::testing::Values(ModeCase{ImageButtonDrawMode::kAtCorner, 20, 20, 16},
                                           ModeCase{ImageButtonDrawMode::kStretched, 20, 20, 24},
                                           ModeCase{ImageButtonDrawMode::kCentred, 24, 24, 16}));

// A 40 x 40 picture is clipped at 20 + 24 - 1 = 43 on each axis.
TEST_F(ImageButtonTest, APictureLargerThanTheButtonStaysInsideIt) {
    button.Create(hwnd, 20, 20, 24, 24, SolidPicture(40, 40, 0));
    const InkBox box = Drawn();
    EXPECT_EQ(box.right, 43);
    EXPECT_EQ(box.bottom, 43);
}

TEST_F(ImageButtonTest, RepeatedMovesRepaintOnlyOnce) {
    CreateThreeLooks();
    Send(1, ui::kWmMouseMove);
    // The pixel is overwritten by hand; a second move with the same hover state must not repaint,
    // so the written value survives.
    ScreenSurface().Pixels()[kMiddle * ScreenSurface().Width() + kMiddle] = 0xFF123456;
    Send(1, ui::kWmMouseMove);
    EXPECT_EQ(Middle(), 0xFF123456u);
    Send(1, ui::kWmPaint);  // a paint request always draws
    EXPECT_EQ(Middle(), kPictureColours[0]);
}

// No pressed picture is given, so the press falls back to the normal bytes while the broken hover
// picture draws nothing.
TEST_F(ImageButtonTest, PicturesThatCannotBeLoadedDrawNothing) {
    ImageButton::Options options;
    options.hoverPicture = kBrokenPicture;
    button.Create(hwnd, 20, 20, 24, 24, SolidPicture(24, 24, 0), options);
    Send(1, ui::kWmMouseMove);
    EXPECT_EQ(Middle(), page.Pixel(kMiddle, kMiddle));  // the background shows through
    Send(1, ui::kWmLButtonDown);
    EXPECT_EQ(Middle(), kPictureColours[0]);  // the pressed picture came from the normal bytes

    ImageButton broken;
    // The second button, position 2, has only a broken normal picture, so no look draws anything.
    broken.Create(hwnd, 60, 20, 24, 24, kBrokenPicture);
    Send(2, ui::kWmMouseMove);
    EXPECT_TRUE(Differences(page, ui::RectFromXYWH(60, 20, 24, 24)).Empty());
}

TEST_F(ImageButtonTest, AHiddenButtonDrawsWhenShown) {
    CreateThreeLooks(0);
    // A hidden button leaves the page untouched until Visible(1) makes it paint.
    EXPECT_TRUE(Drawn().Empty());
    button.Visible(1);
    EXPECT_EQ(Middle(), kPictureColours[0]);
}

struct FadeCase {
    std::vector<ui::Message> before;
    ui::Message message;
    int ticks;
};

class ImageButtonFadeTest : public ImageButtonTest, public ::testing::WithParamInterface<FadeCase> {};

// The fade starts at 102 for a paint or a hover and at 153 for a press or a release, and steps by 51
// every 100 ms up to 255.
TEST_P(ImageButtonFadeTest, ChangesFadeInOnAnAnimatingHost) {
    // Turns on control animation for the host so that changes fade in through the timer.
    Record().animateControls = 1;
    CreateThreeLooks();
    // The fade of the first paint after Create is waited out so it does not count toward the
    // message under test.
    TicksToShow(ui::RectFromXYWH(20, 20, 24, 24));
    for (ui::Message m : GetParam().before) {
        Send(1, m);
        TicksToShow(ui::RectFromXYWH(20, 20, 24, 24));
    }
    Send(1, GetParam().message);
    EXPECT_EQ(TicksToShow(ui::RectFromXYWH(20, 20, 24, 24)), GetParam().ticks);
}

// From 102 the fade goes 153, 204, 255, which is 3 ticks; from 153 it goes 204, 255, which is 2
// ticks.
INSTANTIATE_TEST_SUITE_P(
    Looks, ImageButtonFadeTest,
    ::testing::Values(FadeCase{{}, ui::kWmMouseMove, 3}, FadeCase{{ui::kWmMouseMove}, ui::kWmLButtonDown, 2},
                      FadeCase{{ui::kWmMouseMove, ui::kWmLButtonDown}, ui::kWmLButtonUp, 2},
                      FadeCase{{ui::kWmMouseMove}, ui::kWmPaint, 3}));

}  // namespace
}  // namespace toolkit::testing
