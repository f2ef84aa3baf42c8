/*
 * Implements the hyperlink caption. Create builds a plain font and an underlined hover font and
 * registers the link with the hand cursor. HandleMessage handles the click itself: it marks the
 * link visited and opens the target. Every other message passes through the shared filters and is
 * then painted. DrawFace picks the font and colour from the message and from the visited flag.
 */
#include "toolkit/controls/LinkLabel.h"

#include "platform/ui/WindowSystem.h"
#include "toolkit/core/RectHelpers.h"
#include "toolkit/core/ToolkitMessages.h"

namespace toolkit {

namespace ui = platform::ui;

namespace {

constexpr FadeStartTable kFades{102, 153, 153, 153, 153};

}  // namespace

LinkLabel::LinkLabel() : CaptionedControl(kFades, 0) {}

int LinkLabel::Create(ui::Hwnd hostWindow, const std::string& caption, int left, int top, int width,
                      int height, const std::string& target, const Options& options) {
    font = ControlFont(options.font);
    // The hover font is always a font of the link's own, even when the plain font is the shared
    // default, and it is released on its own.
    hoverFont = UnderlinedControlFont(options.font);
    this->options = options;
    this->caption = caption;
    this->target = target;
    return Register(hostWindow, left, top, width, height, kKindLinkLabel, options.visible, 1,
                    ui::kCursorHand);
}

// The shell's answer is not looked at: a target it cannot open leaves the link visited all the same.
void LinkLabel::HandleMessage(ui::Hwnd, ui::Message message, ui::WParam wParam, ui::LParam lParam,
                              int extra) {
    // The click is handled before any shared handling and never paints. The visited colour appears
    // at the next paint.
    if (message == MSG_CLICK) {
        if (disabled == 0) {
            visited = 1;
            ui::Ui().OpenWithDefaultProgram(target);
        }
        return;
    }
    // The checks short-circuit in order, so the capture and disabled filters only see messages
    // that the common handling did not take.
    if (HandleCommonMessage(message, lParam) || CapturedMove(message, wParam) ||
        DisabledIgnores(message, lParam)) {
        return;
    }
    PaintFor(message, lParam, extra);
    visualState = message;
}

void LinkLabel::ReleaseResources() {
    CaptionedControl::ReleaseResources();
    // The base call keeps the shared default font. hoverFont is never the shared font, so it is
    // reset without a check.
    hoverFont.reset();
}

void LinkLabel::DescribeAccessible(ui::AccessibleNode& node) const {
    node.role = ui::AccessibleRole::kLink;
    node.name = caption;
    // The visited state is added to the states the node already has.
    node.states |= visited == 1 ? ui::kAccessibleVisited : 0;
    node.action = ui::kAccessibleActivate;
}

void LinkLabel::DrawFace(platform::gfx::Graphics& g, ui::Message message) {
    // A background colour of 0 leaves whatever lies under the link unfilled.
    if (options.backColour != 0) {
        FillSolidRect(g, rect, options.backColour);
    }
    if (options.border != 0) {
        DrawBorder(g, rect, options.border);
    }
    RectF text = rect;
    OffsetRectF(2, 2, -4, -4, text);
    // A paint or message 0 gives the rest look in the link or visited colour. Any other message
    // that gets this far, such as a move, a press or a release, gives the underlined hover look.
    if (message == ui::kWmPaint || message == 0) {
        DrawCaption(text, g, caption, font.get(), visited == 1 ? options.visitedColour : options.linkColour,
                    options.layout);
    } else {
        DrawCaption(text, g, caption, hoverFont.get(), options.hoverColour, options.layout);
    }
}

}  // namespace toolkit
