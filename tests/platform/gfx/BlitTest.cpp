/*
 * Checks the pixel surface and its two copy operations. A Surface holds 32-bit pixels, its logical
 * size times its scale gives the device pixels, and reads outside it return 0. BitBlt copies a
 * rectangle clipped to both surfaces while each copied pixel keeps its offset; AlphaBlend mixes
 * source and destination channel by channel with one constant alpha. The tests fill sources with
 * distinct pixels, so a misplaced pixel shows, and compare every destination pixel with what the
 * clipping or the formula predicts. Surfaces of different scales end the program, and a PNG that
 * cannot be written gives false.
 */
#include "platform/gfx/Blit.h"

#include <gtest/gtest.h>

#include "tests/support/TempPath.h"

namespace platform::gfx {
namespace {

// A surface whose every pixel is distinct: 0xFF000000 | y << 8 | x.
Surface Numbered(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // For x below 256 no two pixels are equal: for example, (3, 2) is 0xFF000203.
            s.Pixels()[y * w + x] = 0xFF000000u | static_cast<uint32_t>(y << 8 | x);
        }
    }
    return s;
}

TEST(SurfaceTest, StartsTransparentAndReadsZeroOutside) {
    Surface s(3, 2);
    EXPECT_EQ(s.Width(), 3);
    EXPECT_EQ(s.Height(), 2);
    EXPECT_EQ(s.Pixel(2, 1), 0u);
    s.Fill(0xFF112233u);
    EXPECT_EQ(s.Pixel(2, 1), 0xFF112233u);
    EXPECT_EQ(s.Pixel(3, 0), 0u);
    EXPECT_EQ(s.Pixel(-1, 0), 0u);
    // A negative width gives an empty surface, not a failure.
    EXPECT_EQ(Surface(-4, 5).Width(), 0);
}

TEST(BitBltTest, CopiesRectangleBetweenPlaces) {
    const Surface src = Numbered(8, 8);
    Surface dst(8, 8);
    // A 3×2 rectangle from source (4, 5) to destination (1, 2): destination (3, 3) is source (6,
    // 6), while (4, 2) lies just right of it and (1, 4) just below.
    BitBlt(dst, 1, 2, 3, 2, src, 4, 5);
    EXPECT_EQ(dst.Pixel(1, 2), src.Pixel(4, 5));
    EXPECT_EQ(dst.Pixel(3, 3), src.Pixel(6, 6));
    EXPECT_EQ(dst.Pixel(4, 2), 0u);
    EXPECT_EQ(dst.Pixel(1, 4), 0u);
    EXPECT_EQ(dst.Pixel(0, 2), 0u);
}

TEST(BitBltTest, ClipsToBothSurfacesKeepingPlaces) {
    struct Case {
        int dx, dy, w, h, sx, sy;
    };
    // Rectangles sticking out of the destination or the source on every side.
    const Case cases[] = {{-2, -1, 5, 4, 0, 0}, {6, 6, 5, 5, 1, 1}, {0, 0, 5, 5, -3, -2},
                          {2, 2, 10, 10, 5, 6}, {0, 0, 0, 3, 0, 0}, {0, 0, -2, 3, 0, 0}};
    for (const Case& c : cases) {
        const Surface src = Numbered(8, 8);
        Surface dst(8, 8);
        BitBlt(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Each destination pixel's source keeps the rectangle's offset: in case {-2, -1,
                // …}, destination (0, 0) takes source (2, 1). Sources outside src read as 0, so
                // the same expectation covers clipping at the source; zero and negative widths
                // copy nothing.
                const int sx = x - c.dx + c.sx;
                const int sy = y - c.dy + c.sy;
                const bool inside = x >= c.dx && x < c.dx + c.w && y >= c.dy && y < c.dy + c.h;
                const uint32_t want = inside ? src.Pixel(sx, sy) : 0u;
                ASSERT_EQ(dst.Pixel(x, y), want) << x << "," << y << " case dx=" << c.dx << " sx=" << c.sx;
            }
        }
    }
}

TEST(AlphaBlendTest, MixesEveryChannelWithConstantAlpha) {
    Surface src(2, 1);
    src.Fill(0x40FF8000u);  // source alpha is ignored: the 0x40 is mixed like any channel
    Surface dst(2, 1);
    dst.Fill(0xFF0000FFu);
    // Only pixel (0, 0) lies in the 1×1 rectangle. Its alpha byte is (0x40·128 + 0xFF·127 + 127) /
    // 255 = 40704 / 255, which gives 0x9F; its red byte is 32767 / 255, which gives 0x80.
    AlphaBlend(dst, 0, 0, 1, 1, src, 0, 0, 128);
    // (s*128 + d*127 + 127) / 255 per channel.
    EXPECT_EQ(dst.Pixel(0, 0), 0x9F80407Fu);
    EXPECT_EQ(dst.Pixel(1, 0), 0xFF0000FFu);
}

// The fast channel arithmetic must give exactly (s * a + d * (255 - a) + 127) / 255 everywhere.
TEST(AlphaBlendTest, MatchesTheFormulaForEveryByteValue) {
    Surface src(256, 256), dst(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // The source repeats x in all four bytes and the destination repeats y, so the grid
            // tries every pair of source and destination bytes in each channel.
            src.Pixels()[y * 256 + x] = static_cast<uint32_t>(x) * 0x01010101u;
        }
    }
    for (const uint32_t a : {1u, 51u, 127u, 128u, 204u, 254u}) {
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                // The destination is refilled for each alpha because the blend overwrites it.
                dst.Pixels()[y * 256 + x] = static_cast<uint32_t>(y) * 0x01010101u;
            }
        }
        AlphaBlend(dst, 0, 0, 256, 256, src, 0, 0, static_cast<uint8_t>(a));
        for (uint32_t y = 0; y < 256; ++y) {
            for (uint32_t x = 0; x < 256; ++x) {
                const uint32_t want = (x * a + y * (255 - a) + 127) / 255;
                ASSERT_EQ(dst.Pixel(x, y), want * 0x01010101u) << "a=" << a << " s=" << x << " d=" << y;
            }
        }
    }
}

TEST(AlphaBlendTest, FullAlphaCopiesAndZeroKeeps) {
    const Surface src = Numbered(4, 4);
    Surface copy(4, 4);
    copy.Fill(0x80123456u);
    Surface kept = copy;
    // Alpha 255 gives (s·255 + 127) / 255 = s, so the result must equal src. The rectangle,
    // starting at -1 and 6 wide, is clipped to the 4×4 surfaces. Alpha 0 gives back d.
    AlphaBlend(copy, -1, 0, 6, 6, src, -1, 0, 255);
    AlphaBlend(kept, 0, 0, 4, 4, src, 0, 0, 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(copy.Pixel(x, y), src.Pixel(x, y));
            EXPECT_EQ(kept.Pixel(x, y), 0x80123456u);
        }
    }
}

// A dense surface whose every device pixel is distinct.
Surface NumberedDevicePixels(int w, int h, int scale) {
    Surface s(w, h, scale);
    for (int y = 0; y < s.DeviceHeight(); ++y) {
        for (int x = 0; x < s.DeviceWidth(); ++x) {
            // Rows are DeviceWidth() pixels long, twice the logical width at scale 2.
            s.Pixels()[y * s.DeviceWidth() + x] = 0xFF000000u | static_cast<uint32_t>(y << 8 | x);
        }
    }
    return s;
}

TEST(SurfaceTest, AScaleGivesDevicePixelsUnderTheLogicalSize) {
    Surface s(3, 2, 2);
    EXPECT_EQ(s.Width(), 3);
    EXPECT_EQ(s.Height(), 2);
    EXPECT_EQ(s.Scale(), 2);
    EXPECT_EQ(s.DeviceWidth(), 6);
    EXPECT_EQ(s.DeviceHeight(), 4);
    // Pixels() indexes device pixels row by row: row 3, column 5 of a 6-wide buffer. Pixel(x, y)
    // reads device pixel (2x, 2y).
    s.Pixels()[3 * 6 + 5] = 0xFF0000FFu;  // the bottom-right device pixel
    s.Pixels()[2 * 6 + 4] = 0xFFFF0000u;  // the top-left device pixel of logical pixel (2, 1)
    EXPECT_EQ(s.DevicePixel(5, 3), 0xFF0000FFu);
    EXPECT_EQ(s.Pixel(2, 1), 0xFFFF0000u);
    EXPECT_EQ(s.DevicePixel(6, 0), 0u);
    EXPECT_EQ(s.Pixel(3, 0), 0u);
    // A scale of 0 becomes 1, and a negative width gives a device width of 0.
    EXPECT_EQ(Surface(2, 2, 0).Scale(), 1);
    EXPECT_EQ(Surface(-1, 2, 2).DeviceWidth(), 0);
}

// At scale 2 a copy of logical pixels moves their device pixels, clipped as at scale 1.
TEST(BitBltTest, CopiesEveryDevicePixelOfTheLogicalRectangleAtScale2) {
    struct Case {
        int dx, dy, w, h, sx, sy;
    };
    const Case cases[] = {{1, 2, 3, 2, 4, 5}, {-2, -1, 5, 4, 0, 0}, {6, 6, 5, 5, 1, 1}, {0, 0, 5, 5, -3, -2}};
    for (const Case& c : cases) {
        const Surface src = NumberedDevicePixels(8, 8, 2);
        Surface dst(8, 8, 2);
        BitBlt(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Device column x belongs to logical column x / 2, and its source moves by twice
                // the logical offset: in case {1, 2, 3, 2, 4, 5}, device (2, 4) takes source
                // device (8, 10).
                const bool inside =
                    x / 2 >= c.dx && x / 2 < c.dx + c.w && y / 2 >= c.dy && y / 2 < c.dy + c.h;
                const uint32_t want =
                    inside ? src.DevicePixel(x - 2 * c.dx + 2 * c.sx, y - 2 * c.dy + 2 * c.sy) : 0u;
                ASSERT_EQ(dst.DevicePixel(x, y), want)
                    << x << "," << y << " case dx=" << c.dx << " sx=" << c.sx;
            }
        }
    }
}

TEST(AlphaBlendTest, MixesEveryDevicePixelAtScale2) {
    Surface src(2, 1, 2);
    src.Fill(0x40FF8000u);
    Surface dst(2, 1, 2);
    dst.Fill(0xFF0000FFu);
    // Both device columns and both rows of logical pixel 0 are mixed; device column 2 belongs to
    // logical pixel 1 and keeps its value.
    AlphaBlend(dst, 0, 0, 1, 1, src, 0, 0, 128);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(dst.DevicePixel(0, y), 0x9F80407Fu);
        EXPECT_EQ(dst.DevicePixel(1, y), 0x9F80407Fu);
        EXPECT_EQ(dst.DevicePixel(2, y), 0xFF0000FFu);
    }
}

// Buffers of one window share its scale; a copy between scales is a fault of the program.
TEST(BitBltDeathTest, SurfacesOfTwoScalesEndTheProgram) {
    const Surface src(4, 4, 2);
    Surface dst(4, 4);
    // The death message must name both scales.
    EXPECT_DEATH(BitBlt(dst, 0, 0, 4, 4, src, 0, 0), "BitBlt: surfaces of scale 1 and 2");
}

TEST(SurfaceTest, WritesPng) {
    Surface s(4, 4);
    s.Fill(0xFF00FF00u);
    const std::string path = testsupport::TempPath("surface_test.png");
    EXPECT_TRUE(s.WritePng(path));
    // A directory that does not exist makes WritePng return false.
    EXPECT_FALSE(s.WritePng("/nonexistent-dir/x.png"));
}

}  // namespace
}  // namespace platform::gfx
