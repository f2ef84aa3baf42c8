/*
 * Strips hotkey markers from UTF-8 text in one pass, copying whole characters and recording, for
 * Show, the byte range each marked character takes in the output.
 */
#include "platform/gfx/PrefixedText.h"

#include <algorithm>

namespace platform::gfx {
namespace {

// Any lead byte that is not of the one-, two- or three-byte forms counts as four; callers clamp
// the length at the string's end.
int Utf8CharLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    return 4;
}

}  // namespace

PrefixedText ApplyHotkeyPrefix(const std::string& utf8, HotkeyPrefix prefix) {
    if (prefix == HotkeyPrefix::None) {
        return {utf8, {}};
    }
    PrefixedText out;
    for (size_t i = 0; i < utf8.size();) {
        // A lone final '&' takes this branch and is kept as text.
        if (utf8[i] != '&' || i + 1 >= utf8.size()) {
            const size_t n =
                std::min<size_t>(Utf8CharLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
            out.text.append(utf8, i, n);
            i += n;
            continue;
        }
        ++i;  // the marker itself
        const size_t n =
            std::min<size_t>(Utf8CharLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        // For "&&" the second '&' is copied but not underlined; "&File" with Show gives "File" and
        // the range [0, 1).
        const bool marksKey = utf8[i] != '&';
        if (marksKey && prefix == HotkeyPrefix::Show) {
            out.underlined.emplace_back(static_cast<int>(out.text.size()),
                                        static_cast<int>(out.text.size() + n));
        }
        out.text.append(utf8, i, n);
        i += n;
    }
    return out;
}

}  // namespace platform::gfx
