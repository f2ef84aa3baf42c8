// A push button with a one-line caption: a rounded frame over a vertical gradient whose colours
// follow the mouse and the keyboard focus. It raises no event of its own; the host reports its
// clicks to the application with the button's id.
//
// Looks, by what the button last drew for:
//   disabled            any paint while disabled
//   focused / normal    a paint (15) or the release (0x202), with or without the host's focus
//   hover               the mouse over it (0x200)
//   pressed             from the press (0x201) to the release; the caption moves one pixel down-right
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/controls/CaptionedControl.h"

namespace toolkit {

struct TextButtonOptions {
    // COLORREF layout; its alpha comes from the look.
    std::uint32_t textColour = 0;
    FontOptions font;
    int textEffect = 0;
    int visible = 1;
};

class TextButton final : public CaptionedControl {
  public:
    using Options = TextButtonOptions;

    TextButton();

    // Registers the button (kind 2, focusable) and paints it when visible; returns its id.
    int Create(platform::ui::Hwnd parent, const std::string& caption, int left, int top, int width,
               int height, const Options& options = {});
    using CaptionedControl::Caption;

    void HandleMessage(platform::ui::Hwnd hostWindow, platform::ui::Message message,
                       platform::ui::WParam wParam, platform::ui::LParam lParam, int extra) override;

  private:
    void DescribeAccessible(platform::ui::AccessibleNode& node) const override;
    void DrawFace(platform::gfx::Graphics& g, platform::ui::Message message) override;
    // Inside the two rounded frames.
    RectF FocusMarkRect() const override {
        return {rect.left + 3, rect.top + 3, rect.width - 6, rect.height - 6};
    }

    std::uint32_t textColour = 0;
    int textEffect = 0;
};

}  // namespace toolkit
