// Fonts for the toolkit: the system's default UI face and fonts made by face name with a fallback.
#pragma once

#include <memory>
#include <string>

#include "platform/gfx/Font.h"

namespace toolkit {

// Fonts are shared: the default font is held by every control that has no font of its own.
using FontHandle = std::shared_ptr<const platform::gfx::Font>;

enum FontStyle : int {
    kFontRegular = 0,
    kFontBold = 1,
    kFontItalic = 2,
    kFontUnderline = 4,
    kFontStrikeout = 8
};

// The face of the system's menu (1), caption (2) or message (3) font, when a font of it can be made;
// otherwise the empty text. Any other which ends the program.
std::string DefaultFontFace(int which = 2);

// A font of the face (UTF-8), the size in pixels and the style bits. A face that is not installed
// gives a "宋体" font of the same size and style; nothing only when that fails too.
FontHandle CreateToolkitFont(const std::string& face, float sizePixels, int style);

}  // namespace toolkit
