// An option button: a small round mark with a caption to its right. All visible radio buttons of
// one host window form one group: a click checks the button and unchecks the others. By keyboard
// the group is one stop of the Tab order, and the arrow keys choose within it.
//
// The plain mark shows for a paint request (15); every other message drawn (hover, press, release
// and the repaint after a click) adds a ring around it. The dot follows the checked state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/controls/CaptionLayout.h"
#include "toolkit/controls/CaptionedControl.h"

namespace toolkit {

struct RadioButtonOptions {
    int checked = 0;
    ARGB textColour = 0xF0000000;
    ARGB backColour = 0;  // 0: no background
    FontOptions font;
    CaptionLayout layout;
    std::uint32_t border = 0;  // DrawBorder style or colour; 0 none
    int visible = 1;
};

class RadioButton final : public CaptionedControl {
  public:
    using Options = RadioButtonOptions;

    RadioButton();

    // Registers the button (kind 11, focusable) and paints it when visible; returns its id.
    int Create(platform::ui::Hwnd hostWindow, const std::string& caption, int left, int top, int width,
               int height, const Options& options = {});
    using CaptionedControl::Caption;
    // With a value that changes the state: stores it (0 or 1) and repaints, leaving the rest of the
    // group alone. Always returns the state.
    int Checked(std::optional<int> value = std::nullopt);

    void HandleMessage(platform::ui::Hwnd hostWindow, platform::ui::Message message,
                       platform::ui::WParam wParam, platform::ui::LParam lParam, int extra) override;
    // Left and Up choose the group's button before this one, Right and Down the one after, around
    // the ends; the focus goes with the choice.
    bool HandleKey(int virtualKey) override;
    // The group is entered at its checked button.
    int FocusTarget() const override;

  private:
    void DescribeAccessible(platform::ui::AccessibleNode& node) const override;
    void DrawFace(platform::gfx::Graphics& g, platform::ui::Message message) override;
    // Around the caption, clear of the round mark.
    RectF FocusMarkRect() const override;
    // The table positions of the group: the visible radio buttons of this button's window.
    std::vector<int> Group() const;
    // Checks this button and releases the other visible radio buttons of the host.
    void CheckInGroup(platform::ui::Hwnd hostWindow);

    Options options;
};

}  // namespace toolkit
