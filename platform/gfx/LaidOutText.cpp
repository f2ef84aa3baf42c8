#include "platform/gfx/LaidOutText.h"

#include <cairo.h>

#include "platform/gfx/TextLayout.h"

namespace platform::gfx {

namespace {

// Every drawing target is an image surface without a transformation, so a layout made for this
// one-pixel surface draws the same on any of them. The drawing layer runs on the UI thread only.
cairo_t* LayoutContext() {
    static cairo_t* cr = [] {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* context = cairo_create(surface);
        cairo_surface_destroy(surface);  // the context keeps its surface
        return context;
    }();
    return cr;
}

}  // namespace

LaidOutText::LaidOutText(const std::u16string& text, const Font& font, float width, float height,
                         const StringFormat& format)
    : clipped_((format.flags & kFormatNoClip) == 0) {
    std::optional<PlacedLayout> placed = LayOutText(LayoutContext(), text, font.FaceFamily(), font.Size(),
                                                    font.Style(), {0, 0, width, height}, format);
    if (placed) {
        placed_ = std::make_unique<PlacedLayout>(std::move(*placed));
    }
}

LaidOutText::~LaidOutText() = default;

}  // namespace platform::gfx
