// A 32-bit premultiplied ARGB pixel buffer: what the toolkit draws into and copies between.
//
// Pixels are row-major, one uint32_t each (alpha in bits 24..31, then red, green, blue, every colour
// channel already multiplied by alpha), with a stride of exactly Width() pixels. A new surface is
// transparent black. Graphics draws onto a surface; BitBlt and AlphaBlend (Blit.h) copy between them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::gfx {

class Surface {
  public:
    // Negative sizes are taken as 0: an empty surface has no pixels and every copy to it is clipped away.
    Surface(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    uint32_t* Pixels() { return pixels_.data(); }
    const uint32_t* Pixels() const { return pixels_.data(); }

    // The premultiplied pixel at (x, y); 0 outside the surface.
    uint32_t Pixel(int x, int y) const;
    void Fill(uint32_t argb);

    // Writes the surface as a PNG file (straight alpha, as PNG stores it); false when writing fails.
    bool WritePng(const std::string& path) const;

  private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace platform::gfx
