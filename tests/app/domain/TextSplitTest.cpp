/*
 * Checks ForEachPiece, which calls back once for each piece of the text between separators, and
 * that CountPieces always agrees with the number of calls. Empty text gives no pieces, a trailing
 * separator adds no final empty piece, inner empty pieces are kept, and an empty separator yields
 * the whole text.
 */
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
    // Separators are matched left to right without overlap. "a$$$b" splits at its first "$$" into
    // "a" and "$b", and "$$$" gives "" and then "$".
    const Case cases[] = {
        {"", "$$", {}},
        {"a", "$$", {"a"}},
        {"a$$b", "$$", {"a", "b"}},
        {"a$$b$$", "$$", {"a", "b"}},
        {"a$$$$b", "$$", {"a", "", "b"}},
        {"$$", "$$", {""}},
        {"$$$$", "$$", {"", ""}},
        {"a$$$b", "$$", {"a", "$b"}},
        {"$$$", "$$", {"", "$"}},  // the final "$$" overlaps the separator: it ends no piece
        {"a$", "$$", {"a$"}},
        {"ab", "", {"ab"}},
    };
    for (const Case& c : cases) {
        Pieces pieces;
        ForEachPiece(c.text, c.separator, [&](std::string_view piece) { pieces.push_back(piece); });
        EXPECT_EQ(pieces, c.expected) << c.text;
        // The count must equal the number of pieces handed to the callback.
        EXPECT_EQ(CountPieces(c.text, c.separator), pieces.size()) << c.text;
    }
}

}  // namespace
}  // namespace app::domain
