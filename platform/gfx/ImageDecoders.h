// The decoders behind Image::Decode; internal to platform/gfx.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gfx/Surface.h"

namespace platform::gfx {

struct DecodedImage {
    std::vector<Surface> frames;
    std::vector<int32_t> delays;  // hundredths of a second, one per frame (GIF only)
    bool animated = false;
};

// The largest picture a decoder accepts (per side and in all), and the most pixels all frames of a
// GIF may hold together.
inline constexpr int kMaxImageSide = 16384;
inline constexpr int64_t kMaxImagePixels = 16LL * 1024 * 1024;
inline constexpr int64_t kMaxAnimationPixels = 128LL * 1024 * 1024;

inline bool AcceptableSize(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

// The bytes start with the signature (a file format's magic bytes).
inline bool StartsWith(std::span<const uint8_t> bytes, std::string_view signature) {
    return bytes.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), bytes.begin(),
                      [](char s, uint8_t b) { return static_cast<uint8_t>(s) == b; });
}

std::optional<DecodedImage> DecodeGif(std::span<const uint8_t> bytes);
// PNG, JPEG, BMP and ICO through gdk-pixbuf, chosen by the file's signature.
std::optional<DecodedImage> DecodeStill(std::span<const uint8_t> bytes);

}  // namespace platform::gfx
