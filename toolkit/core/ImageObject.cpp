/*
 * Keeps at most one picture in a unique pointer, and each loader except CreateBitmap first
 * releases the old one. Loaders fill image_ from bytes, a file, pixel data or an icon surface and
 * return the raw pointer, which the object still owns. Copying clones the held picture, so two
 * objects never share one. Frame delays are read from the picture and passed through
 * ClampFrameDelays before the caller sees them.
 */
#include "toolkit/core/ImageObject.h"

namespace toolkit {

namespace gfx = platform::gfx;

// Example: {150, 5, 200} becomes {10, 5, 5}. Each step reads delays[i - 1] after it was clamped,
// so a run of long delays all take the last short one before them.
void ClampFrameDelays(std::vector<int32_t>& delays) {
    constexpr int32_t kLongest = 100;
    constexpr int32_t kFirstReplacement = 10;
    if (delays.empty()) {
        return;
    }
    if (delays[0] > kLongest) {
        delays[0] = kFirstReplacement;
    }
    for (size_t i = 1; i < delays.size(); ++i) {
        if (delays[i] > kLongest) {
            delays[i] = delays[i - 1];
        }
    }
}

ImageObject::ImageObject(const ImageObject& other) : image_(other.image_ ? other.image_->Clone() : nullptr) {}

ImageObject& ImageObject::operator=(const ImageObject& other) {
    if (this != &other) {
        image_ = other.image_ ? other.image_->Clone() : nullptr;
    }
    return *this;
}

gfx::Image* ImageObject::LoadFromBytes(std::span<const uint8_t> bytes, std::span<const uint8_t> denseBytes) {
    Release();
    image_ = gfx::Image::Decode(bytes);
    // A dense picture that fails to decode is dropped without notice, and the main picture is
    // still returned.
    if (image_ && !denseBytes.empty()) {
        if (const std::unique_ptr<gfx::Image> dense = gfx::Image::Decode(denseBytes)) {
            image_->SetDense(*dense);
        }
    }
    return image_.get();
}

gfx::Image* ImageObject::LoadFromFile(const std::string& path) {
    Release();
    image_ = gfx::Image::LoadFile(path);
    return image_.get();
}

int ImageObject::CreateBitmap(int width, int height, int stride, const uint8_t* pixels, int32_t pixelFormat) {
    image_ = gfx::Image::FromPixels(width, height, stride, pixels, pixelFormat);
    return image_ ? 1 : 0;
}

gfx::Image* ImageObject::LoadFromIconWithAlpha(const gfx::Surface& iconPixels) {
    Release();
    // An empty surface leaves the object empty, because Release has already run, and null is
    // returned.
    if (iconPixels.Width() > 0 && iconPixels.Height() > 0) {
        image_ = gfx::Image::FromSurface(iconPixels);
    }
    return image_.get();
}

gfx::Image* ImageObject::LoadFromIcon(const gfx::Surface& iconPixels) {
    return LoadFromIconWithAlpha(iconPixels);
}

int ImageObject::GetFrameDelays(std::vector<int32_t>& delays) const {
    if (!image_) {
        return 0;
    }
    std::optional<std::vector<int32_t>> found = image_->FrameDelays();
    if (!found) {
        return 0;
    }
    delays = std::move(*found);
    ClampFrameDelays(delays);
    return 1;
}

}  // namespace toolkit
