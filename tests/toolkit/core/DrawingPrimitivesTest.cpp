/*
 * Checks colour packing, the float-to-int rectangle helpers and the drawing primitives by drawing
 * onto small surfaces and reading pixels back. Each test builds its own Surface and Graphics, so
 * no drawing state carries from one test to the next. Pixels are read as 0xAARRGGBB, with alpha in
 * the top byte. Where the expected value is a single colour, every channel is exact, so any change
 * to overdraw, edge placement or colour order shows up here.
 */
#include "toolkit/core/DrawingPrimitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "toolkit/core/RectHelpers.h"

namespace toolkit {
namespace {

using platform::gfx::SmoothingMode;
using platform::gfx::Surface;

// Only the top byte is kept, so colour channels never affect the coverage checks that use this
// helper.
uint32_t Alpha(const Surface& s, int x, int y) {
    return s.Pixel(x, y) >> 24;
}

TEST(ArgbFromRgbTest, SwapsRedAndBlueAndIgnoresTopByte) {
    struct Case {
        uint32_t rgb, alpha, argb;
    };
    // Worked case: 0xC06000 at alpha 100 gives 0x64 in the top byte, then the three colour bytes
    // reversed, 00 60 C0. In 0xAB123456 the top byte AB is dropped before the swap.
    const Case cases[] = {{0xFFFFFF, 60, 0x3CFFFFFF},
                          {0xC06000, 100, 0x640060C0},
                          {0x0000FF, 255, 0xFFFF0000},
                          {0xAB123456, 255, 0xFF563412},
                          {0, 120, 0x78000000}};
    for (const Case& c : cases) {
        EXPECT_EQ(ArgbFromRgb(c.rgb, c.alpha), c.argb) << std::hex << c.rgb;
    }
    // With no alpha argument the result is fully opaque, 0xFF.
    EXPECT_EQ(ArgbFromRgb(0x00FF00), 0xFF00FF00u);
}

// Values no int can hold never reach a bare conversion: NaN and the infinities give 0, finite values
// past the range the nearest int.
TEST(RectHelpersTest, TruncIsGuardedAgainstValuesNoIntHolds) {
    struct Case {
        double value;
        int expected;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Truncation is toward zero, so ±2.9 give ±2. 2147483647.5 lies just past the int range and is
    // clamped to kMax rather than wrapped.
    const Case cases[] = {{2.9, 2},       {-2.9, -2},   {std::nan(""), 0}, {HUGE_VAL, 0},
                          {-HUGE_VAL, 0}, {1e20, kMax}, {-1e20, kMin},     {2147483647.5, kMax}};
    for (const Case& c : cases) {
        EXPECT_EQ(Trunc(c.value), c.expected) << c.value;
    }
    const float nan = std::nanf("");
    // The expected Rect shows that the edges are derived from left + width and top + height. The
    // NaN left therefore gives 0 for both left and right, and the huge top gives kMax for both top
    // and bottom.
    EXPECT_EQ(TruncatedRect({nan, 1e30f, 5, 5}), (platform::ui::Rect{0, kMax, 0, kMax}));
}

TEST(RectHelpersTest, TruncateTowardZeroAndOffsetAllFour) {
    RECT r;
    // Right and bottom are summed in float and then truncated: -1.7 + 10.5 = 8.8 gives 8, and 2.9
    // + 3.3 = 6.2 gives 6.
    RectFToRect({-1.7f, 2.9f, 10.5f, 3.3f}, r);
    EXPECT_EQ(r, (RECT{-1, 2, 8, 6}));
    // X, y, width, height become edges: right 3 + 10 = 13, bottom 4 + 20 = 24.
    SetRectXYWH(3, 4, 10, 20, r);
    EXPECT_EQ(r, (RECT{3, 4, 13, 24}));
    RectF f;
    SetRectF(1, 2, 3, 4, f);
    // Each argument is added to its own field: left 1 + 1, top 2 + 1, width 3 - 2, height 4 - 2.
    OffsetRectF(1, 1, -2, -2, f);
    EXPECT_EQ(f.left, 2);
    EXPECT_EQ(f.top, 3);
    EXPECT_EQ(f.width, 1);
    EXPECT_EQ(f.height, 2);
}

// (0, 0, 10, 10) is filled as (-1, -1, 11, 11): without anti-aliasing that covers -1..9.
TEST(FillSolidRectTest, OverdrawsOnePixelUpLeft) {
    Surface s(30, 30);
    Graphics g(s);
    FillSolidRect(g, {0, 0, 10, 10}, ArgbFromRgb(0x0000FF));
    FillSolidRect(g, {15, 15, 10, 10}, ArgbFromRgb(0x00FF00));
    EXPECT_EQ(s.Pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(s.Pixel(9, 9), 0xFFFF0000u);
    // The fill from -1 with width 11 ends at 10, exclusive, so column 10 and row 10 stay empty.
    EXPECT_EQ(s.Pixel(10, 5), 0u);
    EXPECT_EQ(s.Pixel(5, 10), 0u);
    EXPECT_EQ(s.Pixel(14, 14), 0xFF00FF00u);
    EXPECT_EQ(s.Pixel(24, 24), 0xFF00FF00u);
    // The second rectangle covers 14 to 24, so 13 and 25 stay untouched on both sides.
    EXPECT_EQ(s.Pixel(13, 20), 0u);
    EXPECT_EQ(s.Pixel(25, 20), 0u);
}

TEST(FillSolidRectTest, AntiAliasedHalfCoversBothOuterPixels) {
    Surface s(30, 30);
    Graphics g(s);
    g.SetSmoothingMode(SmoothingMode::AntiAlias);
    FillSolidRect(g, {15, 15, 10, 10}, ArgbFromRgb(0));
    // Filled as (14, 14, 11, 11): the pixels at 14 and 25 lie half inside.
    EXPECT_EQ(Alpha(s, 13, 20), 0u);
    // The tolerance of 2 allows for rounding of the half coverage.
    EXPECT_NEAR(Alpha(s, 14, 20), 128, 2);
    EXPECT_EQ(Alpha(s, 15, 20), 255u);
    EXPECT_EQ(Alpha(s, 24, 20), 255u);
    EXPECT_NEAR(Alpha(s, 25, 20), 128, 2);
    EXPECT_EQ(Alpha(s, 26, 20), 0u);
}

TEST(FillGradientRectTest, RunsTopToBottomOrLeftToRight) {
    Surface s(40, 40);
    Graphics g(s);
    FillGradientRect(g, {0, 0, 40, 20}, ArgbFromRgb(0), ArgbFromRgb(0xFFFFFF));
    // Starting at 21 leaves row 20 unpainted between the two gradients. The trailing 0 makes this
    // one run left to right, while the default runs top to bottom.
    FillGradientRect(g, {0, 21, 40, 19}, ArgbFromRgb(0), ArgbFromRgb(0xFFFFFF), 0);
    // The low byte is blue. On a black-to-white gradient it stays dark near the start and light
    // near the end.
    EXPECT_LT(s.Pixel(10, 1) & 0xFF, 0x20u);
    EXPECT_GT(s.Pixel(10, 18) & 0xFF, 0xE0u);
    EXPECT_EQ(s.Pixel(5, 10), s.Pixel(35, 10));  // vertical: rows are even
    EXPECT_LT(s.Pixel(1, 30) & 0xFF, 0x20u);
    EXPECT_GT(s.Pixel(38, 30) & 0xFF, 0xE0u);
    EXPECT_EQ(s.Pixel(20, 25), s.Pixel(20, 35));  // horizontal: columns are even
}

TEST(ClipTest, LimitsDrawingToWholePixelsUntilReset) {
    Surface s(20, 20);
    Graphics g(s);
    // A clip of (5, 5, 5, 5) lets only pixels 5 to 9 through in each direction, even though the
    // fill covers the whole surface.
    SetClipRectF(g, {5, 5, 5, 5});
    FillSolidRect(g, {0, 0, 20, 20}, ArgbFromRgb(0));
    EXPECT_EQ(Alpha(s, 5, 5), 255u);
    EXPECT_EQ(Alpha(s, 9, 9), 255u);
    EXPECT_EQ(Alpha(s, 4, 5), 0u);
    EXPECT_EQ(Alpha(s, 10, 9), 0u);
    // Until the clip is reset, every later fill is limited too. Pixel (15, 15) lies outside the
    // old clip, so it proves the reset.
    ResetClip(g);
    FillSolidRect(g, {0, 0, 20, 20}, ArgbFromRgb(0));
    EXPECT_EQ(Alpha(s, 15, 15), 255u);
}

// The outline of (10, 10, 100, 30) runs through x = 10 and 109, y = 10 and 39, one pixel wide.
TEST(DrawRoundRectTest, RightAndBottomEdgesAreInsideTheRectangle) {
    // Each mode gets a fresh surface, and the edges must land on the same pixels in both.
    for (const SmoothingMode mode : {SmoothingMode::None, SmoothingMode::AntiAlias}) {
        Surface s(130, 60);
        Graphics g(s);
        g.SetSmoothingMode(mode);
        DrawRoundRect(g, {10, 10, 100, 30}, 6, ArgbFromRgb(0));
        // The right edge lies at left + width - 1 = 109, one pixel inside the rectangle's right
        // bound.
        EXPECT_EQ(Alpha(s, 109, 25), 255u);
        EXPECT_EQ(Alpha(s, 108, 25), 0u);
        EXPECT_EQ(Alpha(s, 110, 25), 0u);
        EXPECT_EQ(Alpha(s, 60, 39), 255u);
        EXPECT_EQ(Alpha(s, 60, 38), 0u);
        EXPECT_EQ(Alpha(s, 60, 40), 0u);
        EXPECT_EQ(Alpha(s, 10, 25), 255u);
        EXPECT_EQ(Alpha(s, 60, 10), 255u);
        EXPECT_EQ(Alpha(s, 60, 9), 0u);
        // A radius of 6 leaves the exact corner pixel mostly uncovered.
        EXPECT_LT(Alpha(s, 10, 10), 128u);  // the corner is rounded off
    }
}

TEST(DrawRoundRectTest, FillCoversTheInside) {
    Surface s(60, 40);
    Graphics g(s);
    g.SetSmoothingMode(SmoothingMode::AntiAlias);
    // With kRoundRectFill the interior is painted as well as the outline.
    DrawRoundRect(g, {5, 5, 40, 20}, 8, ArgbFromRgb(0x0000FF), 1, kRoundRectFill);
    EXPECT_EQ(s.Pixel(25, 15), 0xFFFF0000u);
    // A radius of 8 leaves the corner pixel (5, 5) empty.
    EXPECT_EQ(Alpha(s, 5, 5), 0u);
    EXPECT_EQ(Alpha(s, 25, 30), 0u);
}

TEST(DrawWindowFrameOutlineTest, DarkOuterAndFaintInnerLine) {
    Surface s(50, 40);
    Graphics g(s);
    g.SetSmoothingMode(SmoothingMode::AntiAlias);
    DrawWindowFrameOutline(g, 50, 40);
    // 0x78000000 is black at alpha 120, the same value ArgbFromRgb(0, 120) gives, on the outermost
    // ring of the window.
    EXPECT_EQ(s.Pixel(0, 20), 0x78000000u);
    EXPECT_EQ(s.Pixel(49, 20), 0x78000000u);
    EXPECT_EQ(s.Pixel(25, 39), 0x78000000u);
    EXPECT_EQ(s.Pixel(1, 20), 0x3C3C3C3Cu);  // white at 60, premultiplied
    EXPECT_EQ(s.Pixel(48, 20), 0x3C3C3C3Cu);
    EXPECT_EQ(s.Pixel(25, 20), 0u);
}

// Rows of column x (or columns of row y) that the border touches.
int CoveredRun(const Surface& s, int x0, int y0, int dx, int dy, int n) {
    // Counts the pixels with any alpha along n steps of (dx, dy), starting at (x0, y0).
    int count = 0;
    for (int i = 0; i < n; ++i) {
        count += Alpha(s, x0 + i * dx, y0 + i * dy) > 0;
    }
    return count;
}

TEST(DrawBorderTest, SunkenWidthTwoHasWideTopLeftAndThinBottomRight) {
    Surface s(60, 60);
    Graphics g(s);
    // No colour is passed, so the sunken style's own colours are used, with a width of 2.
    DrawBorder(g, {10, 10, 40, 30}, kBorderSunken, std::nullopt, 2);
    // Column 30 from row 5 to row 14 crosses the top edge at y = 10. A count of 2 means the line
    // is two rows thick.
    EXPECT_EQ(CoveredRun(s, 30, 5, 0, 1, 10), 2);   // top line
    EXPECT_EQ(CoveredRun(s, 5, 25, 1, 0, 10), 2);   // left line
    EXPECT_EQ(CoveredRun(s, 30, 35, 0, 1, 10), 1);  // bottom line at y = 39
    EXPECT_EQ(CoveredRun(s, 45, 25, 1, 0, 10), 1);  // right line at x = 49
    EXPECT_GT(Alpha(s, 30, 39), 0u);
    EXPECT_GT(Alpha(s, 49, 25), 0u);
}

TEST(DrawBorderTest, PlainStyleAndColourValue) {
    Surface s(40, 40);
    Graphics g(s);
    DrawBorder(g, {5, 5, 20, 20}, kBorderPlain);
    // The plain style draws opaque grey 0x646464 on the left edge at x = 5 and on the right edge
    // at x = 24.
    EXPECT_EQ(s.Pixel(5, 10), 0xFF646464u);
    EXPECT_EQ(s.Pixel(24, 10), 0xFF646464u);
    EXPECT_EQ(s.Pixel(25, 10), 0u);
    Surface t(40, 40);
    Graphics h(t);
    // A colour value in place of a style draws the border in that ARGB value unchanged.
    DrawBorder(h, {5, 5, 20, 20}, 0xFF0000FFu);
    EXPECT_EQ(t.Pixel(15, 24), 0xFF0000FFu);
}

}  // namespace
}  // namespace toolkit
