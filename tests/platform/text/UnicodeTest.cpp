#include "platform/text/Unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::text {
namespace {

struct PrefixCase {
    std::string text;
    std::size_t maxBytes;
    std::string expected;
};

TEST(Utf8PrefixTest, CutsOnlyBetweenCharacters) {
    const std::string ying = "影";                 // three bytes
    const std::string emoji = "\xF0\x9F\x8E\xAC";  // four bytes
    const PrefixCase cases[] = {
        {"abc", 5, "abc"},
        {"abc", 3, "abc"},
        {"abcd", 3, "abc"},
        {"ab" + ying, 3, "ab"},
        {"ab" + ying, 4, "ab"},
        {"ab" + ying, 5, "ab" + ying},
        {ying + ying, 5, ying},
        {"a" + emoji + "b", 4, "a"},
        {"a" + emoji + "b", 5, "a" + emoji},
        {ying, 2, ""},
        // Stray continuation bytes are not a character to keep whole: the cut stays where it was.
        {"\x80\x80\x80\x80\x80", 4, "\x80\x80\x80\x80"},
    };
    for (const PrefixCase& c : cases) {
        EXPECT_EQ(Utf8Prefix(c.text, c.maxBytes), c.expected) << c.text << " / " << c.maxBytes;
    }
}

}  // namespace
}  // namespace platform::text
