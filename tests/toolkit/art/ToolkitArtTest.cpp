#include "toolkit/art/ToolkitArt.h"

#include <gtest/gtest.h>

#include "platform/gfx/Image.h"
#include "tests/support/PictureChecks.h"

namespace toolkit {
namespace {

using platform::gfx::Image;
using testing_support::HasInk;
using testing_support::PictureSize;

TEST(ToolkitArtTest, EveryPictureDecodesAtItsSize) {
    const PictureSize cases[] = {{CaptionButtonStripPng, 555, 20},
                                 {CaptionButtonStrip2xPng, 1110, 40},
                                 {ProgressThumbStripPng, 42, 21},
                                 {ProgressThumbStrip2xPng, 84, 42}};
    testing_support::ExpectPicturesDecode(cases);
}

// Every picture of the caption strip lies in its place: rows 2..20 at the x of its state.
TEST(ToolkitArtTest, CaptionStripFollowsTheButtonLayout) {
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

// The dense strip is the same drawing at twice the size: every picture in its doubled place, and
// the same colours where a picture is flat.
TEST(ToolkitArtTest, DenseStripsAreTheSamePicturesAtTwiceTheSize) {
    const auto strip = Image::Decode(CaptionButtonStripPng());
    const auto dense = Image::Decode(CaptionButtonStrip2xPng());
    for (int first : {0, 120, 207, 294, 381, 468}) {
        EXPECT_TRUE(HasInk(*dense, 2 * first, 4, 56, 38)) << first;
    }
    EXPECT_FALSE(HasInk(*dense, 0, 0, 1110, 4));
    EXPECT_EQ(dense->GetPixel(2 * 122, 2 * 4), strip->GetPixel(122, 4));  // the hover fill
    const auto thumb = Image::Decode(ProgressThumbStripPng());
    const auto denseThumb = Image::Decode(ProgressThumbStrip2xPng());
    EXPECT_EQ(denseThumb->GetPixel(12, 4), thumb->GetPixel(6, 2));
}

TEST(ToolkitArtTest, ThumbIsInTheLeftThirteenColumns) {
    const auto thumb = Image::Decode(ProgressThumbStripPng());
    EXPECT_TRUE(HasInk(*thumb, 0, 0, 13, 21));
    EXPECT_GT(thumb->GetPixel(6, 10) >> 24, 200u);
}

}  // namespace
}  // namespace toolkit
