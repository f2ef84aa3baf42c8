#include "searchd/TitleIndexText.h"

#include <cstdint>

namespace searchd {
namespace {

// Decodes the UTF-8 sequence at text[pos]; returns its length, 0 when it is not valid UTF-8.
size_t DecodeUtf8(std::string_view text, size_t pos, char32_t& codePoint) {
    const auto lead = static_cast<uint8_t>(text[pos]);
    size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (pos + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto trail = static_cast<uint8_t>(text[pos + i]);
        if ((trail & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (trail & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    codePoint = value;
    return length;
}

// Scripts written without spaces between words: CJK radicals and symbols through Hangul, the CJK
// compatibility forms, the full-width forms and the supplementary ideographs.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Titles hold none; in a keyword a zero byte would end the query text inside its quoted phrase.
bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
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
        char32_t codePoint = 0;
        const size_t length = DecodeUtf8(utf8, pos, codePoint);
        if (length == 0 || IsControl(codePoint)) {
            spaced += ' ';
            ++pos;
            continue;
        }
        const bool separate = IsCjk(codePoint);
        if (separate) {
            spaced += ' ';
        }
        spaced.append(utf8.substr(pos, length));
        if (separate) {
            spaced += ' ';
        }
        pos += length;
    }
    return spaced;
}

std::string ContainsQuery(std::string_view keyword) {
    return PhraseQuery(keyword);
}

std::string StartsWithQuery(std::string_view keyword) {
    const std::string phrase = PhraseQuery(keyword);
    return phrase.empty() ? phrase : "^" + phrase;
}

}  // namespace searchd
