// Painting and composition of the skinned window: the full redraw, the re-composition after a size
// change, WM_PAINT, the fade-in, the window region and the two ways of presenting (an ordinary
// window through its own surface, a layered window with per-pixel alpha).
#include <algorithm>

#include "platform/gfx/Blit.h"
#include "platform/text/Unicode.h"
#include "platform/ui/WindowSystem.h"
#include "toolkit/core/ControlPaint.h"
#include "toolkit/core/ControlTable.h"
#include "toolkit/core/DrawingPrimitives.h"
#include "toolkit/core/PresentLayeredWindow.h"
#include "toolkit/core/RectHelpers.h"
#include "toolkit/core/TextDrawing.h"
#include "toolkit/core/ToolkitStartup.h"
#include "toolkit/window/SkinnedWindow.h"

namespace toolkit {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

constexpr int kSoftEdge = 100;
constexpr int kTitleAlpha = 180;
constexpr float kTitleFontSize = 12;
constexpr int kTitleAlignLeftCentred = 3;
constexpr int kTitleNoWrap = 0x1000;
constexpr RectF kIconPlace{6, 6, 16, 16};
constexpr int kOrdinaryFadeStep = 51;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0;

// The colour integer (0x00BBGGRR) of a picture's straight ARGB pixel.
int ColourOfPixel(ARGB pixel) {
    return static_cast<int>(ArgbFromRgb(pixel, 0));
}

gfx::ColorMatrix AlphaMatrix(int alpha) {
    gfx::ColorMatrix matrix = gfx::IdentityColorMatrix();
    matrix[3][3] = static_cast<float>(alpha) / 255.0f;
    return matrix;
}

RectF WholeOf(const gfx::Image& image) {
    return {0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height())};
}

RectF WindowArea(ui::Size size) {
    return {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
}

}  // namespace

// The opacity colours and the picture are drawn with: 0 is taken as 1 and 255 as 254 so that a
// layered window never turns fully transparent or loses its alpha; an ordinary window draws opaque.
int SkinnedWindow::DrawingOpacity() const {
    const int opacity = Host().opacity;
    if (opacity == -1) {
        return 255;
    }
    return std::clamp(opacity, 1, 254);
}

int SkinnedWindow::Redraw(std::optional<std::span<const std::uint8_t>> picture, std::optional<int> colour,
                          int fade) {
    if (hostIndex == 0 || Host().backgroundGraphics == nullptr) {
        return 0;
    }
    windowFadeRunning = 1;
    if (picture) {
        backgroundImage.LoadFromBytes(*picture);
    }
    if (colour) {
        backgroundColour = *colour;
    }
    const std::uint32_t titleColour = PaintBackground();
    const ui::Hwnd window = Window();
    if (paintBackgroundRoutine) {
        paintBackgroundRoutine(*Host().backgroundGraphics, *Host().backgroundDc, size.width, size.height);
    }
    if (options != 0) {
        if ((options & kOptionIcon) != 0) {
            PaintIcon(window);
        }
        PaintTitle(window, titleColour);
    }
    CopyRect(*Host().compositionDc, *Host().backgroundDc, WindowArea(size));
    ComposeControlsAndFrame();
    focusedId = 0;
    hoveredId = 0;
    ReportFocus();
    if (fade != 0) {
        ui::Ui().SetTimer(window, kWindowFadeTimer, kWindowFadePeriodMs);
        return 1;
    }
    PresentRedraw();
    windowFadeRunning = 0;
    return 1;
}

// Fills the background buffer with the colour and the picture; returns the title colour, white
// over a picture whose top row has no bright sample, else black. Every full redraw starts from a
// cleared buffer, all colour or all transparent: without a colour or a picture the caption would
// otherwise be drawn over its last image, and the title's glow halo would darken with every redraw.
std::uint32_t SkinnedWindow::PaintBackground() {
    HostWindowRecord& host = Host();
    shownPicture.Release();
    const int alpha = DrawingOpacity();
    if (backgroundColour != -1) {
        host.themeColour = backgroundColour;
        host.backgroundGraphics->Clear(ArgbFromRgb(static_cast<std::uint32_t>(host.themeColour), alpha));
    } else {
        host.backgroundGraphics->Clear(0);
    }
    const gfx::Image* image = backgroundImage.GetImage();
    if (image == nullptr) {
        return kBlack;
    }
    const int w = image->Width();
    const int h = image->Height();
    if (backgroundColour == -1) {
        host.themeColour = ColourOfPixel(image->GetPixel(Trunc(w * 0.8), Trunc(h * 0.8)));
    }
    const ui::Point samples[] = {{10, 10}, {size.width / 2, 10}, {size.width - 10, 10}};
    const bool bright = std::any_of(std::begin(samples), std::end(samples), [image](ui::Point p) {
        return ContrastColour(image->GetPixel(p.x, p.y)) == kBlack;
    });
    PaintPicture(ArgbFromRgb(static_cast<std::uint32_t>(host.themeColour), alpha));
    return bright ? kBlack : kWhite;
}

// Natural size: drawn once with soft right and bottom edges, then released, so a later redraw
// without a new picture does not draw it again. Stretched: drawn over the whole window and kept.
void SkinnedWindow::PaintPicture(ARGB fill) {
    HostWindowRecord& host = Host();
    gfx::Graphics& graphics = *host.backgroundGraphics;
    const gfx::Image& image = *backgroundImage.GetImage();
    const gfx::ColorMatrix matrix = AlphaMatrix(DrawingOpacity());
    const gfx::ColorMatrix* attributes = host.Layered() ? &matrix : nullptr;
    const RectF whole = WholeOf(image);
    if (host.backgroundMode == kBackgroundNatural) {
        graphics.Clear(fill);
        graphics.DrawImage(image, whole, whole, attributes);
        PaintSoftEdges(fill, image.Width(), image.Height());
        shownPicture = std::move(backgroundImage);
    } else if (host.backgroundMode == kBackgroundStretched) {
        constexpr ARGB kTransparentWhite = 0x00FFFFFF;
        graphics.Clear(host.Layered() ? kTransparentWhite : fill);
        const RectF window{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
        graphics.DrawImage(image, window, whole, attributes);
    }
}

void SkinnedWindow::PaintSoftEdges(ARGB fill, int w, int h) {
    gfx::Graphics& graphics = *Host().backgroundGraphics;
    const ARGB clear = fill & 0x00FFFFFF;
    const auto fw = static_cast<float>(w);
    const auto fh = static_cast<float>(h);
    const float edge = kSoftEdge;
    graphics.FillRectangle(
        gfx::Brush::LinearFromPoints({fw - edge, 0}, {fw, 0}, clear, fill, gfx::WrapMode::Tile),
        {fw - edge, 0, edge, fh});
    graphics.FillRectangle(
        gfx::Brush::LinearFromPoints({0, fh - edge}, {0, fh}, clear, fill, gfx::WrapMode::Tile),
        {0, fh - edge, fw, edge});
}

// The small icon, or the big one when there is none. The big icon, twice the small one's size,
// is the small one's dense version: a dense screen draws it in the same place.
void SkinnedWindow::PaintIcon(ui::Hwnd window) {
    ui::WindowSystem& system = ui::Ui();
    const ui::LResult small = system.SendMessage(window, ui::kWmGetIcon, ui::kIconSmall, 0);
    const ui::LResult big = system.SendMessage(window, ui::kWmGetIcon, ui::kIconBig, 0);
    const std::vector<std::uint8_t>* bytes = system.IconBytes(small != 0 ? small : big);
    if (bytes == nullptr) {
        return;
    }
    const std::vector<std::uint8_t>* denseBytes = small != 0 ? system.IconBytes(big) : nullptr;
    ImageObject picture;
    const gfx::Image* image =
        picture.LoadFromBytes(*bytes, denseBytes != nullptr ? std::span<const std::uint8_t>(*denseBytes)
                                                            : std::span<const std::uint8_t>());
    if (image != nullptr) {
        Host().backgroundGraphics->DrawImage(*image, kIconPlace, WholeOf(*image));
    }
}

// The title fills the caption from after the icon to the caption buttons, drawn with the toolkit's
// own glow halo. Systems above major version 5 draw a glowing title through their theme service;
// there is none here, so on such a system the title is left out, as it is there when the theme
// cannot be opened. The window text is cut to at most 255 bytes, never inside a character.
void SkinnedWindow::PaintTitle(ui::Hwnd window, std::uint32_t titleColour) {
    constexpr int kLastVersionWithoutThemedTitle = 5;
    if (g_osMajorVersion > kLastVersionWithoutThemedTitle) {
        return;
    }
    constexpr int kButtonBits[] = {kOptionClose, kOptionMaximize, kOptionMinimize, kOptionMenu, kOptionSkin};
    constexpr int kRightMargin = 3;
    constexpr int kCloseExtra = SystemButton::kCloseWidth - SystemButton::kWidth;
    int taken = kRightMargin + ((options & kOptionClose) != 0 ? kCloseExtra : 0);
    for (int bit : kButtonBits) {
        taken += (options & bit) != 0 ? SystemButton::kWidth : 0;
    }
    const float left = (options & kOptionIcon) != 0 ? 26 : 6;
    const RectF place{left, 6, static_cast<float>(size.width - taken), 17};
    const std::string text = ui::Ui().GetWindowText(window);
    FontHandle font = CreateToolkitFont(FontFamilyName(g_defaultFont.get()), kTitleFontSize, kFontBold);
    DrawTextInRect(place, *Host().backgroundGraphics, platform::text::Utf8Prefix(text, kTitleLimitBytes),
                   font.get(), ArgbFromRgb(titleColour, kTitleAlpha), kTitleAlignLeftCentred, 0, 0,
                   kTitleNoWrap, kEffectGlow);
}

// Places the caption buttons, draws every control onto the composition buffer, then the frame
// outline; sets the region; an ordinary window's presentation buffer takes the result.
void SkinnedWindow::ComposeControlsAndFrame() {
    LayoutCaptionButtons();
    RepaintControls();
    DrawWindowFrameOutline(*Host().compositionGraphics, size.width, size.height);
    ApplyWindowRegion();
    CommitRect(hostIndex, WindowArea(size));
}

// An ordinary window shows the new image whole; a layered one is blended at its opacity into the
// presentation buffer and pushed.
void SkinnedWindow::PresentRedraw() {
    const HostWindowRecord& host = Host();
    FadeStep(hostIndex, WindowArea(size), host.Layered() ? host.opacity : 255);
    if (host.Layered()) {
        PresentLayeredWindow(hostIndex);
    }
}

void SkinnedWindow::LayoutCaptionButtons() {
    if (options == 0) {
        return;
    }
    const bool closePresent = (options & kOptionClose) != 0;
    for (std::size_t i = 0; i < captionButtons.size(); ++i) {
        captionButtons[i]->Place(static_cast<int>(i) + 1, size.width, closePresent);
    }
}

void SkinnedWindow::RepaintControls(std::optional<int> controlId, int flag) {
    if (controlId) {
        const int position = FindControlPosition(*controlId);
        if (position != 0 && Controls().At(position).visible != 0) {
            SendControlMessage(position, ui::kWmPaint, 0, flag, 0);
        }
        return;
    }
    RedrawControlsOver(hostIndex, WindowArea(size), 1, Controls().Size(), flag, 0);
}

void SkinnedWindow::ApplyWindowRegion() {
    constexpr int kCorner = 5;
    ui::Ui().SetWindowRegion(Window(),
                             ui::RoundRectRegion{{0, 0, size.width + 1, size.height + 1}, kCorner, kCorner});
}

// A size change re-composes from the kept background (a stretched picture needs the full redraw);
// minimising (0 x 0) changes nothing.
void SkinnedWindow::OnSize(ui::Hwnd window, int width, int height) {
    if (width == 0 && height == 0) {
        return;
    }
    size = {width, height};
    windowFadeRunning = 1;
    if (Host().backgroundMode == kBackgroundStretched) {
        CallRoutine(resizeRoutine, window, width, height);
        Redraw();
        return;
    }
    CopyRect(*Host().compositionDc, *Host().backgroundDc, WindowArea(size));
    CallRoutine(resizeRoutine, window, width, height);
    ComposeControlsAndFrame();
    windowFadeRunning = 0;
    PresentRect(hostIndex, WindowArea(size));
}

// The window shows on a screen of another scale: the buffers are made anew at the window surface's
// new scale and the whole window is drawn again, a picture shown at its natural size included.
void SkinnedWindow::OnScaleChanged() {
    CreateBuffers(Host());
    if (shownPicture.GetImage() != nullptr) {
        backgroundImage = std::move(shownPicture);
    }
    Redraw();
}

void SkinnedWindow::OnPaint(ui::Hwnd window) {
    ui::WindowSystem& system = ui::Ui();
    const ui::Rect update = system.BeginPaint(window);
    gfx::BitBlt(*Host().windowDc, update.left, update.top, update.Width(), update.Height(),
                *Host().presentationDc, update.left, update.top);
    system.EndPaint(window);
}

// The fade-in steps the shared fade level toward the target, one blend per tick, and ends on the
// first tick that finds the level past it. A layered window steps by a quarter of its opacity, but
// at least 1, so that a fade at a very low opacity still ends.
void SkinnedWindow::OnFadeTick(ui::Hwnd window) {
    const HostWindowRecord& host = Host();
    const int target = host.Layered() ? host.opacity : 255;
    const int step = host.Layered() ? std::max(host.opacity / 4, 1) : kOrdinaryFadeStep;
    if (fadeLevel > target) {
        windowFadeRunning = 0;
        ui::Ui().KillTimer(window, kWindowFadeTimer);
        fadeLevel = 0;
        FadeStep(hostIndex, WindowArea(size), target);
        return;
    }
    fadeLevel += step;
    FadeStep(hostIndex, WindowArea(size), std::min(fadeLevel, target));
}

}  // namespace toolkit
