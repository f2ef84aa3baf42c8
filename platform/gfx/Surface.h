// A 32-bit premultiplied ARGB pixel buffer: what the toolkit draws into and copies between.
//
// A surface has a size in logical pixels, the unit everything above the platform layer works in,
// and a scale: each logical pixel is scale x scale device pixels (1 on an ordinary screen, 2 on a
// dense one). The buffer holds the device pixels, row-major, one uint32_t each (alpha in bits
// 24..31, then red, green, blue, every colour channel already multiplied by alpha), with a stride of
// exactly DeviceWidth() pixels. A new surface is transparent black. Graphics draws onto a surface
// in logical pixels; BitBlt and AlphaBlend (Blit.h) copy between surfaces of one scale.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::gfx {

class Surface {
  public:
    // Negative sizes are taken as 0: an empty surface has no pixels and every copy to it is clipped
    // away. A scale below 1 is taken as 1.
    Surface(int width, int height, int scale = 1);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Scale() const { return scale_; }
    int DeviceWidth() const { return width_ * scale_; }
    int DeviceHeight() const { return height_ * scale_; }
    uint32_t* Pixels() { return pixels_.data(); }
    const uint32_t* Pixels() const { return pixels_.data(); }

    // The premultiplied pixel of logical pixel (x, y) (its top-left device pixel); 0 outside.
    uint32_t Pixel(int x, int y) const { return DevicePixel(x * scale_, y * scale_); }
    // The premultiplied device pixel at (x, y); 0 outside.
    uint32_t DevicePixel(int x, int y) const;
    void Fill(uint32_t argb);

    // Writes the device pixels as a PNG file (straight alpha, as PNG stores it); false when writing
    // fails.
    bool WritePng(const std::string& path) const;

  private:
    int width_;
    int height_;
    int scale_;
    std::vector<uint32_t> pixels_;
};

}  // namespace platform::gfx
