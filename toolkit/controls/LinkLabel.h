// A caption that behaves as a hyperlink: drawn in the link colour, underlined in the hover colour
// while the mouse is over it or presses it, shown with the hand cursor, and opening its target with
// the shell when clicked; once clicked it is drawn in the visited colour. A disabled link neither
// reacts to the mouse nor opens its target.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/controls/CaptionLayout.h"
#include "toolkit/controls/CaptionedControl.h"
#include "toolkit/core/DrawingPrimitives.h"

namespace toolkit {

struct LinkLabelOptions {
    ARGB linkColour = ArgbFromRgb(0xFF0000);
    ARGB hoverColour = ArgbFromRgb(0xFF9933);
    ARGB visitedColour = ArgbFromRgb(0x000080);
    ARGB backColour = 0;  // 0: no background
    FontOptions font;
    CaptionLayout layout;
    std::uint32_t border = 0;  // DrawBorder style or colour; 0 none
    int visible = 1;
};

class LinkLabel final : public CaptionedControl {
  public:
    using Options = LinkLabelOptions;

    LinkLabel();

    // Registers the link (kind 5, focusable, hand cursor) and paints it when visible; returns its id.
    int Create(platform::ui::Hwnd hostWindow, const std::string& caption, int left, int top, int width,
               int height, const std::string& target, const Options& options = {});
    using CaptionedControl::Caption;

    void HandleMessage(platform::ui::Hwnd hostWindow, platform::ui::Message message,
                       platform::ui::WParam wParam, platform::ui::LParam lParam, int extra) override;

  private:
    void DescribeAccessible(platform::ui::AccessibleNode& node) const override;
    void DrawFace(platform::gfx::Graphics& g, platform::ui::Message message) override;
    void ReleaseResources() override;

    std::string target;
    FontHandle hoverFont;
    Options options;
    int visited = 0;
};

}  // namespace toolkit
