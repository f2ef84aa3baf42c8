// What the simple drawn controls and the caption buttons share: the visual state (the last message
// a control drew itself for), the fade counter, the filters of repeated and captured messages, and
// the paint sequence around their own drawing: restore the background and the controls beneath,
// draw the face on the host's composition graphics with the focus mark over it while the control
// shows one, redraw the controls above and present, at once or through the class's fade.
#pragma once

#include "platform/gfx/Graphics.h"
#include "platform/ui/Messages.h"
#include "toolkit/core/Control.h"
#include "toolkit/core/ControlPaint.h"
#include "toolkit/core/ToolkitMessages.h"

namespace toolkit {

// The messages a class of simple control never draws for: MSG_CLICK, a range of mouse button
// messages, and as the class chooses the wheel and its fade ticks.
struct IgnoredMessages {
    platform::ui::Message firstButton;
    platform::ui::Message lastButton;
    bool wheel = false;
    bool fadeTick = false;

    constexpr bool Contains(platform::ui::Message message) const {
        return message == MSG_CLICK || (message >= firstButton && message <= lastButton) ||
               (wheel && message == platform::ui::kWmMouseWheel) || (fadeTick && message == MSG_FADE_TICK);
    }
};

class SimpleControl : public Control {
  public:
    // The message the control last drew itself for (WM_DESTROY once its resources are gone).
    platform::ui::Message VisualState() const { return visualState; }

  protected:
    SimpleControl(const FadeStartTable& fades, int endPaintFlags)
        : fades_(fades), endPaintFlags_(endPaintFlags) {}

    // Draws the control's face for the message inside its rectangle.
    virtual void DrawFace(platform::gfx::Graphics& g, platform::ui::Message message) = 0;
    // Lets go of the fonts and pictures the control made, when its host is destroyed or it is removed.
    virtual void ReleaseResources() = 0;
    // Where the focus mark goes while the control shows it: one pixel inside its edge.
    virtual RectF FocusMarkRect() const {
        return {rect.left + 1, rect.top + 1, rect.width - 2, rect.height - 2};
    }

    // The messages every simple control takes the same way: a fade tick steps the fade, a repeated
    // message is dropped, the destroy message releases the control's resources (its visual state
    // becomes 2). True when the message was one of those.
    bool HandleCommonMessage(platform::ui::Message message, platform::ui::LParam lParam);

    // Registers the control with its rectangle and paints it when visible; returns its id.
    int Register(platform::ui::Hwnd hostWindow, int left, int top, int width, int height, int kind,
                 int visible, int focusable, int cursorId = platform::ui::kCursorArrow);

    // The whole paint sequence for a message; the visual state is left to the caller.
    void PaintFor(platform::ui::Message message, platform::ui::LParam lParam, int extra);

    // A message equal to the visual state changes nothing, unless it is a paint request.
    virtual bool Repeats(platform::ui::Message message) const {
        return message == visualState && message != platform::ui::kWmPaint;
    }
    // A mouse message while the control holds the capture (wParam carries its id) draws nothing,
    // except the release.
    static bool CapturedMove(platform::ui::Message message, platform::ui::WParam wParam) {
        return wParam != 0 && message != platform::ui::kWmLButtonUp;
    }

    platform::ui::Message visualState = 0;
    int fadeCounter = 0;

  private:
    // A tick of the control's fade timer (lParam of MSG_FADE_TICK).
    void StepFade(platform::ui::LParam timerId);

    FadeStartTable fades_;
    int endPaintFlags_;
};

}  // namespace toolkit
