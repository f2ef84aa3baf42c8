// The text the title index stores and the queries it answers.
//
// SQLite's unicode61 tokenizer keeps a run of Chinese characters together as one word, so a search for
// a part of a Chinese title would find nothing. The index therefore stores a copy of each title with a
// space around every CJK character, and a keyword is spaced the same way and searched as one phrase
// whose last token may be a prefix: "地球" finds "流浪地球", "wand" finds "The Wandering Earth".
//
// A phrase of common words ("the river", "侠客故事") would make the engine walk the long lists of titles
// holding each word. A second index therefore holds each title's pairs of neighbouring words as single
// words ("the_crimson crimson_river" for "The Crimson River"), which are rare: a phrase of two or more
// words is searched there as the phrase of its pairs, which finds exactly the titles holding the
// words next to each other, in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace searchd {

// The title with a space on both sides of each CJK character. Bytes that are not valid UTF-8, U+FFFD
// (which stands for such bytes) and control characters become spaces, so they separate words and
// never reach the index or a query.
std::string SpacedForIndex(std::string_view utf8);

// A full-text query matching the keyword as a phrase anywhere in the title, its last token a prefix.
// Empty when the keyword holds nothing to search for.
std::string ContainsQuery(std::string_view keyword);

// The same phrase, but only where the title starts with it.
std::string StartsWithQuery(std::string_view keyword);

// The pairs of neighbouring words, as the pair index stores them: one pair for each word after the first,
// at the position of the word it starts with.
std::string PairedForIndex(const std::vector<std::string>& words);

// A query for the pair index matching the words (two or more) as a phrase, the last a prefix; with
// atStart, only where the title starts with them.
std::string PairPhraseQuery(const std::vector<std::string>& words, bool atStart);

}  // namespace searchd
