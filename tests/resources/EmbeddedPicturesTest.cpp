/*
 * Checks the embedded pictures. Each PNG decodes at its stated size, and both magnifier pictures
 * hold only grey pixels. The app icons come in the theme's seven sizes, smallest first, each with
 * ink and a blue-leaning pixel in its middle row.
 */
#include "resources/EmbeddedPictures.h"

#include <gtest/gtest.h>

#include "platform/gfx/Image.h"
#include "resources/AppIcon.h"
#include "tests/support/PictureChecks.h"

namespace resources {
namespace {

using platform::gfx::Image;
using testing_support::PictureSize;

TEST(EmbeddedPicturesTest, EveryPictureDecodesAtItsSize) {
    const PictureSize cases[] = {
        {PlayIconPng, 16, 16}, {PlayIcon2xPng, 32, 32}, {MagnifierPng, 16, 16}, {Magnifier2xPng, 32, 32}};
    testing_support::ExpectPicturesDecode(cases);
}

TEST(EmbeddedPicturesTest, MagnifierIsGrey) {
    for (const std::span<const uint8_t> bytes : {MagnifierPng(), Magnifier2xPng()}) {
        const auto image = Image::Decode(bytes);
        for (int y = 0; y < image->Height(); ++y) {
            for (int x = 0; x < image->Width(); ++x) {
                const uint32_t p = image->GetPixel(x, y);
                // A pixel counts as grey when the bytes at shifts 16 and 8 equal the lowest byte;
                // the top byte is not compared.
                ASSERT_EQ((p >> 16) & 0xFF, p & 0xFF);
                ASSERT_EQ((p >> 8) & 0xFF, p & 0xFF);
            }
        }
    }
}

// The icon at the sizes of the hicolor theme, smallest first, each square with ink and the tile's
// blue in its middle row.
TEST(AppIconTest, EverySizeOfTheThemeIsThere) {
    const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
    ASSERT_EQ(AppIconPngs().size(), std::size(sizes));
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        const auto image = Image::Decode(AppIconPngs()[i]);
        ASSERT_NE(image, nullptr) << sizes[i];
        EXPECT_EQ(image->Width(), sizes[i]);
        EXPECT_EQ(image->Height(), sizes[i]);
        EXPECT_TRUE(testing_support::HasInk(*image, 0, 0, sizes[i], sizes[i]));
        // The sample sits an eighth of the way in and halfway down: (2, 8) at 16 pixels, (32, 128)
        // at 256. Its lowest byte, taken as blue, must exceed the byte at shift 16.
        const uint32_t side = image->GetPixel(sizes[i] / 8, sizes[i] / 2);
        EXPECT_GT(side & 0xFF, (side >> 16) & 0xFF) << sizes[i] << ": blue";
    }
}

}  // namespace
}  // namespace resources
