/*
 * Tests Tooltip against the host's tooltip control. Each fixture test creates the tip window and
 * attaches it to the test window in SetUp, then reads the control's state through the window
 * system. The tests cover the single tool over the client area, the initial delay of 400 after
 * each text change, clearing on empty text, the tool rectangle refreshed on the next text change,
 * and colours and title. A Tooltip without a window returns 0 from its calls.
 */
#include "toolkit/core/Tooltip.h"

#include <gtest/gtest.h>

#include "TestHost.h"

namespace toolkit::testing {
namespace {

class TooltipTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        tooltip.CreateTipWindow();
        tooltip.AttachToWindow(hwnd);
    }
    // The tooltip is destroyed before HostTest tears down the host it was attached to.
    void TearDown() override {
        tooltip.Destroy();
        HostTest::TearDown();
    }
    platform::ui::TooltipState State() { return system.Tooltip()->State(); }

    Tooltip tooltip;
};

TEST_F(TooltipTest, AttachingDescribesOneToolOverTheClientArea) {
    auto state = State();
    EXPECT_EQ(state.toolCount, 1);
    EXPECT_EQ(state.firstToolRect, (ui::Rect{0, 0, kWidth, kHeight}));
    EXPECT_EQ(state.initialDelay, 400);
    EXPECT_TRUE(state.topmost);
    EXPECT_EQ(state.visualStyle, "TOOLTIP");
    EXPECT_EQ(tooltip.ToolInfo().toolId, static_cast<std::uintptr_t>(hwnd));
}

TEST_F(TooltipTest, MovingToAnotherTipHidesAtOnceAndShowsAfterRest) {
    system.MouseMove(system.ScreenPoint(hwnd, {10, 10}));
    tooltip.SetTipText("", "搜索");
    system.AdvanceClock(400);
    EXPECT_EQ(State().shownText, "搜索");

    system.MouseMove(system.ScreenPoint(hwnd, {50, 10}));
    tooltip.SetTipText("", "播放");
    EXPECT_FALSE(State().shown);
    EXPECT_EQ(State().toolCount, 1);
    // One tick short of the 400 delay the new tip is still hidden, and the last tick shows it.
    system.AdvanceClock(399);
    EXPECT_FALSE(State().shown);
    system.AdvanceClock(1);
    EXPECT_EQ(State().shownText, "播放");
}

TEST_F(TooltipTest, EmptyAreaClearsTheTextOnceThenDoesNothing) {
    system.MouseMove(system.ScreenPoint(hwnd, {10, 10}));
    tooltip.SetTipText("", "搜索");
    system.AdvanceClock(400);
    // The first empty text returns 0 and clears the tool text; the repeat returns 1 and changes
    // nothing, even after a long wait.
    EXPECT_EQ(tooltip.SetTipText("", ""), 0);
    EXPECT_FALSE(State().shown);
    EXPECT_EQ(State().firstToolText, "");
    EXPECT_EQ(tooltip.SetTipText("", ""), 1);
    system.AdvanceClock(1000);
    EXPECT_FALSE(State().shown);
}

TEST_F(TooltipTest, TheToolFollowsTheClientAreaFromTheNextTextChange) {
    system.MoveWindow(hwnd, ui::RectFromXYWH(50, 40, 150, 80));
    // PrepareTool alone leaves the tool at the old client size; the resized rectangle reaches the
    // control only with the next SetTipText.
    tooltip.PrepareTool(hwnd);
    EXPECT_EQ(State().firstToolRect, (ui::Rect{0, 0, kWidth, kHeight}));
    tooltip.SetTipText("", "新");
    EXPECT_EQ(State().firstToolRect, (ui::Rect{0, 0, 150, 80}));
}

TEST_F(TooltipTest, UpdateKeepsTheTipAndColoursAndTitleReachTheControl) {
    system.MouseMove(system.ScreenPoint(hwnd, {10, 10}));
    tooltip.SetTipText("标题", "一", 1, 0x0000FF);
    system.AdvanceClock(400);
    tooltip.UpdateTipText("标题", "二", 1);
    auto state = State();
    EXPECT_EQ(state.shownText, "二");
    EXPECT_EQ(state.title, "标题");
    EXPECT_EQ(state.icon, 1);
    EXPECT_EQ(state.textColour, 0x0000FFu);
    // Only the text colour was passed, so the background stays 0.
    EXPECT_EQ(state.backgroundColour, 0u);
}

TEST(TooltipWithoutWindow, CallsHaveNoEffect) {
    Tooltip tooltip;
    EXPECT_EQ(tooltip.GetTipWindow(), nullptr);
    EXPECT_EQ(tooltip.SetTipText("", "x"), 0);
    EXPECT_EQ(tooltip.RemoveTool(5), 0);
}

}  // namespace
}  // namespace toolkit::testing
