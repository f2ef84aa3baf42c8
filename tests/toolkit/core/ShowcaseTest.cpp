// Draws a small window face with the toolkit's primitives (a caption with icon, glowing title and
// caption buttons, a panel and a text button) and writes it as a PNG to look at.
#include <gtest/gtest.h>

#include "platform/gfx/Image.h"
#include "resources/EmbeddedPictures.h"
#include "tests/support/InstalledWindowSystem.h"
#include "tests/support/TempPath.h"
#include "toolkit/core/DrawingPrimitives.h"
#include "toolkit/core/TextDrawing.h"
#include "toolkit/core/ToolkitStartup.h"

namespace toolkit {
namespace {

using platform::gfx::Image;
using platform::gfx::SmoothingMode;
using platform::gfx::Surface;

constexpr int kWidth = 420;
constexpr int kHeight = 130;

void DrawCaptionButtons(Graphics& g, const Image& strip) {
    // Close, maximise, minimise from the right edge, as normal, hover and pressed pictures.
    g.DrawImage(strip, {kWidth - 42.0f, 1, 39, 19}, {0, 2, 39, 19});
    g.DrawImage(strip, {kWidth - 70.0f, 1, 28, 19}, {149, 2, 28, 19});
    g.DrawImage(strip, {kWidth - 98.0f, 1, 28, 19}, {352, 2, 28, 19});
}

void DrawTextButtonFace(Graphics& g, const RectF& rect, const platform::gfx::Font& font) {
    FillGradientRect(g, {rect.left + 2, rect.top + 2, rect.width - 4, rect.height - 4}, ArgbFromRgb(0xFFFFFF),
                     ArgbFromRgb(0xE0D0C0));
    DrawRoundRect(g, rect, 8, ArgbFromRgb(0x8A6A4A, 200));
    DrawRoundRect(g, {rect.left + 1, rect.top + 1, rect.width - 2, rect.height - 2}, 4,
                  ArgbFromRgb(0xFFFFFF, 180));
    DrawTextInRect(rect, g, "搜索(&S)", &font, ArgbFromRgb(0, 0xC8), 4, 3, 1, 0x1000, kEffectNone);
}

TEST(ShowcaseTest, CaptionGlowTitleAndTextButton) {
    testing_support::InstalledWindowSystem windowSystem;
    ToolkitStartup();
    Surface window(kWidth, kHeight);
    Surface background(kWidth, kHeight);
    {
        Graphics bg(background);  // the background graphics keeps the default smoothing
        FillGradientRect(bg, {0, 0, kWidth, kHeight}, ArgbFromRgb(0xD8A050), ArgbFromRgb(0xF8EEE4));
        FillSolidRect(bg, {20, 35, kWidth - 185.0f, 32}, ArgbFromRgb(0xFCF4EB));
        const auto icon = Image::Decode(resources::AppIconPng());
        ASSERT_TRUE(icon);
        bg.DrawImage(*icon, {6, 6, 16, 16}, {0, 0, 32, 32});
        DrawTextInRect({28, 4, 300, 22}, bg, "霁桐影视资源搜索器 Beta2", g_defaultFont.get(),
                       ArgbFromRgb(0x202020), 3, 0, 0, 0x1000, kEffectGlow);
    }
    window = background;
    Graphics g(window);  // the composition graphics draws anti-aliased
    g.SetSmoothingMode(SmoothingMode::AntiAlias);
    const auto strip = Image::Decode(resources::CaptionButtonStripPng());
    ASSERT_TRUE(strip);
    DrawCaptionButtons(g, *strip);
    const auto magnifier = Image::Decode(resources::MagnifierPng());
    g.DrawImage(*magnifier, {23, 42, 16, 16});
    DrawTextInRect({44, 38, 200, 26}, g, "输入关键字", g_defaultFont.get(), ArgbFromRgb(0x808080), 3);
    DrawBorder(g, {20, 35, kWidth - 185.0f, 32}, kBorderSunken, std::nullopt, 2);
    DrawTextButtonFace(g, {kWidth - 150.0f, 37, 70, 28}, *g_defaultFont);
    DrawTextInRect({20, 85, kWidth - 40.0f, 30}, g, "双击标题栏最大化窗口，拖动边缘改变大小。",
                   g_defaultFont.get(), ArgbFromRgb(0xFFFFFF), 0, 3, 0, 0x1000, kEffectShadowDownRight);
    DrawWindowFrameOutline(g, kWidth, kHeight);

    const std::string path = testsupport::TempPath("toolkit_showcase.png");
    ASSERT_TRUE(window.WritePng(path));
    std::printf("showcase written to %s\n", path.c_str());
    // The close button's cross sits at the right edge; the frame outline darkens the window's edge.
    EXPECT_NE(window.Pixel(kWidth - 22, 10), background.Pixel(kWidth - 22, 10));
    EXPECT_LT(window.Pixel(0, 60) & 0xFF, background.Pixel(0, 60) & 0xFF);
    ResetToolkitGlobals();
}

}  // namespace
}  // namespace toolkit
