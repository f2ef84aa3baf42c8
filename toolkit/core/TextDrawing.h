// Drawing text in a rectangle, with an optional shadow or glow, and the font helpers around it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gfx/Font.h"
#include "platform/gfx/Graphics.h"
#include "toolkit/core/DrawingTypes.h"
#include "toolkit/core/StringFormatObject.h"
#include "toolkit/core/TextLayoutCache.h"

namespace toolkit {

enum TextEffect : int {
    kEffectNone = 0,
    kEffectShadowUpLeft = 1,
    kEffectShadowDownRight = 2,
    kEffectGlow = 3
};

// Alignment codes 0..2 are near, centre, far at the rectangle's top; 3..5 the same, centred
// vertically on the font height.
struct TextBox {
    RectF rect;
    int align;
};
// The box the text is laid out in, for an alignment code and a font height.
TextBox TextBoxForAlign(const RectF& rect, int align, float fontHeight);

// Black (0x000000) when at least two of the colour's red, green and blue bytes are 126 or more,
// white (0xFFFFFF) otherwise: the contrast colour of shadows and glows, as a COLORREF value.
uint32_t ContrastColour(ARGB colour);

// Draws UTF-8 text with the font and colour. A null font or an empty text draws nothing. With a
// cache, the text's layout is taken from it (and kept in it) instead of being made afresh.
void DrawTextInRect(const RectF& rect, platform::gfx::Graphics& g, std::string_view text,
                    const platform::gfx::Font* font, ARGB colour, int align = 0, int trimming = 0,
                    int prefix = 0, int flags = 0x1000, int effect = kEffectNone,
                    TextLayoutCache* cache = nullptr);

// A soft halo of the contrast colour k around the text's outlines, drawn into the rectangle.
// A rectangle narrower or lower than 3 pixels gets no halo.
void DrawGlowHalo(const RectF& rect, platform::gfx::Graphics& g, const std::u16string& text,
                  const StringFormatObject& format, const platform::gfx::Font& font, uint32_t k);

// The font's line height in pixels; 0 for a null font.
float FontHeight(const platform::gfx::Graphics& g, const platform::gfx::Font* font);
// The font's family name (as asked for when the font was made), at most 31 UTF-16 characters.
std::string FontFamilyName(const platform::gfx::Font* font);

}  // namespace toolkit
