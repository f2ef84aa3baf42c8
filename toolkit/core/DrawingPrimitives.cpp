/*
 * Implements the shared drawing helpers over the platform graphics object: pens and brushes come
 * from plain ARGB values, and fills and outlines take the toolkit's float rectangles. Each helper
 * leaves the graphics state as it found it, except SetClipRectF and ResetClip, which change the
 * clip for later draws.
 */
#include "toolkit/core/DrawingPrimitives.h"

#include "platform/gfx/Path.h"
#include "toolkit/core/RectHelpers.h"

namespace toolkit {

namespace gfx = platform::gfx;

platform::gfx::Pen MakePen(ARGB colour, float width, int /*unit*/) {
    // The unit is dropped; the pen takes the width as given.
    return {colour, width};
}

platform::gfx::Brush MakeSolidBrush(ARGB colour) {
    return gfx::Brush::Solid(colour);
}

namespace {

RectF Overdrawn(const RectF& rect) {
    // Width grows by 1 only, so the right edge stays at left + width: (10, 10, 20, 20) fills (9,
    // 9, 21, 21), still ending at 30.
    return {rect.left - 1, rect.top - 1, rect.width + 1, rect.height + 1};
}

void Line(Graphics& g, const gfx::Pen& pen, float x1, float y1, float x2, float y2) {
    g.DrawLine(pen, {x1, y1}, {x2, y2});
}

}  // namespace

void FillGradientRect(Graphics& g, const RectF& rect, ARGB colour1, ARGB colour2, int mode) {
    if (mode < 0 || mode > 3) {
        return;  // no such gradient: nothing is drawn
    }
    // Modes 0 to 3 map straight onto the platform's gradient modes; the brush spans rect but fills
    // the overdrawn area, where the tile-flip wrap mirrors it.
    const auto gradientMode = static_cast<gfx::GradientMode>(mode);
    g.FillRectangle(
        gfx::Brush::LinearFromRect(rect, colour1, colour2, gradientMode, gfx::WrapMode::TileFlipXY),
        Overdrawn(rect));
}

void FillSolidRect(Graphics& g, const RectF& rect, ARGB colour) {
    g.FillRectangle(MakeSolidBrush(colour), Overdrawn(rect));
}

void SetClipRectF(Graphics& g, const RectF& rect, int /*combineMode*/) {
    g.SetClipRect(rect);
}

void ResetClip(Graphics& g) {
    g.ResetClip();
}

void DrawRoundRect(Graphics& g, const RectF& rect, float d, ARGB colour, float penWidth, int mode) {
    const float left = rect.left;
    const float top = rect.top;
    // Right and bottom are the last pixels inside: a rectangle at 0 that is 10 wide has its right
    // edge at 9.
    const float right = left + rect.width - 1;
    const float bottom = top + rect.height - 1;
    gfx::Path path(gfx::FillMode::Winding);
    // The corner arcs run clockwise from the top right, each d across, and the closing line joins
    // the top-left arc back to the first along the top edge.
    path.AddArc({right - d, top, d, d}, 270, 90);
    path.AddArc({right - d, bottom - d, d, d}, 0, 90);
    path.AddArc({left, bottom - d, d, d}, 90, 90);
    path.AddArc({left, top, d, d}, 180, 90);
    path.AddLine({left + d / 2, top}, {right - d / 2, top});
    // A mode other than the three draws nothing.
    if (mode == kRoundRectFill || mode == kRoundRectFillAndOutline) {
        g.FillPath(MakeSolidBrush(colour), path);
    }
    if (mode == kRoundRectOutline || mode == kRoundRectFillAndOutline) {
        g.DrawPath(MakePen(colour, penWidth), path);
    }
}

void DrawWindowFrameOutline(Graphics& g, int windowWidth, int windowHeight) {
    RectF rect{0, 0, static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
    // A black outline at alpha 120 with diameter 6, then, on the adjusted rectangle, a white one
    // at alpha 60 with diameter 4.
    DrawRoundRect(g, rect, 6, ArgbFromRgb(0, 120), 1, kRoundRectOutline);
    OffsetRectF(1, 1, -2, -2, rect);
    DrawRoundRect(g, rect, 4, ArgbFromRgb(0xFFFFFF, 60), 1, kRoundRectOutline);
}

// Whole pixels with no anti-aliasing, so each dot covers one pixel exactly.
void DrawFocusMark(Graphics& g, const RectF& rect) {
    constexpr ARGB kDotColour = 0xC8000000;
    const int left = Trunc(rect.left);
    const int top = Trunc(rect.top);
    const int right = left + Trunc(rect.width) - 1;
    const int bottom = top + Trunc(rect.height) - 1;
    // A rectangle less than 2 pixels wide or tall has no pair of opposite edges and gets no dots.
    if (right <= left || bottom <= top) {
        return;
    }
    const gfx::SmoothingMode smoothing = g.GetSmoothingMode();
    g.SetSmoothingMode(gfx::SmoothingMode::None);
    const gfx::Brush brush = MakeSolidBrush(kDotColour);
    const auto dot = [&](int x, int y) {
        // The parity of the distance from the top-left corner picks the dots, so that corner is
        // always dotted; a 5 by 5 rectangle dots the other three corners as well.
        if ((x - left + y - top) % 2 == 0) {
            g.FillRectangle(brush, {static_cast<float>(x), static_cast<float>(y), 1, 1});
        }
    };
    for (int x = left; x <= right; ++x) {
        dot(x, top);
        dot(x, bottom);
    }
    // The side loops skip the top and bottom rows, which the first loop already covered.
    for (int y = top + 1; y < bottom; ++y) {
        dot(left, y);
        dot(right, y);
    }
    g.SetSmoothingMode(smoothing);
}

void DrawBorder(Graphics& g, const RectF& rect, uint32_t styleOrColour, std::optional<ARGB> colour, float w) {
    const float x = rect.left;
    const float y = rect.top;
    const float W = rect.width;
    const float H = rect.height;
    const gfx::Pen dark = MakePen(ArgbFromRgb(0xA0A0A0, 200), w);
    const gfx::Pen light = MakePen(ArgbFromRgb(0xFFFFFF, 200), w / 2);
    // Values 2, 3 and 4 always select a style, so those three numbers cannot serve as colours.
    switch (styleOrColour) {
        case kBorderPlain:
            g.DrawRectangle(MakePen(colour.value_or(ArgbFromRgb(0x646464)), w), {x, y, W - 1, H - 1});
            break;
        case kBorderSunken:
            // Sunken: dark on top and left, light on bottom and right at half the pen width.
            Line(g, dark, x, y, x + W - 1, y);
            Line(g, dark, x, y, x, y + H - 1);
            Line(g, light, x, y + H - 1, x + W - 1, y + H - 1);
            Line(g, light, x + W - 1, y, x + W - 1, y + H - 1);
            break;
        case kBorderRaised:
            Line(g, light, x, y, x + W - 1, y);
            Line(g, light, x, y, x, y + H - 1);
            // Raised: the dark lines start one pixel in and the right one stops at y + H - 2,
            // leaving the top-right and bottom-left corners to the light lines.
            Line(g, dark, x + 1, y + H - 1, x + W - 1, y + H - 1);
            Line(g, dark, x + W - 1, y + 1, x + W - 1, y + H - 2);
            break;
        default:
            g.DrawRectangle(MakePen(styleOrColour, w), {x, y, W - 1, H - 1});
            break;
    }
}

}  // namespace toolkit
