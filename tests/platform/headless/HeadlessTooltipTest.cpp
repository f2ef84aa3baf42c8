/*
 * Checks the headless tooltip against a simulated clock. Each test starts from the same setup: a
 * shown window at (100, 100), 200 by 100, whose whole client rect is one tool with the text
 * "first" and a 400 ms initial delay. Each test then moves the mouse, advances the clock and reads
 * the state the system reports.
 */
#include "platform/ui/backend/TooltipModel.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessWindowSystem.h"

namespace platform::headless {
namespace {

class HeadlessTooltipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hwnd = system.CreateWindow({ui::RectFromXYWH(100, 100, 200, 100), "", true});
        system.ShowWindow(hwnd, ui::ShowCommand::kShow);
        tip = system.CreateTooltip();
        tip->SetDelayTime(ui::TooltipDelay::kInitial, 400);
        // Kept in the fixture so that ReplaceText and UpdateTipText reuse the same tool.
        tool = {16, hwnd, static_cast<std::uintptr_t>(hwnd), system.GetClientRect(hwnd), "first"};
        tip->AddTool(tool);
    }

    // The toolkit's way to change the text: hide, add the new tool, delete the older one.
    void ReplaceText(const std::string& text) {
        tip->Pop();
        tool.text = text;
        tip->AddTool(tool);
        // The tool is added before the older one is deleted, and one tool remains, as the
        // toolCount check shows.
        tip->DeleteTool(tool);
    }

    ui::TooltipState State() const { return system.Tooltip()->State(); }

    HeadlessWindowSystem system;
    ui::Hwnd hwnd = ui::kNoWindow;
    std::unique_ptr<ui::TooltipControl> tip;
    ui::ToolInfo tool;
};

TEST_F(HeadlessTooltipTest, ShowsAfterTheInitialDelayOfRest) {
    system.MouseMove({150, 150});
    // 399 ms and then 1 ms bracket the 400 ms delay: the tip is hidden just before it and shown
    // exactly at it.
    system.AdvanceClock(399);
    EXPECT_FALSE(State().shown);
    system.AdvanceClock(1);
    EXPECT_TRUE(State().shown);
    EXPECT_EQ(State().shownText, "first");
    // Moves inside the same tool keep it up.
    system.MouseMove({160, 150});
    EXPECT_TRUE(State().shown);
}

TEST_F(HeadlessTooltipTest, ReplacingTheToolLeavesOneToolAndRestartsTheDelay) {
    system.MouseMove({150, 150});
    system.AdvanceClock(400);
    system.MouseMove({170, 150});
    // A replacement while the tip is up hides it and restarts the full delay from this point.
    ReplaceText("second");
    EXPECT_FALSE(State().shown);
    EXPECT_EQ(State().toolCount, 1);
    EXPECT_EQ(State().firstToolText, "second");
    system.AdvanceClock(399);
    EXPECT_FALSE(State().shown);
    system.AdvanceClock(1);
    EXPECT_EQ(State().shownText, "second");
}

TEST_F(HeadlessTooltipTest, EmptyTextShowsNothingAndLeavingHides) {
    ReplaceText("");
    system.MouseMove({150, 150});
    // With empty text, nothing shows even after 1000 ms. The pointer stays inside, so the next 400
    // ms shows "third".
    system.AdvanceClock(1000);
    EXPECT_FALSE(State().shown);

    ReplaceText("third");
    system.AdvanceClock(400);
    EXPECT_TRUE(State().shown);
    // (10, 10) lies outside the window. Leaving hides the tip, and later ticks do not bring it
    // back.
    system.MouseMove({10, 10});
    EXPECT_FALSE(State().shown);
    system.AdvanceClock(1000);
    EXPECT_FALSE(State().shown);
}

TEST_F(HeadlessTooltipTest, UpdateChangesTheTipInPlace) {
    system.MouseMove({150, 150});
    system.AdvanceClock(400);
    tool.text = "updated";
    tip->UpdateTipText(tool);
    EXPECT_TRUE(State().shown);
    EXPECT_EQ(State().shownText, "updated");
}

}  // namespace
}  // namespace platform::headless
