#include "toolkit/window/SystemButton.h"

#include "platform/ui/WindowSystem.h"
#include "toolkit/core/ControlPaint.h"
#include "toolkit/core/HostWindowTable.h"
#include "toolkit/core/ToolkitMessages.h"

namespace toolkit {

namespace ui = platform::ui;

namespace {

constexpr FadeStartTable kFadeStarts{102, 102, 153, 153, 255};
constexpr float kStripTop = 2;
// Right margins of the caption buttons: with a close button the others start 11 pixels further left.
constexpr int kMarginWithClose = 14;
constexpr int kMarginWithoutClose = 3;

}  // namespace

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

int SystemButton::Create(ui::Hwnd window, int x, int y, int width, int height, int kind, int visible) {
    stripImage =
        reinterpret_cast<const platform::gfx::Image*>(ui::Ui().GetProp(window, kCaptionStripProperty));
    this->kind = kind;
    const RectF place{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                      static_cast<float>(height)};
    Control::Create(window, place, kKindSystemButton, visible, 0, 0);
    if (visible == 1 && id != 0) {
        HandleMessage(window, ui::kWmPaint, 0, 0, 0);
    }
    return id;
}

void SystemButton::Place(int position, int windowWidth, bool closePresent) {
    const int margin = closePresent ? kMarginWithClose : kMarginWithoutClose;
    Move(windowWidth - margin - kWidth * position);
}

void SystemButton::HandleMessage(ui::Hwnd window, ui::Message message, ui::WParam wParam, ui::LParam lParam,
                                 int extra) {
    switch (message) {
        case MSG_CLICK:
            OnClick(window);
            return;
        case MSG_FADE_TICK:
            HandleFadeTick(hostIndex, rect, fadeLevel, static_cast<ui::TimerId>(lParam));
            return;
        case ui::kWmLButtonDblClk:
        case ui::kWmRButtonDown:
        case ui::kWmRButtonUp:
        case ui::kWmRButtonDblClk:
            return;
        default:
            break;
    }
    if (message == lastMessage && message != ui::kWmPaint) {
        return;
    }
    if (message == ui::kWmDestroy) {
        lastMessage = message;
        return;
    }
    if (Ignored(message, wParam, lParam)) {
        return;
    }
    Draw(window, message, lParam, extra);
}

// The window command is posted, so it runs after the current message; the application's routine
// then learns which button was clicked.
void SystemButton::OnClick(ui::Hwnd window) {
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
    CallRoutine(HostWindows().At(hostIndex).procStub->CaptionButtonRoutine(), window, kind);
}

// A captured mouse message (wParam = the id) only matters as the release; a disabled button draws
// only repaints and nested paints.
bool SystemButton::Ignored(ui::Message message, ui::WParam wParam, ui::LParam lParam) const {
    if (wParam != 0 && message != ui::kWmLButtonUp) {
        return true;
    }
    return disabled != 0 && message != ui::kWmPaint && lParam == 0;
}

void SystemButton::Draw(ui::Hwnd window, ui::Message message, ui::LParam lParam, int extra) {
    BeginControlPaint(hostIndex, id, rect, extra, fadeLevel);
    const StripPicture picture = StripPictureFor(kind, ui::Ui().IsZoomed(window));
    int sourceX = picture.normalX;
    if (message == ui::kWmMouseMove || message == ui::kWmLButtonUp) {
        sourceX = picture.hoverX;
    } else if (message == ui::kWmLButtonDown) {
        sourceX = picture.pressedX;
    }
    const RectF source{static_cast<float>(sourceX), kStripTop, static_cast<float>(picture.width),
                       static_cast<float>(kHeight)};
    DrawImagePart(*HostWindows().At(hostIndex).compositionGraphics, stripImage, rect, source, 1);
    EndControlPaint(hostIndex, id, rect, message, lParam, extra, kFadeStarts, fadeLevel, 0);
    lastMessage = message;
}

}  // namespace toolkit
