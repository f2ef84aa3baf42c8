/*
 * Implements the caption button's behaviour. Create takes the caption strip image from its
 * window's property and registers the button with its kind. Place sets its position from the
 * window's right edge. HandleMessage sends a click to OnClick and lets the shared filters consume
 * other messages. Any message they leave is painted and kept as visualState. DrawFace picks the
 * strip picture from the kind, the host window's zoom state and the message being drawn.
 */
#include "toolkit/window/SystemButton.h"

#include "platform/ui/WindowSystem.h"
#include "toolkit/core/ControlPaint.h"
#include "toolkit/core/HostWindowTable.h"
#include "toolkit/core/ToolkitMessages.h"

namespace toolkit {

namespace ui = platform::ui;

namespace {

constexpr FadeStartTable kFadeStarts{102, 102, 153, 153, 255};
// Double-clicks and the right button draw nothing.
constexpr IgnoredMessages kIgnored{ui::kWmLButtonDblClk, ui::kWmRButtonDblClk};
constexpr float kStripTop = 2;
// Right margins of the caption buttons: with a close button the others start 11 pixels further left.
constexpr int kMarginWithClose = 14;
constexpr int kMarginWithoutClose = 3;

}  // namespace

// Pictures for one kind sit side by side. With 28-pixel buttons the hover picture is 29 pixels
// after the normal one (120, 149, 178), and with the 39-pixel close button it is 40 after. Skin
// and any unlisted kind fall to the last column.
StripPicture StripPictureFor(int kind, bool zoomed) {
    switch (kind) {
        case kButtonClose:
            return {SystemButton::kCloseWidth, 0, 40, 80};
        case kButtonMaximize:
            return zoomed ? StripPicture{SystemButton::kWidth, 207, 236, 265}
                          : StripPicture{SystemButton::kWidth, 120, 149, 178};
        case kButtonMinimize:
            return {SystemButton::kWidth, 294, 323, 352};
        case kButtonMenu:
            return {SystemButton::kWidth, 381, 410, 439};
        default:
            return {SystemButton::kWidth, 468, 497, 526};
    }
}

SystemButton::SystemButton() : SimpleControl(kFadeStarts, 0) {}

int SystemButton::Create(ui::Hwnd window, int x, int y, int width, int height, int kind, int visible) {
    stripImage =
        reinterpret_cast<const platform::gfx::Image*>(ui::Ui().GetProp(window, kCaptionStripProperty));
    this->kind = kind;
    return Register(window, x, y, width, height, kKindSystemButton, visible, 0, 0);
}

void SystemButton::Place(int position, int windowWidth, bool closePresent) {
    const int margin = closePresent ? kMarginWithClose : kMarginWithoutClose;
    // Only x is set. For example, the second button of a 400-pixel window with a close button goes
    // to 400 - 14 - 28*2 = 330.
    Move(windowWidth - margin - kWidth * position);
}

// A captured mouse message (wParam = the id) only matters as the release; a disabled button draws
// only repaints and nested paints.
void SystemButton::HandleMessage(ui::Hwnd window, ui::Message message, ui::WParam wParam, ui::LParam lParam,
                                 int extra) {
    // A click is handled before the filters below, so they never see it; OnClick does its own
    // disabled check.
    if (message == MSG_CLICK) {
        OnClick(window);
        return;
    }
    if (kIgnored.Contains(message) || HandleCommonMessage(message, lParam) || CapturedMove(message, wParam) ||
        DisabledIgnores(message, lParam)) {
        return;
    }
    PaintFor(message, lParam, extra);
    // Set only after painting, so messages the filters consumed leave the recorded state
    // unchanged.
    visualState = message;
}

// The window command is posted, so it runs after the current message; the application's routine
// then learns which button was clicked.
void SystemButton::OnClick(ui::Hwnd window) {
    // A disabled button neither posts a command nor calls the application's routine.
    if (disabled != 0) {
        return;
    }
    ui::WindowSystem& system = ui::Ui();
    if (kind == kButtonClose) {
        system.PostMessage(window, ui::kWmClose, 0, 0);
    } else if (kind == kButtonMaximize) {
        system.PostMessage(window, ui::kWmSysCommand,
                           system.IsZoomed(window) ? ui::kScRestore : ui::kScMaximize, 0);
    } else if (kind == kButtonMinimize && !system.IsIconic(window)) {
        system.PostMessage(window, ui::kWmSysCommand, ui::kScMinimize, 0);
    }
    CallRoutine(Host().CaptionButtonRoutine(), window, kind);
}

void SystemButton::DescribeAccessible(ui::AccessibleNode& node) const {
    NameByTip(node);
    node.role = ui::AccessibleRole::kPushButton;
    node.action = ui::kAccessibleClick;
}

void SystemButton::DrawFace(platform::gfx::Graphics& g, ui::Message message) {
    // The zoom state is read on each draw, so the maximise button shows its restore pictures while
    // the window is zoomed.
    const StripPicture picture = StripPictureFor(kind, ui::Ui().IsZoomed(Record().hostWindow));
    int sourceX = picture.normalX;
    // Mouse moves and the left release show the hover picture and a left press the pressed one;
    // every other message draws the normal picture.
    if (message == ui::kWmMouseMove || message == ui::kWmLButtonUp) {
        sourceX = picture.hoverX;
    } else if (message == ui::kWmLButtonDown) {
        sourceX = picture.pressedX;
    }
    // The source rectangle starts at strip row 2 and is 19 rows high, so it covers rows 2 to 20.
    const RectF source{static_cast<float>(sourceX), kStripTop, static_cast<float>(picture.width),
                       static_cast<float>(kHeight)};
    DrawImagePart(g, stripImage, rect, source, 1);
}

}  // namespace toolkit
