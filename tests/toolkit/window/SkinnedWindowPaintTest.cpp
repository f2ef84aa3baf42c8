#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "SkinnedWindowFixture.h"
#include "tests/support/DensityChecks.h"
#include "tests/support/TempPath.h"
#include "toolkit/core/ControlPaint.h"
#include "toolkit/core/ToolkitMessages.h"

namespace toolkit::testing {
namespace {

using SkinnedWindowPaintTest = SkinnedWindowTest;

std::uint32_t Channel(std::uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFF;
}

// Each channel of a constant-alpha blend of source over destination.
std::uint32_t BlendPixel(std::uint32_t source, std::uint32_t destination, std::uint32_t alpha) {
    std::uint32_t out = 0;
    for (int shift : {0, 8, 16, 24}) {
        out |= ((Channel(source, shift) * alpha + Channel(destination, shift) * (255 - alpha) + 127) / 255)
               << shift;
    }
    return out;
}

bool AnyPixelDiffers(const gfx::Surface& image, ui::Rect area, std::uint32_t from) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (image.Pixel(x, y) != from) {
                return true;
            }
        }
    }
    return false;
}

std::vector<std::uint8_t> PngOf(const gfx::Surface& picture) {
    const std::string path = testsupport::TempPath("skinned-background.png");
    EXPECT_TRUE(picture.WritePng(path));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(SkinnedWindowPaintTest, TheProgramsWindowHasItsColourIconTitleFrameAndRoundCorners) {
    AttachAsProgram();
    const gfx::Surface screen = system.ScreenImage(hwnd);
    EXPECT_EQ(screen.Pixel(kWidth / 2, kHeight / 2), kProgramArgb);
    EXPECT_TRUE(AnyPixelDiffers(screen, {6, 6, 22, 22}, kProgramArgb));    // the icon
    EXPECT_TRUE(AnyPixelDiffers(screen, {26, 6, 300, 23}, kProgramArgb));  // the title
    // The title ends where the caption buttons begin: W - (3 + 3 x 28 + 11).
    EXPECT_FALSE(AnyPixelDiffers(screen, {400, 4, kWidth - 98, 24}, kProgramArgb));
    // The frame outline darkens the edge; the region cuts the corners away.
    EXPECT_LT(Channel(screen.Pixel(0, kHeight / 2), 0), Channel(kProgramArgb, 0));
    EXPECT_EQ(screen.Pixel(0, 0), 0u);
    EXPECT_EQ(screen.Pixel(kWidth - 1, kHeight - 1), 0u);
    EXPECT_NE(screen.Pixel(kWidth / 2, 0), 0u);
    EXPECT_EQ(Host().themeColour, kProgramColour);
}

TEST_F(SkinnedWindowPaintTest, AnEmptyTitleDrawsNothingAndNoOptionsDrawNoCaption) {
    system.SetWindowText(hwnd, "");
    AttachAsProgram();
    const gfx::Surface screen = system.ScreenImage(hwnd);
    EXPECT_FALSE(AnyPixelDiffers(screen, {26, 4, kWidth - 98, 24}, kProgramArgb));

    skinned.reset();
    system.SetWindowText(hwnd, "标题");
    AttachAsProgram({.backgroundColour = kProgramColour, .options = 0});
    EXPECT_FALSE(AnyPixelDiffers(system.ScreenImage(hwnd), {4, 4, kWidth - 8, 24}, kProgramArgb));
}

// Without a colour or a picture nothing else clears the background, so each redraw starts from a
// cleared buffer: the caption's glow halo would otherwise darken with every redraw.
TEST_F(SkinnedWindowPaintTest, RedrawsWithoutColourOrPictureDrawTheSameCaptionEachTime) {
    AttachAsProgram({});
    const gfx::Surface first = *Host().backgroundDc;
    skinned->Redraw();
    skinned->Redraw();
    int changed = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            changed += Host().backgroundDc->Pixel(x, y) != first.Pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(AnyPixelDiffers(first, {26, 6, 300, 23}, 0));  // the title is there
}

// A newer system draws its title through its theme service, which is not here: no title.
TEST_F(SkinnedWindowPaintTest, ASystemAboveVersionFiveDrawsNoTitleWithoutAThemeService) {
    g_osMajorVersion = 6;
    AttachAsProgram();
    const gfx::Surface screen = system.ScreenImage(hwnd);
    EXPECT_FALSE(AnyPixelDiffers(screen, {26, 4, kWidth - 98, 24}, kProgramArgb));
    EXPECT_TRUE(AnyPixelDiffers(screen, {6, 6, 22, 22}, kProgramArgb));  // the icon stays
}

TEST_F(SkinnedWindowPaintTest, ALongTitleIsCutWithinItsBand) {
    std::string title;
    for (int i = 0; i < 100; ++i) {
        title += "影";  // 300 bytes: the cut at 255 falls inside a character
    }
    system.SetWindowText(hwnd, title);
    AttachAsProgram();
    const gfx::Surface screen = system.ScreenImage(hwnd);
    EXPECT_TRUE(AnyPixelDiffers(screen, {26, 6, 300, 23}, kProgramArgb));
}

TEST_F(SkinnedWindowPaintTest, FadeInBlendsEveryHundredMillisecondsAndEndsOnTheSeventhTick) {
    AttachAsProgram();
    ASSERT_EQ(skinned->AnimateControls(0), 0);
    system.WindowSurface(hwnd).Fill(0);
    ASSERT_EQ(skinned->Redraw(std::nullopt, std::nullopt, 1), 1);
    EXPECT_EQ(skinned->WindowFadeRunning(), 1);
    EXPECT_EQ(Screen(kWidth / 2, kHeight / 2), 0u);
    std::uint32_t expected = 0;
    for (std::uint32_t alpha : {51u, 102u, 153u, 204u, 255u, 255u}) {
        system.AdvanceClock(kWindowFadePeriodMs);
        expected = BlendPixel(kProgramArgb, expected, alpha);
        EXPECT_EQ(Screen(kWidth / 2, kHeight / 2), expected) << alpha;
        EXPECT_EQ(skinned->WindowFadeRunning(), 1);
    }
    system.AdvanceClock(kWindowFadePeriodMs);
    EXPECT_EQ(skinned->WindowFadeRunning(), 0);
    EXPECT_EQ(SkinnedWindow::FadeLevel(), 0);
    EXPECT_EQ(Screen(kWidth / 2, kHeight / 2), kProgramArgb);
    const std::vector<ui::TimerId> timers = system.Timers(hwnd);
    EXPECT_EQ(std::count(timers.begin(), timers.end(), kWindowFadeTimer), 0);
}

struct LayeredFade {
    int opacity;
    std::vector<int> levels;  // the fade level after each tick; the tick after the last ends the fade
};

TEST_F(SkinnedWindowPaintTest, LayeredFadeStepsByAQuarterOfTheOpacityAndAlwaysEnds) {
    const LayeredFade cases[] = {
        {200, {50, 100, 150, 200, 250}},
        {3, {1, 2, 3, 4}},  // a quarter of 3 is 0: the step is 1, so the level still passes the target
        {0, {1}},
    };
    for (const LayeredFade& c : cases) {
        AttachAsProgram({.backgroundColour = kProgramColour, .opacity = c.opacity});
        skinned->Redraw(std::nullopt, std::nullopt, 1);
        for (int level : c.levels) {
            system.AdvanceClock(kWindowFadePeriodMs);
            EXPECT_EQ(SkinnedWindow::FadeLevel(), level) << c.opacity;
        }
        system.AdvanceClock(kWindowFadePeriodMs);
        EXPECT_EQ(skinned->WindowFadeRunning(), 0) << c.opacity;
        EXPECT_EQ(SkinnedWindow::FadeLevel(), 0);
        skinned.reset();
    }
}

TEST_F(SkinnedWindowPaintTest, ControlTicksDuringTheFadeAreDropped) {
    AttachAsProgram();
    ProbeControl probe;
    probe.Create(hwnd, {100, 100, 50, 50});
    skinned->Redraw(std::nullopt, std::nullopt, 1);
    const ui::TimerId timer = FadeTimerId(probe.GetId(), kKindTextButton);
    system.SetTimer(hwnd, timer, 100);
    probe.received.clear();
    system.AdvanceClock(100);
    EXPECT_TRUE(probe.received.empty());
    const std::vector<ui::TimerId> timers = system.Timers(hwnd);
    EXPECT_EQ(std::count(timers.begin(), timers.end(), timer), 1);  // it keeps running
    system.AdvanceClock(600);
    EXPECT_EQ(probe.received.back(), (Received{MSG_FADE_TICK, 0, static_cast<ui::LParam>(timer)}));
}

TEST_F(SkinnedWindowPaintTest, SizeChangesRecomposeAndMinimisingChangesNothing) {
    AttachAsProgram();
    std::vector<ui::Size> sizes;
    skinned->SetResizeHandler([&](int, int w, int h, int) { sizes.push_back({w, h}); });
    system.MoveWindow(hwnd, ui::RectFromXYWH(100, 80, 600, 400));
    ASSERT_EQ(sizes, (std::vector<ui::Size>{{600, 400}}));
    EXPECT_EQ(skinned->GetSize(), (ui::Size{600, 400}));
    EXPECT_EQ(Host().windowRect, ui::RectFromXYWH(100, 80, 600, 400));
    EXPECT_EQ(skinned->CaptionButtons()[0]->GetLeft(), 600 - 42);
    EXPECT_EQ(system.WindowRegion(hwnd)->bounds, (ui::Rect{0, 0, 601, 401}));
    EXPECT_LT(Channel(Screen(599, 200), 0), Channel(kProgramArgb, 0));  // the frame at the new edge

    system.ShowWindow(hwnd, ui::ShowCommand::kMinimize);
    EXPECT_EQ(sizes.size(), 1u);
    EXPECT_EQ(skinned->GetSize(), (ui::Size{600, 400}));
}

TEST_F(SkinnedWindowPaintTest, TheApplicationPaintsOnTheBackgroundOfEveryFullRedraw) {
    AttachAsProgram();
    ui::Size painted;
    skinned->SetPaintBackgroundHandler([&](gfx::Graphics& g, gfx::Surface&, int w, int h) {
        painted = {w, h};
        g.FillRectangle(gfx::Brush::Solid(0xFF102030), {300, 300, 20, 20});
    });
    ASSERT_EQ(skinned->Redraw(), 1);
    EXPECT_EQ(painted, (ui::Size{kWidth, kHeight}));
    EXPECT_EQ(Screen(305, 305), 0xFF102030u);
}

TEST_F(SkinnedWindowPaintTest, ANaturalSizePictureIsDrawnOnceWithSoftEdges) {
    gfx::Surface picture(200, 150);
    picture.Fill(0xFFFF0000);
    AttachAsProgram({.backgroundImage = PngOf(picture), .backgroundColour = kProgramColour});
    EXPECT_EQ(Screen(50, 50), 0xFFFF0000u);
    EXPECT_EQ(Screen(300, 300), kProgramArgb);
    const std::uint32_t softened = Screen(150, 50);
    EXPECT_NE(softened, 0xFFFF0000u);
    EXPECT_NE(softened, kProgramArgb);

    system.MoveWindow(hwnd, ui::RectFromXYWH(100, 80, 700, 450));
    EXPECT_EQ(Screen(50, 50), 0xFFFF0000u);  // a size change keeps the background
    skinned->Redraw();
    EXPECT_EQ(Screen(50, 50), kProgramArgb);  // the picture was released after it was drawn
}

TEST_F(SkinnedWindowPaintTest, WithoutAColourThePictureGivesTheThemeColour) {
    gfx::Surface picture(200, 150);
    picture.Fill(0xFF0000FF);
    AttachAsProgram({.backgroundImage = PngOf(picture)});
    EXPECT_EQ(Host().themeColour, 0xFF0000);  // blue, as a colour integer
    EXPECT_EQ(Screen(50, 50), 0xFF0000FFu);
}

TEST_F(SkinnedWindowPaintTest, AStretchedPictureCoversTheWindowAndIsRedrawnOnEverySizeChange) {
    AttachAsProgram();
    gfx::Surface picture(40, 30);
    picture.Fill(0xFF00FF00);
    std::vector<ui::Size> sizes;
    skinned->SetResizeHandler([&](int, int w, int h, int) { sizes.push_back({w, h}); });
    EXPECT_EQ(skinned->BackgroundMode(kBackgroundStretched, PngOf(picture)), kBackgroundStretched);
    EXPECT_EQ(Screen(kWidth / 2, kHeight / 2), 0xFF00FF00u);
    EXPECT_EQ(Screen(kWidth - 20, kHeight - 20), 0xFF00FF00u);
    system.MoveWindow(hwnd, ui::RectFromXYWH(100, 80, 900, 600));
    EXPECT_EQ(sizes, (std::vector<ui::Size>{{900, 600}}));
    EXPECT_EQ(Screen(880, 580), 0xFF00FF00u);  // the kept picture stretched to the new size
    // The same mode again changes nothing.
    EXPECT_EQ(skinned->BackgroundMode(kBackgroundStretched), kBackgroundStretched);
}

TEST_F(SkinnedWindowPaintTest, RepaintRequestsAndPresentationCopies) {
    AttachAsProgram();
    ProbeControl probe(0xFF112233);
    probe.Create(hwnd, {100, 100, 20, 20});
    probe.received.clear();
    skinned->RepaintControls(probe.GetId(), 1);
    EXPECT_EQ(probe.received, (std::vector<Received>{{ui::kWmPaint, 0, 1}}));
    probe.Visible(0);
    probe.received.clear();
    skinned->RepaintControls();
    EXPECT_TRUE(probe.received.empty());  // hidden controls are left out

    gfx::Surface copy(10, 10);
    skinned->CopyPresentation(copy, 0, 0, 10, 10, 300, 300);
    EXPECT_EQ(copy.Pixel(5, 5), kProgramArgb);
}

TEST_F(SkinnedWindowPaintTest, AnObjectThatWasNotSetUpDoesNotRedraw) {
    SkinnedWindow fresh;
    EXPECT_EQ(fresh.Redraw(), 0);
}

// --- the scale of the screen ---

// On a screen of scale 2 the buffers take the window surface's scale: the colour covers whole
// logical pixels, the corners are cut by logical pixels, the title is text at device resolution and
// the caption buttons draw their dense pictures.
TEST_F(DenseSkinnedWindowTest, TheProgramsWindowIsDrawnInDevicePixels) {
    AttachAsProgram();
    for (const gfx::Surface* buffer :
         {Host().windowDc, Host().presentationDc, Host().backgroundDc, Host().compositionDc}) {
        EXPECT_EQ(buffer->Scale(), 2);
    }
    const gfx::Surface screen = system.ScreenImage(hwnd);
    ASSERT_EQ(screen.DeviceWidth(), 2 * kWidth);
    const testing_support::InkOfBlocks plain =
        testing_support::ReadInk(screen, 300, 200, 200, 100, kProgramArgb);
    EXPECT_EQ(plain.inked, 0);
    EXPECT_EQ(screen.DevicePixel(1, 1), 0u);
    EXPECT_EQ(screen.DevicePixel(2 * kWidth - 1, 2 * kHeight - 1), 0u);
    const testing_support::InkOfBlocks title = testing_support::ReadInk(screen, 26, 6, 300, 17, kProgramArgb);
    ASSERT_GT(title.inked, 100);
    EXPECT_GT(title.split * 2, title.inked) << "the title's edges run inside logical pixels";
    const auto* strip = reinterpret_cast<const gfx::Image*>(system.GetProp(hwnd, kCaptionStripProperty));
    ASSERT_NE(strip, nullptr);
    EXPECT_NE(strip->Dense(), nullptr);
}

// A layered window at scale 2 pushes its device pixels: the composition at its opacity, blended
// onto what showed, covers every device pixel of the body, the first time and after a new opacity.
TEST_F(DenseSkinnedWindowTest, ALayeredWindowPushesEveryDevicePixelAtItsOpacity) {
    const auto expectBodyAlpha = [this](std::uint32_t alpha) {
        const gfx::Surface screen = system.ScreenImage(hwnd);
        ASSERT_EQ(screen.Scale(), 2);
        const std::uint32_t body = screen.Pixel(kWidth / 2, kHeight / 2);
        EXPECT_EQ(body >> 24, alpha);
        EXPECT_EQ(testing_support::ReadInk(screen, 100, 100, 600, 300, body).inked, 0) << alpha;
    };
    AttachAsProgram({.backgroundColour = kProgramColour, .opacity = 200});
    EXPECT_GE(system.LayeredUpdateCount(hwnd), 1);
    const std::uint32_t first = BlendPixel(200, 0, 200);
    expectBodyAlpha(first);
    EXPECT_EQ(skinned->Opacity(120), 120);
    expectBodyAlpha(BlendPixel(120, first, 120));
}

// Moving to a screen of scale 2 draws the whole window again at that scale, its controls included;
// back at scale 1 it is the same picture as before, byte for byte.
TEST_F(SkinnedWindowPaintTest, AChangeOfScaleRedrawsTheWholeWindowAtTheNewScale) {
    AttachAsProgram();
    ProbeControl probe(0xFF112233);
    probe.Create(hwnd, {100, 100, 20, 20});
    skinned->Redraw();
    const gfx::Surface before = system.ScreenImage(hwnd);

    system.SetScale(2);
    system.ProcessPendingMessages();
    const gfx::Surface dense = system.ScreenImage(hwnd);
    EXPECT_EQ(Host().compositionDc->Scale(), 2);
    ASSERT_EQ(dense.Scale(), 2);
    EXPECT_EQ(dense.DevicePixel(200, 200), 0xFF112233u);
    EXPECT_EQ(dense.DevicePixel(239, 239), 0xFF112233u);
    EXPECT_EQ(dense.DevicePixel(240, 239), kProgramArgb);
    EXPECT_EQ(dense.DevicePixel(600, 600), kProgramArgb);
    EXPECT_TRUE(AnyPixelDiffers(dense, {26, 6, 300, 23}, kProgramArgb));  // the title

    system.SetScale(1);
    system.ProcessPendingMessages();
    const gfx::Surface after = system.ScreenImage(hwnd);
    ASSERT_EQ(after.Scale(), 1);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            ASSERT_EQ(after.Pixel(x, y), before.Pixel(x, y)) << x << "," << y;
        }
    }
}

// A picture at its natural size is drawn once; it is drawn again when the scale changes while it
// shows, and a later redraw of the program's own still leaves it out.
TEST_F(SkinnedWindowPaintTest, APictureAtItsNaturalSizeIsDrawnAgainAtTheNewScale) {
    gfx::Surface picture(200, 150);
    picture.Fill(0xFFFF0000);
    AttachAsProgram({.backgroundImage = PngOf(picture), .backgroundColour = kProgramColour});
    system.SetScale(2);
    system.ProcessPendingMessages();
    EXPECT_EQ(system.ScreenImage(hwnd).DevicePixel(81, 61), 0xFFFF0000u);
    skinned->Redraw();
    EXPECT_EQ(Screen(50, 50), kProgramArgb);
}

}  // namespace
}  // namespace toolkit::testing
