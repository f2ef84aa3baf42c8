/*
 * Checks the text button's look against a caption-less twin placed 120 pixels to the right with
 * the same options. FaceWithoutInk shifts the twin's pixels onto the button's area, so any pixel
 * that differs there is caption ink. Each look is reached by sending the same messages to both
 * controls (button at position 1, twin at position 2) before the frame colour and caption alpha
 * are measured. Further cases cover the pressed offset, captured moves, disabled and wheel input,
 * the glow effect, caption get and set, long captions, and fade ticks.
 */
#include "toolkit/controls/TextButton.h"

#include <gtest/gtest.h>

#include <string>

#include "ControlHost.h"

namespace toolkit::testing {
namespace {

constexpr RectF kButton{20, 20, 70, 28};
constexpr int kTwinOffset = 120;  // a caption-less twin to the right gives the face without ink

class TextButtonTest : public ControlHostTest {
  protected:
    // The default caption is a single solid glyph, which gives a compact, dense block of ink.
    void CreatePair(const std::string& caption = "■") {
        TextButton::Options options;
        options.textColour = 0xFF000000;  // the top byte never reaches the caption
        options.font.size = 20;
        button.Create(hwnd, caption, 20, 20, 70, 28, options);
        twin.Create(hwnd, "", 20 + kTwinOffset, 20, 70, 28, options);
    }

    // The screen with the button's area showing the twin's face.
    gfx::Surface FaceWithoutInk() {
        // Every column whose twin column is on screen is replaced, not only the button's columns.
        // The button's x 20..90 thus receives the twin's x 140..210.
        gfx::Surface face = ScreenSurface();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x + kTwinOffset < kWidth; ++x) {
                face.Pixels()[y * face.Width() + x] = Screen(x + kTwinOffset, y);
            }
        }
        return face;
    }

    // Bounding box of the pixels in the button's rectangle that differ from the twin's face, that
    // is, the caption's ink.
    InkBox Ink() { return Differences(FaceWithoutInk(), ui::RectFromXYWH(20, 20, 70, 28)); }
    // Alpha of the black caption measured 2 pixels inside the button's edges, which keeps the
    // frame out of the measurement.
    int InkAlpha() { return BlackInkAlpha(FaceWithoutInk(), ui::RectFromXYWH(22, 22, 66, 24)); }

    TextButton button;
    TextButton twin;
};

enum class Look { kNormal, kFocused, kHover, kPressed, kDisabled };

struct LookCase {
    Look look;
    // Expected colour of the frame's top edge, composed over the page.
    std::uint32_t outerFrame;
    int textAlpha;
};

class TextButtonLookTest : public TextButtonTest, public ::testing::WithParamInterface<LookCase> {
  protected:
    // Drives one control into a look. Focus comes from the host's `focused` position plus a
    // repaint, a press needs the hover first, and Disabled repaints on its own.
    void Enter(TextButton& b, int position, Look look) {
        switch (look) {
            case Look::kNormal:
                Send(position, ui::kWmPaint);
                break;
            case Look::kFocused:
                host.focused = position;
                Send(position, ui::kWmPaint);
                break;
            case Look::kHover:
                Send(position, ui::kWmMouseMove);
                break;
            case Look::kPressed:
                Send(position, ui::kWmMouseMove);
                Send(position, ui::kWmLButtonDown);
                break;
            case Look::kDisabled:
                b.Disabled(1);
                break;
        }
    }
};

TEST_P(TextButtonLookTest, FrameAndCaptionAlphaFollowTheLook) {
    CreatePair();
    Enter(button, 1, GetParam().look);
    Enter(twin, 2, GetParam().look);
    // Pixel (55, 20) is the middle of the button's top row: 20 + 70 / 2 = 55.
    EXPECT_TRUE(Near(Screen(55, 20), Over(kPage, GetParam().outerFrame), 2)) << std::hex << Screen(55, 20);
    EXPECT_NEAR(InkAlpha(), GetParam().textAlpha, 2);
}

// The caption alpha is 200 normally, 240 when focused, hovered or pressed, and 150 when disabled.
// Only the hover look changes the frame to blue.
INSTANTIATE_TEST_SUITE_P(Looks, TextButtonLookTest,
                         ::testing::Values(LookCase{Look::kNormal, 0x50000000, 200},
                                           LookCase{Look::kFocused, 0x50000000, 240},
                                           LookCase{Look::kHover, 0xAA0060C0, 240},
                                           LookCase{Look::kPressed, 0x50000000, 240},
                                           LookCase{Look::kDisabled, 0x32000000, 150}));

TEST_F(TextButtonTest, ThePressedCaptionSitsOnePixelRightAndDown) {
    CreatePair();
    Send(1, ui::kWmMouseMove);
    // The twin gets the same hover and press, so each face comparison matches its state.
    Send(2, ui::kWmMouseMove);
    const InkBox hover = Ink();
    Send(1, ui::kWmLButtonDown);
    Send(2, ui::kWmLButtonDown);
    const InkBox pressed = Ink();
    ASSERT_FALSE(hover.Empty());
    EXPECT_EQ(pressed.left, hover.left + 1);
    EXPECT_EQ(pressed.top, hover.top + 1);
    EXPECT_EQ(pressed.Width(), hover.Width());
}

TEST_F(TextButtonTest, CapturedMovesKeepThePressedLookUntilTheRelease) {
    CreatePair();
    // After the click the button keeps the focused look that is captured next.
    Click(1);
    const gfx::Surface focused = ScreenSurface();
    Send(1, ui::kWmMouseMove);
    Send(1, ui::kWmLButtonDown);
    const gfx::Surface pressed = ScreenSurface();
    // A nonzero wParam marks the mouse as captured.
    Send(1, ui::kWmMouseMove, 1);  // captured: the state changes, nothing is drawn
    EXPECT_TRUE(Differences(pressed, ui::RectFromXYWH(20, 20, 70, 28)).Empty());
    // The captured release returns the button to its focused look.
    Send(1, ui::kWmLButtonUp, 1);
    EXPECT_TRUE(Differences(focused, ui::RectFromXYWH(20, 20, 70, 28)).Empty());
    Send(1, MSG_CLICK);  // changes nothing
    EXPECT_TRUE(Differences(focused, ui::RectFromXYWH(20, 20, 70, 28)).Empty());
}

// A disabled button ignores both the mouse move and the wheel, so its area keeps the disabled
// picture.
TEST_F(TextButtonTest, ADisabledButtonKeepsItsLookUnderTheMouse) {
    CreatePair();
    button.Disabled(1);
    const gfx::Surface disabled = ScreenSurface();
    Send(1, ui::kWmMouseMove);
    Send(1, ui::kWmMouseWheel);
    EXPECT_TRUE(Differences(disabled, ui::RectFromXYWH(20, 20, 70, 28)).Empty());
}

TEST_F(TextButtonTest, TheWheelLeavesTheHoverLook) {
    CreatePair();
    Send(1, ui::kWmMouseMove);
    const gfx::Surface hover = ScreenSurface();
    Send(1, ui::kWmMouseWheel);
    EXPECT_TRUE(Differences(hover, ui::RectFromXYWH(20, 20, 70, 28)).Empty());
}

// The twin sits 40 pixels below instead of to the right, and its rows are copied up onto the
// button. The comparison area reaches 10 pixels beyond every side, so glow outside the button
// would be caught.
TEST_F(TextButtonTest, TheSearchButtonDrawsAGlowingCaptionInsideItself) {
    TextButton::Options options;
    options.textColour = 0xFF000000;
    options.font.size = 20;
    options.textEffect = 3;
    button.Create(hwnd, "搜索", 200, 40, 50, 24, options);
    twin.Create(hwnd, "", 200, 80, 50, 24, options);
    gfx::Surface face = ScreenSurface();
    for (int y = 40; y < 64; ++y) {
        for (int x = 200; x < 250; ++x) {
            face.Pixels()[y * face.Width() + x] = Screen(x, y + 40);
        }
    }
    const InkBox ink = Differences(face, ui::RectFromXYWH(190, 30, 70, 44));
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.left, 200);
    EXPECT_LE(ink.right, 249);
    EXPECT_GE(ink.top, 40);
    EXPECT_LE(ink.bottom, 63);
}

TEST_F(TextButtonTest, ReadingTheCaptionDrawsNothingAndSettingItRepaints) {
    CreatePair("搜索");
    // Painting the whole screen green shows which calls redraw anything.
    ScreenSurface().Fill(0xFF00FF00);
    EXPECT_EQ(button.Caption(), "搜索");
    EXPECT_EQ(Screen(55, 20), 0xFF00FF00u);
    EXPECT_EQ(button.Caption("■"), "■");
    // Setting the caption repaints the button's frame in its normal colour. The twin's area stays
    // green, so only the button was redrawn.
    EXPECT_EQ(Screen(55, 20), Over(kPage, 0x50000000));
    EXPECT_EQ(Screen(55 + kTwinOffset, 20), 0xFF00FF00u);
}

// Twelve glyphs cannot fit in 70 pixels at size 20. The ink must still stay 2 pixels inside each
// side and within one line.
TEST_F(TextButtonTest, ALongCaptionStaysOnOneLineInsideTheButton) {
    CreatePair("搜索搜索搜索搜索搜索搜索");
    const InkBox ink = Ink();
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.left, 22);
    EXPECT_LE(ink.right, 87);
    EXPECT_LT(ink.Height(), 24);  // one line of a 20-pixel font
}

TEST_F(TextButtonTest, HoverFadesInOverTwoTicksAndThePressOverOne) {
    CreatePair();
    Record().animateControls = 1;
    Send(1, ui::kWmMouseMove);
    EXPECT_EQ(TicksToShow(ui::RectFromXYWH(20, 20, 70, 28)), 2);
    Send(1, ui::kWmLButtonDown);
    // Pressing the button needs one tick, while the hover needed two.
    EXPECT_EQ(TicksToShow(ui::RectFromXYWH(20, 20, 70, 28)), 1);
}

}  // namespace
}  // namespace toolkit::testing
