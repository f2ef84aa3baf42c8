#include "platform/gfx/Graphics.h"

#include <gtest/gtest.h>

namespace platform::gfx {
namespace {

// A strip of three 4 x 4 pictures side by side: red, green, blue.
std::unique_ptr<Image> Strip() {
    Surface s(12, 4);
    const uint32_t colours[3] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 12; ++x) {
            s.Pixels()[y * 12 + x] = colours[x / 4];
        }
    }
    return Image::FromSurface(std::move(s));
}

TEST(GraphicsImageTest, OwnSizeMapsPixelForPixel) {
    Surface target(20, 10);
    Graphics g(target);
    g.SetSmoothingMode(SmoothingMode::AntiAlias);
    const auto strip = Strip();
    g.DrawImage(*strip, {3, 2, 12, 4});
    EXPECT_EQ(target.Pixel(2, 2), 0u);
    EXPECT_EQ(target.Pixel(3, 2), 0xFFFF0000u);
    EXPECT_EQ(target.Pixel(6, 5), 0xFFFF0000u);
    EXPECT_EQ(target.Pixel(7, 5), 0xFF00FF00u);
    EXPECT_EQ(target.Pixel(14, 5), 0xFF0000FFu);
    EXPECT_EQ(target.Pixel(15, 5), 0u);
    EXPECT_EQ(target.Pixel(14, 6), 0u);
}

TEST(GraphicsImageTest, StretchedPartNeverBleedsFromItsNeighbours) {
    for (const InterpolationMode mode : {InterpolationMode::Bilinear, InterpolationMode::HighQualityBicubic,
                                         InterpolationMode::NearestNeighbor}) {
        Surface target(40, 20);
        Graphics g(target);
        g.SetInterpolationMode(mode);
        const auto strip = Strip();
        g.DrawImage(*strip, {0, 0, 40, 20}, {4, 0, 4, 4});  // the green picture, stretched
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x) {
                ASSERT_EQ(target.Pixel(x, y), 0xFF00FF00u) << x << "," << y;
            }
        }
    }
}

TEST(GraphicsImageTest, ColourMatrixScalesAlpha) {
    Surface target(12, 4);
    Graphics g(target);
    const auto strip = Strip();
    ColorMatrix m = IdentityColorMatrix();
    m[3][3] = 0.5f;
    g.DrawImage(*strip, {0, 0, 12, 4}, {0, 0, 12, 4}, &m);
    EXPECT_EQ(target.Pixel(1, 1), 0x80800000u);
    EXPECT_EQ(target.Pixel(10, 1), 0x80000080u);
}

TEST(GraphicsImageTest, ClipAppliesToImagesToo) {
    Surface target(12, 4);
    Graphics g(target);
    g.SetClipRect({2, 0, 4, 4});
    g.DrawImage(*Strip(), {0, 0, 12, 4});
    EXPECT_EQ(target.Pixel(1, 1), 0u);
    EXPECT_EQ(target.Pixel(2, 1), 0xFFFF0000u);
    EXPECT_EQ(target.Pixel(5, 1), 0xFF00FF00u);
    EXPECT_EQ(target.Pixel(6, 1), 0u);
}

TEST(GraphicsTest, ClearReplacesPixelsInsideTheClip) {
    Surface target(10, 10);
    target.Fill(0xFF112233u);
    Graphics g(target);
    g.SetClipRect({2, 2, 3, 3});
    g.Clear(0x00FFFFFFu);
    EXPECT_EQ(target.Pixel(2, 2), 0u);
    EXPECT_EQ(target.Pixel(4, 4), 0u);
    EXPECT_EQ(target.Pixel(5, 4), 0xFF112233u);
    g.ResetClip();
    g.Clear(0x80FF0000u);
    EXPECT_EQ(target.Pixel(9, 9), 0x80800000u);
}

TEST(GraphicsTest, SeesPixelsCopiedInBetweenCalls) {
    Surface target(10, 10);
    Graphics g(target);
    g.SetSmoothingMode(SmoothingMode::AntiAlias);
    g.FillEllipse(Brush::Solid(0xFF000000u), {0, 0, 4, 4});
    target.Fill(0xFFFFFFFFu);  // as BitBlt would change it
    g.FillRectangle(Brush::Solid(0x80000000u), {5, 5, 2, 2});
    EXPECT_EQ(target.Pixel(6, 6), 0xFF7F7F7Fu);
    EXPECT_EQ(target.Pixel(1, 1), 0xFFFFFFFFu);
}

TEST(GraphicsTest, FollowsASurfaceThatIsReplaced) {
    Surface target(10, 10);
    Graphics g(target);
    g.SetSmoothingMode(SmoothingMode::AntiAlias);
    g.FillEllipse(Brush::Solid(0xFF000000u), {0, 0, 4, 4});
    target = Surface(40, 30);  // as a buffer grows with its window
    g.FillEllipse(Brush::Solid(0xFF0000FFu), {20, 10, 10, 10});
    g.DrawLine(Pen{0xFF00FF00u, 1}, {0, 29}, {39, 29});
    EXPECT_EQ(target.Pixel(25, 15), 0xFF0000FFu);
    EXPECT_EQ(target.Pixel(38, 29), 0xFF00FF00u);
}

TEST(GraphicsTest, GradientFromPointsTilesAndDiagonalModes) {
    Surface target(40, 10);
    Graphics g(target);
    g.FillRectangle(Brush::LinearFromPoints({0, 0}, {10, 0}, 0x00000000u, 0xFF000000u, WrapMode::Tile),
                    {-0.5f, -0.5f, 40, 10});
    EXPECT_LT(target.Pixel(0, 5) >> 24, 20u);
    EXPECT_GT(target.Pixel(9, 5) >> 24, 220u);
    EXPECT_EQ(target.Pixel(3, 5), target.Pixel(13, 5));  // repeats every 10 pixels

    Surface diag(20, 20);
    Graphics d(diag);
    d.FillRectangle(Brush::LinearFromRect({0, 0, 20, 20}, 0xFF000000u, 0xFFFFFFFFu,
                                          GradientMode::ForwardDiagonal, WrapMode::TileFlipXY),
                    {-0.5f, -0.5f, 20, 20});
    EXPECT_LT(diag.Pixel(0, 0) & 0xFF, 0x10u);
    EXPECT_GT(diag.Pixel(19, 19) & 0xFF, 0xF0u);
    EXPECT_EQ(diag.Pixel(19, 0), diag.Pixel(0, 19));
}

// Each path starts on its own: nothing joins it to where the previous call (here a text) ended.
TEST(GraphicsTest, PathsDoNotContinueFromEarlierCalls) {
    Surface target(60, 60);
    Graphics g(target);
    const auto font = Font::Create(kCjkFallbackFamily, 12, 0);
    ASSERT_TRUE(font);
    g.DrawString(u"字", *font, {0, 0, 20, 20}, StringFormat::GenericTypographic(), Brush::Solid(0xFF000000u));
    Path path;
    path.AddArc({40, 40, 10, 10}, 225, 90);  // starts on the diagonal from the text origin
    path.AddLine({50, 50}, {55, 55});
    g.DrawPath(Pen{0xFFFF0000u, 1}, path);
    for (int i = 22; i < 38; ++i) {
        ASSERT_EQ(target.Pixel(i, i), 0u) << i;
    }
}

TEST(GraphicsTest, DegenerateShapesDrawNothingAndDoNotFail) {
    Surface target(10, 10);
    Graphics g(target);
    g.FillEllipse(Brush::Solid(0xFF000000u), {2, 2, 0, 5});
    g.FillRectangle(Brush::Solid(0xFF000000u), {2, 2, -3, 5});
    g.DrawImage(*Strip(), {0, 0, 0, 0});
    g.DrawImage(*Strip(), {0, 0, 5, 5}, {50, 50, 4, 4});
    Path empty;
    g.FillPath(Brush::Solid(0xFF000000u), empty);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(target.Pixels()[i], 0u);
    }
    Surface none(0, 0);
    Graphics n(none);
    n.FillRectangle(Brush::Solid(0xFF000000u), {0, 0, 5, 5});
    n.DrawLine(Pen{}, {0, 0}, {5, 5});
}

}  // namespace
}  // namespace platform::gfx
