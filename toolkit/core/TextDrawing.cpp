/*
 * Draws text in a rectangle. It picks the layout box from the alignment code, builds a generic
 * typographic format, and takes the laid-out text from a cache or makes it afresh. An optional
 * effect in the contrast colour goes beneath the text: a one-pixel shadow shifted up-left or
 * down-right, or a glow halo. The halo is rendered once for each text, font, format, size, colour
 * and scale, then kept in the halo cache. The font helpers give the height used for vertical
 * centring and a family name cut to 31 UTF-16 units.
 */
#include "toolkit/core/TextDrawing.h"

#include <cmath>
#include <memory>

#include "platform/gfx/Image.h"
#include "platform/gfx/Path.h"
#include "toolkit/core/DrawingPrimitives.h"
#include "toolkit/core/GlowHaloCache.h"
#include "toolkit/core/RectHelpers.h"
#include "toolkit/core/TextConversion.h"

namespace toolkit {

namespace gfx = platform::gfx;

namespace {

constexpr size_t kFamilyNameCapacity = 31;  // a 32-character buffer with its terminating NUL
constexpr uint8_t kEffectAlpha = 150;
constexpr int32_t kArgbPixelFormat = 0x26200A;

}  // namespace

TextBox TextBoxForAlign(const RectF& rect, int align, float fontHeight) {
    TextBox box{rect, align};
    if (align >= 3) {
        const int h = Trunc(fontHeight);
        // Example: top 10, height 30 and font height 12.7 give h 12, a top of 10 + (30 - 12) / 2 -
        // 1 = 18 and a height of 12, and code 4 becomes centre alignment 1.
        box.rect.top = rect.top + (rect.height - static_cast<float>(h)) / 2 - 1;
        box.rect.height = static_cast<float>(h);
        box.align = align - 3;
    }
    return box;
}

uint32_t ContrastColour(ARGB colour) {
    const int brightRed = ((colour >> 16) & 0xFF) >= 126 ? 1 : 0;
    const int brightGreen = ((colour >> 8) & 0xFF) >= 126 ? 1 : 0;
    const int brightBlue = (colour & 0xFF) >= 126 ? 1 : 0;
    // Example: in 0xFF80FF10, red 0x80 and green 0xFF are at or above 126 but blue 0x10 is below,
    // so two bright bytes give black.
    return brightRed + brightGreen + brightBlue >= 2 ? 0x000000u : 0xFFFFFFu;
}

void DrawTextInRect(const RectF& rect, gfx::Graphics& g, std::string_view text, const gfx::Font* font,
                    ARGB colour, int align, int trimming, int prefix, int flags, int effect,
                    TextLayoutCache* cache) {
    if (font == nullptr || text.empty()) {
        return;
    }
    const TextBox box = TextBoxForAlign(rect, align, FontHeight(g, font));
    StringFormatObject format;
    format.InitGenericTypographic();
    // A setter given an out-of-range value returns 0, and that field keeps its generic typographic
    // default.
    format.SetAlign(box.align);
    format.SetTrimming(trimming);
    format.SetFlags(flags);
    format.SetHotkeyPrefix(prefix);
    const gfx::StringFormat& f = *format.GetHandle();
    std::unique_ptr<gfx::LaidOutText> fresh;
    // Without a cache, the layout is made here and lives in fresh until the function returns; with
    // a cache, the cache owns it.
    if (cache == nullptr) {
        fresh =
            std::make_unique<gfx::LaidOutText>(AnsiToWide(text), *font, box.rect.width, box.rect.height, f);
    }
    const gfx::LaidOutText& laid =
        cache != nullptr ? cache->Get(text, *font, box.rect.width, box.rect.height, f) : *fresh;

    const uint32_t k = ContrastColour(colour);
    const gfx::Brush shadow = MakeSolidBrush(ArgbFromRgb(k, kEffectAlpha));
    RectF moved = box.rect;
    // The effect is drawn before the main text so the text lies on top of it; the glow uses the
    // unshifted box.
    switch (effect) {
        case kEffectShadowUpLeft:
            moved.left -= 1;
            moved.top -= 1;
            g.DrawLaidOutText(laid, moved, shadow);
            break;
        case kEffectShadowDownRight:
            moved.left += 1;
            moved.top += 1;
            g.DrawLaidOutText(laid, moved, shadow);
            break;
        case kEffectGlow:
            DrawGlowHalo(box.rect, g, AnsiToWide(text), format, *font, k);
            break;
        default:
            break;
    }
    g.DrawLaidOutText(laid, box.rect, MakeSolidBrush(colour));
}

namespace {

// A transparent bitmap of the size at the scale; null for a size no bitmap can have.
std::unique_ptr<gfx::Image> BlankBitmap(int w, int h, int scale) {
    // Stride 0 and null pixels ask for a new bitmap, whose frame is then replaced by a surface at
    // the caller's scale.
    std::unique_ptr<gfx::Image> image = gfx::Image::FromPixels(w, h, 0, nullptr, kArgbPixelFormat);
    if (image) {
        image->Frame() = gfx::Surface(w, h, scale);
    }
    return image;
}

// The outline is drawn, shrunk to a third and enlarged again, which spreads it into a soft halo. It
// is rendered at the scale of the surface it is for, so that a dense screen shows it smooth.
std::unique_ptr<gfx::Image> RenderGlowHalo(const RectF& rect, const std::u16string& text,
                                           const gfx::StringFormat& f, const gfx::Font& font, uint32_t k,
                                           int scale) {
    const int w = Trunc(rect.width);
    const int h = Trunc(rect.height);
    std::unique_ptr<gfx::Image> b1 = BlankBitmap(w, h, scale);
    if (!b1) {
        return nullptr;
    }
    {
        gfx::Graphics g1(b1->Frame());
        const gfx::Pen pen = MakePen(ArgbFromRgb(k, kEffectAlpha), 1.0f);
        gfx::Path path;
        // The outline is laid out at the origin because the bitmap covers only the rectangle;
        // DrawGlowHalo later places it at the rectangle's corner.
        path.AddString(text, FontFamilyName(&font), font.Style(), font.Size(),
                       {0, 0, rect.width, rect.height}, f);
        path.Widen(pen.width);
        g1.DrawPath(pen, path);
    }
    gfx::Graphics g2(b1->Frame());
    g2.SetSmoothingMode(gfx::SmoothingMode::None);
    g2.SetCompositingQuality(gfx::CompositingQuality::AssumeLinear);
    g2.SetInterpolationMode(gfx::InterpolationMode::HighQuality);

    const RectF whole{0, 0, static_cast<float>(w), static_cast<float>(h)};
    const RectF third{0, 0, static_cast<float>(w / 3), static_cast<float>(h / 3)};
    std::unique_ptr<gfx::Image> b2 = BlankBitmap(w / 3, h / 3, scale);
    if (b2) {
        gfx::Graphics g3(b2->Frame());
        g3.SetInterpolationMode(gfx::InterpolationMode::HighQualityBicubic);
        g3.SetPixelOffsetMode(gfx::PixelOffsetMode::None);
        // Shrinking to a third with bicubic sampling, then enlarging, is what blurs the outline: a
        // 90 by 30 box, for example, passes through a 30 by 10 bitmap.
        g3.DrawImage(*b1, third, whole);
    }
    // b1 is cleared only after b2 has sampled it; if b2 could not be made, b1 is returned cleared.
    g2.Clear(0);
    if (b2) {
        g2.DrawImage(*b2, whole, third);
    }
    return b1;
}

}  // namespace

// The halo depends only on the text, font, format, size, colour and scale, so each is rendered once.
void DrawGlowHalo(const RectF& rect, gfx::Graphics& g, const std::u16string& text,
                  const StringFormatObject& format, const gfx::Font& font, uint32_t k) {
    const gfx::StringFormat* f = format.GetHandle();
    if (f == nullptr) {
        return;
    }
    const int w = Trunc(rect.width);
    const int h = Trunc(rect.height);
    const int scale = g.Target().Scale();
    const gfx::Image* halo = GlowHalos().Find(text, font, *f, w, h, k, scale);
    if (halo == nullptr) {
        std::unique_ptr<gfx::Image> rendered = RenderGlowHalo(rect, text, *f, font, k, scale);
        if (!rendered) {
            return;
        }
        // The copy stored in the cache is the one drawn, since rendered has been moved into the
        // cache.
        halo = &GlowHalos().Keep(text, font, *f, w, h, k, scale, std::move(rendered));
    }
    // The source is the truncated w by h pixels, stretched to the rectangle's float size.
    g.DrawImage(*halo, {rect.left, rect.top, rect.width, rect.height},
                {0, 0, static_cast<float>(w), static_cast<float>(h)});
}

// The graphics argument is unused; the height comes from the font alone.
float FontHeight(const gfx::Graphics& /*g*/, const gfx::Font* font) {
    return font ? font->Height() : 0.0f;
}

std::string FontFamilyName(const gfx::Font* font) {
    if (font == nullptr) {
        return {};
    }
    std::u16string name = AnsiToWide(font->Family());
    if (name.size() > kFamilyNameCapacity) {
        // If the 31st unit is a high surrogate, keeping it would split a pair, so the name is cut
        // to 30 units; otherwise it is cut to 31.
        const bool splitsPair =
            name[kFamilyNameCapacity - 1] >= 0xD800 && name[kFamilyNameCapacity - 1] <= 0xDBFF;
        name.resize(splitsPair ? kFamilyNameCapacity - 1 : kFamilyNameCapacity);
    }
    return WideToAnsi(name);
}

}  // namespace toolkit
