/*
 * Implements the three-picture image button. Create loads the normal picture together with its
 * dense version, gives any missing hover or pressed picture the normal one, and then registers the
 * control. HandleMessage passes each message through the shared SimpleControl filters, paints, and
 * then records the message as visualState. DrawFace picks the picture that matches the message and
 * draws it by the draw mode, clipped to the button's rectangle.
 */
#include "toolkit/controls/ImageButton.h"

#include "toolkit/controls/NarrowedClip.h"
#include "toolkit/core/ToolkitMessages.h"

namespace toolkit {

namespace ui = platform::ui;

namespace {

constexpr FadeStartTable kFades{102, 102, 153, 153, 255};

// Messages that never change the button's picture.
constexpr IgnoredMessages kIgnored{ui::kWmLButtonDblClk, ui::kWmRButtonDblClk, true, false};

// A picture that is not given is the normal one, its dense version included.
void LoadOrCopy(ImageObject& picture, std::span<const std::uint8_t> bytes, const ImageObject& normal) {
    if (bytes.empty()) {
        picture = normal;
    } else {
        picture.LoadFromBytes(bytes);
    }
}

}  // namespace

ImageButton::ImageButton() : SimpleControl(kFades, 0) {}

int ImageButton::Create(ui::Hwnd parent, int left, int top, int width, int height,
                        std::span<const std::uint8_t> normalPicture, const Options& options) {
    // The normal picture has to be loaded first: LoadOrCopy copies it into any picture that is not
    // given.
    normal.LoadFromBytes(normalPicture, options.densePicture);
    LoadOrCopy(hover, options.hoverPicture, normal);
    LoadOrCopy(pressed, options.pressedPicture, normal);
    drawMode = options.drawMode;
    // The final 1 marks the button as focusable.
    return Register(parent, left, top, width, height, kKindImageButton, options.visible, 1);
}

void ImageButton::HandleMessage(ui::Hwnd, ui::Message message, ui::WParam wParam, ui::LParam lParam,
                                int extra) {
    // Ignored messages return before visualState is set, so a double-click leaves the picture the
    // button last drew.
    if (kIgnored.Contains(message) || HandleCommonMessage(message, lParam)) {
        return;
    }
    if (CapturedMove(message, wParam) || DisabledIgnores(message, lParam)) {
        return;
    }
    PaintFor(message, lParam, extra);
    // visualState is set only after a paint. A captured move or a message that is ignored while
    // disabled keeps the previous message as the state.
    visualState = message;
}

void ImageButton::ReleaseResources() {
    normal.Release();
    hover.Release();
    pressed.Release();
}

const ImageObject& ImageButton::PictureFor(ui::Message message) const {
    // The press gives the pressed picture, and a move or a release gives the hover picture. Every
    // other message, a paint or 0 among them, gives the normal picture.
    if (message == ui::kWmLButtonDown) {
        return pressed;
    }
    if (message == ui::kWmMouseMove || message == ui::kWmLButtonUp) {
        return hover;
    }
    return normal;
}

// The picture is drawn inside the button's rectangle, within whatever clip the paint already has.
void ImageButton::DescribeAccessible(ui::AccessibleNode& node) const {
    // The accessible name comes from the tooltip, and the default action is a click.
    NameByTip(node);
    node.role = ui::AccessibleRole::kPushButton;
    node.action = ui::kAccessibleClick;
}

void ImageButton::DrawFace(platform::gfx::Graphics& g, ui::Message message) {
    const platform::gfx::Image* picture = PictureFor(message).GetImage();
    // The clip narrows drawing to the button's rectangle for the rest of this call, so a large or
    // stretched picture cannot draw outside the button.
    NarrowedClip clip(g, rect);
    switch (drawMode) {
        case ImageButtonDrawMode::kAtCorner:
            // No width or height is passed here, so the picture is drawn at its own size. kCentred
            // instead passes the rectangle's size and a last argument of 1.
            DrawImageAt(g, picture, rect.left, rect.top, std::nullopt, std::nullopt, 0);
            break;
        case ImageButtonDrawMode::kStretched:
            DrawImagePart(g, picture, rect, {}, 0);
            break;
        case ImageButtonDrawMode::kCentred:
            DrawImageAt(g, picture, rect.left, rect.top, rect.width, rect.height, 1);
            break;
    }
}

}  // namespace toolkit
