#include "app/domain/TextSplit.h"

#include <gtest/gtest.h>

namespace app::domain {
namespace {

using Pieces = std::vector<std::string_view>;

TEST(TextSplit, CountsInnerEmptyPiecesButNoFinalOne) {
    struct Case {
        const char* text;
        const char* separator;
        Pieces expected;
    };
    const Case cases[] = {
        {"", "$$", {}},
        {"a", "$$", {"a"}},
        {"a$$b", "$$", {"a", "b"}},
        {"a$$b$$", "$$", {"a", "b"}},
        {"a$$$$b", "$$", {"a", "", "b"}},
        {"$$", "$$", {""}},
        {"$$$$", "$$", {"", ""}},
        {"a$$$b", "$$", {"a", "$b"}},
        {"a$", "$$", {"a$"}},
        {"ab", "", {"ab"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitText(c.text, c.separator), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace app::domain
