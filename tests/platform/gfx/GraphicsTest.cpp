/*
 * Checks that Graphics draws onto a Surface that it reaches by reference rather than by a copy. A
 * test draws with a Graphics and then reads pixels back through Pixel or DevicePixel. Pixel values
 * are premultiplied ARGB, so a half-transparent colour reads back with its colour channels halved.
 * The first half uses scale-1 targets and covers images, clips, clears, gradients, paths and
 * degenerate input. The second half uses surfaces built with a third argument of 2, which means
 * two device pixels per logical pixel. There it compares a dense target against a scale-1 one or
 * against exact device pixels.
 */
#include "platform/gfx/Graphics.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/DensityChecks.h"

namespace platform::gfx {
namespace {

// A strip of three 4 x 4 pictures side by side: red, green, blue.
std::unique_ptr<Image> Strip() {
    // Twelve by four pixels, so each colour gets a 4-pixel-wide block.
    Surface s(12, 4);
    const uint32_t colours[3] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 12; ++x) {
            // x / 4 picks the block. For example, x = 5 gives index 1, which is green, and x = 11
            // gives index 2, which is blue.
            s.Pixels()[y * 12 + x] = colours[x / 4];
        }
    }
    return Image::FromSurface(std::move(s));
}

// Source and destination are both 12 x 4, so no interpolation happens and the anti-aliasing
// setting must not soften any edge.
TEST(GraphicsImageTest, OwnSizeMapsPixelForPixel) {
    Surface target(20, 10);
    Graphics g(target);
    g.SetSmoothingMode(SmoothingMode::AntiAlias);
    const auto strip = Strip();
    // Destination x runs from 3 to 14 and y from 2 to 5. Pixel (6, 5) is image pixel (3, 3), the
    // last red column. Pixel (7, 5) is image pixel (4, 3), the first green column.
    g.DrawImage(*strip, {3, 2, 12, 4});
    EXPECT_EQ(target.Pixel(2, 2), 0u);
    EXPECT_EQ(target.Pixel(3, 2), 0xFFFF0000u);
    EXPECT_EQ(target.Pixel(6, 5), 0xFFFF0000u);
    EXPECT_EQ(target.Pixel(7, 5), 0xFF00FF00u);
    EXPECT_EQ(target.Pixel(14, 5), 0xFF0000FFu);
    // Column 15 and row 6 lie just outside the 12 x 4 destination and must stay untouched.
    EXPECT_EQ(target.Pixel(15, 5), 0u);
    EXPECT_EQ(target.Pixel(14, 6), 0u);
}

TEST(GraphicsImageTest, StretchedPartNeverBleedsFromItsNeighbours) {
    // Every mode, including the smoothing ones, must sample only inside the source rectangle. A
    // sample taken from outside would pull red or blue into the edge pixels.
    for (const InterpolationMode mode : {InterpolationMode::Bilinear, InterpolationMode::HighQualityBicubic,
                                         InterpolationMode::NearestNeighbor}) {
        Surface target(40, 20);
        Graphics g(target);
        g.SetInterpolationMode(mode);
        const auto strip = Strip();
        // Source x from 4 to 7 is exactly the green block. The test stretches it by 10 in width
        // and 5 in height.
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
    // The [3][3] entry multiplies alpha. 0xFF times 0.5 rounds to 0x80.
    m[3][3] = 0.5f;
    g.DrawImage(*strip, {0, 0, 12, 4}, {0, 0, 12, 4}, &m);
    // Stored premultiplied: red 0xFF scaled by alpha 0x80 gives 0x80, so the pixel reads
    // 0x80800000.
    EXPECT_EQ(target.Pixel(1, 1), 0x80800000u);
    EXPECT_EQ(target.Pixel(10, 1), 0x80000080u);
}

TEST(GraphicsImageTest, ClipAppliesToImagesToo) {
    Surface target(12, 4);
    Graphics g(target);
    // The clip covers x from 2 to 5. That is the last two red columns and the first two green
    // ones.
    g.SetClipRect({2, 0, 4, 4});
    g.DrawImage(*Strip(), {0, 0, 12, 4});
    EXPECT_EQ(target.Pixel(1, 1), 0u);
    EXPECT_EQ(target.Pixel(2, 1), 0xFFFF0000u);
    // x = 5 maps to 5 / 4 = 1, which is green.
    EXPECT_EQ(target.Pixel(5, 1), 0xFF00FF00u);
    EXPECT_EQ(target.Pixel(6, 1), 0u);
}

TEST(GraphicsTest, ClearReplacesPixelsInsideTheClip) {
    Surface target(10, 10);
    target.Fill(0xFF112233u);
    Graphics g(target);
    g.SetClipRect({2, 2, 3, 3});
    // Clear writes the colour without blending. A zero alpha therefore leaves the premultiplied
    // value 0 even over opaque pixels. The clip {2, 2, 3, 3} limits the write to x and y from 2 to
    // 4.
    g.Clear(0x00FFFFFFu);
    EXPECT_EQ(target.Pixel(2, 2), 0u);
    EXPECT_EQ(target.Pixel(4, 4), 0u);
    // Column 5 lies just past the clip, so it keeps the original fill.
    EXPECT_EQ(target.Pixel(5, 4), 0xFF112233u);
    g.ResetClip();
    // Once the clip is reset, Clear reaches the whole surface. The straight colour 0x80FF0000 is
    // stored premultiplied as 0x80800000.
    g.Clear(0x80FF0000u);
    EXPECT_EQ(target.Pixel(9, 9), 0x80800000u);
}

TEST(GraphicsTest, SeesPixelsCopiedInBetweenCalls) {
    Surface target(10, 10);
    Graphics g(target);
    g.SetSmoothingMode(SmoothingMode::AntiAlias);
    g.FillEllipse(Brush::Solid(0xFF000000u), {0, 0, 4, 4});
    // The pixels change under the Graphics between two draws. The next draw must blend over these
    // new pixels and not over any copy it kept.
    target.Fill(0xFFFFFFFFu);  // as BitBlt would change it
    g.FillRectangle(Brush::Solid(0x80000000u), {5, 5, 2, 2});
    // Half-transparent black over white gives 0 + 0xFF * (1 - 0x80/0xFF), which is about 0x7F in
    // each channel, with alpha staying 0xFF.
    EXPECT_EQ(target.Pixel(6, 6), 0xFF7F7F7Fu);
    // The white written over the ellipse stays white, so no earlier drawing is replayed.
    EXPECT_EQ(target.Pixel(1, 1), 0xFFFFFFFFu);
}

TEST(GraphicsTest, FollowsASurfaceThatIsReplaced) {
    Surface target(10, 10);
    Graphics g(target);
    g.SetSmoothingMode(SmoothingMode::AntiAlias);
    g.FillEllipse(Brush::Solid(0xFF000000u), {0, 0, 4, 4});
    // The Graphics keeps a reference to the variable, so the new, larger surface becomes the
    // target with no new Graphics.
    target = Surface(40, 30);  // as a buffer grows with its window
    g.FillEllipse(Brush::Solid(0xFF0000FFu), {20, 10, 10, 10});
    // Row 29 and column 38 exist only in the 40 x 30 surface. Pixels drawn there show that the
    // Graphics clips to the new size.
    g.DrawLine(Pen{0xFF00FF00u, 1}, {0, 29}, {39, 29});
    EXPECT_EQ(target.Pixel(25, 15), 0xFF0000FFu);
    EXPECT_EQ(target.Pixel(38, 29), 0xFF00FF00u);
}

TEST(GraphicsTest, GradientFromPointsTilesAndDiagonalModes) {
    Surface target(40, 10);
    Graphics g(target);
    // The -0.5 offset puts pixel centres on whole coordinates. That lets pixel 0 sit at the
    // gradient's start and pixel 10 at the start of its next repeat.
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
    // Only the low byte is read. The gradient runs from black to white, so that byte carries the
    // brightness.
    EXPECT_LT(diag.Pixel(0, 0) & 0xFF, 0x10u);
    EXPECT_GT(diag.Pixel(19, 19) & 0xFF, 0xF0u);
    // ForwardDiagonal runs from the top-left to the bottom-right. The opposite corners (19, 0) and
    // (0, 19) lie on the same line across it and get the same value.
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
    // The bounding box is centred at (45, 45) with radius 5. Going by the inline comment, the arc
    // starts on the diagonal that the checked pixels follow.
    path.AddArc({40, 40, 10, 10}, 225, 90);  // starts on the diagonal from the text origin
    path.AddLine({50, 50}, {55, 55});
    g.DrawPath(Pen{0xFFFF0000u, 1}, path);
    // Pixels (22, 22) to (37, 37) lie between the glyph's 20 x 20 box and the arc. A segment
    // joining them would ink at least one of these pixels.
    for (int i = 22; i < 38; ++i) {
        ASSERT_EQ(target.Pixel(i, i), 0u) << i;
    }
}

TEST(GraphicsTest, DegenerateShapesDrawNothingAndDoNotFail) {
    Surface target(10, 10);
    Graphics g(target);
    // The first two shapes have zero width and negative width.
    g.FillEllipse(Brush::Solid(0xFF000000u), {2, 2, 0, 5});
    g.FillRectangle(Brush::Solid(0xFF000000u), {2, 2, -3, 5});
    g.DrawImage(*Strip(), {0, 0, 0, 0});
    // The source rectangle lies wholly outside the 12 x 4 strip.
    g.DrawImage(*Strip(), {0, 0, 5, 5}, {50, 50, 4, 4});
    Path empty;
    g.FillPath(Brush::Solid(0xFF000000u), empty);
    // The 10 x 10 surface has exactly 100 pixels, and every one must still be 0.
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(target.Pixels()[i], 0u);
    }
    // A zero-sized surface must accept draws without failing. The test makes no pixel checks here.
    Surface none(0, 0);
    Graphics n(none);
    n.FillRectangle(Brush::Solid(0xFF000000u), {0, 0, 5, 5});
    n.DrawLine(Pen{}, {0, 0}, {5, 5});
}

// --- at scale 2 ---

// Without anti-aliasing, fills, clears, clips and outlined rectangles are decided per logical pixel:
// at scale 2 each logical pixel's device pixels take exactly the colour it has at scale 1. (The ends
// of an open line fall where its coordinates say, which may be the middle of a logical pixel.)
TEST(GraphicsDensityTest, FillsClearsClipsAndOutlinesCoverWholeLogicalPixels) {
    // Each case is drawn once on each of the two surfaces below, through the same lambda.
    struct Case {
        const char* name;
        std::function<void(Graphics&)> draw;
    };
    const Case cases[] = {
        {"fill at fractions",
         [](Graphics& g) {
             // The fractional coordinates put every edge inside a logical pixel. At scale 2 such
             // an edge could fall on a device-pixel boundary and cover half a logical pixel, which
             // the check forbids.
             g.FillRectangle(Brush::Solid(0xFF336699u), {1.3f, 2.5f, 7.4f, 3.2f});
         }},
        {"translucent over opaque",
         [](Graphics& g) {
             g.FillRectangle(Brush::Solid(0xFF336699u), {0, 0, 10, 10});
             g.FillRectangle(Brush::Solid(0x80FFCC00u), {2.6f, 3.4f, 5, 4});
         }},
        {"clipped fill",
         [](Graphics& g) {
             g.SetClipRect({2.5f, 1.5f, 4, 4});
             g.FillRectangle(Brush::Solid(0xFF00FF00u), {0, 0, 12, 10});
         }},
        {"clipped clear",
         [](Graphics& g) {
             g.Clear(0xFF102030u);
             g.SetClipRect({3, 2, 5.2f, 3});
             g.Clear(0x80FFFFFFu);
         }},
        {"outlined rectangle",
         [](Graphics& g) {
             g.DrawRectangle(Pen{0xFF00FF00u, 1}, {6, 5, 4, 3});
         }},
    };
    for (const Case& c : cases) {
        Surface ordinary(12, 10);
        // Same logical size as the surface above, but 24 x 20 device pixels.
        Surface dense(12, 10, 2);
        Graphics one(ordinary);
        Graphics two(dense);
        c.draw(one);
        c.draw(two);
        EXPECT_TRUE(testing_support::IsDoubled(ordinary, dense)) << c.name;
    }
}

// Text keeps its logical place and size, and its edges run inside logical pixels: drawn at device
// resolution, not the scale-1 picture enlarged.
TEST(GraphicsDensityTest, TextIsRenderedAtDeviceResolutionInItsLogicalPlace) {
    const auto font = Font::Create(kCjkFallbackFamily, 14, 0);
    ASSERT_TRUE(font);
    const auto draw = [&font](Graphics& g) {
        g.DrawString(u"影视 Film", *font, {4, 3, 90, 20}, StringFormat::GenericTypographic(),
                     Brush::Solid(0xFF000000u));
    };
    Surface ordinary(100, 26);
    Surface dense(100, 26, 2);
    Graphics one(ordinary);
    Graphics two(dense);
    draw(one);
    draw(two);
    // Both reads cover the same 100 x 26 logical area, so the dense result can be compared with
    // the ordinary one.
    const testing_support::InkOfBlocks at1 = testing_support::ReadInk(ordinary, 0, 0, 100, 26, 0);
    const testing_support::InkOfBlocks at2 = testing_support::ReadInk(dense, 0, 0, 100, 26, 0);
    ASSERT_GT(at1.inked, 30);
    // A tolerance of one logical pixel allows for glyph edges rounding differently at the finer
    // resolution.
    EXPECT_NEAR(at2.left, at1.left, 1);
    EXPECT_NEAR(at2.right, at1.right, 1);
    EXPECT_NEAR(at2.top, at1.top, 1);
    EXPECT_NEAR(at2.bottom, at1.bottom, 1);
    // More than half of the inked logical pixels must be split, which a scale-1 picture enlarged
    // two times could not produce.
    EXPECT_GT(at2.split * 2, at2.inked) << "most inked logical pixels hold a glyph edge";
}

// An image with a dense version draws it device pixel for device pixel on a dense target, and its
// own pixels on an ordinary one.
TEST(GraphicsDensityTest, DenseVersionMapsDevicePixelForDevicePixel) {
    Surface red(4, 4);
    red.Fill(0xFFFF0000u);
    const auto image = Image::FromSurface(std::move(red));
    Surface numbered(8, 8);
    for (int i = 0; i < 64; ++i) {
        numbered.Pixels()[i] = 0xFF000000u | static_cast<uint32_t>(i);
    }
    // The dense version is 8 x 8, exactly twice the 4 x 4 image. Each of its pixels carries its
    // own index in the low byte, so its place can be checked.
    ASSERT_TRUE(image->SetDense(*Image::FromSurface(std::move(numbered))));

    Surface dense(10, 8, 2);
    Graphics two(dense);
    // At scale 2 the logical rectangle from (3, 2), 4 x 4, covers device pixels x 6 to 13 and y 4
    // to 11.
    two.DrawImage(*image, {3, 2, 4, 4});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Device pixel (6 + x, 4 + y) must be dense pixel y * 8 + x. This means no scaling,
            // flipping or offset.
            ASSERT_EQ(dense.DevicePixel(6 + x, 4 + y), 0xFF000000u | static_cast<uint32_t>(y * 8 + x))
                << x << "," << y;
        }
    }
    // Device columns 5 and 14 are just outside the 8-wide block.
    EXPECT_EQ(dense.DevicePixel(5, 4), 0u);
    EXPECT_EQ(dense.DevicePixel(14, 4), 0u);

    Surface ordinary(10, 8);
    Graphics one(ordinary);
    one.DrawImage(*image, {3, 2, 4, 4});
    // On a scale-1 target the image's own red pixels are used, not the dense version.
    EXPECT_EQ(ordinary.Pixel(3, 2), 0xFFFF0000u);
    EXPECT_EQ(ordinary.Pixel(6, 5), 0xFFFF0000u);
}

// A picture that has only its own pixels is enlarged smoothly on a dense target, whatever the
// interpolation mode: the edge between two colours gets a mixed device pixel, and a part of a
// strip still takes nothing from its neighbours.
TEST(GraphicsDensityTest, OrdinaryPictureIsEnlargedSmoothly) {
    for (const InterpolationMode mode : {InterpolationMode::NearestNeighbor, InterpolationMode::Bilinear}) {
        Surface dense(12, 4, 2);
        Graphics g(dense);
        g.SetInterpolationMode(mode);
        g.DrawImage(*Strip(), {0, 0, 12, 4});
        // The 12 x 4 strip becomes 24 x 8 device pixels. Red covers device x 0 to 7 and green
        // covers x 8 to 15.
        const uint32_t red = dense.DevicePixel(3, 3);
        const uint32_t edge = dense.DevicePixel(8, 3);
        // Pixels one device pixel or more away from the red and green edge stay exact. Device x 1
        // is red and device x 12 is green.
        EXPECT_EQ(dense.DevicePixel(1, 3), 0xFFFF0000u);
        EXPECT_EQ(dense.DevicePixel(12, 3), 0xFF00FF00u);
        // The expectation holds even under NearestNeighbor, as the comment above the test says.
        EXPECT_NE(edge, 0xFF00FF00u) << "the first green device pixel mixes in the red";
        EXPECT_NE(red, 0xFF00FF00u);

        Surface part(4, 4, 2);
        Graphics p(part);
        p.SetInterpolationMode(mode);
        // The green block drawn into a 4 x 4 logical target at scale 2 gives 8 x 8 device pixels,
        // all of which must be pure green.
        p.DrawImage(*Strip(), {0, 0, 4, 4}, {4, 0, 4, 4});
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                ASSERT_EQ(part.DevicePixel(x, y), 0xFF00FF00u) << x << "," << y;
            }
        }
    }
}

TEST(GraphicsDensityTest, FollowsASurfaceReplacedByOneOfAnotherScale) {
    Surface target(10, 10);
    Graphics g(target);
    g.FillRectangle(Brush::Solid(0xFF000000u), {0, 0, 4, 4});
    // The replacement surface has the same logical size at scale 2. It starts empty, so the
    // earlier black fill is gone.
    target = Surface(10, 10, 2);  // as the window moves to a dense screen
    g.FillRectangle(Brush::Solid(0xFF0000FFu), {2, 3, 1, 1});
    // Logical (2, 3), one pixel in size, becomes device pixels x 4 to 5 and y 6 to 7.
    EXPECT_EQ(target.DevicePixel(4, 6), 0xFF0000FFu);
    EXPECT_EQ(target.DevicePixel(5, 7), 0xFF0000FFu);
    EXPECT_EQ(target.DevicePixel(6, 6), 0u);
    EXPECT_EQ(target.DevicePixel(0, 0), 0u);
}

}  // namespace
}  // namespace platform::gfx
