/*
 * Fonts are created by checking the family with fontconfig. Only the name 宋体 may fall back to
 * kCjkFallbackFamily when it is missing; any other missing family gives no font. A font keeps both
 * the requested family and the face it draws with. Its line height is measured once, with Pango,
 * at construction.
 */
#include "platform/gfx/Font.h"

#include <fontconfig/fontconfig.h>

#include "platform/gfx/TextLayout.h"

namespace platform::gfx {

namespace {

constexpr const char* kSongTi = "宋体";

// Line spacing of one line of text in this face, from the unhinted metrics of the shared context.
float MeasureLineHeight(const std::string& faceFamily, float size, int style) {
    // The logical height of "Ag" is the line height, in Pango units. With a PANGO_SCALE of 1024,
    // 16384 units is 16 px.
    LayoutPtr layout(pango_layout_new(SharedPangoContext()));
    PangoFontDescription* desc = NewFontDescription(faceFamily, size, style);
    pango_layout_set_font_description(layout.get(), desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout.get(), "Ag", -1);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return static_cast<float>(logical.height) / PANGO_SCALE;
}

}  // namespace

bool Font::FamilyInstalled(const std::string& family) {
    // An empty name is answered false without asking fontconfig.
    if (family.empty()) {
        return false;
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const bool found = fonts != nullptr && fonts->nfont > 0;
    if (fonts != nullptr) {
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

std::unique_ptr<Font> Font::Create(const std::string& family, float sizePixels, int style) {
    // Written negated so that zero, negative and NaN sizes all return null.
    if (!(sizePixels > 0)) {
        return nullptr;
    }
    std::string face = family;
    if (!FamilyInstalled(family)) {
        if (family != kSongTi) {
            return nullptr;
        }
        face = kCjkFallbackFamily;
    }
    return std::make_unique<Font>(Key{}, family, face, sizePixels, style);
}

Font::Font(Key, std::string family, std::string faceFamily, float size, int style)
    : family_(std::move(family)), faceFamily_(std::move(faceFamily)), size_(size), style_(style) {
    // Measured from faceFamily_, the face actually drawn, not the requested family.
    height_ = MeasureLineHeight(faceFamily_, size_, style_);
}

}  // namespace platform::gfx
