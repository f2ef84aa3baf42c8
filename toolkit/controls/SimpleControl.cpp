/*
 * Paints a simple control by bracketing the class's DrawFace between the begin and end paint
 * steps, drawing on the host record's composition graphics, and passes fade timer ticks on with
 * its rectangle and fade counter.
 */
#include "toolkit/controls/SimpleControl.h"

#include "toolkit/window/HostWindowTable.h"

namespace toolkit {

namespace ui = platform::ui;

void SimpleControl::PaintFor(ui::Message message, ui::LParam lParam, int extra) {
    BeginControlPaint(hostIndex, id, rect, extra, fadeCounter);
    DrawFace(*HostWindows().At(hostIndex).compositionGraphics, message);
    EndControlPaint(hostIndex, id, rect, message, lParam, extra, fades_, fadeCounter, endPaintFlags_);
}

void SimpleControl::StepFade(ui::LParam timerId) {
    HandleFadeTick(hostIndex, rect, fadeCounter, static_cast<ui::TimerId>(timerId));
}

}  // namespace toolkit
