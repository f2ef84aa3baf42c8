/*
 * Tests text layout helpers, font creation and fallback, DrawTextInRect with its alignment,
 * trimming, wrapping, hotkey-prefix and effect options, the glow halo cache, the layout cache,
 * StringFormatObject and UTF-8/UTF-16 conversion. Most drawing checks compare ink bounds from
 * InkOf rather than exact pixels. The cache tests instead compare whole buffers. The fixture
 * installs the window system before creating its 14-point default font, because members are
 * initialised in declaration order. The glow halo cache is global, so tests count its entries
 * relative to the size before they draw.
 */
#include "toolkit/core/TextDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/InstalledWindowSystem.h"
#include "toolkit/core/DrawingPrimitives.h"
#include "toolkit/core/GlowHaloCache.h"
#include "toolkit/core/TextConversion.h"
#include "toolkit/core/ToolkitFont.h"

namespace toolkit {
namespace {

using platform::gfx::Surface;

// The smallest rectangle holding every pixel with any alpha; empty (right < left) when there is none.
struct Ink {
    // The start values put left and top past any pixel and right and bottom before any, so the
    // first inked pixel sets all four. 1 << 20 exceeds every surface used here.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
};

Ink InkOf(const Surface& s) {
    Ink ink;
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            // Any nonzero alpha counts, including faint anti-aliased edges.
            if (s.Pixel(x, y) >> 24) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                       std::max(ink.bottom, y)};
            }
        }
    }
    return ink;
}

class TextDrawingTest : public ::testing::Test {
  protected:
    testing_support::InstalledWindowSystem windowSystem_;
    FontHandle font_ = CreateToolkitFont(DefaultFontFace(), 14.0f, kFontRegular);
};

TEST(TextBoxTest, VerticalCentringOnTheFontHeight) {
    const RectF rect{10, 30, 100, 20};
    // The font height 14.6 is truncated to 14, giving top = 30 + (20 - 14) / 2 - 1 = 32.
    // Alignments 4 and 5 centre the box vertically and map to horizontal alignments 1 and 2.
    // Alignment 2 keeps the full rectangle.
    const TextBox centred = TextBoxForAlign(rect, 4, 14.6f);
    EXPECT_EQ(centred.rect.top, 32);  // 30 + (20 - 14) / 2 - 1
    EXPECT_EQ(centred.rect.height, 14);
    EXPECT_EQ(centred.rect.left, 10);
    EXPECT_EQ(centred.rect.width, 100);
    EXPECT_EQ(centred.align, 1);
    EXPECT_EQ(TextBoxForAlign(rect, 5, 14).align, 2);
    const TextBox top = TextBoxForAlign(rect, 2, 14);
    EXPECT_EQ(top.rect.top, 30);
    EXPECT_EQ(top.rect.height, 20);
    EXPECT_EQ(top.align, 2);
}

TEST(ContrastColourTest, DarkShadowForLightText) {
    struct Case {
        uint32_t rgb, contrast;
    };
    // The last two cases differ by one step of green: 0x7D7E7E takes a black contrast and 0x7D7D7E
    // takes white.
    const Case cases[] = {{0xFF8800, 0x000000}, {0x0000FF, 0xFFFFFF}, {0xFFFFFF, 0x000000},
                          {0x000000, 0xFFFFFF}, {0x7D7E7E, 0x000000}, {0x7D7D7E, 0xFFFFFF}};
    for (const Case& c : cases) {
        EXPECT_EQ(ContrastColour(ArgbFromRgb(c.rgb)), c.contrast) << std::hex << c.rgb;
    }
}

TEST(ToolkitFontTest, DefaultFaceIsTheWindowSystemsUiFace) {
    testing_support::InstalledWindowSystem windowSystem;
    // All three accepted arguments give the same face under the installed window system.
    EXPECT_EQ(DefaultFontFace(1), "WenQuanYi Zen Hei");
    EXPECT_EQ(DefaultFontFace(2), "WenQuanYi Zen Hei");
    EXPECT_EQ(DefaultFontFace(3), "WenQuanYi Zen Hei");
}

TEST(ToolkitFontTest, UnknownFaceFallsBackToSongTiOfTheSameSize) {
    const FontHandle font = CreateToolkitFont("No Such Face 12345", 17.0f, kFontBold);
    ASSERT_TRUE(font);
    // The unknown face falls back to 宋体 while keeping the requested size and style. The line
    // height is larger than the point size.
    EXPECT_EQ(font->Family(), "宋体");
    EXPECT_EQ(font->Size(), 17.0f);
    EXPECT_EQ(font->Style(), kFontBold);
    EXPECT_EQ(FontFamilyName(font.get()), "宋体");
    EXPECT_GT(font->Height(), 17.0f);
}

TEST(ToolkitFontTest, FamilyNameRoundTripsAndLocalisedNamesWork) {
    const FontHandle font = CreateToolkitFont("文泉驿正黑", 12.0f, 0);
    ASSERT_TRUE(font);
    EXPECT_EQ(FontFamilyName(font.get()), "文泉驿正黑");
    EXPECT_EQ(AnsiToWide(FontFamilyName(font.get())), u"文泉驿正黑");
    EXPECT_EQ(FontFamilyName(nullptr), "");
}

TEST(DefaultFontFaceDeathTest, OtherWhichEndsTheProgram) {
    // An argument outside 1 to 3 ends the program with a message naming DefaultFontFace.
    EXPECT_DEATH(DefaultFontFace(4), "DefaultFontFace");
}

TEST_F(TextDrawingTest, EmptyTextOrNoFontDrawsNothing) {
    Surface s(100, 40);
    platform::gfx::Graphics g(s);
    const RectF rect{0, 0, 100, 40};
    // Empty text, a null font and a zero-width rectangle each draw nothing, even with the glow
    // effect.
    DrawTextInRect(rect, g, "", font_.get(), ArgbFromRgb(0), 0, 0, 0, 0x1000, kEffectGlow);
    DrawTextInRect(rect, g, "文字", nullptr, ArgbFromRgb(0));
    DrawTextInRect({0, 0, 0, 40}, g, "文字", font_.get(), ArgbFromRgb(0));
    EXPECT_TRUE(InkOf(s).Empty());
}

// Alignment 4 on a 20-pixel rectangle: the text lies in the centred box of the font height.
TEST_F(TextDrawingTest, CentredAlignmentPlacesTextInTheMiddle) {
    Surface s(200, 60);
    platform::gfx::Graphics g(s);
    const RectF rect{0, 20, 200, 20};
    const RectF before = rect;
    DrawTextInRect(rect, g, "中文", font_.get(), ArgbFromRgb(0), 4);
    EXPECT_EQ(rect.top, before.top);  // the caller's rectangle stays as it was
    const Ink ink = InkOf(s);
    ASSERT_FALSE(ink.Empty());
    // The box is computed with the font's real height, the same way the drawing centres it.
    const TextBox box = TextBoxForAlign(rect, 4, font_->Height());
    EXPECT_GE(ink.top, box.rect.top);
    EXPECT_LE(ink.bottom, box.rect.Bottom());
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 2);
}

TEST_F(TextDrawingTest, HorizontalAlignments) {
    // Each entry pairs an alignment with the slot that records its left ink edge.
    const int expectations[][2] = {{0, 0}, {1, 1}, {2, 2}};
    int lefts[3];
    for (const auto& [align, index] : expectations) {
        Surface s(200, 30);
        platform::gfx::Graphics g(s);
        DrawTextInRect({10, 0, 180, 30}, g, "AB", font_.get(), ArgbFromRgb(0), align);
        const Ink ink = InkOf(s);
        ASSERT_FALSE(ink.Empty());
        lefts[index] = ink.left;
        if (align == 2) {
            // Right-aligned ink ends near 189, the last pixel of the rectangle at 10 + 180 - 1.
            EXPECT_NEAR(ink.right, 189, 2);
        }
    }
    EXPECT_NEAR(lefts[0], 10, 2);
    EXPECT_GT(lefts[1], lefts[0] + 50);
    EXPECT_GT(lefts[2], lefts[1] + 50);
}

TEST_F(TextDrawingTest, TextIsClippedToItsRectangle) {
    Surface s(200, 40);
    platform::gfx::Graphics g(s);
    // Ten characters far exceed the 40-pixel width. Trimming 3 plus clipping keeps the ink within
    // x = 10 to 49.
    DrawTextInRect({10, 5, 40, 20}, g, "一二三四五六七八九十", font_.get(), ArgbFromRgb(0), 0, 3);
    const Ink ink = InkOf(s);
    EXPECT_GE(ink.left, 10);
    EXPECT_LT(ink.right, 50);
}

// Flags 0 wrap the text onto further lines; no-wrap keeps it on one.
TEST_F(TextDrawingTest, WrapsOnlyWithoutNoWrap) {
    Surface wrapped(100, 100), single(100, 100);
    platform::gfx::Graphics gw(wrapped), gs(single);
    const std::string text = "一二三四五六七八九十一二三四五";
    DrawTextInRect({0, 0, 60, 100}, gw, text, font_.get(), ArgbFromRgb(0), 0, 0, 0, 0);
    DrawTextInRect({0, 0, 60, 100}, gs, text, font_.get(), ArgbFromRgb(0), 0, 0, 0, 0x1000);
    EXPECT_GT(InkOf(wrapped).bottom, 2 * font_->Height());
    EXPECT_LT(InkOf(single).bottom, font_->Height());
}

// Wrapped text with ellipsis trimming ends on the last line that fits whole; without trimming the
// next line shows cut off at the rectangle.
TEST_F(TextDrawingTest, EllipsisTrimmingKeepsOnlyLinesThatFit) {
    const float line = font_->Height();
    // A height of 1.6 lines fits one whole line and part of a second.
    const RectF rect{0, 0, 60, line * 1.6f};
    const std::string text = "一二三四五六七八九十一二三四五";
    Surface trimmed(100, 100), cut(100, 100);
    platform::gfx::Graphics gt(trimmed), gc(cut);
    DrawTextInRect(rect, gt, text, font_.get(), ArgbFromRgb(0), 0, 3, 0, 0);
    DrawTextInRect(rect, gc, text, font_.get(), ArgbFromRgb(0), 0, 0, 0, 0);
    EXPECT_LT(InkOf(trimmed).bottom, line);
    EXPECT_GT(InkOf(cut).bottom, line);
    EXPECT_LT(InkOf(cut).bottom, rect.height);
}

TEST_F(TextDrawingTest, HotkeyPrefixShownHiddenOrLiteral) {
    // Each call draws on a fresh surface. Prefix 0 draws the '&' literally, 1 underlines the next
    // letter, and 2 hides the mark.
    auto ink = [&](const char* text, int prefix) {
        Surface s(200, 40);
        platform::gfx::Graphics g(s);
        DrawTextInRect({0, 0, 200, 40}, g, text, font_.get(), ArgbFromRgb(0), 0, 0, prefix);
        return InkOf(s);
    };
    const Ink plain = ink("AB", 0);
    const Ink hidden = ink("&AB", 2);
    const Ink shown = ink("&AB", 1);
    const Ink literal = ink("&AB", 0);
    EXPECT_EQ(hidden.right, plain.right);
    EXPECT_EQ(shown.right, plain.right);
    EXPECT_GT(shown.bottom, plain.bottom);  // the underline of A
    // The literal '&' adds its own width of more than 5 pixels.
    EXPECT_GT(literal.right, plain.right + 5);
}

TEST_F(TextDrawingTest, ShadowsUseTheContrastColourOffsetByOnePixel) {
    Surface s(100, 30);
    platform::gfx::Graphics g(s);
    // Light text: black shadow, down-right.
    DrawTextInRect({10, 5, 80, 20}, g, "一", font_.get(), ArgbFromRgb(0xFFFFFF), 0, 0, 0, 0x1000,
                   kEffectShadowDownRight);
    const Ink ink = InkOf(s);
    Surface plain(100, 30);
    platform::gfx::Graphics gp(plain);
    DrawTextInRect({10, 5, 80, 20}, gp, "一", font_.get(), ArgbFromRgb(0xFFFFFF));
    const Ink plainInk = InkOf(plain);
    // The shadow is the text offset one pixel right and down, so the ink grows by exactly one
    // pixel on those sides.
    EXPECT_EQ(ink.right, plainInk.right + 1);
    EXPECT_EQ(ink.bottom, plainInk.bottom + 1);
    // Below the stroke of "一" only the shadow shows: dark.
    const uint32_t p = s.Pixel((ink.left + ink.right) / 2, ink.bottom);
    EXPECT_GT(p >> 24, 0u);
    EXPECT_LT(p & 0xFF, 0x40u);
}

TEST_F(TextDrawingTest, GlowSpreadsAHaloAroundTheText) {
    Surface glow(120, 40), plain(120, 40);
    platform::gfx::Graphics gg(glow), gp(plain);
    const RectF rect{0, 0, 120, 40};
    DrawTextInRect(rect, gg, "标题", font_.get(), ArgbFromRgb(0x000000), 4, 0, 0, 0x1000, kEffectGlow);
    DrawTextInRect(rect, gp, "标题", font_.get(), ArgbFromRgb(0x000000), 4);
    const Ink g = InkOf(glow);
    const Ink p = InkOf(plain);
    // The halo reaches at least 2 pixels beyond the plain text's ink on both sides.
    EXPECT_LE(g.left, p.left - 2);
    EXPECT_GE(g.right, p.right + 2);
    // Dark text glows white: a pixel beside the text is light.
    const uint32_t halo = glow.Pixel(p.left - 2, (p.top + p.bottom) / 2);
    EXPECT_GT(halo >> 24, 0u);
    // In premultiplied white, blue equals alpha.
    EXPECT_EQ(halo & 0xFF, halo >> 24);  // premultiplied white
}

// The second drawing of a halo comes from the cache, at another place, with the same pixels; a
// halo of another colour is another entry.
TEST_F(TextDrawingTest, GlowHalosAreRenderedOnceAndDrawAlike) {
    Surface first(140, 60), second(140, 60);
    platform::gfx::Graphics g1(first), g2(second);
    // The halo cache is global, so only the growth from this point is checked.
    const std::size_t before = GlowHalos().Size();
    DrawTextInRect({0, 0, 120, 40}, g1, "光晕", font_.get(), ArgbFromRgb(0x000000), 4, 0, 0, 0x1000,
                   kEffectGlow);
    DrawTextInRect({20, 20, 120, 40}, g2, "光晕", font_.get(), ArgbFromRgb(0x000000), 4, 0, 0, 0x1000,
                   kEffectGlow);
    EXPECT_EQ(GlowHalos().Size(), before + 1);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            // ASSERT stops at the first mismatch instead of reporting every one of the 4800
            // pixels.
            ASSERT_EQ(first.Pixel(x, y), second.Pixel(x + 20, y + 20)) << x << "," << y;
        }
    }
    DrawTextInRect({0, 0, 120, 40}, g1, "光晕", font_.get(), ArgbFromRgb(0xFFFFFF), 4, 0, 0, 0x1000,
                   kEffectGlow);
    EXPECT_EQ(GlowHalos().Size(), before + 2);
}

TEST_F(TextDrawingTest, GlowInATinyRectangleDrawsOnlyTheText) {
    Surface s(20, 20);
    platform::gfx::Graphics g(s);
    const std::u16string text = u"字";
    StringFormatObject format;
    format.InitGenericTypographic();
    // A 2-pixel-wide rectangle is too narrow for a halo, so DrawGlowHalo leaves the surface
    // untouched.
    DrawGlowHalo({0, 0, 2, 20}, g, text, format, *font_, 0xFFFFFF);
    EXPECT_TRUE(InkOf(s).Empty());
}

// A text drawn from the cache looks exactly as one laid out afresh, at any place, with every effect
// and alignment, wrapped or trimmed.
TEST_F(TextDrawingTest, CachedLayoutsDrawTheSamePixelsAsFreshOnes) {
    struct Case {
        const char* text;
        RectF rect;
        int align;
        int trimming;
        int flags;
        int effect;
    };
    const Case cases[] = {
        {"影视 Beta2", {3, 4, 90, 20}, 4, 3, 0, kEffectNone},
        {"a rather long title that must be cut", {2.5f, 1, 70, 30}, 3, 3, 0, kEffectShadowDownRight},
        {"right", {0, 0, 100, 18}, 2, 0, 0x1000, kEffectShadowUpLeft},
        {"&Hotkey glow", {5, 5, 90, 24}, 1, 0, 0x1000, kEffectGlow}};
    TextLayoutCache cache;
    for (const Case& c : cases) {
        for (float dy : {0.0f, 30.0f}) {  // the second draw takes the cached layout to another place
            Surface fresh(110, 70);
            Surface cached(110, 70);
            Graphics freshGraphics(fresh);
            Graphics cachedGraphics(cached);
            const RectF at{c.rect.left, c.rect.top + dy, c.rect.width, c.rect.height};
            // The colour is a raw ARGB value, and prefix mode 1 is used throughout.
            DrawTextInRect(at, freshGraphics, c.text, font_.get(), 0xFF203040, c.align, c.trimming, 1,
                           c.flags, c.effect);
            DrawTextInRect(at, cachedGraphics, c.text, font_.get(), 0xFF203040, c.align, c.trimming, 1,
                           c.flags, c.effect, &cache);
            ASSERT_FALSE(InkOf(fresh).Empty()) << c.text;
            // The whole 110 × 70 buffer is compared, so any difference in position, shadow or glow
            // fails.
            EXPECT_TRUE(std::equal(fresh.Pixels(), fresh.Pixels() + 110 * 70, cached.Pixels())) << c.text;
        }
    }
    // One entry per case: the second draw, 30 pixels lower, reuses the layout of the first.
    EXPECT_EQ(cache.Size(), std::size(cases));
}

// An entry serves one text, size and format with one font; another font empties the cache, and it
// never grows past its bound.
TEST_F(TextDrawingTest, TheLayoutCacheKeepsOneEntryPerTextSizeAndFormatForOneFont) {
    TextLayoutCache cache;
    const platform::gfx::StringFormat format = platform::gfx::StringFormat::GenericTypographic();
    const platform::gfx::LaidOutText& first = cache.Get("cell", *font_, 100, 20, format);
    // The same key returns the same stored object, not a new layout.
    EXPECT_EQ(&cache.Get("cell", *font_, 100, 20, format), &first);
    cache.Get("cell 2", *font_, 100, 20, format);  // the text changed
    cache.Get("cell", *font_, 120, 20, format);    // the column width changed
    platform::gfx::StringFormat centred = format;
    centred.align = platform::gfx::StringAlignment::Center;
    cache.Get("cell", *font_, 100, 20, centred);
    // Text, width and alignment each make a distinct key, so four entries exist.
    EXPECT_EQ(cache.Size(), 4u);
    const FontHandle larger = CreateToolkitFont(DefaultFontFace(), 20.0f, kFontRegular);
    cache.Get("cell", *larger, 100, 20, format);
    // The new font empties the cache before adding its own entry, leaving 1.
    EXPECT_EQ(cache.Size(), 1u);
    // Five more keys than the bound are inserted, so old entries must be evicted.
    for (std::size_t i = 0; i < TextLayoutCache::kMaxEntries + 5; ++i) {
        cache.Get(std::to_string(i), *larger, 100, 20, format);
    }
    EXPECT_LE(cache.Size(), TextLayoutCache::kMaxEntries);
}

TEST(StringFormatObjectTest, SettersFailBeforeInitAndOutOfRange) {
    StringFormatObject f;
    // Before initialisation, setters fail with 0 and there is no handle.
    EXPECT_EQ(f.SetAlign(1), 0);
    EXPECT_EQ(f.GetHandle(), nullptr);
    f.InitGenericTypographic();
    EXPECT_EQ(f.SetAlign(2), 1);
    EXPECT_EQ(f.GetAlign(), 2);
    // 3 is out of range, so the call is refused and the alignment stays 2.
    EXPECT_EQ(f.SetAlign(3), 0);
    EXPECT_EQ(f.GetAlign(), 2);
    // A trimming value of 6 is refused.
    EXPECT_EQ(f.SetTrimming(6), 0);
    EXPECT_EQ(f.SetHotkeyPrefix(2), 1);
    EXPECT_EQ(f.SetFlags(0x1000), 1);
    EXPECT_EQ(f.GetHandle()->flags, 0x1000);
    f.Release();
    EXPECT_EQ(f.GetHandle(), nullptr);
}

TEST(TextConversionTest, Utf8AndUtf16RoundTrip) {
    EXPECT_EQ(AnsiToWide("影视 A"), u"影视 A");
    EXPECT_EQ(WideToAnsi(u"影视 A"), "影视 A");
    // A 4-byte UTF-8 sequence maps to one UTF-16 surrogate pair and back.
    EXPECT_EQ(AnsiToWide("\xF0\x9F\x8E\xAC"), u"\U0001F3AC");
    EXPECT_EQ(WideToAnsi(u"\U0001F3AC"), "\xF0\x9F\x8E\xAC");
    // The literal is split so that 'b' is not read as part of the \xFF escape. The stray 0xFF
    // gives one U+FFFD, and the cut-off sequence \xE5\xBD gives one U+FFFD per byte.
    EXPECT_EQ(AnsiToWide("a\xFF"
                         "b\xE5\xBD"),
              u"a\uFFFDb\uFFFD\uFFFD");
    // A lone high surrogate becomes the UTF-8 form of U+FFFD.
    EXPECT_EQ(WideToAnsi(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(AnsiToWide(""), u"");
}

}  // namespace
}  // namespace toolkit
