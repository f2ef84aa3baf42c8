/*
 * Drives a LinkLabel through hover, leave, click and disable, and checks which colour shows in its
 * rectangle. Plain text shows 0xFF0000, hover 0xFF9933 and visited 0x000080. It also checks what
 * the headless shell recorded, that the hover font only adds an underline, the hand cursor, and
 * how many ticks the fades take on an animating host. Create at the fixture level uses a 20-pixel
 * font so the glyphs are large enough to find.
 */
#include "toolkit/controls/LinkLabel.h"

#include <gtest/gtest.h>

#include <optional>

#include "ControlHost.h"

namespace toolkit::testing {
namespace {

using platform::headless::ShellCall;

// The target handed to the shell on a click; each recorded call is compared with it.
constexpr const char* kTarget = "http://127.0.0.1:18086/weibo";
// The link's own rectangle as Create places it: 120 x 30 at (20, 20).
const ui::Rect kArea = ui::RectFromXYWH(20, 20, 120, 30);

class LinkLabelTest : public ControlHostTest {
  protected:
    // An empty optional leaves the font size unset.
    void Create(std::optional<float> size = 20.0f) {
        LinkLabel::Options options;
        options.font.size = size;
        link.Create(hwnd, "■■", 20, 20, 120, 30, kTarget, options);
    }

    // The ink inside kArea only, against a blank page.
    InkBox Ink() {
        gfx::Surface page(kWidth, kHeight);
        page.Fill(kPage);
        return Differences(page, kArea);
    }

    LinkLabel link;
};

TEST_F(LinkLabelTest, HoverUnderlinesInTheHoverColourAndAClickMakesItVisited) {
    Create();
    EXPECT_TRUE(Shows(ArgbFromRgb(0xFF0000), kArea));
    Send(1, ui::kWmMouseMove);
    EXPECT_TRUE(Shows(ArgbFromRgb(0xFF9933), kArea));
    EXPECT_FALSE(Shows(ArgbFromRgb(0xFF0000), kArea));
    Leave(1);
    EXPECT_TRUE(Shows(ArgbFromRgb(0xFF0000), kArea));

    Click(1);
    // Exactly one shell call per click.
    ASSERT_EQ(system.ShellCalls().size(), 1u);
    EXPECT_EQ(system.ShellCalls()[0].target, kTarget);
    // The click itself does not repaint, so the hover colour stays until the mouse leaves.
    EXPECT_TRUE(Shows(ArgbFromRgb(0xFF9933), kArea));  // not redrawn by the click
    Leave(1);
    // After leaving, the link shows the visited colour instead of the plain one.
    EXPECT_TRUE(Shows(ArgbFromRgb(0x000080), kArea));
    EXPECT_FALSE(Shows(ArgbFromRgb(0xFF0000), kArea));
}

TEST_F(LinkLabelTest, ATargetTheShellCannotOpenStillMakesTheLinkVisited) {
    Create();
    // The shell reports that no program can open the target, but the link is still marked visited.
    system.SetShellAnswer(ui::OpenResult::kNoProgram);
    Click(1);
    ASSERT_EQ(system.ShellCalls().size(), 1u);
    EXPECT_EQ(system.ShellCalls()[0].result, ui::OpenResult::kNoProgram);
    Leave(1);
    EXPECT_TRUE(Shows(ArgbFromRgb(0x000080), kArea));
}

TEST_F(LinkLabelTest, ADisabledLinkNeitherHoversNorOpens) {
    Create();
    // Disabling does not stop a plain repaint from drawing the link.
    link.Disabled(1);  // a plain repaint still draws it
    EXPECT_TRUE(Shows(ArgbFromRgb(0xFF0000), kArea));
    Send(1, ui::kWmMouseMove);
    EXPECT_FALSE(Shows(ArgbFromRgb(0xFF9933), kArea));
    Send(1, MSG_CLICK);
    EXPECT_TRUE(system.ShellCalls().empty());
    Leave(1);
    EXPECT_TRUE(Shows(ArgbFromRgb(0xFF0000), kArea));
}

// Given a size or no font at all, the hover font is the same face and size with an underline: the
// glyphs keep their place and size, and the underline (as wide as the text's advance) reaches lower.
TEST_F(LinkLabelTest, TheHoverFontAddsOnlyTheUnderline) {
    for (std::optional<float> size : {std::optional<float>(20.0f), std::optional<float>()}) {
        // Each pass starts with an empty control table and a blank screen, so the previous pass's
        // link adds no ink.
        Controls().Clear();
        ScreenSurface().Fill(kPage);
        LinkLabel each;
        LinkLabel::Options options;
        options.font.size = size;
        each.Create(hwnd, "■■", 20, 20, 120, 30, kTarget, options);
        const InkBox plain = Ink();
        Send(1, ui::kWmMouseMove);
        const InkBox hover = Ink();
        ASSERT_FALSE(plain.Empty());
        EXPECT_NEAR(hover.left, plain.left, 3);
        EXPECT_NEAR(hover.right, plain.right, 3);
        EXPECT_EQ(hover.top, plain.top);
        EXPECT_GT(hover.bottom, plain.bottom);
        // Only the 20-pixel pass is taller than 12 pixels, so an unset size falls back to a
        // smaller font.
        EXPECT_EQ(plain.Height() > 12, size.has_value());
        Controls().Clear();
    }
}

TEST_F(LinkLabelTest, TheHandCursorAndTheFades) {
    Create();
    EXPECT_EQ(link.Cursor(), ui::kCursorHand);
    Record().animateControls = 1;
    Send(1, ui::kWmMouseMove);
    // With animation on, the fade into hover takes 2 ticks and the fade back takes 3, as
    // TicksToShow counts them over kArea.
    EXPECT_EQ(TicksToShow(kArea), 2);
    Leave(1);
    EXPECT_EQ(TicksToShow(kArea), 3);
}

}  // namespace
}  // namespace toolkit::testing
