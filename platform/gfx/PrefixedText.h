// A text's hotkey prefixes as the string format asks: taken out of the text, and the character
// each one marks underlined (Show) or not (Hide); "&&" stands for one "&", and a final "&" is kept.
// Internal to platform/gfx: the layout applies it before Pango sees the text.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/StringFormat.h"

namespace platform::gfx {

struct PrefixedText {
    std::string text;
    // Byte ranges [start, end) of the text to underline, each one whole character, in order.
    std::vector<std::pair<int, int>> underlined;
};

// utf8 is valid UTF-8 (the layout's own conversion from UTF-16 makes it so).
PrefixedText ApplyHotkeyPrefix(const std::string& utf8, HotkeyPrefix prefix);

}  // namespace platform::gfx
