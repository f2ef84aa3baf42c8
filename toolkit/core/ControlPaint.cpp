#include "toolkit/core/ControlPaint.h"

#include <algorithm>

#include "platform/gfx/Blit.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowSystem.h"
#include "toolkit/core/ControlTable.h"
#include "toolkit/core/DrawingPrimitives.h"
#include "toolkit/core/PresentLayeredWindow.h"
#include "toolkit/window/HostWindowTable.h"

namespace toolkit {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

struct PixelBox {
    int x, y, w, h;
};

PixelBox Box(const RectF& rect) {
    return {static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

void Copy(gfx::Surface& to, const gfx::Surface& from, const RectF& rect) {
    PixelBox b = Box(rect);
    gfx::BitBlt(to, b.x, b.y, b.w, b.h, from, b.x, b.y);
}

// Brings the rectangle's present image to the screen.
void PresentNow(int hostIndex, const RectF& rect) {
    HostWindowRecord& host = HostWindows().At(hostIndex);
    if (host.Layered()) {
        Copy(*host.presentationDc, *host.compositionDc, rect);
        PresentLayeredWindow(hostIndex);
    } else {
        Copy(*host.windowDc, *host.presentationDc, rect);
    }
}

// The nested paint the helpers send: the host's focused position, or -1 when there is none.
int NestedExtra(const HostWindowRecord& host) {
    int focused = host.procStub->FocusedPosition();
    return focused == 0 ? -1 : focused;
}

// Redraws the host's visible controls at positions first..last that overlap the rectangle.
void RedrawOverlapping(int hostIndex, const RectF& rect, int first, int last) {
    const HostWindowRecord& host = HostWindows().At(hostIndex);
    const ui::Hwnd hwnd = host.hwnd;
    const int extra = NestedExtra(host);
    const ui::Rect area = TruncatedRect(rect);
    for (int position = first; position <= last && position <= Controls().Size(); ++position) {
        const ControlRecord& record = Controls().At(position);
        if (record.hostWindow == hwnd && record.visible == 1 &&
            ui::IntersectRect(TruncatedRect(record.rect), area)) {
            SendControlMessage(position, ui::kWmPaint, 0, 1, extra);
        }
    }
}

bool Skipped(const HostWindowRecord& host, int extra) {
    return extra != 0 || host.procStub->WindowFadeRunning() == 1;
}

}  // namespace

ui::TimerId FadeTimerId(int id, int kind) {
    return (static_cast<ui::TimerId>(static_cast<std::uint32_t>(id)) << 16) |
           static_cast<ui::TimerId>(kind & 0xFFFF);
}

void BeginControlPaint(int hostIndex, int id, const RectF& rect, int extra, int& fadeCounter) {
    HostWindowRecord& host = HostWindows().At(hostIndex);
    if (Skipped(host, extra)) {
        return;
    }
    if (fadeCounter != 0) {
        PresentNow(hostIndex, rect);
    }
    Copy(*host.compositionDc, *host.backgroundDc, rect);
    SetClipRectF(*host.compositionGraphics, rect, 0);
    RedrawOverlapping(hostIndex, rect, 1, FindControlPosition(id) - 1);
}

void EndControlPaint(int hostIndex, int id, const RectF& rect, ui::Message message, ui::LParam lParam,
                     int extra, const FadeStartTable& table, int& fadeCounter, int flags) {
    if (Skipped(HostWindows().At(hostIndex), extra)) {
        return;
    }
    const int position = FindControlPosition(id);
    RedrawOverlapping(hostIndex, rect, position + 1, Controls().Size());
    HostWindowRecord& host = HostWindows().At(hostIndex);
    ResetClip(*host.compositionGraphics);
    RestoreFrameNearEdge(host.hwnd, *host.compositionGraphics, rect, position);
    if (!host.Layered()) {
        Copy(*host.presentationDc, *host.compositionDc, rect);
    }
    if ((flags & kEndPaintNoFade) == 0) {
        if (message == ui::kWmPaint && lParam == 1) {
            return;
        }
        if (host.animateControls != 0) {
            const ui::TimerId timer = FadeTimerId(id, Controls().At(position).kind);
            ui::Ui().KillTimer(host.hwnd, timer);
            FadeStartValue(message, fadeCounter, table);
            // A fade that would start at full strength has nothing to blend: show the new image now.
            if (fadeCounter < 255) {
                ui::Ui().SetTimer(host.hwnd, timer, kFadeTimerPeriodMs);
                return;
            }
            fadeCounter = 0;
        }
    }
    PresentNow(hostIndex, rect);
}

void FadeStartValue(ui::Message message, int& fadeCounter, const FadeStartTable& table) {
    switch (message) {
        case ui::kWmPaint:
            fadeCounter = table[0];
            break;
        case ui::kWmMouseMove:
            fadeCounter = table[1];
            break;
        case ui::kWmLButtonDown:
            fadeCounter = table[2];
            break;
        case ui::kWmLButtonUp:
            fadeCounter = table[3];
            break;
        default:
            fadeCounter = table[4];
            break;
    }
}

void FadeStep(int hostIndex, const RectF& rect, int alpha) {
    HostWindowRecord& host = HostWindows().At(hostIndex);
    PixelBox b = Box(rect);
    const auto a = static_cast<std::uint8_t>(std::clamp(alpha, 0, 255));
    if (host.Layered()) {
        gfx::AlphaBlend(*host.presentationDc, b.x, b.y, b.w, b.h, *host.compositionDc, b.x, b.y, a);
    } else {
        gfx::AlphaBlend(*host.windowDc, b.x, b.y, b.w, b.h, *host.presentationDc, b.x, b.y, a);
    }
}

void HandleFadeTick(int hostIndex, const RectF& rect, int& fadeCounter, ui::TimerId timerId) {
    if (fadeCounter > 254) {
        fadeCounter = 0;
        ui::Ui().KillTimer(HostWindows().At(hostIndex).hwnd, timerId);
        return;
    }
    fadeCounter += kFadeStep;
    FadeStep(hostIndex, rect, fadeCounter);
}

void RestoreFrameNearEdge(ui::Hwnd window, gfx::Graphics& graphics, const RectF& rect, int position) {
    if (position <= 0) {
        return;
    }
    const ui::Rect windowRect = ui::Ui().GetWindowRect(window);
    const float w = static_cast<float>(windowRect.Width());
    const float h = static_cast<float>(windowRect.Height());
    constexpr float kTolerance = 1e-7f;
    const bool nearEdge = rect.left < 3 - kTolerance || rect.top < 3 - kTolerance ||
                          rect.left + rect.width > w - 3 + kTolerance ||
                          rect.top + rect.height > h - 3 + kTolerance;
    if (!nearEdge) {
        return;
    }
    SetClipRectF(graphics, rect, 0);
    DrawWindowFrameOutline(graphics, windowRect.Width(), windowRect.Height());
    ResetClip(graphics);
}

int DrawImagePart(gfx::Graphics& graphics, const gfx::Image* image, const RectF& destination,
                  const RectF& source, int sourceGiven) {
    if (image == nullptr) {
        return 0;
    }
    RectF part = source;
    if (sourceGiven == 0) {
        part.width = static_cast<float>(image->Width());
        part.height = static_cast<float>(image->Height());
    }
    graphics.DrawImage(*image, destination, part);
    return 1;
}

int DrawImageAt(gfx::Graphics& graphics, const gfx::Image* image, float left, float top,
                std::optional<float> width, std::optional<float> height, int centred) {
    constexpr int kInvalidParameter = 2;
    if (image == nullptr) {
        return kInvalidParameter;
    }
    const float w = static_cast<float>(image->Width());
    const float h = static_cast<float>(image->Height());
    if (centred != 0) {
        graphics.DrawImage(*image,
                           {left + (width.value_or(0) - w) / 2, top + (height.value_or(0) - h) / 2, w, h});
    } else {
        graphics.DrawImage(*image, {left, top, width.value_or(w), height.value_or(h)});
    }
    return 0;
}

}  // namespace toolkit
