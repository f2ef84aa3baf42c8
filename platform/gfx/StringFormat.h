// How a text is laid out in its rectangle: alignment, trimming, hotkey prefix and format flags, with
// the meanings of the toolkit's string format.
#pragma once

#include <cstdint>

namespace platform::gfx {

enum class StringAlignment { Near = 0, Center = 1, Far = 2 };

enum class StringTrimming {
    None = 0,
    Character = 1,
    Word = 2,
    EllipsisCharacter = 3,
    EllipsisWord = 4,
    EllipsisPath = 5
};

// Show: "&x" draws x underlined; Hide: "&x" draws x; None: "&" is an ordinary character.
// In both Show and Hide "&&" draws one "&".
enum class HotkeyPrefix { None = 0, Show = 1, Hide = 2 };

// Format flag bits that the layout honours.
enum StringFormatFlagBits : int32_t {
    kFormatNoWrap = 0x1000,
    kFormatLineLimit = 0x2000,
    kFormatNoClip = 0x4000,
};

struct StringFormat {
    StringAlignment align = StringAlignment::Near;
    StringTrimming trimming = StringTrimming::Character;
    HotkeyPrefix prefix = HotkeyPrefix::None;
    int32_t flags = 0;

    // The typographic format: no padding, no trimming, whole lines only, not clipped.
    static StringFormat GenericTypographic() {
        return {StringAlignment::Near, StringTrimming::None, HotkeyPrefix::None,
                kFormatLineLimit | kFormatNoClip};
    }
};

}  // namespace platform::gfx
