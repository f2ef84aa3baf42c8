// A decoded picture: one or more frames of premultiplied pixels, and for animated GIF pictures the
// frame delays. Also a drawing target: Frame() is a surface a Graphics can draw on.
//
// PNG, JPEG, BMP and ICO pictures are still images: FrameCount() is 0 and they have no delays. A GIF
// has FrameCount() frames (1 or more) in the time dimension, each composed onto the full canvas as
// the GIF's disposal methods say, with its delay in hundredths of a second.
//
// A still image may carry a dense version: the same picture drawn at twice the width and height,
// which Graphics draws in its place on a dense surface. Sizes, pixels and frames are the image's own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/Surface.h"

namespace platform::gfx {

// Pixel formats a bitmap can be made from.
enum class PixelFormat : int32_t {
    Rgb32 = 0x22009,    // 32 bits, alpha byte ignored (opaque)
    Argb32 = 0x26200A,  // 32 bits, straight alpha
    Pargb32 = 0xE200B,  // 32 bits, premultiplied alpha
};

class Image {
  public:
    // Nothing when the bytes are no picture of a known format, or a broken or oversized one.
    static std::unique_ptr<Image> Decode(std::span<const uint8_t> bytes);
    static std::unique_ptr<Image> LoadFile(const std::string& path);
    // A bitmap from rows of 32-bit pixels (stride in bytes, at least 4 * width); without pixels, a
    // transparent bitmap. Nothing for a non-positive size, a short stride or an unknown format.
    static std::unique_ptr<Image> FromPixels(int width, int height, int stride, const uint8_t* pixels,
                                             int32_t pixelFormat);
    static std::unique_ptr<Image> FromSurface(Surface surface);

    Image(std::vector<Surface> frames, std::vector<int32_t> delays, bool animated);

    int Width() const { return frames_[active_].Width(); }
    int Height() const { return frames_[active_].Height(); }
    // The straight (not premultiplied) ARGB colour of the active frame at (x, y); 0 outside.
    uint32_t GetPixel(int x, int y) const;

    // Frames in the time dimension: 0 for a still image.
    int FrameCount() const { return animated_ ? static_cast<int>(frames_.size()) : 0; }
    bool SelectFrame(int index);
    // Delays in hundredths of a second, one per frame; nothing for a still image.
    std::optional<std::vector<int32_t>> FrameDelays() const;

    Surface& Frame() { return frames_[active_]; }
    const Surface& Frame() const { return frames_[active_]; }

    std::unique_ptr<Image> Clone() const { return std::make_unique<Image>(*this); }

    // Keeps the picture as this still image's dense version; false, and nothing kept, unless both
    // are still and the picture is exactly twice as wide and high.
    bool SetDense(const Image& picture);
    // The dense version (a surface of scale 2 and this image's size), or null.
    const Image* Dense() const { return dense_.get(); }

  private:
    std::vector<Surface> frames_;
    std::shared_ptr<const Image> dense_;
    std::vector<int32_t> delays_;
    bool animated_;
    size_t active_ = 0;
};

// Straight ARGB from premultiplied, and back.
uint32_t Unpremultiply(uint32_t premultiplied);
uint32_t Premultiply(uint32_t straight);

}  // namespace platform::gfx
