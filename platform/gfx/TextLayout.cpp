/*
 * Builds a Pango layout for a UTF-16 string in a rectangle, following a StringFormat's alignment,
 * wrapping and trimming. Every layout is made from one process-wide context, which is first
 * updated from the caller's cairo context so measurements match that target. LayOutText converts
 * the text to UTF-8, resolves the hotkey prefix, then adds underline and strikeout attributes, the
 * font description and the alignment. It then takes one of two paths: an unbounded single line
 * that it positions itself, or a width-bounded layout that Pango wraps and may ellipsize. The
 * caller owns the returned layout through LayoutPtr and draws it at the returned origin.
 */
#include "platform/gfx/TextLayout.h"
#include "platform/text/Unicode.h"

#include <optional>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/gfx/PrefixedText.h"

namespace platform::gfx {

namespace {

// Pango has no word-granular ellipsis, so EllipsisWord gets the same end ellipsis as
// EllipsisCharacter. A path keeps its start and end and loses its middle. Any other trimming,
// including none, leaves the text unellipsized.
PangoEllipsizeMode EllipsizeMode(StringTrimming trimming) {
    switch (trimming) {
        case StringTrimming::EllipsisCharacter:
        case StringTrimming::EllipsisWord:
            return PANGO_ELLIPSIZE_END;
        case StringTrimming::EllipsisPath:
            return PANGO_ELLIPSIZE_MIDDLE;
        default:
            return PANGO_ELLIPSIZE_NONE;
    }
}

// Any alignment other than Center and Far, including Near, maps to left.
PangoAlignment Alignment(StringAlignment align) {
    switch (align) {
        case StringAlignment::Center:
            return PANGO_ALIGN_CENTER;
        case StringAlignment::Far:
            return PANGO_ALIGN_RIGHT;
        default:
            return PANGO_ALIGN_LEFT;
    }
}

// Builds a new attribute list on each call, which replaces whatever the layout had. Attributes
// made without explicit indices cover the whole text. The hotkey ranges are copied as they are
// into start_index and end_index, which Pango reads as byte offsets into prefixed.text.
void AddStyleAttributes(PangoLayout* layout, int style, const PrefixedText& text) {
    PangoAttrList* attrs = pango_attr_list_new();
    if (style & kFontUnderline) {
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    if (style & kFontStrikeout) {
        pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    }
    for (const auto& [start, end] : text.underlined) {
        PangoAttribute* u = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        u->start_index = static_cast<guint>(start);
        u->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attrs, u);
    }
    // The layout keeps its own reference to the list, so dropping ours next does not free it.
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
}

}  // namespace

// The lambda runs once, on the first call; every later call returns the same context. Callers must
// not unref it.
PangoContext* SharedPangoContext() {
    static PangoContext* context = [] {
        PangoFontMap* map = pango_cairo_font_map_new();
        PangoContext* ctx = pango_font_map_create_context(map);
        g_object_unref(map);  // the context keeps its map
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(ctx, options);
        cairo_font_options_destroy(options);
        // Keeps glyph positions fractional instead of snapping them to whole units, so measured
        // widths are not rounded per glyph.
        pango_context_set_round_glyph_positions(ctx, FALSE);
        return ctx;
    }();
    return context;
}

// The caller owns the returned description and must free it with pango_font_description_free. The
// size is absolute, in device units scaled by PANGO_SCALE: 12.5 pixels becomes 12.5 * 1024 =
// 12800.
PangoFontDescription* NewFontDescription(const std::string& faceFamily, float sizePixels, int style) {
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, faceFamily.c_str());
    pango_font_description_set_absolute_size(desc, static_cast<double>(sizePixels) * PANGO_SCALE);
    pango_font_description_set_weight(desc, (style & kFontBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, (style & kFontItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return desc;
}

std::optional<PlacedLayout> LayOutText(cairo_t* cr, const std::u16string& text, const std::string& faceFamily,
                                       float sizePixels, int style, const RectF& rect,
                                       const StringFormat& format) {
    // A rectangle of zero or negative width returns nothing before any Pango object is made. The
    // height is not checked here.
    if (text.empty() || rect.width <= 0) {
        return std::nullopt;
    }
    PangoContext* context = SharedPangoContext();
    // Must run before the layout is created, so the context carries the target's font options and
    // transformation.
    pango_cairo_update_context(cr, context);
    LayoutPtr layout(pango_layout_new(context));

    const PrefixedText prefixed = ApplyHotkeyPrefix(platform::text::Utf16ToUtf8(text), format.prefix);
    pango_layout_set_text(layout.get(), prefixed.text.c_str(), static_cast<int>(prefixed.text.size()));
    AddStyleAttributes(layout.get(), style, prefixed);
    PangoFontDescription* desc = NewFontDescription(faceFamily, sizePixels, style);
    pango_layout_set_font_description(layout.get(), desc);
    // The layout holds its own copy of the description, so it can be freed at once.
    pango_font_description_free(desc);
    pango_layout_set_alignment(layout.get(), Alignment(format.align));

    const PangoEllipsizeMode ellipsize = EllipsizeMode(format.trimming);
    const bool noWrap = (format.flags & kFormatNoWrap) != 0;
    // The origin starts at the rectangle's top-left; only the no-wrap branch below moves it.
    PlacedLayout placed{std::move(layout), rect.left, rect.top};
    PangoLayout* l = placed.layout.get();
    // This branch is taken only when wrapping is off and no ellipsis is asked for. Every other
    // combination gets a bounded width.
    if (noWrap && ellipsize == PANGO_ELLIPSIZE_NONE) {
        // One line per paragraph at its natural width, placed by our own alignment offset.
        pango_layout_set_width(l, -1);
        PangoRectangle logical;
        pango_layout_get_extents(l, nullptr, &logical);
        const double textWidth = static_cast<double>(logical.width) / PANGO_SCALE;
        if (format.align == StringAlignment::Center) {
            // Example: a rectangle 100 wide and text 60 wide shifts the origin by 20 for Center
            // and by 40 for Far. Text wider than the rectangle gives a negative shift, so it
            // overhangs the left edge.
            placed.originX += (rect.width - textWidth) / 2;
        } else if (format.align == StringAlignment::Far) {
            placed.originX += rect.width - textWidth;
        }
        return placed;
    }
    // The width is in Pango units: 100.5 pixels becomes 102912. Pango applies the alignment within
    // this width.
    pango_layout_set_width(l, static_cast<int>(rect.width * PANGO_SCALE));
    // Breaks at word boundaries and falls back to breaking between characters when a single word
    // is wider than the line.
    pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
    if (ellipsize != PANGO_ELLIPSIZE_NONE) {
        pango_layout_set_ellipsize(l, ellipsize);
        // With wrapping, the ellipsis goes on the last line that fits; without, every line is one line.
        pango_layout_set_height(l, noWrap ? -1 : static_cast<int>(rect.height * PANGO_SCALE));
    }
    return placed;
}

}  // namespace platform::gfx
