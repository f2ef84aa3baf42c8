/*
 * Helpers shared by the fuzz targets: Fail reports a broken property and aborts, SplitInput cuts
 * an input into a fixed number of views at 0x1E, and the text checks work on raw bytes.
 * IsValidUtf8 decodes each sequence fully, while HasControlOrOverride matches byte patterns and
 * relies on the text already being valid UTF-8.
 */
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace fuzz {
namespace {

// The cast matters where char is signed, since bytes 0x80 and up would otherwise be negative and
// count as controls.
bool IsControl(char c) {
    return static_cast<uint8_t>(c) < 0x20 || c == 0x7F;
}

}  // namespace

void Fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
    std::abort();
}

std::vector<std::string_view> SplitInput(const uint8_t* data, size_t size, size_t parts) {
    constexpr char kSeparator = '\x1E';
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> out;
    // Stops after parts - 1 cuts so that the last part keeps any later 0x1E bytes; with parts 2,
    // "a\x1Eb\x1Ec" gives "a" and "b\x1Ec".
    while (out.size() + 1 < parts) {
        const size_t at = rest.find(kSeparator);
        if (at == std::string_view::npos) {
            break;
        }
        out.push_back(rest.substr(0, at));
        rest.remove_prefix(at + 1);
    }
    out.push_back(rest);
    // Pads with empty views when separators run out; with parts 3, input without a separator gives
    // the whole input and two empty parts.
    out.resize(parts);
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<uint8_t>(text[at]);
        size_t length = 0;
        char32_t value = 0;
        if (lead < 0x80) {
            ++at;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, value = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, value = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, value = lead & 0x07;
        } else {
            return false;
        }
        // A lead byte whose sequence runs past the end is a truncated character.
        if (at + length > text.size()) {
            return false;
        }
        for (size_t i = 1; i < length; ++i) {
            const auto trail = static_cast<uint8_t>(text[at + i]);
            if ((trail & 0xC0) != 0x80) {
                return false;
            }
            value = value << 6 | (trail & 0x3F);
        }
        // Indexed by sequence length, this rejects overlong forms: C0 80 decodes to 0, below 0x80.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return false;
        }
        at += length;
    }
    return true;
}

bool HasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsControl);
}

// In valid UTF-8 the lead bytes 0xC2 and 0xE2 never stand inside another character, so the byte
// patterns of the characters are enough.
bool HasControlOrOverride(std::string_view text) {
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<uint8_t>(text[at]);
        const auto next = [&](size_t k) {
            return at + k < text.size() ? static_cast<uint8_t>(text[at + k]) : 0;
        };
        // C1 controls U+0080 to U+009F are C2 80 to C2 9F, U+202A to U+202E are E2 80 AA to AE,
        // and U+2066 to U+2069 are E2 81 A6 to A9; next gives 0 past the end, so a cut-off pattern
        // never matches.
        if (IsControl(text[at]) || (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) ||
            (byte == 0xE2 && next(1) == 0x80 && next(2) >= 0xAA && next(2) <= 0xAE) ||
            (byte == 0xE2 && next(1) == 0x81 && next(2) >= 0xA6 && next(2) <= 0xA9)) {
            return true;
        }
    }
    return false;
}

std::string WithoutControls(std::string_view text) {
    std::string out;
    std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return !IsControl(c); });
    return out;
}

}  // namespace fuzz
