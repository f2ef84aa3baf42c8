#include "searchd/TitleIndexText.h"

#include <cstdint>

#include "platform/text/Unicode.h"

namespace searchd {
namespace {

// Joins the two words of a pair. The word splitter never keeps it inside a word; the pair index is told
// to, and needs nothing more, since a pair is made of words already split, lower-cased and stripped of
// diacritics, which hold letters and digits only.
constexpr char kPairJoiner = '_';

// Scripts written without spaces between words: CJK radicals and symbols through Hangul, the CJK
// compatibility forms, the full-width forms and the supplementary ideographs.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Titles hold no control character; in a keyword a zero byte would end the query text inside its
// quoted phrase. U+FFFD is what the decoder gives for bytes that are not UTF-8.
bool IsSeparator(char32_t c) {
    return c < 0x20 || c == 0x7F || c == 0xFFFD;
}

bool HasSearchableCharacter(std::string_view spaced) {
    for (char c : spaced) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            return true;
        }
    }
    return false;
}

// The keyword as one quoted phrase with a prefix mark; quotation marks inside are doubled, so nothing
// in the keyword can act as query syntax.
std::string PhraseQuery(std::string_view keyword) {
    const std::string spaced = SpacedForIndex(keyword);
    if (!HasSearchableCharacter(spaced)) {
        return {};
    }
    std::string query = "\"";
    for (char c : spaced) {
        query += c;
        if (c == '"') {
            query += '"';
        }
    }
    query += "\"*";
    return query;
}

}  // namespace

std::string SpacedForIndex(std::string_view utf8) {
    std::string spaced;
    spaced.reserve(utf8.size() * 2);
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t start = pos;
        const char32_t codePoint = platform::text::DecodeUtf8(utf8, pos);
        if (IsSeparator(codePoint)) {
            spaced += ' ';
            continue;
        }
        const bool separate = IsCjk(codePoint);
        if (separate) {
            spaced += ' ';
        }
        spaced.append(utf8.substr(start, pos - start));
        if (separate) {
            spaced += ' ';
        }
    }
    return spaced;
}

std::string ContainsQuery(std::string_view keyword) {
    return PhraseQuery(keyword);
}

std::string PairedForIndex(const std::vector<std::string>& words) {
    std::string pairs;
    for (size_t i = 1; i < words.size(); ++i) {
        if (i > 1) {
            pairs += ' ';
        }
        pairs += words[i - 1];
        pairs += kPairJoiner;
        pairs += words[i];
    }
    return pairs;
}

std::string PairPhraseQuery(const std::vector<std::string>& words, bool atStart) {
    return std::string(atStart ? "^" : "") + '"' + PairedForIndex(words) + "\"*";
}

std::string StartsWithQuery(std::string_view keyword) {
    const std::string phrase = PhraseQuery(keyword);
    return phrase.empty() ? phrase : "^" + phrase;
}

}  // namespace searchd
