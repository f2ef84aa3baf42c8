/*
 * Implements the label: a caption drawn over an optional gradient and inside an optional border.
 * The label has one look and every change is presented at once, so every message it draws for
 * paints the same face. DrawFace draws the gradient, the border and the caption, in that order.
 */
#include "toolkit/controls/Label.h"

#include "toolkit/core/DrawingPrimitives.h"
#include "toolkit/core/ToolkitMessages.h"

namespace toolkit {

namespace ui = platform::ui;

namespace {

constexpr FadeStartTable kFades{51, 51, 51, 51, 51};

// A label never fades, and double-clicks and the right button never change its look.
constexpr IgnoredMessages kIgnored{ui::kWmLButtonDblClk, ui::kWmRButtonDblClk, false, true};

ARGB GradientColour(std::int64_t colour) {
    // kLabelNoColour (-1) becomes ARGB 0. Any other value is cast to 32 bits, so 0xFF336699 stays
    // 0xFF336699.
    return colour == kLabelNoColour ? 0 : static_cast<ARGB>(colour);
}

}  // namespace

Label::Label() : CaptionedControl(kFades, kEndPaintNoFade) {}

int Label::Create(ui::Hwnd parent, const std::string& text, int left, int top, int width, int height,
                  const Options& options) {
    font = ControlFont(options.font);
    // The whole options block is copied. DrawFace reads it again at each paint, so changing the
    // caller's copy later has no effect.
    this->options = options;
    caption = text;
    return Register(parent, left, top, width, height, kKindLabel, options.visible, 0);
}

void Label::HandleMessage(ui::Hwnd, ui::Message message, ui::WParam wParam, ui::LParam lParam, int extra) {
    if (kIgnored.Contains(message) || HandleCommonMessage(message, lParam)) {
        return;
    }
    // Unlike ImageButton, the label records visualState before the capture and disabled filters. A
    // filtered message still becomes the state, and the face does not depend on it.
    visualState = message;
    if (CapturedMove(message, wParam) || DisabledIgnores(message, lParam)) {
        return;
    }
    PaintFor(message, lParam, extra);
}

void Label::DescribeAccessible(ui::AccessibleNode& node) const {
    node.role = ui::AccessibleRole::kLabel;
    node.name = caption;
}

// The background goes first, so that it never covers the border's top and left lines.
void Label::DrawFace(platform::gfx::Graphics& g, ui::Message) {
    if (options.gradientMode != kLabelNoGradient) {
        // The gradient is inset by one pixel on each side. A 100 x 20 label at (10, 10) gets a
        // fill of 98 x 18 at (11, 11).
        FillGradientRect(g, {rect.left + 1, rect.top + 1, rect.width - 2, rect.height - 2},
                         GradientColour(options.firstColour), GradientColour(options.secondColour),
                         options.gradientMode);
    }
    if (options.border != 0) {
        DrawBorder(g, rect, options.border);
    }
    // The caption is inset by two pixels on each side. A 100 x 20 label lays out its text in 96 x
    // 16.
    DrawCaption({rect.left + 2, rect.top + 2, rect.width - 4, rect.height - 4}, g, caption, font.get(),
                options.textColour, options.layout);
}

}  // namespace toolkit
