// The drawing primitives every control shares: colours, pens and brushes, fills with a one-pixel
// overdraw, clipping, rounded rectangles, the window frame outline and the three border styles.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gfx/Brush.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Pen.h"
#include "toolkit/core/DrawingTypes.h"

namespace toolkit {

using Graphics = platform::gfx::Graphics;

// alpha << 24 | red << 16 | green << 8 | blue, from a COLORREF-layout value (red in the low byte);
// bits 24..31 of rgb are ignored.
constexpr ARGB ArgbFromRgb(uint32_t rgb, uint32_t alpha = 255) {
    return (alpha & 0xFF) << 24 | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

// Pen widths are in pixels (the world unit); the unit argument is kept for callers that name it.
platform::gfx::Pen MakePen(ARGB colour, float width, int unit = 0);
platform::gfx::Brush MakeSolidBrush(ARGB colour);

// Both fill (left-1, top-1, width+1, height+1), so adjacent fills overlap and no seam shows.
// The gradient runs across the given rectangle: mode 1 top to bottom, 0 left to right, 2 and 3
// diagonally (another mode draws nothing); beyond it the colours repeat mirrored.
void FillGradientRect(Graphics& g, const RectF& rect, ARGB colour1, ARGB colour2, int mode = 1);
void FillSolidRect(Graphics& g, const RectF& rect, ARGB colour);

// The only combine mode callers use is 0, replace.
void SetClipRectF(Graphics& g, const RectF& rect, int combineMode = 0);
void ResetClip(Graphics& g);

enum RoundRectMode : int { kRoundRectOutline = 0, kRoundRectFill = 1, kRoundRectFillAndOutline = 2 };

// A rounded rectangle whose right edge is at left + width - 1 and bottom at top + height - 1.
void DrawRoundRect(Graphics& g, const RectF& rect, float diameter, ARGB colour, float penWidth = 1.0f,
                   int mode = kRoundRectOutline);

// The two-line rounded frame of a skinned window of the given size.
void DrawWindowFrameOutline(Graphics& g, int windowWidth, int windowHeight);

// The keyboard focus mark: a dotted line along the inside of the rectangle's edge, every other
// pixel, as a checkerboard would place them, so the dots of two edges meet at the corners.
void DrawFocusMark(Graphics& g, const RectF& rect);

// Border styles; any other value of styleOrColour is itself the ARGB colour of a plain outline.
enum BorderStyle : uint32_t { kBorderRaised = 2, kBorderSunken = 3, kBorderPlain = 4 };

void DrawBorder(Graphics& g, const RectF& rect, uint32_t styleOrColour,
                std::optional<ARGB> colour = std::nullopt, float penWidth = 1.0f);

}  // namespace toolkit
