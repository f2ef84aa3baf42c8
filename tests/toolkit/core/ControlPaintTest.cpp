/*
 * Tests the shared control paint sequence through PaintedBlock, a control that fills its rectangle
 * in a normal or hover colour between BeginControlPaint and EndControlPaint. EndControlPaint
 * either presents the change at once or starts a fade, whose start value comes from a per-message
 * table. The fixture's window procedure turns each timer tick into MSG_FADE_TICK for the control
 * whose position is in the timer id's high 16 bits. The cases check z-order redraws under a clip,
 * frame-outline restoration near the left edge, fade steps and restarts, and the paths where only
 * the buffers change.
 */
#include "toolkit/core/ControlPaint.h"

#include <gtest/gtest.h>

#include "TestHost.h"
#include "toolkit/core/Control.h"
#include "toolkit/core/DrawingPrimitives.h"
#include "toolkit/core/PresentLayeredWindow.h"
#include "toolkit/core/ToolkitMessages.h"

namespace toolkit::testing {
namespace {

// Start levels by message slot (paint, mouse move, left down, left up, any other). The radio table
// starts every fade at 153.
constexpr FadeStartTable kRadioTable{153, 153, 153, 153, 153};
// The image-button table's last slot of 255 means the change is presented with no fade.
constexpr FadeStartTable kImageButtonTable{102, 102, 153, 153, 255};

// A coloured rectangle that follows the paint sequence of a simple control: the colour depends on
// the visual state (normal or hover).
class PaintedBlock final : public Control {
  public:
    PaintedBlock(ARGB normal, ARGB hover, FadeStartTable table = kRadioTable)
        : normal_(normal), hover_(hover), table_(table) {}

    void Create(ui::Hwnd host, RectF rect) {
        // Registers as a visible radio-button kind, then paints once so the block is on screen
        // from the start.
        Control::Create(host, rect, kKindRadioButton, 1, 0);
        HandleMessage(host, ui::kWmPaint, 0, 0, 0);
    }

    void HandleMessage(ui::Hwnd, ui::Message message, ui::WParam wParam, ui::LParam lParam,
                       int extra) override {
        // The timer id arrives in lParam, as set by the fixture's window procedure.
        if (message == MSG_FADE_TICK) {
            HandleFadeTick(hostIndex, rect, fade, static_cast<ui::TimerId>(lParam));
            return;
        }
        // Ignores destruction, a repeat of the last non-paint message, and any message with a
        // nonzero wParam.
        if (message == ui::kWmDestroy || (message == state_ && message != ui::kWmPaint) || wParam != 0) {
            return;
        }
        // Counts every drawn paint, nested ones included, so the tests can see which control was
        // redrawn.
        ++draws;
        BeginControlPaint(hostIndex, id, rect, extra, fade);
        Graphics& g = *HostWindows().At(hostIndex).compositionGraphics;
        // Only a mouse move selects the hover colour, so a nested paint, which arrives as a paint,
        // draws the normal look.
        ARGB colour = message == ui::kWmMouseMove ? hover_ : normal_;
        // The fill leaves the rectangle's first column and first row unpainted.
        FillSolidRect(g, {rect.left + 1, rect.top + 1, rect.width - 1, rect.height - 1}, colour);
        // Receives the message and lParam that decide the fade start and whether anything is
        // presented. It also updates `fade`, the level the tests read: 153 once a radio fade
        // starts, and 0 when no fade is running.
        EndControlPaint(hostIndex, id, rect, message, lParam, extra, table_, fade, 0);
        state_ = message;
    }

    // Current fade level, written through the paint helpers.
    int fade = 0;
    int draws = 0;

  private:
    ARGB normal_;
    ARGB hover_;
    FadeStartTable table_;
    // Last message drawn, used to drop repeats.
    ui::Message state_ = 0;
};

namespace ui2 = platform::ui;

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// Routes the host window's timer ticks to the control named in the timer id, as the host does.
class ControlPaintTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        // The high 16 bits of a fade timer id hold the control's position, as FadeTimerId builds
        // it.
        system.SetWindowProc(hwnd, [this](ui::Hwnd h, ui::Message m, ui::WParam w, ui::LParam l) {
            if (m == ui::kWmTimer) {
                int position = static_cast<int>(w >> 16);
                // The whole timer id is passed on in lParam, so the control can hand it to
                // HandleFadeTick.
                SendControlMessage(position, MSG_FADE_TICK, 0, static_cast<ui::LParam>(w), 0);
                ++ticks;
            }
            // Timer messages also fall through to the default procedure.
            return system.DefWindowProc(h, m, w, l);
        });
    }
    void Hover(int position) { SendControlMessage(position, ui::kWmMouseMove, 0, 0, 0); }
    int ticks = 0;
};

TEST_F(ControlPaintTest, OverlappingControlsAreRedrawnInZOrderUnderTheClip) {
    PaintedBlock lower(kRed, kWhite), upper(kGreen, kBlue);
    lower.Create(hwnd, {10, 10, 40, 30});
    upper.Create(hwnd, {30, 20, 40, 30});
    lower.draws = 0;
    // Hovering the upper block first redraws the lower block beneath it, so `lower.draws` becomes
    // 1.
    Hover(2);
    EXPECT_EQ(lower.draws, 1);  // redrawn beneath the upper one
    EXPECT_EQ(Screen(35, 25), kBlue);
    EXPECT_EQ(Screen(20, 15), kRed);
    EXPECT_EQ(Screen(29, 25), kRed);
    EXPECT_EQ(Screen(75, 25), kBackground);

    // Changing the lower one redraws the upper one over it, only inside the lower's rectangle.
    upper.draws = 0;
    // Hovering the lower block redraws the upper one over it, clipped to the lower block's
    // rectangle.
    Hover(1);
    EXPECT_EQ(upper.draws, 1);
    EXPECT_EQ(Screen(20, 15), kWhite);
    EXPECT_EQ(Screen(35, 25), kGreen);  // a nested paint draws the normal look
    EXPECT_EQ(Screen(35, 45), kBlue);   // outside the clip: untouched
    // The composition buffer also still holds the upper block's hover colour there.
    EXPECT_EQ(composition.Pixel(35, 45), kBlue);
}

TEST_F(ControlPaintTest, FrameOutlineIsRestoredNearTheWindowEdgeOnly) {
    background.Fill(kWhite);
    PaintedBlock atTwo(kRed, kRed), atThree(kRed, kRed);
    atTwo.Create(hwnd, {2, 20, 20, 10});
    atThree.Create(hwnd, {3, 40, 20, 10});
    // The outline runs along x = 0; a control flush with the edge gets it back over its pixels.
    PaintedBlock atZero(kRed, kRed);
    // Only the block flush with x 0 loses column 0 to the restored outline; the blocks at x 2 and
    // 3 keep their red.
    atZero.Create(hwnd, {0, 5, 10, 10});
    EXPECT_NE(Screen(0, 8), kRed);
    EXPECT_EQ(Screen(5, 8), kRed);
    EXPECT_EQ(Screen(3, 45), kRed);
    EXPECT_EQ(Screen(2, 25), kRed);
}

TEST_F(ControlPaintTest, FrameOutlineDecisionAtXTwoAndThree) {
    gfx::Surface target(100, 60);
    Graphics g(target);
    target.Fill(kRed);
    // A last argument of 1 restores the outline for a rectangle at x 0.
    RestoreFrameNearEdge(hwnd, g, {0, 20, 20, 10}, 1);
    EXPECT_NE(target.Pixel(0, 25), kRed);
    target.Fill(kRed);
    RestoreFrameNearEdge(hwnd, g, {0, 20, 20, 10}, 0);  // the host's recomposition: never
    EXPECT_EQ(target.Pixel(0, 25), kRed);

    target.Fill(kRed);
    // At x 2 the result must equal the window outline drawn clipped to the same rectangle.
    RestoreFrameNearEdge(hwnd, g, {2, 20, 20, 10}, 1);
    gfx::Surface reference(100, 60);
    reference.Fill(kRed);
    Graphics rg(reference);
    SetClipRectF(rg, {2, 20, 20, 10});
    DrawWindowFrameOutline(rg, 100, 60);
    EXPECT_EQ(target.Pixel(2, 25), reference.Pixel(2, 25));
    target.Fill(kRed);
    // At x 3 nothing is restored, so the whole row stays red.
    RestoreFrameNearEdge(hwnd, g, {3, 20, 20, 10}, 1);
    for (int x = 3; x < 23; ++x) {
        EXPECT_EQ(target.Pixel(x, 25), kRed) << x;
    }
}

TEST_F(ControlPaintTest, WithoutAnimationAHoverShowsAtOnce) {
    PaintedBlock block(kRed, kBlue);
    block.Create(hwnd, {10, 10, 20, 20});
    Hover(1);
    EXPECT_EQ(Screen(15, 15), kBlue);
    // Without animation no fade timer is started.
    EXPECT_TRUE(system.Timers(hwnd).empty());
}

TEST_F(ControlPaintTest, RadioFadeStepsAt204Then255AndEndsOnTheThirdTick) {
    PaintedBlock block(kRed, kBlue);
    block.Create(hwnd, {10, 10, 20, 20});
    Record().animateControls = 1;
    // The hover starts the fade at 153 from the radio table.
    Hover(1);
    EXPECT_EQ(block.fade, 153);
    EXPECT_EQ(Screen(15, 15), kRed);  // nothing on screen before the first tick
    ASSERT_EQ(system.Timers(hwnd), (std::vector<ui::TimerId>{FadeTimerId(1, kKindRadioButton)}));

    // Each 100 ms tick adds 51 to the level. At 204 the red channel keeps 255 − 204 = 51 (0x33)
    // and blue gets 204 (0xCC), giving 0xFF3300CC.
    system.AdvanceClock(100);
    EXPECT_EQ(block.fade, 204);
    EXPECT_EQ(Screen(15, 15), 0xFF3300CCu);  // red blended 204/255 toward blue
    system.AdvanceClock(100);
    EXPECT_EQ(block.fade, 255);
    EXPECT_EQ(Screen(15, 15), kBlue);
    // The third tick ends the fade: the level returns to 0 and the timer is removed, for 3 ticks
    // in all.
    system.AdvanceClock(100);
    EXPECT_EQ(block.fade, 0);
    EXPECT_TRUE(system.Timers(hwnd).empty());
    EXPECT_EQ(ticks, 3);
}

TEST_F(ControlPaintTest, ASecondChangeDuringAFadeFirstShowsTheFirstCompletely) {
    PaintedBlock block(kRed, kBlue);
    block.Create(hwnd, {10, 10, 20, 20});
    Record().animateControls = 1;
    Hover(1);
    // Halfway through the first step, a repaint asks for the normal look.
    system.AdvanceClock(50);
    SendControlMessage(1, ui::kWmPaint, 0, 0, 0);  // back to normal 50 ms later
    EXPECT_EQ(Screen(15, 15), kBlue);              // the hover image, complete
    EXPECT_EQ(block.fade, 153);
    system.AdvanceClock(99);
    EXPECT_EQ(Screen(15, 15), kBlue);  // the timer restarted with the second change
    system.AdvanceClock(1);
    // The restarted fade's first step blends from blue toward red at 204: red becomes 0xCC and
    // blue 0x33.
    EXPECT_EQ(Screen(15, 15), 0xFFCC0033u);
    system.AdvanceClock(100);
    EXPECT_EQ(Screen(15, 15), kRed);
}

TEST_F(ControlPaintTest, StartValue255PresentsAtOnce) {
    PaintedBlock block(kRed, kBlue, kImageButtonTable);
    block.Create(hwnd, {10, 10, 20, 20});
    Record().animateControls = 1;
    // A right-button press falls in the table's last slot, 255, so the change shows at once with
    // no fade or timer.
    SendControlMessage(1, ui::kWmRButtonDown, 0, 0, 0);  // "any other" message: 255
    EXPECT_EQ(block.fade, 0);
    EXPECT_TRUE(system.Timers(hwnd).empty());
}

TEST_F(ControlPaintTest, PaintWithLParamOneUpdatesTheBuffersButNotTheScreen) {
    PaintedBlock block(kRed, kBlue);
    block.Create(hwnd, {10, 10, 20, 20});
    Hover(1);
    // A paint with lParam 1 draws the normal look into both buffers, but the screen keeps the
    // hover colour.
    SendControlMessage(1, ui::kWmPaint, 0, 1, 0);
    EXPECT_EQ(composition.Pixel(15, 15), kRed);
    EXPECT_EQ(presentation.Pixel(15, 15), kRed);
    EXPECT_EQ(Screen(15, 15), kBlue);
}

TEST_F(ControlPaintTest, NestedPaintsAndWholeWindowRedrawsSkipTheHelpers) {
    PaintedBlock block(kRed, kBlue);
    block.Create(hwnd, {10, 10, 20, 20});
    // Marks a whole-window redraw as running. The hover then reaches the composition buffer only,
    // and presentation and screen stay red.
    host.fadeRunning = 1;
    Hover(1);
    EXPECT_EQ(composition.Pixel(15, 15), kBlue);
    EXPECT_EQ(presentation.Pixel(15, 15), kRed);
    EXPECT_EQ(Screen(15, 15), kRed);
}

TEST_F(ControlPaintTest, LayeredHostsPresentThroughTheLayeredWindow) {
    // A layered host shows its image through layered-window updates instead of the window surface.
    Record().opacity = 255;
    system.SetExStyle(hwnd, ui::kWsExLayered);
    PaintedBlock block(kRed, kBlue);
    block.Create(hwnd, {10, 10, 20, 20});
    // Creating the block presents it once through a layered update.
    EXPECT_EQ(system.LayeredUpdateCount(hwnd), 1);
    EXPECT_EQ(system.ScreenImage(hwnd).Pixel(15, 15), kRed);

    Record().animateControls = 1;
    Hover(1);
    // After the tick the presentation buffer holds the 204 blend, but the layered image only
    // changes when the host presents it.
    system.AdvanceClock(100);  // one step composition -> presentation at 204
    EXPECT_EQ(presentation.Pixel(15, 15), 0xFF3300CCu);
    PresentLayeredWindow(hostIndex);  // the host presents after every timer message
    EXPECT_EQ(system.ScreenImage(hwnd).Pixel(15, 15), 0xFF3300CCu);
}

TEST(ControlPaintHelpers, FadeStartValuesAndTimerIds) {
    const FadeStartTable table{1, 2, 3, 4, 5};
    int counter = 0;
    // The five message slots in table order. A right-button release and a click both fall in the
    // last, any-other slot.
    const std::pair<ui2::Message, int> cases[] = {{ui2::kWmPaint, 1},       {ui2::kWmMouseMove, 2},
                                                  {ui2::kWmLButtonDown, 3}, {ui2::kWmLButtonUp, 4},
                                                  {ui2::kWmRButtonUp, 5},   {MSG_CLICK, 5}};
    for (auto [message, expected] : cases) {
        FadeStartValue(message, counter, table);
        EXPECT_EQ(counter, expected) << message;
    }
    // The position goes to bits 16 and up, and the kind is combined by OR. So 3 and 11 give
    // 0x3000B, and 1 with 0x12345 stays 0x12345, because bit 16 is already set in the kind.
    EXPECT_EQ(FadeTimerId(3, 11), 0x3000Bu);
    EXPECT_EQ(FadeTimerId(1, 0x12345), 0x12345u);
}

}  // namespace
}  // namespace toolkit::testing
