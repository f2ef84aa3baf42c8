// A text with the full set of text-drawing options over an optional gradient background and inside
// an optional border. It has no looks: every message it draws for gives the same picture, and every
// change is presented at once, never faded. Not focusable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "toolkit/controls/CaptionLayout.h"
#include "toolkit/controls/CaptionedControl.h"

namespace toolkit {

// A background colour of kLabelNoColour is transparent.
inline constexpr std::int64_t kLabelNoColour = -1;
inline constexpr int kLabelNoGradient = -1;

struct LabelOptions {
    ARGB textColour = 0;                  // drawn exactly, alpha included
    int gradientMode = kLabelNoGradient;  // or a linear gradient mode 0..3
    std::int64_t firstColour = kLabelNoColour;
    std::int64_t secondColour = kLabelNoColour;
    FontOptions font;
    CaptionLayout layout;
    std::uint32_t border = 0;  // DrawBorder style or colour; 0 none
    int visible = 1;
};

class Label final : public CaptionedControl {
  public:
    using Options = LabelOptions;

    Label();

    // Registers the label (kind 3, not focusable) and paints it when visible; returns its id.
    int Create(platform::ui::Hwnd parent, const std::string& text, int left, int top, int width, int height,
               const Options& options = {});
    // With a text: stores it and repaints, even when it is the text shown. Always returns the text.
    std::string Text(std::optional<std::string> text = std::nullopt) { return Caption(std::move(text)); }

    void HandleMessage(platform::ui::Hwnd hostWindow, platform::ui::Message message,
                       platform::ui::WParam wParam, platform::ui::LParam lParam, int extra) override;

  private:
    void DescribeAccessible(platform::ui::AccessibleNode& node) const override;
    void DrawFace(platform::gfx::Graphics& g, platform::ui::Message message) override;

    Options options;
};

}  // namespace toolkit
