// How a label-like control lays out its caption: the alignment code, the string format flags, the
// trimming, the hotkey prefix and the text effect of DrawTextInRect.
#pragma once

#include <string_view>

#include "platform/gfx/Font.h"
#include "platform/gfx/Graphics.h"
#include "toolkit/core/TextDrawing.h"

namespace toolkit {

struct CaptionLayout {
    int align = 3;             // near, centred vertically
    int formatFlags = 0x1000;  // no wrap
    int trimming = 0;
    int hotkeyPrefix = 0;
    int textEffect = 0;
};

inline void DrawCaption(const RectF& rect, platform::gfx::Graphics& g, std::string_view text,
                        const platform::gfx::Font* font, ARGB colour, const CaptionLayout& layout) {
    DrawTextInRect(rect, g, text, font, colour, layout.align, layout.trimming, layout.hotkeyPrefix,
                   layout.formatFlags, layout.textEffect);
}

}  // namespace toolkit
