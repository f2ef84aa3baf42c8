// Lays out a text in a rectangle with Pango the way the string format asks. Used by Graphics (to
// draw text) and by the path code (to outline it); internal to platform/gfx.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/gfx/Geometry.h"
#include "platform/gfx/StringFormat.h"

namespace platform::gfx {

struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectUnref>;

// A layout placed in its rectangle: draw it with its top-left corner at origin.
struct PlacedLayout {
    LayoutPtr layout;
    double originX = 0;
    double originY = 0;
};

// The process's one Pango context for the drawing layer: grey-scale anti-aliasing, no hinting, unhinted
// metrics, so that text looks and measures the same everywhere.
PangoContext* SharedPangoContext();

PangoFontDescription* NewFontDescription(const std::string& faceFamily, float sizePixels, int style);

// Nothing when there is nothing to draw (empty text, a rectangle of no width).
std::optional<PlacedLayout> LayOutText(cairo_t* cr, const std::u16string& text, const std::string& faceFamily,
                                       float sizePixels, int style, const RectF& rect,
                                       const StringFormat& format);

// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(const std::u16string& text);

}  // namespace platform::gfx
