/*
 * Creates a Label on the fixture's host window and checks the pixels it leaves on the screen
 * surface. The checks cover the border over a two-colour background, a one-colour gradient, the
 * exact text alpha, single-line clipping, the six alignment codes, repaints on an animating host,
 * and a zero-size label that draws once moved. Most tests compare the screen against a freshly
 * filled page, so any pixel that differs counts as the label's ink. Pixels are read right after
 * Create or a setter, with no separate paint call.
 */
#include "toolkit/controls/Label.h"

#include <gtest/gtest.h>

#include "ControlHost.h"

namespace toolkit::testing {
namespace {

// A text far wider than the 100-pixel label in the clipping test.
constexpr const char* kDisclaimer = "免责声明：本软件搜索的资源全部来自互联网，我们不保存任何资源。";

class LabelTest : public ControlHostTest {
  protected:
    // Only the text colour is set, to opaque black; every other option keeps its default.
    static Label::Options Black() {
        Label::Options options;
        options.textColour = 0xFF000000;
        return options;
    }

    // The screen as it would be with nothing drawn: the reference that Differences compares
    // against.
    gfx::Surface Page() {
        gfx::Surface page(kWidth, kHeight);
        page.Fill(kPage);
        return page;
    }

    Label label;
};

TEST_F(LabelTest, TheBorderStaysWholeOverTheBackground) {
    Label::Options options;
    options.gradientMode = 0;
    options.firstColour = 0xFFFF0000;
    options.secondColour = 0xFF0000FF;
    options.border = 0xFF00FF00;
    label.Create(hwnd, "", 20, 20, 100, 40, options);
    // One pixel on each edge of the 100 x 40 rectangle at (20, 20): top row 20, left column 20,
    // right column 20 + 100 - 1 = 119, bottom row 20 + 40 - 1 = 59. Each must be pure border
    // colour, with no gradient blended in.
    for (auto [x, y] : {std::pair{70, 20}, {20, 40}, {119, 40}, {70, 59}}) {
        EXPECT_EQ(Screen(x, y), 0xFF00FF00u) << x << "," << y;
    }
    EXPECT_GT(Screen(25, 40) >> 16 & 0xFF, 0xE0u);  // red at the left
    EXPECT_GT(Screen(114, 40) & 0xFF, 0xE0u);       // blue at the right
}

TEST_F(LabelTest, AGradientWithOnlyTheFirstColourFadesToTransparent) {
    Label::Options options;
    options.gradientMode = 1;
    options.firstColour = 0xFFFF0000;
    label.Create(hwnd, "", 20, 20, 100, 40, options);
    // Mode 1 with no second colour runs from the first colour at the top row to the page colour at
    // the bottom row.
    EXPECT_TRUE(Near(Screen(70, 21), 0xFFFF0000, 12)) << std::hex << Screen(70, 21);
    EXPECT_TRUE(Near(Screen(70, 58), kPage, 12)) << std::hex << Screen(70, 58);
    // Row 62 lies below the label's last row, 59, so it must be untouched.
    EXPECT_EQ(Screen(70, 62), kPage);
}

TEST_F(LabelTest, TheTextColourIsUsedExactly) {
    Label::Options options;
    // The alpha byte 0xC8 is 200, which must come back within 2 as the ink's alpha, so the colour
    // is drawn as given rather than made opaque.
    options.textColour = 0xC8800000;
    options.font.size = 20;
    label.Create(hwnd, "■", 20, 20, 100, 40, options);
    EXPECT_NEAR(BlackInkAlpha(Page(), ui::RectFromXYWH(20, 20, 100, 40)), 200, 2);
}

TEST_F(LabelTest, ALongTextStaysOnOneLineAndIsCutAtTheEdge) {
    label.Create(hwnd, kDisclaimer, 20, 20, 100, 30, Black());
    const InkBox ink = Differences(Page(), ui::RectFromXYWH(0, 0, kWidth, kHeight));
    ASSERT_FALSE(ink.Empty());
    // The ink starts at least 2 pixels inside the left edge and ends between 112 and 117. Reaching
    // 112 shows the text runs up to the edge and is cut there. A height under 16 allows only one
    // line.
    EXPECT_GE(ink.left, 22);
    EXPECT_LE(ink.right, 117);
    EXPECT_GE(ink.right, 112);  // cut, not ended early
    EXPECT_LT(ink.Height(), 16);
}

struct AlignCase {
    int align;
    // How the ink should sit across the 200-pixel-wide label used by the alignment test.
    int horizontal;  // 0 near, 1 centre, 2 far
    bool centredVertically;
};

class LabelAlignTest : public LabelTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LabelAlignTest, TheTextSitsWhereTheAlignmentSays) {
    Label::Options options = Black();
    options.layout.align = GetParam().align;
    options.font.size = 20;
    // The centre of this 200 x 60 label at (20, 20) is x = 20 + 100 = 120 and y = 20 + 30 = 50,
    // the values checked below.
    label.Create(hwnd, "■", 20, 20, 200, 60, options);
    const InkBox ink = Differences(Page(), ui::RectFromXYWH(0, 0, kWidth, kHeight));
    ASSERT_FALSE(ink.Empty());
    const int middleX = (ink.left + ink.right) / 2;
    switch (GetParam().horizontal) {
        case 0:
            EXPECT_LE(ink.left, 26);
            break;
        case 1:
            EXPECT_NEAR(middleX, 120, 3);
            break;
        default:
            EXPECT_GE(ink.right, 214);
            break;
    }
    if (GetParam().centredVertically) {
        EXPECT_NEAR((ink.top + ink.bottom) / 2, 50, 4);
    } else {
        EXPECT_LE(ink.top, 30);
    }
}

// Codes 0 to 2 keep the text at the top, 3 to 5 centre it vertically, and each triple runs near,
// centre, far.
INSTANTIATE_TEST_SUITE_P(Codes, LabelAlignTest,
                         ::testing::Values(AlignCase{0, 0, false}, AlignCase{1, 1, false},
                                           AlignCase{2, 2, false}, AlignCase{3, 0, true},
                                           AlignCase{4, 1, true}, AlignCase{5, 2, true}));

TEST_F(LabelTest, ChangesShowAtOnceEvenOnAnAnimatingHost) {
    // Turns on control animation, yet the text change below must appear without waiting for a
    // tick.
    Record().animateControls = 1;
    label.Create(hwnd, "", 20, 20, 100, 30, Black());
    label.Text("正在搜索");
    EXPECT_FALSE(Differences(Page(), ui::RectFromXYWH(20, 20, 100, 30)).Empty());
    Send(1, ui::kWmMouseMove);
    // A mouse move over the label starts no timer on the host.
    EXPECT_TRUE(system.Timers(hwnd).empty());

    // The same text again still repaints.
    const gfx::Surface shown = ScreenSurface();
    // The screen is wiped so that only a repaint by the next Text call can bring the label back.
    ScreenSurface().Fill(kPage);
    EXPECT_EQ(label.Text("正在搜索"), "正在搜索");
    EXPECT_TRUE(Differences(shown, ui::RectFromXYWH(20, 20, 100, 30)).Empty());
}

TEST_F(LabelTest, ALabelOfNoSizeDrawsNothingUntilItIsMoved) {
    // A zero width and height must leave the page unchanged even with a long text.
    label.Create(hwnd, kDisclaimer, 2, 0, 0, 0, Black());
    EXPECT_TRUE(Differences(Page(), ui::RectFromXYWH(0, 0, kWidth, kHeight)).Empty());
    label.Move(2, 90, 300, 24);
    const InkBox ink = Differences(Page(), ui::RectFromXYWH(0, 0, kWidth, kHeight));
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.top, 90);
}

}  // namespace
}  // namespace toolkit::testing
