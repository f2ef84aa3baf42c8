/*
 * Models a tooltip on a virtual clock. AddTool, DeleteTool and PointerMoved keep a list of tools
 * and the pointer's window and client point. While the pointer rests over a tool, the clock's time
 * plus the initial delay is set as a deadline. The window system calls DeadlineReached once its
 * clock passes Deadline(), and that shows the tool's text. State() reports all of this to tests.
 */
#include "platform/headless/HeadlessTooltip.h"

#include <algorithm>

namespace platform::headless {
namespace {

// Tools match by window and id alone, so DeleteTool and UpdateTipText ignore the rect and text
// they are given.
bool SameTool(const ui::ToolInfo& a, const ui::ToolInfo& b) {
    return a.window == b.window && a.toolId == b.toolId;
}

}  // namespace

HeadlessTooltip::HeadlessTooltip(Clock clock, std::function<void(HeadlessTooltip*)> onDestroy)
    : clock_(std::move(clock)), onDestroy_(std::move(onDestroy)) {}

HeadlessTooltip::~HeadlessTooltip() {
    onDestroy_(this);
}

bool HeadlessTooltip::AddTool(const ui::ToolInfo& tool) {
    tools_.push_back(tool);
    // While a tip is shown, a new tool leaves the shown tip and its deadline as they are.
    if (!state_.shown) {
        RestartRest();
    }
    return true;
}

void HeadlessTooltip::DeleteTool(const ui::ToolInfo& tool) {
    auto found =
        std::find_if(tools_.begin(), tools_.end(), [&](const ui::ToolInfo& t) { return SameTool(t, tool); });
    if (found == tools_.end()) {
        return;
    }
    tools_.erase(found);
    // Deleting any tool hides whatever tip is shown and restarts the delay for the tool now under
    // the pointer.
    Hide();
    RestartRest();
}

void HeadlessTooltip::UpdateTipText(const ui::ToolInfo& tool) {
    auto found =
        std::find_if(tools_.begin(), tools_.end(), [&](const ui::ToolInfo& t) { return SameTool(t, tool); });
    if (found == tools_.end()) {
        return;
    }
    found->text = tool.text;
    // The comparison is by address into tools_, so the text on screen changes only when the
    // updated tool is the one under the pointer.
    if (state_.shown && ToolUnderPointer() == &*found) {
        state_.shownText = tool.text;
    }
}

// A negative delay is clamped to 0; with a delay of 0 the deadline equals the clock's current
// time.
void HeadlessTooltip::SetDelayTime(ui::TooltipDelay which, int milliseconds) {
    (which == ui::TooltipDelay::kInitial ? state_.initialDelay : state_.autoPopDelay) =
        std::max(0, milliseconds);
}

bool HeadlessTooltip::SetTitle(int icon, const std::string& title) {
    state_.icon = icon;
    state_.title = title;
    return true;
}

void HeadlessTooltip::SetColours(std::uint32_t text, std::uint32_t background) {
    state_.textColour = text;
    state_.backgroundColour = background;
}

void HeadlessTooltip::Pop() {
    Hide();
    // With no deadline, nothing shows again until the pointer moves or the tools change.
    deadline_.reset();
}

TooltipState HeadlessTooltip::State() const {
    TooltipState state = state_;
    // The tool count and the first tool's fields are computed on each call rather than kept in
    // state_.
    state.toolCount = static_cast<int>(tools_.size());
    if (!tools_.empty()) {
        state.firstToolText = tools_.front().text;
        state.firstToolRect = tools_.front().toolRect;
    }
    return state;
}

void HeadlessTooltip::PointerMoved(ui::Hwnd window, ui::Point client) {
    const ui::ToolInfo* before = ToolUnderPointer();
    pointerWindow_ = window;
    pointer_ = client;
    if (state_.shown) {
        // Moving within the same tool keeps the shown tip and sets no new deadline. When no tip is
        // shown, each move restarts the delay: with a delay of 500 and a move at 300, the deadline
        // becomes 800.
        if (ToolUnderPointer() == before) {
            return;
        }
        Hide();
    }
    RestartRest();
}

void HeadlessTooltip::DeadlineReached() {
    deadline_.reset();
    const ui::ToolInfo* tool = ToolUnderPointer();
    // A tool with empty text never shows; the deadline is already cleared, so nothing fires again
    // until the next move.
    if (tool == nullptr || tool->text.empty()) {
        return;
    }
    state_.shown = true;
    state_.shownText = tool->text;
}

const ui::ToolInfo* HeadlessTooltip::ToolUnderPointer() const {
    for (const ui::ToolInfo& tool : tools_) {
        // Where tools overlap, the first one added wins; with no pointer window, nothing matches.
        if (pointerWindow_ != ui::kNoWindow && tool.window == pointerWindow_ &&
            tool.toolRect.Contains(pointer_)) {
            return &tool;
        }
    }
    return nullptr;
}

void HeadlessTooltip::RestartRest() {
    // With no tool under the pointer, no deadline stays pending.
    if (ToolUnderPointer() == nullptr) {
        deadline_.reset();
        return;
    }
    deadline_ = clock_() + state_.initialDelay;
}

void HeadlessTooltip::Hide() {
    state_.shown = false;
    state_.shownText.clear();
}

}  // namespace platform::headless
