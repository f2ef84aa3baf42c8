/*
 * Keeps the tools, the pointer's window and point, and one pending deadline. Each pointer move
 * that lands on a tool starts a deadline of the initial delay; DeadlineReached then shows that
 * tool's text. A tool is identified by its window and toolId, and when tools overlap the first one
 * in the list wins. State combines the stored settings with the tool count and the first tool's
 * text and rectangle.
 */
#include "platform/ui/backend/TooltipModel.h"

#include <algorithm>

namespace platform::ui {
namespace {

bool SameTool(const ToolInfo& a, const ToolInfo& b) {
    return a.window == b.window && a.toolId == b.toolId;
}

}  // namespace

TooltipModel::TooltipModel(Clock clock, std::function<void(TooltipModel*)> onDestroy)
    : clock_(std::move(clock)), onDestroy_(std::move(onDestroy)) {}

// Hands this object to the callback given at construction.
TooltipModel::~TooltipModel() {
    onDestroy_(this);
}

bool TooltipModel::AddTool(const ToolInfo& tool) {
    tools_.push_back(tool);
    // While a tip is shown, adding a tool leaves both the tip and the deadline alone.
    if (!state_.shown) {
        RestartRest();
    }
    return true;
}

void TooltipModel::DeleteTool(const ToolInfo& tool) {
    auto found =
        std::find_if(tools_.begin(), tools_.end(), [&](const ToolInfo& t) { return SameTool(t, tool); });
    if (found == tools_.end()) {
        return;
    }
    tools_.erase(found);
    // Removing any tool hides the tip, even if a different tool was the one shown.
    Hide();
    RestartRest();
}

void TooltipModel::UpdateTipText(const ToolInfo& tool) {
    auto found =
        std::find_if(tools_.begin(), tools_.end(), [&](const ToolInfo& t) { return SameTool(t, tool); });
    if (found == tools_.end()) {
        return;
    }
    found->text = tool.text;
    // The text on screen changes only when the updated tool is the one under the pointer.
    if (state_.shown && ToolUnderPointer() == &*found) {
        state_.shownText = tool.text;
    }
}

// Negative delays become 0; a new initial delay is used only from the next restart, not for a
// deadline already pending.
void TooltipModel::SetDelayTime(TooltipDelay which, int milliseconds) {
    (which == TooltipDelay::kInitial ? state_.initialDelay : state_.autoPopDelay) = std::max(0, milliseconds);
}

bool TooltipModel::SetTitle(int icon, const std::string& title) {
    state_.icon = icon;
    state_.title = title;
    return true;
}

void TooltipModel::SetColours(std::uint32_t text, std::uint32_t background) {
    state_.textColour = text;
    state_.backgroundColour = background;
}

void TooltipModel::Pop() {
    Hide();
    // With the deadline cleared, the tip comes back only after the pointer moves again.
    deadline_.reset();
}

TooltipState TooltipModel::State() const {
    TooltipState state = state_;
    state.toolCount = static_cast<int>(tools_.size());
    if (!tools_.empty()) {
        state.firstToolText = tools_.front().text;
        state.firstToolRect = tools_.front().toolRect;
    }
    return state;
}

void TooltipModel::PointerMoved(Hwnd window, Point client) {
    const ToolInfo* before = ToolUnderPointer();
    pointerWindow_ = window;
    pointer_ = client;
    // Moving within the shown tool keeps the tip and does not restart the delay; moving to another
    // tool or off all tools hides it and starts over.
    if (state_.shown) {
        if (ToolUnderPointer() == before) {
            return;
        }
        Hide();
    }
    RestartRest();
}

void TooltipModel::DeadlineReached() {
    deadline_.reset();
    const ToolInfo* tool = ToolUnderPointer();
    // An empty text shows nothing, and because the deadline is already cleared, nothing is tried
    // again until the pointer moves.
    if (tool == nullptr || tool->text.empty()) {
        return;
    }
    state_.shown = true;
    state_.shownText = tool->text;
}

const ToolInfo* TooltipModel::ToolUnderPointer() const {
    for (const ToolInfo& tool : tools_) {
        // With the pointer over no window, no tool matches.
        if (pointerWindow_ != kNoWindow && tool.window == pointerWindow_ &&
            tool.toolRect.Contains(pointer_)) {
            return &tool;
        }
    }
    return nullptr;
}

void TooltipModel::RestartRest() {
    if (ToolUnderPointer() == nullptr) {
        deadline_.reset();
        return;
    }
    // Example: the clock at 1000 with a 500 ms delay gives a deadline of 1500.
    deadline_ = clock_() + state_.initialDelay;
}

void TooltipModel::Hide() {
    state_.shown = false;
    state_.shownText.clear();
}

}  // namespace platform::ui
