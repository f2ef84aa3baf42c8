/*
 * Builds Image objects from encoded bytes, a file, a raw 32-bit bitmap or a single surface, and
 * keeps every frame as premultiplied ARGB. Decoding picks the GIF decoder by signature and
 * otherwise the still decoder; every path ends in the Image constructor, where still images get no
 * delays and animated false. Reads go through the active frame, which SelectFrame moves only for
 * animated images. Premultiply and Unpremultiply round to nearest, so a round trip can lose a
 * step: 200 at alpha 128 becomes 100 and comes back as 199.
 */
#include "platform/gfx/Image.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/gfx/ImageDecoders.h"

namespace platform::gfx {

namespace {

// Maps an incoming pixel to premultiplied form: Rgb32 forces alpha to 255 so its alpha byte is
// ignored, Argb32 is premultiplied, and Pargb32 is kept as is.
uint32_t ConvertPixel(uint32_t p, PixelFormat format) {
    switch (format) {
        case PixelFormat::Rgb32:
            return p | 0xFF000000u;
        case PixelFormat::Argb32:
            return Premultiply(p);
        case PixelFormat::Pargb32:
            return p;
    }
    return p;
}

}  // namespace

uint32_t Unpremultiply(uint32_t p) {
    const uint32_t a = p >> 24;
    // Alpha 0 carries no colour, and returning early avoids dividing by it.
    if (a == 0) {
        return 0;
    }
    if (a == 255) {
        return p;
    }
    // Clamped because a channel larger than its alpha would go past a byte; for example, 200 at
    // alpha 100 gives 510, which is clamped to 255.
    auto channel = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | channel((p >> 16) & 0xFF) << 16 | channel((p >> 8) & 0xFF) << 8 | channel(p & 0xFF);
}

uint32_t Premultiply(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 255) {
        return p;
    }
    auto channel = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | channel((p >> 16) & 0xFF) << 16 | channel((p >> 8) & 0xFF) << 8 | channel(p & 0xFF);
}

Image::Image(std::vector<Surface> frames, std::vector<int32_t> delays, bool animated)
    : frames_(std::move(frames)), delays_(std::move(delays)), animated_(animated) {}

std::unique_ptr<Image> Image::Decode(std::span<const uint8_t> bytes) {
    // Anything without the GIF signature goes to the still decoder, which refuses formats it does
    // not know.
    std::optional<DecodedImage> decoded = StartsWith(bytes, "GIF8") ? DecodeGif(bytes) : DecodeStill(bytes);
    // An image needs at least one frame, since Width, Frame and GetPixel index the active frame.
    if (!decoded || decoded->frames.empty()) {
        return nullptr;
    }
    return std::make_unique<Image>(std::move(decoded->frames), std::move(decoded->delays), decoded->animated);
}

std::unique_ptr<Image> Image::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    // Reads the whole file into memory before decoding.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes);
}

std::unique_ptr<Image> Image::FromPixels(int width, int height, int stride, const uint8_t* pixels,
                                         int32_t pixelFormat) {
    const auto format = static_cast<PixelFormat>(pixelFormat);
    if (format != PixelFormat::Rgb32 && format != PixelFormat::Argb32 && format != PixelFormat::Pargb32) {
        return nullptr;
    }
    // Checked before the stride, so 4 * width is positive and at most 65536 there.
    if (!AcceptableSize(width, height)) {
        return nullptr;
    }
    Surface surface(width, height);
    if (pixels != nullptr) {
        // Only supplied pixels need a stride, e.g. a width of 10 needs at least 40 bytes; without
        // pixels the surface stays all zero, that is transparent.
        if (stride < 4 * width) {
            return nullptr;
        }
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(stride);
            for (int x = 0; x < width; ++x) {
                uint32_t p;
                // memcpy reads a possibly unaligned pixel in native byte order.
                std::memcpy(&p, row + 4 * x, sizeof p);
                surface.Pixels()[static_cast<size_t>(y) * width + x] = ConvertPixel(p, format);
            }
        }
    }
    return FromSurface(std::move(surface));
}

std::unique_ptr<Image> Image::FromSurface(Surface surface) {
    std::vector<Surface> frames;
    frames.push_back(std::move(surface));
    return std::make_unique<Image>(std::move(frames), std::vector<int32_t>{}, false);
}

uint32_t Image::GetPixel(int x, int y) const {
    return Unpremultiply(frames_[active_].Pixel(x, y));
}

bool Image::SelectFrame(int index) {
    // Still images reject every index, so their active frame stays 0.
    if (!animated_ || index < 0 || index >= static_cast<int>(frames_.size())) {
        return false;
    }
    active_ = static_cast<size_t>(index);
    return true;
}

bool Image::SetDense(const Image& picture) {
    constexpr int kDensity = 2;
    const Surface& from = picture.Frame();
    // Both images must be still, and the picture's device size must be exactly twice this image's
    // size on each side.
    if (animated_ || picture.animated_ || from.DeviceWidth() != Width() * kDensity ||
        from.DeviceHeight() != Height() * kDensity) {
        return false;
    }
    Surface dense(Width(), Height(), kDensity);
    std::copy_n(from.Pixels(),
                static_cast<size_t>(from.DeviceWidth()) * static_cast<size_t>(from.DeviceHeight()),
                dense.Pixels());
    // dense_ is a shared_ptr, so copies made by Clone share one dense version.
    dense_ = FromSurface(std::move(dense));
    return true;
}

std::optional<std::vector<int32_t>> Image::FrameDelays() const {
    // Returns a copy of the delays, and only for animated images.
    if (!animated_) {
        return std::nullopt;
    }
    return delays_;
}

}  // namespace platform::gfx
