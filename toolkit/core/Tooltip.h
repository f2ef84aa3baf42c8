// The toolkit's one tooltip. Drawn controls are not windows, so the tooltip keeps a single tool
// covering the host window's client area and the host replaces the tool's text with the text of the
// control under the mouse; the tooltip control shows it after the mouse has rested 400 ms.
// Calls before CreateTipWindow have no effect.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/TooltipControl.h"
#include "platform/ui/Types.h"

namespace toolkit {

// The one tool, as kept between calls.
struct ToolDescription {
    int size = 44;
    std::uint32_t flags = 16;  // the tooltip watches the window's mouse messages itself
    platform::ui::Hwnd window = platform::ui::kNoWindow;
    std::uintptr_t toolId = 0;
    platform::ui::Rect toolRect;
    std::string text;
    std::int32_t userData = 0;

    platform::ui::ToolInfo Info() const;
};

class Tooltip {
  public:
    static constexpr int kInitialDelayMs = 400;

    void CreateTipWindow();
    // Destroys the tooltip window (before the window system goes away).
    void Destroy() { tipWindow.reset(); }
    void AttachToWindow(platform::ui::Hwnd window);
    int RemoveTool(std::uintptr_t toolId);
    int SetTipText(const std::string& title, const std::string& text, int icon = 0,
                   std::optional<std::uint32_t> textColour = std::nullopt,
                   std::optional<std::uint32_t> backgroundColour = std::nullopt);
    int UpdateTipText(const std::string& title, const std::string& text, int icon = 0,
                      std::optional<std::uint32_t> textColour = std::nullopt,
                      std::optional<std::uint32_t> backgroundColour = std::nullopt);
    void SetAutoPopDelay(int milliseconds);
    void SetInitialDelay(int milliseconds);
    int SetTitle(const std::string& title, int icon);
    // Describes the tool for the window's current client area, without telling the tooltip.
    void PrepareTool(platform::ui::Hwnd window);
    platform::ui::TooltipControl* GetTipWindow() const { return tipWindow.get(); }
    const ToolDescription& ToolInfo() const { return toolInfo; }

  private:
    // Steps shared by the two text changes: title, colours and the stored text.
    void ApplyTextAndLook(const std::string& title, const std::string& text, int icon,
                          std::optional<std::uint32_t> textColour,
                          std::optional<std::uint32_t> backgroundColour);

    std::unique_ptr<platform::ui::TooltipControl> tipWindow;
    ToolDescription toolInfo;
};

// The program's tooltip; the toolkit's start-up creates its window.
Tooltip& ToolkitTooltip();

}  // namespace toolkit
