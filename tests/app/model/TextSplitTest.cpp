/*
 * Runs the same splitting cases against app::model's ForEachPiece, which returns the number of
 * pieces it handed to the callback, and checks that number against the pieces collected.
 */
#include "app/model/TextSplit.h"

#include <gtest/gtest.h>

namespace app::model {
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
        Pieces pieces;
        // The returned count is checked against the calls actually made.
        const std::size_t count =
            ForEachPiece(c.text, c.separator, [&](std::string_view piece) { pieces.push_back(piece); });
        EXPECT_EQ(pieces, c.expected) << c.text;
        EXPECT_EQ(count, pieces.size()) << c.text;
    }
}

}  // namespace
}  // namespace app::model
