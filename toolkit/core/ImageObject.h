// The toolkit's holder for one picture: loaded from bytes, a file, icon pixels or pixel data, asked
// for its size and pixels, and stepped through the frames of an animation.
//
// An empty object holds no image; then the size and pixel queries return 0 and the frame operations
// fail. Every load starts by releasing the old image. Copies are deep: each copy owns its picture.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/Image.h"
#include "toolkit/core/DrawingTypes.h"

namespace toolkit {

// Frames that claim more than one second are cut back so an animation never stalls: a first delay
// above 100 becomes 10, a later one above 100 takes the (already clamped) delay before it.
void ClampFrameDelays(std::vector<int32_t>& delays);

inline constexpr int32_t kPixelFormat32bppArgb = 0x26200A;

class ImageObject {
  public:
    ImageObject() = default;
    ImageObject(const ImageObject& other);
    ImageObject& operator=(const ImageObject& other);
    ImageObject(ImageObject&&) noexcept = default;
    ImageObject& operator=(ImageObject&&) noexcept = default;

    void Release() { image_.reset(); }
    // Each returns the loaded image, or null on failure. Dense bytes, when given, are the same
    // picture at twice the width and height, drawn in its place on dense screens (left out when
    // they are no such picture).
    platform::gfx::Image* LoadFromBytes(std::span<const uint8_t> bytes,
                                        std::span<const uint8_t> denseBytes = {});
    platform::gfx::Image* LoadFromFile(const std::string& path);
    // A bitmap of 32-bit pixels (see platform::gfx::Image::FromPixels); 1 on success, 0 on failure.
    int CreateBitmap(int width, int height, int stride, const uint8_t* pixels = nullptr,
                     int32_t pixelFormat = kPixelFormat32bppArgb);
    // An icon's colour pixels (premultiplied), with their alpha kept.
    platform::gfx::Image* LoadFromIconWithAlpha(const platform::gfx::Surface& iconPixels);
    platform::gfx::Image* LoadFromIcon(const platform::gfx::Surface& iconPixels);

    platform::gfx::Image* GetImage() const { return image_.get(); }
    void SetImage(std::unique_ptr<platform::gfx::Image> image) { image_ = std::move(image); }

    int GetWidth() const { return image_ ? image_->Width() : 0; }
    int GetHeight() const { return image_ ? image_->Height() : 0; }
    // Straight ARGB; 0 outside the image or without one.
    ARGB GetPixel(int x, int y) const { return image_ ? image_->GetPixel(x, y) : 0; }
    // Frames in the time dimension: 0 for a still image or none.
    int GetFrameCount() const { return image_ ? image_->FrameCount() : 0; }
    // Fills delays (hundredths of a second, clamped) and returns 1; returns 0 and leaves them as they
    // were when the image has no frame delays.
    int GetFrameDelays(std::vector<int32_t>& delays) const;
    // 1 on success, 0 for a frame the image does not have.
    int SelectFrame(int index) { return image_ && image_->SelectFrame(index) ? 1 : 0; }

  private:
    std::unique_ptr<platform::gfx::Image> image_;
};

}  // namespace toolkit
