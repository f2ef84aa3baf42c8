/*
 * Moves a control's pixels through the host's buffers: background to composition, where the
 * controls stacked with it repaint around the control's own drawing, then composition to
 * presentation, then to the screen. BeginControlPaint and EndControlPaint must bracket the
 * control's drawing, because the clip set at the start stays in force until the end. The caller
 * owns fadeCounter and passes the same one to both helpers and to HandleFadeTick: it is 0 when no
 * fade runs and otherwise the fade's current alpha. Layered and ordinary hosts split the copies
 * differently, so CommitRect followed by PresentRect carries a rectangle all the way to the screen
 * for either kind.
 */
#include "toolkit/core/ControlPaint.h"

#include <algorithm>

#include "platform/gfx/Blit.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowSystem.h"
#include "toolkit/core/ControlTable.h"
#include "toolkit/core/DrawingPrimitives.h"
#include "toolkit/core/HostWindowTable.h"
#include "toolkit/core/PresentLayeredWindow.h"
#include "toolkit/core/RectHelpers.h"

namespace toolkit {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// The nested paint the helpers send: the host's focused position, or -1 when there is none.
int NestedExtra(const HostWindowRecord& host) {
    int focused = host.hostObject->FocusedPosition();
    // FocusedPosition reports none as 0, which becomes -1 so the extra is never 0: a redrawn
    // control given 0 would not count as nested and would run the helpers on the host's buffers in
    // the middle of this paint.
    return focused == 0 ? -1 : focused;
}

// True for any nested paint, and for every paint while the host's whole-window redraw or fade
// runs.
bool Skipped(const HostWindowRecord& host, int extra) {
    return extra != 0 || host.hostObject->WindowFadeRunning() == 1;
}

}  // namespace

void CopyRect(gfx::Surface& to, const gfx::Surface& from, const RectF& rect) {
    // Width and height are truncated on their own, not taken from the truncated corners, so a
    // width of 3.6 always copies 3 pixels.
    const ui::Rect r = TruncatedRect(rect);
    gfx::BitBlt(to, r.left, r.top, Trunc(rect.width), Trunc(rect.height), from, r.left, r.top);
}

// What the window shows changed, so may what assistive technologies read of its controls.
void CommitRect(int hostIndex, const RectF& rect) {
    HostWindowRecord& host = HostWindows().At(hostIndex);
    // A layered host skips this copy; its composition buffer keeps the newest image until
    // PresentRect copies it.
    if (!host.Layered()) {
        CopyRect(*host.presentationDc, *host.compositionDc, rect);
    }
    // Sent for both kinds of host, whether or not pixels were copied.
    ui::Ui().AccessibleChanged(host.hwnd);
}

void PresentRect(int hostIndex, const RectF& rect) {
    HostWindowRecord& host = HostWindows().At(hostIndex);
    if (host.Layered()) {
        CopyRect(*host.presentationDc, *host.compositionDc, rect);
        PresentLayeredWindow(hostIndex);
    } else {
        // This shows whatever CommitRect last put in the presentation buffer, so CommitRect must
        // come first or the screen gets the older image.
        CopyRect(*host.windowDc, *host.presentationDc, rect);
    }
}

void RedrawControlsOver(int hostIndex, const RectF& area, int first, int last, ui::LParam lParam, int extra) {
    const ui::Hwnd hwnd = HostWindows().At(hostIndex).hwnd;
    const ui::Rect meets = TruncatedRect(area);
    // Starting at 1 lets callers pass 0 or less for first; the size is read again on every pass
    // because a control may change the table while it repaints, and a last beyond the table stops
    // at its end.
    for (int position = std::max(first, 1); position <= last && position <= Controls().Size(); ++position) {
        const ControlRecord& record = Controls().At(position);
        // Only the host's own visible controls whose truncated rectangle meets the area get the
        // paint, with wParam 0.
        if (record.hostWindow == hwnd && record.visible == 1 &&
            ui::IntersectRect(TruncatedRect(record.rect), meets)) {
            SendControlMessage(position, ui::kWmPaint, 0, lParam, extra);
        }
    }
}

// The id goes through an unsigned 32-bit value before the shift and kind keeps only its low 16
// bits: id 3 and kind 2 give 0x30002.
ui::TimerId FadeTimerId(int id, int kind) {
    return (static_cast<ui::TimerId>(static_cast<std::uint32_t>(id)) << 16) |
           static_cast<ui::TimerId>(kind & 0xFFFF);
}

void BeginControlPaint(int hostIndex, int id, const RectF& rect, int extra, int& fadeCounter) {
    HostWindowRecord& host = HostWindows().At(hostIndex);
    if (Skipped(host, extra)) {
        return;
    }
    // A non-zero counter means a fade of this rectangle is still under way; presenting first puts
    // the whole previous image on screen before the buffers are rebuilt for the new one.
    if (fadeCounter != 0) {
        PresentRect(hostIndex, rect);
    }
    // The background replaces the old pixels, the clip keeps every following draw inside the
    // rectangle, and the controls below this one repaint bottom up as nested paints; an id not in
    // the table gives last -1 and none repaint.
    CopyRect(*host.compositionDc, *host.backgroundDc, rect);
    SetClipRectF(*host.compositionGraphics, rect, 0);
    RedrawControlsOver(hostIndex, rect, 1, FindControlPosition(id) - 1, 1, NestedExtra(host));
}

void EndControlPaint(int hostIndex, int id, const RectF& rect, ui::Message message, ui::LParam lParam,
                     int extra, const FadeStartTable& table, int& fadeCounter, int flags) {
    if (Skipped(HostWindows().At(hostIndex), extra)) {
        return;
    }
    // An id not in the table gives position 0, so here every control over the rectangle repaints;
    // these upper controls draw while Begin's clip is still set.
    const int position = FindControlPosition(id);
    RedrawControlsOver(hostIndex, rect, position + 1, Controls().Size(), 1,
                       NestedExtra(HostWindows().At(hostIndex)));
    HostWindowRecord& host = HostWindows().At(hostIndex);
    // The clip is lifted first because RestoreFrameNearEdge sets and resets its own.
    ResetClip(*host.compositionGraphics);
    RestoreFrameNearEdge(host.hwnd, *host.compositionGraphics, rect, position);
    CommitRect(hostIndex, rect);
    if ((flags & kEndPaintNoFade) == 0) {
        // A paint with lParam 1 stops after the commit: the rectangle is left unpresented, and no
        // fade starts or stops.
        if (message == ui::kWmPaint && lParam == 1) {
            return;
        }
        if (host.animateControls != 0) {
            // The timer id comes from the control's id and kind, so killing it first stops this
            // control's running fade before a new one starts.
            const ui::TimerId timer = FadeTimerId(id, Controls().At(position).kind);
            ui::Ui().KillTimer(host.hwnd, timer);
            FadeStartValue(message, fadeCounter, table);
            // A fade that would start at full strength has nothing to blend: show the new image now.
            if (fadeCounter < 255) {
                // Nothing is presented here; the new image reaches the screen only through the
                // blends the timer drives.
                ui::Ui().SetTimer(host.hwnd, timer, kFadeTimerPeriodMs);
                return;
            }
            fadeCounter = 0;
        }
    }
    PresentRect(hostIndex, rect);
}

// A higher start value means fewer steps: from 0 the ticks show 51, 102, 153, 204 and 255; from
// 153 only 204 and 255.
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
    const ui::Rect b = TruncatedRect(rect);
    const int w = Trunc(rect.width);
    const int h = Trunc(rect.height);
    // Out-of-range alphas are clamped, so 300 blends as 255.
    const auto a = static_cast<std::uint8_t>(std::clamp(alpha, 0, 255));
    // The source is the newer buffer and the destination still holds the older image, so each step
    // blends over the previous step's result and 255 replaces it outright.
    if (host.Layered()) {
        gfx::AlphaBlend(*host.presentationDc, b.left, b.top, w, h, *host.compositionDc, b.left, b.top, a);
    } else {
        gfx::AlphaBlend(*host.windowDc, b.left, b.top, w, h, *host.presentationDc, b.left, b.top, a);
    }
}

void HandleFadeTick(int hostIndex, const RectF& rect, int& fadeCounter, ui::TimerId timerId) {
    // From 0, five ticks add 51 up to 255, the last giving an exact copy; the sixth tick finds
    // 255, clears the counter and kills the timer.
    if (fadeCounter > 254) {
        fadeCounter = 0;
        ui::Ui().KillTimer(HostWindows().At(hostIndex).hwnd, timerId);
        return;
    }
    fadeCounter += kFadeStep;
    FadeStep(hostIndex, rect, fadeCounter);
}

void RestoreFrameNearEdge(ui::Hwnd window, gfx::Graphics& graphics, const RectF& rect, int position) {
    // Position 0 or less comes from a control missing from the table and draws nothing.
    if (position <= 0) {
        return;
    }
    // Only the window's size is used: in a window 300 wide, a rectangle from 290 with width 8
    // reaches 298, past 297, so the frame is redrawn.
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
    // Clipped to the rectangle, the outline replaces only the frame pixels the control painted
    // over.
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
    // Without a source only the width and height become the image's; the source's left and top
    // still pick where the part starts.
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
        // A missing width or height counts as 0, which centres the image on that coordinate; width
        // 100 and an image 40 wide put it at left + 30.
        graphics.DrawImage(*image,
                           {left + (width.value_or(0) - w) / 2, top + (height.value_or(0) - h) / 2, w, h});
    } else {
        graphics.DrawImage(*image, {left, top, width.value_or(w), height.value_or(h)});
    }
    return 0;
}

}  // namespace toolkit
