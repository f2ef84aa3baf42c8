/*
 * Builds the caption fonts of the simple controls from an optional face, size and style. When
 * nothing is given, the shared default font is returned. Release never resets that shared font.
 */
#include "toolkit/controls/ControlFont.h"

#include "toolkit/core/ToolkitStartup.h"

namespace toolkit {

namespace {

constexpr float kDefaultSize = 12.0f;

// Each unset field falls back to the default face, 12 pixels or style 0. extraStyle is OR-ed onto
// the style, so an underline is added on top of any given style bits.
FontHandle MakeFont(const FontOptions& options, int extraStyle) {
    const std::string face = options.face ? *options.face : DefaultFontFace();
    return CreateToolkitFont(face, options.size.value_or(kDefaultSize),
                             options.style.value_or(0) | extraStyle);
}

}  // namespace

FontHandle ControlFont(const FontOptions& options) {
    if (!options.AnyGiven()) {
        return g_defaultFont;
    }
    return MakeFont(options, 0);
}

FontHandle UnderlinedControlFont(const FontOptions& options) {
    return MakeFont(options, kFontUnderline);
}

void ReleaseControlFont(FontHandle& font) {
    // The check compares handles. A control that holds g_defaultFont keeps it, so the other
    // controls using that font are not affected.
    if (font != g_defaultFont) {
        font.reset();
    }
}

}  // namespace toolkit
