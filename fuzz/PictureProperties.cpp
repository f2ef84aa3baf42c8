/*
 * Decodes bytes through the platform image type and checks its size limits, that reads outside the
 * picture give 0, that frame count and delays agree, and that every frame is selectable, has the
 * picture's size and holds premultiplied pixels.
 */
#include "fuzz/PictureProperties.h"

#include "fuzz/FuzzSupport.h"
#include "platform/gfx/Image.h"

namespace fuzz {
namespace {

// The largest side and area a decoder accepts.
constexpr int kMaxSide = 16384;
constexpr int64_t kMaxPixels = 16LL * 1024 * 1024;

bool IsPremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    // For 0x80FF0000 red is 0xFF, above alpha 0x80, so it fails.
    return (argb >> 16 & 0xFF) <= alpha && (argb >> 8 & 0xFF) <= alpha && (argb & 0xFF) <= alpha;
}

void CheckFrame(const platform::gfx::Surface& frame, int width, int height) {
    FUZZ_CHECK(frame.Width() == width && frame.Height() == height);
    const uint32_t* pixels = frame.Pixels();
    for (int64_t i = 0; i < int64_t{width} * height; ++i) {
        FUZZ_CHECK(IsPremultiplied(pixels[i]));
    }
}

}  // namespace

void DecodeAndCheckPicture(std::span<const uint8_t> bytes) {
    const std::unique_ptr<platform::gfx::Image> image = platform::gfx::Image::Decode(bytes);
    if (!image) {
        return;
    }
    const int width = image->Width();
    const int height = image->Height();
    FUZZ_CHECK(width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide);
    FUZZ_CHECK(int64_t{width} * height <= kMaxPixels);
    // One column outside the picture on either side must read as 0.
    FUZZ_CHECK(image->GetPixel(-1, 0) == 0 && image->GetPixel(width, height - 1) == 0);

    const int frames = image->FrameCount();
    const std::optional<std::vector<int32_t>> delays = image->FrameDelays();
    FUZZ_CHECK(frames >= 0 && delays.has_value() == (frames > 0));
    FUZZ_CHECK(!delays || delays->size() == static_cast<size_t>(frames));
    // A still picture has no frames to select, so its single frame is checked once as it stands.
    for (int i = 0; i < std::max(frames, 1); ++i) {
        FUZZ_CHECK(frames == 0 || image->SelectFrame(i));
        CheckFrame(image->Frame(), width, height);
    }
    // Index frames, or 0 for a still picture, lies one past the last frame.
    FUZZ_CHECK(!image->SelectFrame(std::max(frames, 0)));
}

}  // namespace fuzz
