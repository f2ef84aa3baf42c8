// A text with the full set of text-drawing options over an optional gradient background and inside
// an optional border. It has no looks: every message it draws for gives the same picture, and every
// change is presented at once, never faded. Not focusable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/controls/ControlFont.h"
#include "toolkit/controls/SimpleControl.h"

namespace toolkit {

class Label final : public SimpleControl {
  public:
    // A background colour of kNoColour is transparent.
    static constexpr std::int64_t kNoColour = -1;
    static constexpr int kNoGradient = -1;

    struct Options {
        ARGB textColour = 0;             // drawn exactly, alpha included
        int gradientMode = kNoGradient;  // or a linear gradient mode 0..3
        std::int64_t firstColour = kNoColour;
        std::int64_t secondColour = kNoColour;
        FontOptions font;
        int align = 3;             // near, centred vertically
        int formatFlags = 0x1000;  // no wrap
        int trimming = 0;
        int hotkeyPrefix = 0;
        int textEffect = 0;
        std::uint32_t border = 0;  // DrawBorder style or colour; 0 none
        int visible = 1;
    };

    Label();

    // Registers the label (kind 3, not focusable) and paints it when visible; returns its id.
    int Create(platform::ui::Hwnd parent, const std::string& text, int left, int top, int width, int height,
               const Options& options);
    int Create(platform::ui::Hwnd parent, const std::string& text, int left, int top, int width, int height) {
        return Create(parent, text, left, top, width, height, Options{});
    }
    // With a text: stores it and repaints, even when it is the text shown. Always returns the text.
    std::string Text(std::optional<std::string> text = std::nullopt);

    void HandleMessage(platform::ui::Hwnd hostWindow, platform::ui::Message message,
                       platform::ui::WParam wParam, platform::ui::LParam lParam, int extra) override;

  private:
    void DrawFace(platform::gfx::Graphics& g, platform::ui::Message message) override;

    std::string text;
    FontHandle font;
    Options options;
};

}  // namespace toolkit
