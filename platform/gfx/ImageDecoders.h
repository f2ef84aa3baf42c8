// The decoders behind Image::Decode; internal to platform/gfx.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/gfx/Surface.h"

namespace platform::gfx {

struct DecodedImage {
    std::vector<Surface> frames;
    std::vector<int32_t> delays;  // hundredths of a second, one per frame (GIF only)
    bool animated = false;
};

// The largest canvas a decoder accepts, and the most pixels all frames of a GIF may hold together.
inline constexpr int64_t kMaxImagePixels = 64LL * 1024 * 1024;
inline constexpr int64_t kMaxAnimationPixels = 256LL * 1024 * 1024;

std::optional<DecodedImage> DecodeGif(std::span<const uint8_t> bytes);
// PNG, JPEG, BMP and ICO through gdk-pixbuf, chosen by the file's signature.
std::optional<DecodedImage> DecodeStill(std::span<const uint8_t> bytes);

}  // namespace platform::gfx
