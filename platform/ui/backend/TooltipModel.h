// What the tooltip control knows and decides, for both window systems: the list of tools, the
// pointer over their windows (the window system relays every pointer move to it before the window
// gets its message), and the text of the tool under a resting pointer, shown once the initial delay
// has passed on the window system's clock. State() tells what is on screen; the window system
// calls DeadlineReached when the clock reaches Deadline().
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/TooltipControl.h"

namespace platform::ui {

struct TooltipState {
    bool shown = false;
    std::string shownText;  // the text on screen while shown
    std::string title;
    int icon = 0;
    int toolCount = 0;
    std::string firstToolText;
    Rect firstToolRect;
    int initialDelay = 500;
    int autoPopDelay = 5000;
    bool topmost = false;
    std::string visualStyle;
    std::optional<std::uint32_t> textColour;
    std::optional<std::uint32_t> backgroundColour;
};

class TooltipModel final : public TooltipControl {
  public:
    using Clock = std::function<std::int64_t()>;
    TooltipModel(Clock clock, std::function<void(TooltipModel*)> onDestroy);
    ~TooltipModel() override;

    void SetTopmost() override { state_.topmost = true; }
    bool AddTool(const ToolInfo& tool) override;
    void DeleteTool(const ToolInfo& tool) override;
    void UpdateTipText(const ToolInfo& tool) override;
    void SetDelayTime(TooltipDelay which, int milliseconds) override;
    bool SetTitle(int icon, const std::string& title) override;
    void SetColours(std::uint32_t text, std::uint32_t background) override;
    void SetVisualStyle(const std::string& styleClass) override { state_.visualStyle = styleClass; }
    void Pop() override;

    TooltipState State() const;

    // Called by the window system: the pointer is now over window (kNoWindow: over none) at the
    // client point; and the time at which a resting pointer shows the tip, if one is pending.
    void PointerMoved(Hwnd window, Point client);
    std::optional<std::int64_t> Deadline() const { return deadline_; }
    void DeadlineReached();

  private:
    const ToolInfo* ToolUnderPointer() const;
    void RestartRest();
    void Hide();

    Clock clock_;
    std::function<void(TooltipModel*)> onDestroy_;
    std::vector<ToolInfo> tools_;
    TooltipState state_;
    Hwnd pointerWindow_ = kNoWindow;
    Point pointer_;
    std::optional<std::int64_t> deadline_;
};

}  // namespace platform::ui
