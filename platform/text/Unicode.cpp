/*
 * Decodes and encodes UTF-8 one scalar value at a time, and builds the cleaning and UTF-16
 * conversions on those two routines. DecodeUtf8 accepts only shortest-form sequences of scalar
 * values. On anything else it yields U+FFFD and advances one byte, so every caller moves forward
 * on any input. AppendCleaned walks a text with it, copying runs between the characters it drops
 * or replaces; ValidUtf8 drops nothing, and the control stripping drops what IsControlOrOverride
 * matches.
 */
#include "platform/text/Unicode.h"

namespace platform::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // The lead byte fixes the sequence length, its payload bits and the smallest value that length
    // may carry.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + length > text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        // Each continuation adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        value = value << 6 | (c & 0x3F);
    }
    // Overlong forms, values past U+10FFFF and surrogates are refused: C0 80 fails as below 0x80,
    // and its 80 then fails as a lead byte, giving two U+FFFD.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return value;
}

namespace {

bool IsControlOrOverride(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Appends the text's runs of characters kept whole, so that a valid text with nothing to leave out
// is one copy. A byte that is no UTF-8 is written as U+FFFD (a U+FFFD of the text is the same three
// bytes), so that no two bytes around a character left out can join into one the text did not hold.
template <typename LeaveOut>
void AppendCleaned(std::string& out, std::string_view text, LeaveOut leaveOut) {
    size_t run = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const char32_t c = DecodeUtf8(text, i);
        if (c == kReplacement || leaveOut(c)) {
            // Copies the kept run before this character; the next run begins after it.
            out.append(text, run, start - run);
            if (c == kReplacement) {
                AppendUtf8(out, kReplacement);
            }
            run = i;
        }
    }
    out.append(text, run);
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    constexpr int kLongestTail = 3;
    std::size_t cut = maxBytes;
    // Backs cut onto the lead byte of the character that maxBytes splits: "a€" is 61 E2 82 AC, and
    // maxBytes 2 backs from 82 to E2, giving "a".
    for (int backed = 0; backed < kLongestTail && cut > 0 && IsContinuation(text[cut]); ++backed) {
        --cut;
    }
    // After three continuation bytes with no lead byte, the bytes form no character, so the cut
    // stays at maxBytes.
    return text.substr(0, IsContinuation(text[cut]) ? maxBytes : cut);
}

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendCleaned(out, text, [](char32_t) { return false; });
    return out;
}

std::string WithoutControlsOrOverrides(std::string_view text) {
    std::string out;
    AssignWithoutControlsOrOverrides(out, text);
    return out;
}

void AssignWithoutControlsOrOverrides(std::string& out, std::string_view text) {
    out.clear();
    AppendCleaned(out, text, IsControlOrOverride);
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // No scalar takes more UTF-16 units than UTF-8 bytes, so this reserve covers the whole result.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char32_t c = DecodeUtf8(text, i);
        if (c >= 0x10000) {
            // U+1F600 gives 0xF600 after the subtraction, so the pair is D83D then DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace platform::text
