/*
 * Keeps a row-major buffer of 32-bit pixels at device resolution, zeroed when constructed, with
 * bounds-checked reads, a whole-buffer fill and PNG export through cairo.
 */
#include "platform/gfx/Surface.h"

#include <cairo.h>

#include <algorithm>

namespace platform::gfx {

// Negative sides become 0 and a scale below 1 becomes 1, so the buffer size is never negative.
Surface::Surface(int width, int height, int scale)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      scale_(std::max(scale, 1)),
      pixels_(static_cast<size_t>(DeviceWidth()) * static_cast<size_t>(DeviceHeight()), 0u) {}

uint32_t Surface::DevicePixel(int x, int y) const {
    // Reads outside the device area return 0 instead of indexing out of range.
    if (x < 0 || y < 0 || x >= DeviceWidth() || y >= DeviceHeight()) {
        return 0;
    }
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(DeviceWidth()) + static_cast<size_t>(x)];
}

void Surface::Fill(uint32_t argb) {
    std::fill(pixels_.begin(), pixels_.end(), argb);
}

bool Surface::WritePng(const std::string& path) const {
    // An empty surface writes nothing and reports false.
    if (width_ == 0 || height_ == 0) {
        return false;
    }
    // Cairo's ARGB32 is exactly this layout; it only reads the pixels here.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels_.data()));
    // Wraps the buffer without copying; each row is DeviceWidth() * 4 bytes, which matches the
    // packed rows.
    cairo_surface_t* image = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, DeviceWidth(),
                                                                 DeviceHeight(), DeviceWidth() * 4);
    const bool ok = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
    // ok is taken before the wrapper is destroyed; the pixels stay owned by pixels_.
    cairo_surface_destroy(image);
    return ok;
}

}  // namespace platform::gfx
