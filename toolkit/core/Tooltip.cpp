/*
 * Wraps the window system's tooltip control around one stored tool description. AttachToWindow and
 * PrepareTool fill the description from a window's client area. The text calls change its text and
 * push it to the control, and RemoveTool deletes it by id. Every call to the control checks that
 * it exists, so before CreateTipWindow only the stored description changes.
 */
#include "toolkit/core/Tooltip.h"

#include "platform/ui/WindowSystem.h"

namespace toolkit {

namespace ui = platform::ui;

ui::ToolInfo ToolDescription::Info() const {
    return {flags, window, toolId, toolRect, text};
}

void Tooltip::CreateTipWindow() {
    if (!tipWindow) {
        tipWindow = ui::Ui().CreateTooltip();
    }
}

void Tooltip::AttachToWindow(ui::Hwnd window) {
    if (tipWindow) {
        tipWindow->SetTopmost();
    }
    PrepareTool(window);
    SetInitialDelay(kInitialDelayMs);
    if (!tipWindow) {
        return;
    }
    tipWindow->AddTool(toolInfo.Info());
    tipWindow->SetVisualStyle("TOOLTIP");
}

int Tooltip::RemoveTool(std::uintptr_t toolId) {
    // The id stays in the description after removal; the next PrepareTool sets it back to a window
    // handle.
    toolInfo.toolId = toolId;
    if (tipWindow) {
        tipWindow->DeleteTool(toolInfo.Info());
    }
    return 0;
}

void Tooltip::ApplyTextAndLook(const std::string& title, const std::string& text, int icon,
                               std::optional<std::uint32_t> textColour,
                               std::optional<std::uint32_t> backgroundColour) {
    SetTitle(title, icon);
    // Colours change only when a text colour is given; a missing background colour then becomes 0.
    if (textColour && tipWindow) {
        tipWindow->SetColours(*textColour, backgroundColour.value_or(0));
    }
    toolInfo.text = text;
}

int Tooltip::SetTipText(const std::string& title, const std::string& text, int icon,
                        std::optional<std::uint32_t> textColour,
                        std::optional<std::uint32_t> backgroundColour) {
    // Returns 1 and changes nothing when the title, the new text and the current text are all
    // empty.
    if (text.empty() && title.empty() && toolInfo.text.empty()) {
        return 1;
    }
    if (!tipWindow) {
        return 0;
    }
    // The shown tip is hidden before its tool is replaced.
    tipWindow->Pop();
    ApplyTextAndLook(title, text, icon, textColour, backgroundColour);
    // The control removes the first matching tool, the older one, so one tool with the new text stays.
    tipWindow->AddTool(toolInfo.Info());
    tipWindow->DeleteTool(toolInfo.Info());
    return 0;
}

int Tooltip::UpdateTipText(const std::string& title, const std::string& text, int icon,
                           std::optional<std::uint32_t> textColour,
                           std::optional<std::uint32_t> backgroundColour) {
    if (text.empty() && title.empty() && toolInfo.text.empty()) {
        return 1;
    }
    if (!tipWindow) {
        return 0;
    }
    ApplyTextAndLook(title, text, icon, textColour, backgroundColour);
    tipWindow->UpdateTipText(toolInfo.Info());
    return 0;
}

void Tooltip::SetAutoPopDelay(int milliseconds) {
    if (tipWindow) {
        tipWindow->SetDelayTime(ui::TooltipDelay::kAutoPop, milliseconds);
    }
}

void Tooltip::SetInitialDelay(int milliseconds) {
    if (tipWindow) {
        tipWindow->SetDelayTime(ui::TooltipDelay::kInitial, milliseconds);
    }
}

int Tooltip::SetTitle(const std::string& title, int icon) {
    // 1 only when the control exists and accepts the title.
    return tipWindow && tipWindow->SetTitle(icon, title) ? 1 : 0;
}

void Tooltip::PrepareTool(ui::Hwnd window) {
    toolInfo.size = 44;
    toolInfo.flags = 16;
    toolInfo.window = window;
    // The tool id is the window handle, which is what OnDestroy passes to RemoveTool.
    toolInfo.toolId = static_cast<std::uintptr_t>(window);
    toolInfo.toolRect = ui::Ui().GetClientRect(window);
}

Tooltip& ToolkitTooltip() {
    // Made on first use and kept until the process ends; Destroy only drops its window.
    static Tooltip tooltip;
    return tooltip;
}

}  // namespace toolkit
