/*
 * Checks how Image turns bytes, files, surfaces and raw pixel buffers into pictures, and what it
 * reports back. The helpers build small inputs in several formats: a PNG written from a Surface,
 * BMP and ICO bytes laid out by hand, a JPEG encoded with gdk-pixbuf, and GIFs from
 * testgif::Builder. The tests decode these and compare size, frame count, frame delays and pixels.
 * GetPixel returns straight alpha, while Frame() keeps the premultiplied surface. Animated GIFs
 * are moved through with SelectFrame, and each selected frame shows the canvas composed up to that
 * frame. Damaged, unknown and oversized inputs must make Decode or LoadFile return nothing.
 * SetDense must accept only a still picture of exactly twice the size.
 */
#include "platform/gfx/Image.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/platform/gfx/GifBuilder.h"
#include "tests/support/TempPath.h"

namespace platform::gfx {
namespace {

// Index 0 shows as red and index 3 as white in the GIF expectations. The entries carry no alpha
// byte.
constexpr uint32_t kPalette[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

std::vector<uint8_t> ReadAll(const std::string& path) {
    // A path that cannot be opened gives an empty stream, and so an empty vector.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> PngBytes(const Surface& s) {
    // Each call overwrites the same temporary file, so the bytes must be read back before the next
    // call.
    const std::string path = testsupport::TempPath("image_test.png");
    EXPECT_TRUE(s.WritePng(path));
    return ReadAll(path);
}

// A 2 x 1 bottom-up 24-bit BMP: red, then blue.
std::vector<uint8_t> BmpBytes() {
    std::vector<uint8_t> b = {'B', 'M', 62, 0, 0,    0,    0, 0, 0,    0,    54, 0, 0, 0,  // file header
                              40,  0,   0,  0, 2,    0,    0, 0, 1,    0,    0,  0, 1, 0, 24, 0, 0, 0, 0, 0,
                              8,   0,   0,  0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0};
    b.insert(b.end(), {0, 0, 0xFF, 0xFF, 0, 0, 0, 0});  // BGR red, BGR blue, padding
    return b;
}

// A 2 x 2 icon with 32-bit pixels: half-transparent green everywhere.
std::vector<uint8_t> IcoBytes() {
    std::vector<uint8_t> b = {0, 0, 1, 0, 1, 0,                                    // header, one image
                              2, 2, 0, 0, 1, 0, 32, 0, 48, 0, 0, 0, 22, 0, 0, 0};  // 48 bytes at 22
    const uint8_t info[40] = {40, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 1, 0, 32, 0};
    b.insert(b.end(), info, info + 40);
    for (int i = 0; i < 4; ++i) {
        // The same half-transparent green is written for all four pixels, so row order does not
        // matter to the checks.
        b.insert(b.end(), {0, 0xFF, 0, 0x80});  // BGRA
    }
    b.insert(b.end(), {0, 0, 0, 0, 0, 0, 0, 0});  // AND mask rows, padded to 32 bits
    // An empty vector is returned if the pieces don't add up to the expected 86 bytes.
    return b.size() == 22 + 40 + 16 + 8 ? b : std::vector<uint8_t>{};
}

std::vector<uint8_t> JpegBytes() {
    // No alpha channel, 8 bits per sample, 8 x 8 pixels.
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 8, 8);
    gdk_pixbuf_fill(pixbuf, 0x2080C0FF);
    gchar* data = nullptr;
    gsize size = 0;
    // Quality 100 keeps the colour close. JPEG is still lossy, so the decode test checks only
    // size, opacity and frame count.
    gdk_pixbuf_save_to_buffer(pixbuf, &data, &size, "jpeg", nullptr, "quality", "100", nullptr);
    std::vector<uint8_t> bytes(data, data + size);
    g_free(data);
    g_object_unref(pixbuf);
    return bytes;
}

TEST(ImageDecodeTest, StillFormatsHaveNoFramesAndStraightPixels) {
    Surface s(3, 2);
    // Pixel 0 is (0, 0). Pixel 5 of a 3-wide surface is (2, 1).
    s.Pixels()[0] = 0x80400000u;  // premultiplied half-transparent red 0x80 -> straight 0x80800000
    s.Pixels()[5] = 0xFF00FF00u;
    const auto png = Image::Decode(PngBytes(s));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width(), 3);
    EXPECT_EQ(png->Height(), 2);
    EXPECT_EQ(png->GetPixel(0, 0), 0x80800000u);
    EXPECT_EQ(png->GetPixel(2, 1), 0xFF00FF00u);
    // A still format reports zero frames and no delay list, and frame 0 cannot be selected.
    EXPECT_EQ(png->FrameCount(), 0);
    EXPECT_FALSE(png->FrameDelays());
    EXPECT_FALSE(png->SelectFrame(0));

    const auto bmp = Image::Decode(BmpBytes());
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->GetPixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(bmp->GetPixel(1, 0), 0xFF0000FFu);

    const auto ico = Image::Decode(IcoBytes());
    ASSERT_TRUE(ico);
    EXPECT_EQ(ico->Width(), 2);
    // Alpha and colour are checked separately. A straight value can come back as 0x00FF00 only if
    // no premultiplication rounding is left in the colour channels.
    EXPECT_EQ(ico->GetPixel(1, 1) >> 24, 0x80u);
    EXPECT_EQ(ico->GetPixel(1, 1) & 0x00FFFFFF, 0x00FF00u);

    const auto jpeg = Image::Decode(JpegBytes());
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->Width(), 8);
    // Only alpha is exact for JPEG: it has no transparency, so the result is opaque.
    EXPECT_EQ(jpeg->GetPixel(3, 3) >> 24, 0xFFu);
    EXPECT_EQ(jpeg->FrameCount(), 0);
}

TEST(ImageDecodeTest, GifFramesAreComposedWithTheirDelays) {
    const testgif::Builder builder(2, 2, kPalette);
    const std::vector<testgif::Frame> frames = {
        {0, 0, 2, 2, {0, 0, 0, 0}, 5, 1, -1},  // all red, kept
        {1, 1, 1, 1, {1}, 200, 2, -1},         // green corner, then cleared
        {0, 0, 2, 1, {2, 3}, 300, 3, 3},       // blue left, white transparent, then restored
        {0, 1, 1, 1, {3}, 8, 0, -1},
    };
    // The fifth number in each frame is its delay, which FrameDelays reports in frame order.
    const auto gif = Image::Decode(builder.Build(frames));
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->FrameCount(), 4);
    EXPECT_EQ(gif->FrameDelays(), (std::vector<int32_t>{5, 200, 300, 8}));
    // Before any SelectFrame call, the image shows frame 0.
    EXPECT_EQ(gif->GetPixel(1, 1), 0xFFFF0000u);
    ASSERT_TRUE(gif->SelectFrame(1));
    EXPECT_EQ(gif->GetPixel(1, 1), 0xFF00FF00u);
    ASSERT_TRUE(gif->SelectFrame(2));
    // Frame 2 covers the top row. Its left pixel uses index 2, which is blue.
    EXPECT_EQ(gif->GetPixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(gif->GetPixel(1, 0), 0xFFFF0000u);  // transparent index shows what was below
    EXPECT_EQ(gif->GetPixel(1, 1), 0u);           // frame 1 disposed to transparent
    ASSERT_TRUE(gif->SelectFrame(3));
    EXPECT_EQ(gif->GetPixel(0, 0), 0xFFFF0000u);  // frame 2 restored to what was before it
    // Frame 3 puts index 3 at (0, 1). It has no transparent index, so the pixel shows white.
    EXPECT_EQ(gif->GetPixel(0, 1), 0xFFFFFFFFu);
    // Valid indexes run from 0 to FrameCount() - 1. Indexes outside that range are refused.
    EXPECT_FALSE(gif->SelectFrame(4));
    EXPECT_FALSE(gif->SelectFrame(-1));
}

TEST(ImageDecodeTest, FramesOutsideTheCanvasAreClipped) {
    const testgif::Builder builder(2, 2, kPalette);
    // The 3 x 3 frame at (1, 1) overlaps the 2 x 2 canvas only at (1, 1). The canvas keeps its
    // declared size.
    const auto gif = Image::Decode(builder.Build({{1, 1, 3, 3, std::vector<uint8_t>(9, 2), 0, 0, -1}}));
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->Width(), 2);
    EXPECT_EQ(gif->GetPixel(1, 1), 0xFF0000FFu);
    // (0, 0) is not covered by any frame, so it stays transparent.
    EXPECT_EQ(gif->GetPixel(0, 0), 0u);
}

TEST(ImageDecodeTest, BrokenOrUnknownBytesFail) {
    const testgif::Builder builder(2, 2, kPalette);
    std::vector<uint8_t> gif = builder.Build({{0, 0, 2, 2, {0, 1, 2, 3}, 0, 0, -1}});
    std::vector<uint8_t> png = PngBytes(Surface(4, 4));
    const std::vector<std::vector<uint8_t>> cases = {
        {},
        {'G', 'I', 'F', '8'},
        std::vector<uint8_t>(gif.begin(), gif.begin() + 20),
        std::vector<uint8_t>(png.begin(), png.begin() + 30),
        {'<', 's', 'v', 'g', '>'},
        {'B', 'M', 1, 2, 3},
    };
    for (const auto& bytes : cases) {
        EXPECT_FALSE(Image::Decode(bytes)) << bytes.size();
    }
    // The missing file must give an empty result.
    EXPECT_FALSE(Image::LoadFile("/nonexistent/picture.png"));
}

// Damaged pictures either decode to something of a sane size or fail; they never crash.
TEST(ImageDecodeTest, MutatedPicturesNeverCrash) {
    const testgif::Builder builder(3, 3, kPalette);
    Surface s(6, 5);
    s.Fill(0x80402010u);
    const std::vector<std::vector<uint8_t>> seeds = {
        builder.Build(
            {{0, 0, 3, 3, std::vector<uint8_t>(9, 1), 10, 2, -1}, {1, 1, 2, 2, {0, 1, 2, 3}, 20, 3, 0}}),
        PngBytes(s), BmpBytes(), IcoBytes(), JpegBytes()};
    uint32_t random = 12345;
    // A fixed-seed linear congruential generator, so every run mutates the same way. The comma
    // operator updates the state, and the call returns the state shifted right by 8.
    auto next = [&random] { return random = random * 1103515245u + 12345u, random >> 8; };
    for (const auto& seed : seeds) {
        for (int round = 0; round < 150; ++round) {
            std::vector<uint8_t> bytes = seed;
            // Between 1 and 4 bytes are overwritten each round.
            const int changes = 1 + static_cast<int>(next() % 4);
            for (int c = 0; c < changes; ++c) {
                bytes[next() % bytes.size()] = static_cast<uint8_t>(next());
            }
            if (round % 5 == 0) {
                // Every fifth round also cuts the bytes to a random length below the current size,
                // which can be zero.
                bytes.resize(next() % bytes.size());
            }
            const auto image = Image::Decode(bytes);
            if (image) {
                // A picture that does decode must have a size within these bounds. Failing is also
                // allowed.
                EXPECT_GT(image->Width(), 0);
                EXPECT_LE(image->Width(), 16384);
                EXPECT_LE(image->Height(), 16384);
            }
        }
    }
}

// A BMP header that claims 30000 x 30000 pixels is refused.
TEST(ImageDecodeTest, OversizedStillPictureIsRefused) {
    std::vector<uint8_t> bmp = BmpBytes();
    // The field is little-endian: 0x30 + 0x75 * 256 = 30000.
    bmp[18] = 0x30, bmp[19] = 0x75;  // width 30000
    bmp[22] = 0x30, bmp[23] = 0x75;  // height 30000
    EXPECT_FALSE(Image::Decode(bmp));
}

// An OS/2 bitmap writes its sides in 16 bits; read as the 32-bit fields of the later headers they
// make a huge picture.
TEST(ImageDecodeTest, Os2BitmapIsRead) {
    const std::vector<uint8_t> bmp = {'B', 'M', 34,   0,    0, 0, 0, 0, 0, 0, 26, 0, 0, 0,  // file header
                                      12,  0,   0,    0,    2, 0, 1, 0, 1, 0, 24, 0,        // 2 x 1, 24 bits
                                      0,   0,   0xFF, 0xFF, 0, 0, 0, 0};  // red, blue, padding
    // The 12-byte header must be read with 16-bit sides, giving 2 x 1 pixels, the same as the BMP
    // above.
    const auto image = Image::Decode(bmp);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetPixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image->GetPixel(1, 0), 0xFF0000FFu);
}

TEST(ImageDecodeTest, OversizedGifCanvasIsRefused) {
    // Only the declared canvas is oversized. The single frame is 1 x 1.
    const testgif::Builder builder(60000, 60000, kPalette);
    EXPECT_FALSE(Image::Decode(builder.Build({{0, 0, 1, 1, {0}, 0, 0, -1}})));
}

TEST(ImageFromPixelsTest, FormatsAndBounds) {
    const uint32_t pixels[2] = {0x80FF0000u, 0x12345678u};
    // The two 32-bit values are handed over as raw bytes, 8 bytes for the row, which matches the
    // stride passed below.
    const auto* bytes = reinterpret_cast<const uint8_t*>(pixels);
    const auto argb = Image::FromPixels(2, 1, 8, bytes, 0x26200A);
    ASSERT_TRUE(argb);
    // Frame() holds premultiplied pixels, so alpha 0x80 halves red to 0x80. GetPixel gives the
    // straight value back.
    EXPECT_EQ(argb->Frame().Pixel(0, 0), 0x80800000u);
    EXPECT_EQ(argb->GetPixel(0, 0), 0x80FF0000u);
    const auto rgb = Image::FromPixels(2, 1, 8, bytes, 0x22009);
    // This format ignores the top byte and reads as opaque, so 0x12345678 comes back as
    // 0xFF345678.
    EXPECT_EQ(rgb->GetPixel(1, 0), 0xFF345678u);
    // Stride 0 with no data gives a blank, fully transparent picture of the asked size.
    const auto empty = Image::FromPixels(16, 16, 0, nullptr, 0x26200A);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Width(), 16);
    EXPECT_EQ(empty->GetPixel(15, 15), 0u);
    EXPECT_FALSE(Image::FromPixels(2, 1, 4, bytes, 0x26200A));  // stride too short
    // A zero width is refused even with no data.
    EXPECT_FALSE(Image::FromPixels(0, 1, 0, nullptr, 0x26200A));
    EXPECT_FALSE(Image::FromPixels(2, 1, 8, bytes, 0x21808));  // 24-bit formats are not supported
}

// The dense version is the same picture at exactly twice the width and height, still; the image keeps
// its own size and pixels, and a copy keeps the dense version.
TEST(ImageDenseTest, TakesOnlyAStillPictureOfTwiceTheSize) {
    // Blank(w, h) makes a transparent still picture of w x h.
    const auto Blank = [](int w, int h) { return Image::FromPixels(w, h, 0, nullptr, 0x26200A); };
    const auto image = Blank(3, 2);
    // 6 x 5 is twice the width but not twice the height.
    EXPECT_FALSE(image->SetDense(*Blank(6, 5)));
    EXPECT_FALSE(image->SetDense(*Blank(3, 2)));
    EXPECT_EQ(image->Dense(), nullptr);
    const testgif::Builder builder(6, 4, kPalette);
    // A GIF is refused as the dense version even with a single frame and a size of exactly double.
    EXPECT_FALSE(image->SetDense(
        *Image::Decode(builder.Build({{0, 0, 6, 4, std::vector<uint8_t>(24, 1), 5, 1, -1}}))));
    const auto gif =
        Image::Decode(testgif::Builder(3, 2, kPalette).Build({{0, 0, 3, 2, {0, 0, 0, 0, 0, 0}, 5, 1, -1}}));
    ASSERT_TRUE(gif);
    // A GIF is also refused as the picture that would take a dense version.
    EXPECT_FALSE(gif->SetDense(*Blank(6, 4)));

    Surface pixels(6, 4);
    pixels.Fill(0xFF00FF00u);
    ASSERT_TRUE(image->SetDense(*Image::FromSurface(std::move(pixels))));
    ASSERT_NE(image->Dense(), nullptr);
    // The dense version reports the logical size 3 and a scale of 2. Its 6 x 4 pixels stay
    // reachable through DevicePixel.
    EXPECT_EQ(image->Dense()->Width(), 3);
    EXPECT_EQ(image->Dense()->Frame().Scale(), 2);
    EXPECT_EQ(image->Dense()->Frame().DevicePixel(5, 3), 0xFF00FF00u);
    EXPECT_EQ(image->Width(), 3);
    // The image's own pixels keep their blank value. Setting the dense version does not write into
    // them.
    EXPECT_EQ(image->GetPixel(2, 1), 0u);
    EXPECT_NE(image->Clone()->Dense(), nullptr);
}

}  // namespace
}  // namespace platform::gfx
