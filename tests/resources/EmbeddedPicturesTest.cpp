#include "resources/EmbeddedPictures.h"

#include <gtest/gtest.h>

#include "platform/gfx/Image.h"
#include "tests/support/PictureChecks.h"

namespace resources {
namespace {

using platform::gfx::Image;
using testing_support::PictureSize;

TEST(EmbeddedPicturesTest, EveryPictureDecodesAtItsSize) {
    const PictureSize cases[] = {{PlayIconPng, 16, 16}, {MagnifierPng, 16, 16}, {AppIconPng, 32, 32}};
    testing_support::ExpectPicturesDecode(cases);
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

}  // namespace
}  // namespace resources
