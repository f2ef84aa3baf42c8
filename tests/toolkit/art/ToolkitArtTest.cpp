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
    const PictureSize cases[] = {{CaptionButtonStripPng, 555, 20}, {ProgressThumbStripPng, 42, 21}};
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

TEST(ToolkitArtTest, ThumbIsInTheLeftThirteenColumns) {
    const auto thumb = Image::Decode(ProgressThumbStripPng());
    EXPECT_TRUE(HasInk(*thumb, 0, 0, 13, 21));
    EXPECT_GT(thumb->GetPixel(6, 10) >> 24, 200u);
}

}  // namespace
}  // namespace toolkit
