/*
 * Implements the push button. Create stores the text colour, effect, font and caption, then
 * registers the button as kind 2. HandleMessage drops double-clicks and lets the shared handler
 * consume its messages. It then records the message as visualState and paints, unless a captured
 * move or the disabled state stops it. DrawFace picks one of five looks from the disabled flag,
 * the message and the focus, then draws the gradient, two rounded frames and the caption.
 */
#include "toolkit/controls/TextButton.h"

#include "toolkit/core/DrawingPrimitives.h"
#include "toolkit/core/TextDrawing.h"
#include "toolkit/core/ToolkitMessages.h"

namespace toolkit {

namespace ui = platform::ui;

namespace {

constexpr FadeStartTable kFades{153, 153, 204, 204, 51};

// The frame and gradient colours are full ARGB. textAlpha replaces the alpha of the COLORREF
// caption colour; kNormal, for example, draws the caption at alpha 200.
struct ButtonLook {
    ARGB outerFrame;
    ARGB innerFrame;
    ARGB gradientTop;
    ARGB gradientBottom;
    std::uint32_t textAlpha;
};

constexpr ButtonLook kDisabled{0x32000000, 0x64FFFFFF, 0x64ECECEC, 0x64ECECEC, 150};
constexpr ButtonLook kFocused{0x50000000, 0x64FFFFFF, 0xC8ECECEC, 0x969ED3EB, 240};
constexpr ButtonLook kNormal{0x50000000, 0x78FFFFFF, 0xC8ECECEC, 0x32ECECEC, 200};
constexpr ButtonLook kHover{0xAA0060C0, 0x96FFFFFF, 0xC8ECECEC, 0xC89ED3EB, 240};
constexpr ButtonLook kPressed{0x50000000, 0xC8FFFFFF, 0x96ECECEC, 0xFFECECEC, 240};

constexpr int kCentred = 4;
constexpr int kEllipsisCharacter = 3;
constexpr int kShowPrefix = 1;
constexpr int kNoWrap = 0x1000;

// Messages that never change the button's look.
constexpr IgnoredMessages kIgnored{ui::kWmLButtonDblClk, ui::kWmRButtonDblClk, true, false};

}  // namespace

TextButton::TextButton() : CaptionedControl(kFades, 0) {}

int TextButton::Create(ui::Hwnd parent, const std::string& caption, int left, int top, int width, int height,
                       const Options& options) {
    font = ControlFont(options.font);
    textColour = options.textColour;
    textEffect = options.textEffect;
    this->caption = caption;
    return Register(parent, left, top, width, height, kKindTextButton, options.visible, 1);
}

void TextButton::HandleMessage(ui::Hwnd, ui::Message message, ui::WParam wParam, ui::LParam lParam,
                               int extra) {
    if (kIgnored.Contains(message)) {
        return;
    }
    if (HandleCommonMessage(message, lParam)) {
        return;
    }
    // Set before the captured-move and disabled checks, so it follows even messages that do not
    // paint.
    visualState = message;
    // A disabled button draws for paint requests only.
    if (CapturedMove(message, wParam) || DisabledIgnores(message)) {
        return;
    }
    PaintFor(message, lParam, extra);
}

void TextButton::DescribeAccessible(ui::AccessibleNode& node) const {
    node.role = ui::AccessibleRole::kPushButton;
    node.name = caption;
    node.action = ui::kAccessibleClick;
}

void TextButton::DrawFace(platform::gfx::Graphics& g, ui::Message message) {
    // The order is the precedence. Disabled wins even under the mouse, then hover, then pressed;
    // focus decides only for the remaining messages.
    const ButtonLook& look = disabled == 1                   ? kDisabled
                             : message == ui::kWmMouseMove   ? kHover
                             : message == ui::kWmLButtonDown ? kPressed
                             : HasFocus() == 1               ? kFocused
                                                             : kNormal;
    // The same inset rectangle holds the gradient and the caption.
    RectF text{rect.left + 2, rect.top + 2, rect.width - 4, rect.height - 4};
    FillGradientRect(g, text, look.gradientTop, look.gradientBottom);
    DrawRoundRect(g, rect, 8, look.outerFrame);
    DrawRoundRect(g, {rect.left + 1, rect.top + 1, rect.width - 2, rect.height - 2}, 4, look.innerFrame);
    // The pressed caption shifts one pixel right and down, except when disabled.
    if (disabled != 1 && message == ui::kWmLButtonDown) {
        text.left += 1;
        text.top += 1;
    }
    DrawTextInRect(text, g, caption, font.get(), ArgbFromRgb(textColour, look.textAlpha), kCentred,
                   kEllipsisCharacter, kShowPrefix, kNoWrap, textEffect);
}

}  // namespace toolkit
