// The system's tooltip control: one window that keeps a list of tools (a window and an area in it
// with a tip text), watches the mouse over those windows itself, and shows the text of the tool under
// the mouse once the mouse has rested for the initial delay.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Types.h"

namespace platform::ui {

struct ToolInfo {
    std::uint32_t flags = 0;
    Hwnd window = kNoWindow;
    std::uintptr_t toolId = 0;
    Rect toolRect;  // client coordinates of window
    std::string text;
};

enum class TooltipDelay { kAutoPop = 2, kInitial = 3 };

class TooltipControl {
  public:
    virtual ~TooltipControl() = default;
    virtual void SetTopmost() = 0;
    // Appends a tool; a second tool with the same window and id is kept beside the first.
    virtual bool AddTool(const ToolInfo& tool) = 0;
    // Removes the first tool with the tool's window and id, hiding its tip if it is shown.
    virtual void DeleteTool(const ToolInfo& tool) = 0;
    // Gives the first matching tool the tool's text; a tip on screen changes in place.
    virtual void UpdateTipText(const ToolInfo& tool) = 0;
    virtual void SetDelayTime(TooltipDelay which, int milliseconds) = 0;
    virtual bool SetTitle(int icon, const std::string& title) = 0;
    virtual void SetColours(std::uint32_t text, std::uint32_t background) = 0;
    virtual void SetVisualStyle(const std::string& styleClass) = 0;
    // Hides the tip on screen.
    virtual void Pop() = 0;
};

}  // namespace platform::ui
