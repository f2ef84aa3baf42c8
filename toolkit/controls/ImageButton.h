// A button that shows one of three pictures by the mouse: the normal picture at rest, the hover
// picture while the mouse is over it and after the release, the pressed picture from the press to
// the release. It has no caption and raises no event of its own; the host reports its clicks to the
// application with the button's id. A disabled button keeps its normal picture.
//
// Pictures, by what the button last drew for:
//   normal    a paint (15)
//   hover     the mouse over it (0x200) or the release that followed a press on it (0x202)
//   pressed   the press (0x201); the mouse moves while it holds the capture draw nothing
#pragma once

#include <cstdint>
#include <span>

#include "toolkit/core/ImageObject.h"
#include "toolkit/core/SimpleControl.h"

namespace toolkit {

enum class ImageButtonDrawMode {
    kAtCorner = 0,   // at its own size at the top-left corner
    kStretched = 1,  // stretched to the rectangle
    kCentred = 2,    // at its own size in the middle of the rectangle
};

struct ImageButtonOptions {
    // Picture file bytes; empty for the normal picture.
    std::span<const std::uint8_t> hoverPicture;
    std::span<const std::uint8_t> pressedPicture;
    // The normal picture at twice the width and height, for dense screens; empty for none.
    std::span<const std::uint8_t> densePicture;
    ImageButtonDrawMode drawMode = ImageButtonDrawMode::kAtCorner;
    int visible = 1;
};

class ImageButton final : public SimpleControl {
  public:
    using Options = ImageButtonOptions;

    ImageButton();

    // Registers the button (kind 6, focusable) and paints it when visible; returns its id. A picture
    // that cannot be loaded draws nothing in its looks.
    int Create(platform::ui::Hwnd parent, int left, int top, int width, int height,
               std::span<const std::uint8_t> normalPicture, const Options& options = {});

    void HandleMessage(platform::ui::Hwnd hostWindow, platform::ui::Message message,
                       platform::ui::WParam wParam, platform::ui::LParam lParam, int extra) override;

  private:
    void DescribeAccessible(platform::ui::AccessibleNode& node) const override;
    void DrawFace(platform::gfx::Graphics& g, platform::ui::Message message) override;
    void ReleaseResources() override;
    const ImageObject& PictureFor(platform::ui::Message message) const;

    ImageObject normal;
    ImageObject hover;
    ImageObject pressed;
    ImageButtonDrawMode drawMode = ImageButtonDrawMode::kAtCorner;
};

}  // namespace toolkit
