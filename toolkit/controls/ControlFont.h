// The caption fonts of the simple controls: the shared default font unless the control was given a
// face, a size or a style of its own.
#pragma once

#include <optional>
#include <string>

#include "toolkit/core/ToolkitFont.h"

namespace toolkit {

struct FontOptions {
    std::optional<std::string> face;
    std::optional<float> size;  // pixels
    std::optional<int> style;   // FontStyle bits

    bool AnyGiven() const { return face || size || style; }
};

// g_defaultFont when nothing is given; otherwise a font of the given face (or the default face), the
// given size (or 12) and style (or regular).
FontHandle ControlFont(const FontOptions& options);

// A font of the face, size and style the options name, with the underline added; always a font of
// its own, never the shared default.
FontHandle UnderlinedControlFont(const FontOptions& options);

// Lets go of a control's font; the shared default font is kept.
void ReleaseControlFont(FontHandle& font);

}  // namespace toolkit
