#include "resources/EmbeddedPictures.h"

#include <gtest/gtest.h>

#include "platform/gfx/Image.h"

namespace resources {
namespace {

using platform::gfx::Image;

// Whether any pixel of the rectangle is not fully transparent.
bool HasInk(const Image& image, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            if (image.GetPixel(x, y) >> 24) {
                return true;
            }
        }
    }
    return false;
}

TEST(EmbeddedPicturesTest, EveryPictureDecodesAtItsSize) {
    struct Case {
        std::span<const uint8_t> (*bytes)();
        int width, height;
    };
    const Case cases[] = {{PlayIconPng, 16, 16},
                          {MagnifierPng, 16, 16},
                          {CaptionButtonStripPng, 555, 20},
                          {ProgressThumbStripPng, 42, 21},
                          {AppIconPng, 32, 32}};
    for (const Case& c : cases) {
        const auto image = Image::Decode(c.bytes());
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Width(), c.width);
        EXPECT_EQ(image->Height(), c.height);
        EXPECT_TRUE(HasInk(*image, 0, 0, c.width, c.height));
    }
}

TEST(EmbeddedPicturesTest, MagnifierIsGrey) {
    const auto image = Image::Decode(MagnifierPng());
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const uint32_t p = image->GetPixel(x, y);
            ASSERT_EQ((p >> 16) & 0xFF, p & 0xFF);
            ASSERT_EQ((p >> 8) & 0xFF, p & 0xFF);
        }
    }
}

// Every picture of the caption strip lies in its place: rows 2..20 at the x of its state.
TEST(EmbeddedPicturesTest, CaptionStripFollowsTheButtonLayout) {
    const auto strip = Image::Decode(CaptionButtonStripPng());
    const int closeStates[] = {0, 40, 80};
    for (int x : closeStates) {
        EXPECT_TRUE(HasInk(*strip, x, 2, 39, 19)) << x;
    }
    for (int first : {120, 207, 294, 381, 468}) {
        for (int state = 0; state < 3; ++state) {
            EXPECT_TRUE(HasInk(*strip, first + 29 * state, 2, 28, 19)) << first << " " << state;
        }
    }
    EXPECT_FALSE(HasInk(*strip, 0, 0, 555, 2));
    // The hover picture differs from the normal one.
    EXPECT_NE(strip->GetPixel(122, 4), strip->GetPixel(151, 4));
}

TEST(EmbeddedPicturesTest, ThumbIsInTheLeftThirteenColumns) {
    const auto thumb = Image::Decode(ProgressThumbStripPng());
    EXPECT_TRUE(HasInk(*thumb, 0, 0, 13, 21));
    EXPECT_GT(thumb->GetPixel(6, 10) >> 24, 200u);
}

}  // namespace
}  // namespace resources
