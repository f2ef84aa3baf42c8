#include "app/text/MarkerCut.h"

#include <gtest/gtest.h>

namespace app::text {
namespace {

TEST(TextBetweenMarkers, Cuts) {
    struct Case {
        const char* text;
        const char* start;
        MarkerCut cut;
        const char* expected;
        int endPosition;
    };
    const Case cases[] = {
        {"a[x]b", "[", {.endMarker = "]"}, "x", 4},
        {"a[x]b", "(", {.endMarker = "]"}, "", -7},  // absent start: output untouched
        {"a[x b", "[", {.endMarker = "]"}, "", -1},  // absent end
        {"a]b[x", "[", {.endMarker = "]"}, "", -1},  // end only before the start
        {"a[xyz", "[", {}, "xyz", -7},               // no end marker: to the end
        {"[1][2]", "[", {.endMarker = "]", .startPosition = 2}, "2", 6},
        {"<A>x</a>", "<a>", {.endMarker = "</A>", .ignoreCase = true}, "x", 5},
        {"<A>x</a>", "<a>", {.endMarker = "</a>"}, "", -7},  // case counts by default
        {"a[x]b", "[", {.endMarker = "]", .before = 1, .after = 1}, "[x]", 4},
        {"a[x]b", "[", {.endMarker = "]", .before = 3}, "", 4},  // starts before the text
        {"a[]b", "[", {.endMarker = "]"}, "", 3},
        {"a[x]b", "[", {.endMarker = "]", .after = 10}, "x]b", 4},
        {"a[xyz", "[", {.startPosition = 9}, "", -7},
        {"abc", "", {}, "abc", -7},  // an empty start marker: the whole text
        {"a[xyz", "[", {.before = 1}, "[xyz", -7},
    };
    for (const Case& c : cases) {
        int end = -7;
        EXPECT_EQ(TextBetweenMarkers(c.text, c.start, c.cut, &end), c.expected) << c.text << " " << c.start;
        EXPECT_EQ(end, c.endPosition) << c.text << " " << c.start;
    }
}

TEST(TextBetweenMarkers, StopsAtAZeroByte) {
    EXPECT_EQ(TextBetweenMarkers(std::string_view("a[x\0]", 5), "[", {.endMarker = "]"}), "");
    EXPECT_EQ(TextBetweenMarkers(std::string_view("a[xy\0z", 6), "["), "xy");
}

}  // namespace
}  // namespace app::text
