/*
 * Tests ImageObject loading from bytes, files and icon surfaces, animated GIF frame selection, and
 * the clamp on long frame delays. The helpers build 1×1 GIFs from a fixed four-colour palette and
 * PNGs written through a temporary file. Each test uses fresh ImageObject instances, and the
 * failure cases check that a failed load or Release leaves an empty object reporting zeros.
 */
#include "toolkit/core/ImageObject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/platform/gfx/GifBuilder.h"
#include "tests/support/TempPath.h"

namespace toolkit {
namespace {

// Frame i uses palette index i % 4, so frame 0 reads red and frame 2 reads blue.
constexpr uint32_t kPalette[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

std::vector<uint8_t> GifWithDelays(const std::vector<int>& delays) {
    std::vector<testgif::Frame> frames;
    for (int d : delays) {
        // Each frame is one pixel with delay d. Its palette index is its position in the list,
        // taken modulo 4.
        frames.push_back({0, 0, 1, 1, {static_cast<uint8_t>(frames.size() % 4)}, d, 0, -1});
    }
    return testgif::Builder(1, 1, kPalette).Build(frames);
}

std::vector<uint8_t> PngBytes(int w, int h) {
    platform::gfx::Surface s(w, h);
    s.Fill(0xFF336699u);
    // Every call rewrites the same temporary file and reads its bytes back whole.
    const std::string path = testsupport::TempPath("image_object_test.png");
    EXPECT_TRUE(s.WritePng(path));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ClampFrameDelaysTest, LongFramesTakeThePreviousDelay) {
    struct Case {
        std::vector<int32_t> in, out;
    };
    // Delays over 100 take the previous frame's delay: in {5, 200, 300, 8} both 200 and 300 become
    // 5. A first frame with no previous delay gets 10. Exactly 100 is kept, and 101 becomes 100.
    // An empty list stays empty.
    const Case cases[] = {{{5, 200, 300, 8}, {5, 5, 5, 8}},
                          {{150, 7}, {10, 7}},
                          {{100, 101}, {100, 100}},
                          {{0}, {0}},
                          {{}, {}}};
    // Each case is taken by value because ClampFrameDelays rewrites the vector in place.
    for (Case c : cases) {
        ClampFrameDelays(c.in);
        EXPECT_EQ(c.in, c.out);
    }
}

TEST(ImageObjectTest, AnimatedGifFramesAndClampedDelays) {
    ImageObject image;
    ASSERT_NE(image.LoadFromBytes(GifWithDelays({5, 200, 300, 8})), nullptr);
    EXPECT_EQ(image.GetFrameCount(), 4);
    std::vector<int32_t> delays;
    // A return of 1 means the delays were filled, already clamped.
    EXPECT_EQ(image.GetFrameDelays(delays), 1);
    EXPECT_EQ(delays, (std::vector<int32_t>{5, 5, 5, 8}));
    EXPECT_EQ(image.GetPixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image.SelectFrame(2), 1);
    EXPECT_EQ(image.GetPixel(0, 0), 0xFF0000FFu);
    // Frames are numbered from 0, so 4 is past the last of the four frames and is refused.
    EXPECT_EQ(image.SelectFrame(4), 0);

    ASSERT_NE(image.LoadFromBytes(GifWithDelays({150, 7})), nullptr);
    EXPECT_EQ(image.GetFrameDelays(delays), 1);
    EXPECT_EQ(delays, (std::vector<int32_t>{10, 7}));
}

TEST(ImageObjectTest, StillImageHasNoFramesAndLeavesDelaysAlone) {
    ImageObject image;
    ASSERT_NE(image.LoadFromBytes(PngBytes(5, 3)), nullptr);
    EXPECT_EQ(image.GetWidth(), 5);
    EXPECT_EQ(image.GetHeight(), 3);
    EXPECT_EQ(image.GetFrameCount(), 0);
    std::vector<int32_t> delays = {1, 2};
    // A still image returns 0 and leaves the caller's vector as it was.
    EXPECT_EQ(image.GetFrameDelays(delays), 0);
    EXPECT_EQ(delays, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(image.SelectFrame(0), 0);
}

TEST(ImageObjectTest, LoadingReplacesAndReleaseEmpties) {
    ImageObject image;
    image.LoadFromBytes(PngBytes(5, 3));
    ASSERT_NE(image.LoadFromBytes(PngBytes(7, 2)), nullptr);
    EXPECT_EQ(image.GetWidth(), 7);
    EXPECT_EQ(image.LoadFromBytes(std::vector<uint8_t>{1, 2, 3}), nullptr);  // a failed load leaves it empty
    EXPECT_EQ(image.GetImage(), nullptr);
    image.LoadFromBytes(PngBytes(5, 3));
    image.Release();
    EXPECT_EQ(image.GetImage(), nullptr);
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_EQ(image.GetHeight(), 0);
    EXPECT_EQ(image.GetPixel(0, 0), 0u);
    EXPECT_EQ(image.GetFrameCount(), 0);
    std::vector<int32_t> delays;
    EXPECT_EQ(image.GetFrameDelays(delays), 0);
}

TEST(ImageObjectTest, CopiesOwnTheirPictures) {
    ImageObject a;
    a.LoadFromBytes(PngBytes(4, 4));
    // After the copy, releasing a must not affect b's pixels.
    ImageObject b = a;
    a.Release();
    ASSERT_NE(b.GetImage(), nullptr);
    EXPECT_EQ(b.GetPixel(1, 1), 0xFF336699u);
}

TEST(ImageObjectTest, CreateBitmapAndIcons) {
    ImageObject image;
    EXPECT_EQ(image.CreateBitmap(16, 16, 0), 1);
    EXPECT_EQ(image.GetWidth(), 16);
    EXPECT_EQ(image.GetPixel(8, 8), 0u);
    // A negative width is refused with 0.
    EXPECT_EQ(image.CreateBitmap(-1, 16, 0), 0);
    platform::gfx::Surface icon(2, 2);
    icon.Fill(0x80008000u);
    ASSERT_NE(image.LoadFromIconWithAlpha(icon), nullptr);
    // The icon surface holds premultiplied colour. Green 0x80 at alpha 0x80 reads back as full
    // 0xFF green with the same alpha.
    EXPECT_EQ(image.GetPixel(1, 1), 0x8000FF00u);
    // An empty surface is refused.
    EXPECT_EQ(image.LoadFromIcon(platform::gfx::Surface(0, 0)), nullptr);
}

TEST(ImageObjectTest, LoadFromFile) {
    const std::string path = testsupport::TempPath("image_object_file.png");
    platform::gfx::Surface s(3, 3);
    s.Fill(0xFFFFFFFFu);
    ASSERT_TRUE(s.WritePng(path));
    ImageObject image;
    ASSERT_NE(image.LoadFromFile(path), nullptr);
    EXPECT_EQ(image.GetWidth(), 3);
    // A path that does not exist gives nullptr.
    EXPECT_EQ(image.LoadFromFile(path + ".missing"), nullptr);
}

}  // namespace
}  // namespace toolkit
