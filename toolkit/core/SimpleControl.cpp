/*
 * Gives the simple drawn controls their registration, paint sequence and shared message handling.
 * Register creates the control and paints it when visible. PaintFor brackets the subclass's
 * DrawFace and focus mark between BeginControlPaint and EndControlPaint. HandleCommonMessage deals
 * with fade ticks, repeats and destruction before a subclass handles the rest.
 */
#include "toolkit/core/SimpleControl.h"

#include "toolkit/core/DrawingPrimitives.h"
#include "toolkit/core/HostWindowTable.h"
#include "toolkit/core/ToolkitMessages.h"

namespace toolkit {

namespace ui = platform::ui;

int SimpleControl::Register(ui::Hwnd hostWindow, int left, int top, int width, int height, int kind,
                            int visible, int focusable, int cursorId) {
    Control::Create(hostWindow,
                    {static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                     static_cast<float>(height)},
                    kind, visible, focusable, cursorId);
    // Only the value 1 paints at once; any other value registers the control without painting it.
    if (visible == 1) {
        PaintSelf();
    }
    return id;
}

void SimpleControl::PaintFor(ui::Message message, ui::LParam lParam, int extra) {
    BeginControlPaint(hostIndex, id, rect, extra, fadeCounter);
    platform::gfx::Graphics& graphics = *HostWindows().At(hostIndex).compositionGraphics;
    DrawFace(graphics, message);
    if (ShowsFocusMark()) {
        DrawFocusMark(graphics, FocusMarkRect());
    }
    EndControlPaint(hostIndex, id, rect, message, lParam, extra, fades_, fadeCounter, endPaintFlags_);
}

bool SimpleControl::HandleCommonMessage(ui::Message message, ui::LParam lParam) {
    // Fade ticks are taken before the repeat test, so a tick is never dropped as a repeat.
    if (message == MSG_FADE_TICK) {
        StepFade(lParam);
        return true;
    }
    if (Repeats(message)) {
        return true;
    }
    if (message == ui::kWmDestroy) {
        // The state is set before the release. With the base Repeats, a second destroy message
        // then equals the state and is dropped, so the resources are released once.
        visualState = message;
        ReleaseResources();
        return true;
    }
    return false;
}

void SimpleControl::StepFade(ui::LParam timerId) {
    HandleFadeTick(hostIndex, rect, fadeCounter, static_cast<ui::TimerId>(timerId));
}

}  // namespace toolkit
