// The tooltip control of the headless window system. It keeps the list of tools, sees the pointer
// over their windows (the window system relays every pointer move to it before the window gets
// its message), and shows the text of the tool under a resting pointer once the initial delay has
// passed on the virtual clock. State() tells tests what is on screen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/TooltipControl.h"

namespace platform::headless {

struct TooltipState {
    bool shown = false;
    std::string shownText;  // the text on screen while shown
    std::string title;
    int icon = 0;
    int toolCount = 0;
    std::string firstToolText;
    ui::Rect firstToolRect;
    int initialDelay = 500;
    int autoPopDelay = 5000;
    bool topmost = false;
    std::string visualStyle;
    std::optional<std::uint32_t> textColour;
    std::optional<std::uint32_t> backgroundColour;
};

class HeadlessTooltip final : public ui::TooltipControl {
  public:
    using Clock = std::function<std::int64_t()>;
    HeadlessTooltip(Clock clock, std::function<void(HeadlessTooltip*)> onDestroy);
    ~HeadlessTooltip() override;

    void SetTopmost() override { state_.topmost = true; }
    bool AddTool(const ui::ToolInfo& tool) override;
    void DeleteTool(const ui::ToolInfo& tool) override;
    void UpdateTipText(const ui::ToolInfo& tool) override;
    void SetDelayTime(ui::TooltipDelay which, int milliseconds) override;
    bool SetTitle(int icon, const std::string& title) override;
    void SetColours(std::uint32_t text, std::uint32_t background) override;
    void SetVisualStyle(const std::string& styleClass) override { state_.visualStyle = styleClass; }
    void Pop() override;

    TooltipState State() const;

    // Called by the window system: the pointer is now over window (kNoWindow: over none) at the
    // client point; and the time at which a resting pointer shows the tip, if one is pending.
    void PointerMoved(ui::Hwnd window, ui::Point client);
    std::optional<std::int64_t> Deadline() const { return deadline_; }
    void DeadlineReached();

  private:
    const ui::ToolInfo* ToolUnderPointer() const;
    void RestartRest();
    void Hide();

    Clock clock_;
    std::function<void(HeadlessTooltip*)> onDestroy_;
    std::vector<ui::ToolInfo> tools_;
    TooltipState state_;
    ui::Hwnd pointerWindow_ = ui::kNoWindow;
    ui::Point pointer_;
    std::optional<std::int64_t> deadline_;
};

}  // namespace platform::headless
