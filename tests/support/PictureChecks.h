// Checks of embedded pictures, for the tests of the toolkit's and the application's art.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "platform/gfx/Image.h"

namespace testing_support {

// Whether any pixel of the rectangle is not fully transparent.
inline bool HasInk(const platform::gfx::Image& image, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            if (image.GetPixel(x, y) >> 24) {
                return true;
            }
        }
    }
    return false;
}

struct PictureSize {
    std::span<const uint8_t> (*bytes)();
    int width, height;
};

// Every picture decodes at its size and has ink.
inline void ExpectPicturesDecode(std::span<const PictureSize> pictures) {
    for (const PictureSize& c : pictures) {
        const auto image = platform::gfx::Image::Decode(c.bytes());
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Width(), c.width);
        EXPECT_EQ(image->Height(), c.height);
        EXPECT_TRUE(HasInk(*image, 0, 0, c.width, c.height));
    }
}

}  // namespace testing_support
