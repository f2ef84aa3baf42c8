// A caption button of a skinned window: close, maximise/restore, minimise, menu or skin. It is a
// simple drawn control like any other (kind 1, below all other controls), draws its normal, hover
// and pressed pictures from the caption button strip that its window keeps in the property
// "prop_sysbtn", and turns a click into the matching window command.
#pragma once

#include <string>

#include "platform/gfx/Image.h"
#include "toolkit/core/SimpleControl.h"

namespace toolkit {

// The window property that holds the caption button strip's image.
inline constexpr const char* kCaptionStripProperty = "prop_sysbtn";

// Button kinds: the caption option bits of the skinned window.
inline constexpr int kButtonClose = 2;
inline constexpr int kButtonMaximize = 4;
inline constexpr int kButtonMinimize = 8;
inline constexpr int kButtonMenu = 16;
inline constexpr int kButtonSkin = 32;

// Where a kind's picture lies in the strip; the maximise kind has its restore pictures apart.
struct StripPicture {
    int width;
    int normalX;
    int hoverX;
    int pressedX;
};
StripPicture StripPictureFor(int kind, bool zoomed);

class SystemButton final : public SimpleControl {
  public:
    static constexpr int kHeight = 19;
    static constexpr int kCloseWidth = 39;
    static constexpr int kWidth = 28;

    SystemButton();

    // Registers the button and draws it when visible; returns its id.
    int Create(platform::ui::Hwnd window, int x, int y, int width, int height, int kind, int visible = 1);
    // Moves the button to its place among the caption buttons, counted from the right (1 first).
    void Place(int position, int windowWidth, bool closePresent);

    void HandleMessage(platform::ui::Hwnd window, platform::ui::Message message, platform::ui::WParam wParam,
                       platform::ui::LParam lParam, int extra) override;

    int Kind() const { return kind; }

  private:
    void OnClick(platform::ui::Hwnd window);
    void DescribeAccessible(platform::ui::AccessibleNode& node) const override;
    void DrawFace(platform::gfx::Graphics& g, platform::ui::Message message) override;
    // The strip belongs to the window: the button has nothing of its own to let go of.
    void ReleaseResources() override {}

    const platform::gfx::Image* stripImage = nullptr;
    int kind = 0;
};

}  // namespace toolkit
