/*
 * Picks titles at random with a seeded SplitMix64 and cuts each at a character boundary found by
 * decoding its UTF-8; a set rejects repeats, and a bounded number of attempts keeps the loop
 * finite when titles run short.
 */
#include "bench/KeywordDraw.h"

#include <unordered_set>

#include "platform/text/Unicode.h"
#include "searchd/SplitMix64.h"

namespace bench_support {
namespace {

// Where each character of the text ends.
std::vector<size_t> CharacterEnds(const std::string& text) {
    std::vector<size_t> ends;
    for (size_t at = 0; at < text.size();) {
        // DecodeUtf8 moves at past one character, so "aé" (three bytes) gives ends {1, 3}.
        platform::text::DecodeUtf8(text, at);
        ends.push_back(at);
    }
    return ends;
}

}  // namespace

std::vector<std::string> DrawKeywords(const std::vector<std::string>& titles, size_t count, uint64_t seed) {
    searchd::SplitMix64 random(seed);
    std::vector<std::string> keywords;
    std::unordered_set<std::string> drawn;
    // Enough attempts for a catalogue with few titles to give what it has.
    for (size_t attempt = 0; attempt < count * 20 && keywords.size() < count && !titles.empty(); ++attempt) {
        const std::string& title = titles[random.Between(0, titles.size() - 1)];
        const std::vector<size_t> ends = CharacterEnds(title);
        if (ends.size() < 2) {
            continue;
        }
        // Starting the index at 1 cuts after the second character or later: for "abc", ends {1, 2,
        // 3} gives "ab" or "abc".
        std::string keyword = title.substr(0, ends[random.Between(1, ends.size() - 1)]);
        if (keyword.back() != ' ' && drawn.insert(keyword).second) {
            keywords.push_back(std::move(keyword));
        }
    }
    return keywords;
}

}  // namespace bench_support
