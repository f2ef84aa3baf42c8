/*
 * Exercises the radio button on a test host by sampling composed screen pixels. ShowsDot checks
 * the mark's centre for the dot blended over the box fill, and ShowsRing checks the mark's left
 * edge for a bluish tint. Controls take host positions in creation order, so `first` is position 1
 * and `second` is position 2 for Click, Leave and Send. The cases cover where the mark sits for
 * each alignment, group release on a click, hidden and disabled buttons, the clip used when the
 * caption is redrawn, and fade ticks.
 */
#include "toolkit/controls/RadioButton.h"

#include <gtest/gtest.h>

#include "ControlHost.h"
#include "toolkit/controls/Label.h"

namespace toolkit::testing {
namespace {

// The translucent fill of the mark's box, expected composed over the page colour.
constexpr std::uint32_t kFill = 0xB4FFFFFF;
// The translucent dot colour, expected composed over the fill, which is composed over the page.
constexpr std::uint32_t kDot = 0xB40060C0;

class RadioButtonTest : public ControlHostTest {
  protected:
    // Whether the mark whose box starts at (left, top) shows the dot.
    bool ShowsDot(int left, int top) {
        // The centre is sampled 7 pixels in from the box's corner. The point 3 pixels below the
        // top lies on the fill but off the dot, so it first proves that a mark is drawn there at
        // all.
        const std::uint32_t centre = Screen(left + 7, top + 7);
        EXPECT_TRUE(Near(Screen(left + 7, top + 3), Over(kPage, kFill), 3))
            << "no mark at " << left << "," << top;
        return Near(centre, Over(Over(kPage, kFill), kDot), 3);
    }
    // Whether the (blue) ring shows at the left edge of the mark's box.
    bool ShowsRing(int left, int top) {
        const std::uint32_t p = Screen(left, top + 7);
        // Blue minus red above 40 means a blue tint. For example, the dot's own colour has blue
        // 0xC0 (192) and red 0, a difference of 192.
        return static_cast<int>(p & 0xFF) - static_cast<int>(p >> 16 & 0xFF) > 40;
    }

    // Builds options with only the checked and visible flags set; a button is visible unless told
    // otherwise.
    static RadioButton::Options Checked(int checked, int visible = 1) {
        RadioButton::Options options;
        options.checked = checked;
        options.visible = visible;
        return options;
    }

    RadioButton first;
    RadioButton second;
};

// One placement case: the control's height, its layout alignment, and the expected offset of the
// mark box's top from the control's top.
struct MarkCase {
    int height;
    int align;
    int markTop;
};

class RadioMarkTest : public RadioButtonTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(RadioMarkTest, TheMarkSitsAtTheTopOrCentredByTheAlignment) {
    RadioButton::Options options = Checked(1);
    options.layout.align = GetParam().align;
    first.Create(hwnd, "快播资源", 20, 20, 90, GetParam().height, options);
    // The box's left edge is 2 pixels inside the control, which starts at x 20.
    EXPECT_TRUE(ShowsDot(22, 20 + GetParam().markTop));
    // The mouse never moved over the button, so no ring may show.
    EXPECT_FALSE(ShowsRing(22, 20 + GetParam().markTop));
}

// At heights 30 and 40, aligns 4 and 5 centre the mark, giving tops 7 and 12, which equal (height
// − 16) / 2. Aligns 1 and 0 keep the mark 2 pixels down, and at height 20 both rules give 2.
INSTANTIATE_TEST_SUITE_P(Boxes, RadioMarkTest,
                         ::testing::Values(MarkCase{20, 3, 2}, MarkCase{30, 4, 7}, MarkCase{30, 1, 2},
                                           MarkCase{40, 5, 12}, MarkCase{40, 0, 2}));

// A click on position 2 checks `second`, and `first`, the other button in the host, loses its
// check and dot.
TEST_F(RadioButtonTest, AClickChecksTheButtonAndReleasesTheOther) {
    first.Create(hwnd, "快播资源", 20, 20, 90, 20, Checked(1));
    second.Create(hwnd, "百度影音资源", 120, 20, 120, 20);
    Click(2);
    EXPECT_EQ(second.Checked(), 1);
    EXPECT_EQ(first.Checked(), 0);
    EXPECT_TRUE(ShowsDot(122, 22));
    EXPECT_TRUE(ShowsRing(122, 22));  // redrawn after the click while the mouse is there
    EXPECT_FALSE(ShowsDot(22, 22));
    EXPECT_FALSE(ShowsRing(22, 22));
    // Once the mouse leaves, the ring goes away but the check stays.
    Leave(2);
    EXPECT_FALSE(ShowsRing(122, 22));
}

TEST_F(RadioButtonTest, AClickOnACheckedButtonReleasesNothing) {
    first.Create(hwnd, "快播资源", 20, 20, 90, 20, Checked(1));
    second.Create(hwnd, "百度影音资源", 120, 20, 120, 20);
    // The setter returns the new value.
    EXPECT_EQ(second.Checked(1), 1);  // set directly: the group is left alone
    EXPECT_EQ(first.Checked(), 1);
    // Clicking a button that is already checked leaves both buttons checked.
    Click(1);
    EXPECT_EQ(first.Checked(), 1);
    EXPECT_EQ(second.Checked(), 1);
    EXPECT_TRUE(ShowsDot(22, 22));
    EXPECT_TRUE(ShowsRing(22, 22));
    EXPECT_TRUE(ShowsDot(122, 22));
}

// `second` starts checked but hidden. A click on `first` does not release it, and its dot shows as
// soon as it is made visible.
TEST_F(RadioButtonTest, AHiddenButtonKeepsItsState) {
    first.Create(hwnd, "快播资源", 20, 20, 90, 20);
    second.Create(hwnd, "百度影音资源", 120, 20, 120, 20, Checked(1, 0));
    Click(1);
    EXPECT_EQ(first.Checked(), 1);
    EXPECT_EQ(second.Checked(), 1);
    second.Visible(1);
    EXPECT_TRUE(ShowsDot(122, 22));
}

// A mouse move over a disabled button still draws the hover ring.
TEST_F(RadioButtonTest, ADisabledButtonStillShowsTheRing) {
    first.Create(hwnd, "快播资源", 20, 20, 90, 20);
    first.Disabled(1);
    Send(1, ui::kWmMouseMove);
    EXPECT_TRUE(ShowsRing(22, 22));
}

// The label overlaps the radio button's right part (label x 60..140, y 10..50; button x 20..110, y
// 20..40). The hover redraw must not touch label pixels outside the button's rectangle.
TEST_F(RadioButtonTest, TheCaptionClipLeavesControlsAboveAsTheyWere) {
    first.Create(hwnd, "快播资源", 20, 20, 90, 20);
    Label over;
    Label::Options options;
    options.textColour = 0x80000000;
    options.font.size = 30;
    options.layout.align = 4;
    over.Create(hwnd, "■■■", 60, 10, 80, 40, options);
    // Snapshot of the composition buffer before the hover, kept for the pixel-by-pixel comparison.
    const gfx::Surface before = composition;
    Send(1, ui::kWmMouseMove);
    for (int y = 10; y < 50; ++y) {
        for (int x = 60; x < 140; ++x) {
            // Only points outside the radio button's rectangle are compared.
            if (x >= 110 || y < 20 || y >= 40) {
                ASSERT_EQ(composition.Pixel(x, y), before.Pixel(x, y)) << x << "," << y;
            }
        }
    }
}

TEST_F(RadioButtonTest, EveryChangeFadesInOverTwoTicks) {
    first.Create(hwnd, "快播资源", 20, 20, 90, 20);
    // Turns on control fading for this host, so changes reach the screen over timer ticks.
    Record().animateControls = 1;
    Send(1, ui::kWmMouseMove);
    EXPECT_EQ(TicksToShow(ui::RectFromXYWH(20, 20, 90, 20)), 2);
    Send(1, MSG_CLICK);
    EXPECT_EQ(TicksToShow(ui::RectFromXYWH(20, 20, 90, 20)), 2);
    EXPECT_TRUE(ShowsDot(22, 22));
}

}  // namespace
}  // namespace toolkit::testing
