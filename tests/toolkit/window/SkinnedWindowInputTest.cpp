/*
 * Drives mouse, wheel, keyboard and timer input through the headless window system into a skinned
 * window holding two probe controls, a at x 100 and b at x 300. Each event is checked in three
 * views: the messages each probe records, the program's handlers recorded as named events with the
 * control's id and kind, and the window system's own state (capture, cursor, pending drags, zoom).
 * The fixture attaches without control animation, registers one recorder per handler through a
 * member pointer, and clears what the probes saw during setup so each test starts from empty
 * lists.
 */
#include <gtest/gtest.h>

#include <string>

#include "SkinnedWindowFixture.h"
#include "toolkit/core/ControlPaint.h"
#include "toolkit/core/ToolkitMessages.h"
#include "toolkit/core/Tooltip.h"

namespace toolkit::testing {
namespace {

// One handler call as recorded: which handler, the id it named, and the control kind.
struct Event {
    std::string name;
    int id;
    int kind;
    friend bool operator==(const Event&, const Event&) = default;
};

// Two controls side by side, every control event recorded.
class SkinnedWindowInputTest : public SkinnedWindowTest {
  protected:
    void SetUp() override {
        SkinnedWindowTest::SetUp();
        AttachAsProgram({.backgroundColour = kProgramColour, .animateControls = 0});
        a.Create(hwnd, {100, 100, 100, 50});
        b.Create(hwnd, {300, 100, 100, 50});
        Record("enter", &SkinnedWindow::SetMouseEnterHandler);
        Record("leave", &SkinnedWindow::SetMouseLeaveHandler);
        Record("down", &SkinnedWindow::SetLeftDownHandler);
        Record("up", &SkinnedWindow::SetLeftUpHandler);
        Record("click", &SkinnedWindow::SetClickHandler);
        Record("rdown", &SkinnedWindow::SetRightDownHandler);
        Record("rup", &SkinnedWindow::SetRightUpHandler);
        Record("double", &SkinnedWindow::SetDoubleClickHandler);
        a.received.clear();
        b.received.clear();
    }

    // Installs, through the given setter, a handler that checks the window and appends the event
    // under name; the handler's third argument is not recorded.
    void Record(const std::string& name, const Routine& (SkinnedWindow::*set)(Routine)) {
        (skinned.get()->*set)([this, name](int window, int id, int, int kind) {
            EXPECT_EQ(window, hwnd);
            events.push_back({name, id, kind});
        });
    }

    static bool Has(const ProbeControl& control, ui::Message message) {
        const std::vector<ui::Message> seen = control.Messages();
        return std::find(seen.begin(), seen.end(), message) != seen.end();
    }

    ProbeControl a{0xFF0000FF};
    ProbeControl b{0xFF00FF00};
    std::vector<Event> events;
};

TEST_F(SkinnedWindowInputTest, HoverEntersAndLeavesControls) {
    a.SetTooltipText("甲");
    // Two moves inside a both reach it, but only the first gives an enter event.
    system.MouseMove(At(120, 120));
    system.MouseMove(At(130, 120));
    EXPECT_EQ(a.Messages(), (std::vector<ui::Message>{ui::kWmMouseMove, ui::kWmMouseMove}));
    EXPECT_EQ(skinned->HoveredPosition(), FindControlPosition(a.GetId()));
    // Hovering a puts a's tip text into the shared tooltip.
    EXPECT_EQ(ToolkitTooltip().ToolInfo().text, "甲");
    system.MouseMove(At(320, 120));
    // Leaving a repaints it, so the paint is the last message a received.
    EXPECT_EQ(a.Messages().back(), ui::kWmPaint);
    EXPECT_EQ(events, (std::vector<Event>{{"enter", a.GetId(), kKindTextButton},
                                          {"leave", a.GetId(), kKindTextButton},
                                          {"enter", b.GetId(), kKindTextButton}}));
    EXPECT_EQ(ToolkitTooltip().ToolInfo().text, "");  // b has no tip, so a's is not left showing

    // Leaving the window returns b to its look without a leave event.
    events.clear();
    // {5, 5} is a screen point outside the window, which starts at 100,80.
    system.MouseMove({5, 5});
    EXPECT_EQ(b.Messages().back(), ui::kWmPaint);
    EXPECT_EQ(skinned->HoveredPosition(), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(SkinnedWindow::HoverTracking(), 0);
}

TEST_F(SkinnedWindowInputTest, PressAndReleaseOnOneControlClicks) {
    system.Click(At(150, 120));
    const int id = a.GetId();
    // The release carries a's own id in wParam, and the click message follows the release, while
    // the program hears click before up.
    EXPECT_EQ(a.received, (std::vector<Received>{{ui::kWmMouseMove, 0, 0},
                                                 {ui::kWmLButtonDown, 0, 0},
                                                 {ui::kWmLButtonUp, static_cast<ui::WParam>(id), 0},
                                                 {MSG_CLICK, 0, 0}}));
    EXPECT_EQ(events, (std::vector<Event>{{"enter", id, kKindTextButton},
                                          {"down", id, kKindTextButton},
                                          {"click", id, kKindTextButton},
                                          {"up", id, kKindTextButton}}));
    // The press's capture is released, and the focusable control keeps the focus.
    EXPECT_EQ(system.GetCapture(), ui::kNoWindow);
    EXPECT_TRUE(a.HasFocus());
}

// On a screen of scale 2 a control is hit in its rectangle of logical pixels, where it draws.
class DenseSkinnedWindowInputTest : public SkinnedWindowInputTest {
  protected:
    void SetUp() override {
        system.SetScale(2);
        SkinnedWindowInputTest::SetUp();
    }
};

TEST_F(DenseSkinnedWindowInputTest, ControlsAreHitInTheirLogicalRectangles) {
    // In logical pixels a spans x 100 to 199 and y 100 to 149, so (199, 149) is the last pixel
    // inside and (150, 150) is just below.
    const ui::Point inside[] = {{100, 100}, {199, 149}};
    const ui::Point outside[] = {{99, 120}, {200, 120}, {150, 150}};
    for (const ui::Point p : inside) {
        events.clear();
        system.Click(At(p.x, p.y));
        EXPECT_EQ(std::count(events.begin(), events.end(), Event{"click", a.GetId(), kKindTextButton}), 1)
            << p.x << "," << p.y;
    }
    for (const ui::Point p : outside) {
        events.clear();
        system.Click(At(p.x, p.y));
        EXPECT_EQ(std::count(events.begin(), events.end(), Event{"click", a.GetId(), kKindTextButton}), 0)
            << p.x << "," << p.y;
    }
    const gfx::Surface screen = system.ScreenImage(hwnd);
    // At scale 2 a's block covers device pixels 200 to 399 across and 200 to 299 down; x 400 and x
    // 199 are just outside.
    EXPECT_EQ(screen.DevicePixel(200, 200), 0xFF0000FFu);
    EXPECT_EQ(screen.DevicePixel(399, 299), 0xFF0000FFu);
    EXPECT_NE(screen.DevicePixel(400, 299), 0xFF0000FFu);
    EXPECT_NE(screen.DevicePixel(199, 200), 0xFF0000FFu);
}

TEST_F(SkinnedWindowInputTest, TheCaptureKeepsThePressedControlUntilRelease) {
    // Pressing a takes the capture, so the move and release over b still go to a, with a's id in
    // wParam.
    system.MouseDown(At(150, 120));
    EXPECT_EQ(system.GetCapture(), hwnd);
    system.MouseMove(At(320, 120));
    system.MouseUp(At(320, 120));
    const auto id = static_cast<ui::WParam>(a.GetId());
    EXPECT_EQ(a.received.back(), (Received{ui::kWmLButtonUp, id, 0}));
    EXPECT_EQ(a.received[a.received.size() - 2], (Received{ui::kWmMouseMove, id, 0}));
    // No click because the release was not over a, and b receives nothing; yet the program's up
    // event names b, the control under the cursor.
    EXPECT_FALSE(Has(a, MSG_CLICK));
    EXPECT_TRUE(b.received.empty());
    EXPECT_EQ(events.back(), (Event{"up", b.GetId(), kKindTextButton}));
    EXPECT_EQ(std::count(events.begin(), events.end(), Event{"click", a.GetId(), kKindTextButton}), 0);

    // Released over the background: no click and no release event.
    system.AdvanceClock(1000);
    events.clear();
    system.MouseDown(At(150, 120));
    system.MouseUp(At(250, 300));
    EXPECT_FALSE(Has(a, MSG_CLICK));
    EXPECT_EQ(events, (std::vector<Event>{{"down", a.GetId(), kKindTextButton}}));
}

TEST_F(SkinnedWindowInputTest, ADisabledControlGetsNoPressButThePressIsReported) {
    // While disabled, a still sees the move and the release but not the press, takes no capture or
    // focus, and the program still hears down (events[0] is the enter).
    a.Disabled(1);
    a.received.clear();
    system.Click(At(150, 120));
    EXPECT_EQ(a.Messages(), (std::vector<ui::Message>{ui::kWmMouseMove, ui::kWmLButtonUp}));
    EXPECT_EQ(system.GetCapture(), ui::kNoWindow);
    EXPECT_FALSE(a.HasFocus());
    EXPECT_EQ(events[1], (Event{"down", a.GetId(), kKindTextButton}));
}

TEST_F(SkinnedWindowInputTest, TheUpperOfTwoOverlappingControlsGetsTheMouse) {
    ProbeControl upper;
    // Made after a, so upper lies above a where the two overlap at (160, 120).
    upper.Create(hwnd, {150, 110, 100, 50});
    a.received.clear();
    system.MouseMove(At(160, 120));
    EXPECT_TRUE(a.received.empty());
    EXPECT_EQ(upper.Messages(), (std::vector<ui::Message>{ui::kWmMouseMove}));
}

TEST_F(SkinnedWindowInputTest, PressingAnotherFocusableControlMovesTheFocus) {
    system.Click(At(150, 120));
    a.received.clear();
    // a, focused by the first click, loses the focus to b.
    system.Click(At(350, 120));
    EXPECT_TRUE(b.HasFocus());
    EXPECT_FALSE(a.HasFocus());
    // One normal-look paint as the mouse left it, one as the focus left it.
    EXPECT_EQ(a.Messages(), (std::vector<ui::Message>{ui::kWmPaint, ui::kWmPaint}));
}

TEST_F(SkinnedWindowInputTest, RightButtonEventsNameTheControlAndDoubleClicksItsPosition) {
    // The right button reports rdown and rup with a's id, once each.
    system.Click(At(150, 120), platform::headless::MouseButton::kRight);
    const int ida = a.GetId();
    EXPECT_EQ(std::count(events.begin(), events.end(), Event{"rdown", ida, kKindTextButton}), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), Event{"rup", ida, kKindTextButton}), 1);

    a.Remove();  // b moves down one position and keeps its id
    system.Click(At(350, 120));
    system.Click(At(350, 120));
    // The position must differ from the id for the check below to tell them apart: the double
    // click event names the position, not the id.
    ASSERT_NE(FindControlPosition(b.GetId()), b.GetId());
    const Event expected{"double", FindControlPosition(b.GetId()), kKindTextButton};
    EXPECT_EQ(std::count(events.begin(), events.end(), expected), 1);
    EXPECT_TRUE(Has(b, ui::kWmLButtonDblClk));
}

TEST_F(SkinnedWindowInputTest, RemovingTheHoveredOrPressedControlLeavesTheRoutingSound) {
    // Hovering b makes it the hovered control before it is removed.
    system.MouseMove(At(350, 120));
    b.Remove();  // the topmost control: its position is past the end of the table now
    events.clear();
    system.MouseMove(At(150, 120));
    EXPECT_EQ(events, (std::vector<Event>{{"enter", a.GetId(), kKindTextButton}}));

    ProbeControl c;
    c.Create(hwnd, {500, 300, 50, 50});
    // Pressing c gives it the press and the capture, and removing c must drop both.
    system.MouseDown(At(520, 320));
    c.Remove();
    a.received.clear();
    system.MouseMove(At(150, 120));
    // The capture is gone, and a gets a plain move with wParam 0, as it does when no control is
    // pressed.
    EXPECT_EQ(system.GetCapture(), ui::kNoWindow);
    EXPECT_EQ(a.received, (std::vector<Received>{{ui::kWmMouseMove, 0, 0}}));
    system.MouseUp(At(150, 120));
    // The release over a is not turned into a click on a.
    EXPECT_FALSE(Has(a, MSG_CLICK));
}

TEST_F(SkinnedWindowInputTest, CursorOfTheControlIsShown) {
    // The control's cursor is shown once the mouse hovers it.
    a.Cursor(ui::kCursorHand);
    system.MouseMove(At(150, 120));
    EXPECT_EQ(system.Cursor(), ui::kCursorHand);
}

struct BorderCase {
    int x;
    int y;
    // Edge codes as the drag request reports them: 1 left, 2 right, 3 top, 4 top left, 5 top
    // right, 6 bottom, 7 bottom left, 8 bottom right.
    int edge;  // 0: nothing sizes
};

TEST_F(SkinnedWindowInputTest, PressingABorderStartsSizingFromThatEdge) {
    // On an 800 by 500 window the left band is x 0 to 4, the right band x 793 to 799, the top band
    // y 0 to 2, and y 497 lies in the bottom band.
    const BorderCase cases[] = {
        {4, 200, 1},
        {5, 200, 0},
        {kWidth - 7, 200, 2},
        {kWidth - 8, 200, 0},
        {400, 2, 3},
        {400, 3, 0},
        {2, 1, 4},
        {kWidth - 2, 1, 5},
        {400, kHeight - 3, 6},
        {2, kHeight - 2, 7},
        {kWidth - 2, kHeight - 2, 8},
    };
    // DragLock is on and the borders still size, while the background test below shows that the
    // lock stops the background move.
    skinned->DragLock(1);
    for (const BorderCase& c : cases) {
        system.MouseDown(At(c.x, c.y));
        std::optional<platform::headless::DragRequest> drag = system.PendingDrag();
        if (c.edge == 0) {
            EXPECT_FALSE(drag) << c.x << "," << c.y;
        } else {
            ASSERT_TRUE(drag) << c.x << "," << c.y;
            EXPECT_TRUE(drag->sizing);
            EXPECT_EQ(drag->edge, c.edge) << c.x << "," << c.y;
        }
        system.MouseUp(At(c.x, c.y));
        system.AdvanceClock(1000);  // no two presses make a double-click
    }
}

TEST_F(SkinnedWindowInputTest, BordersShowTheSizeCursorUnlessSizingIsOff) {
    system.MouseMove(At(2, 200));
    EXPECT_EQ(system.Cursor(), ui::kCursorSizeWe);
    system.MouseMove(At(kWidth - 2, kHeight - 2));
    EXPECT_EQ(system.Cursor(), ui::kCursorSizeNwse);

    // With sizing locked, a control under the border gets the mouse.
    ProbeControl edge;
    edge.Create(hwnd, {0, 200, 20, 20});
    // ResizeLock gives the border to the control under it: no size cursor, no drag, and the press
    // reaches the control.
    skinned->ResizeLock(1);
    system.SetCursor(ui::kCursorArrow);
    system.MouseDown(At(2, 205));
    EXPECT_EQ(system.Cursor(), ui::kCursorArrow);
    EXPECT_TRUE(Has(edge, ui::kWmLButtonDown));
    EXPECT_FALSE(system.PendingDrag());
    system.MouseUp(At(2, 205));
}

TEST_F(SkinnedWindowInputTest, NoSizingWhileMaximised) {
    // While maximised, a press on the left band starts no drag; DragLock also rules out a
    // background move.
    system.ShowWindow(hwnd, ui::ShowCommand::kMaximize);
    skinned->DragLock(1);
    system.MouseDown(At(2, 200));
    EXPECT_FALSE(system.PendingDrag());
    system.MouseUp(At(2, 200));
}

TEST_F(SkinnedWindowInputTest, TheBackgroundDragsTheWindowAndTheRecordFollows) {
    system.MouseDown(At(500, 300));
    ASSERT_TRUE(system.PendingDrag());
    EXPECT_FALSE(system.PendingDrag()->sizing);
    // Completing the drag moves the window, and the host record's windowRect follows.
    system.CompleteDrag(ui::RectFromXYWH(200, 150, kWidth, kHeight));
    EXPECT_EQ(Host().windowRect, ui::RectFromXYWH(200, 150, kWidth, kHeight));

    skinned->DragLock(1);
    system.MouseDown(At(500, 300));
    EXPECT_FALSE(system.PendingDrag());
}

// While the program waits on a request the window system asks the window's frame instead of its
// procedure: a press sizes from a border and moves from the background as it does otherwise, and a
// press on a control waits for the end of the wait.
TEST_F(SkinnedWindowInputTest, WhileTheProgramWaitsAPressOnTheFrameDoesWhatItDoesOtherwise) {
    // Points on the left band, the bottom right corner, the top band, the background, and control
    // a.
    const ui::Point points[] = {{2, 200}, {kWidth - 2, kHeight - 2}, {400, 1}, {500, 300}, {150, 120}};
    for (const ui::Point p : points) {
        // The ordinary route first: what the press does while the program is free.
        system.MouseDown(At(p.x, p.y));
        const std::optional<platform::headless::DragRequest> routed = system.PendingDrag();
        system.MouseUp(At(p.x, p.y));
        system.AdvanceClock(1000);
        a.received.clear();

        // Then the same press is queued while RunBlocking waits, so it reaches the frame; the drag
        // must match, and a must not hear the press during the wait.
        system.WhileWaiting([&] { system.MouseDown(At(p.x, p.y)); });
        std::optional<platform::headless::DragRequest> taken;
        EXPECT_TRUE(system.RunBlocking([&](std::stop_token) {
            taken = system.PendingDrag();
            EXPECT_TRUE(a.received.empty());
        }));
        ASSERT_EQ(taken.has_value(), routed.has_value()) << p.x << "," << p.y;
        if (routed) {
            EXPECT_EQ(taken->sizing, routed->sizing) << p.x << "," << p.y;
            EXPECT_EQ(taken->edge, routed->edge) << p.x << "," << p.y;
        }
        // After the wait a press on a control is delivered, so a sees the down only where no drag
        // was taken.
        system.MouseUp(At(p.x, p.y));
        EXPECT_EQ(Has(a, ui::kWmLButtonDown), !routed) << p.x << "," << p.y;
        system.AdvanceClock(1000);
    }
}

// The close button pressed while the program waits stops the work, and the window closes as soon as
// the program is back.
TEST_F(SkinnedWindowInputTest, WhileTheProgramWaitsTheCloseButtonStopsTheWorkAndClosesAfter) {
    const SystemButton& close = *skinned->CaptionButtons()[0];
    ASSERT_EQ(close.Kind(), kButtonClose);
    // A point 10 in from the close button's left and 5 down from its top.
    const ui::Point p = At(static_cast<int>(close.GetLeft()) + 10, static_cast<int>(close.GetTop()) + 5);
    system.WhileWaiting([&] { system.MouseDown(p); });
    // RunBlocking returns false once the work is stopped, and the window survives until the
    // pending messages run.
    EXPECT_FALSE(system.RunBlocking([](std::stop_token) {}));
    EXPECT_TRUE(system.IsWindow(hwnd));
    system.ProcessPendingMessages();
    EXPECT_FALSE(system.IsWindow(hwnd));
}

// What a control or a click handler raises may close the window (the application lets a pending
// close through): the routing of the release ends there and reports no control.
TEST_F(SkinnedWindowInputTest, AReleaseWhoseControlClosesTheWindowEndsThere) {
    // Fails the test if an up event is reported after the window is gone.
    skinned->SetLeftUpHandler([](int, int, int, int) { ADD_FAILURE() << "reported after the close"; });
    a.onMessage = [this](ui::Message message) {
        if (message == ui::kWmLButtonUp) {
            system.DestroyWindow(hwnd);
        }
    };
    system.Click(At(150, 120));
    EXPECT_FALSE(system.IsWindow(hwnd));
}

TEST_F(SkinnedWindowInputTest, AClickWhoseHandlerClosesTheWindowEndsThere) {
    skinned->SetLeftUpHandler([](int, int, int, int) { ADD_FAILURE() << "reported after the close"; });
    skinned->SetClickHandler([this](int, int, int, int) { system.DestroyWindow(hwnd); });
    system.Click(At(150, 120));
    EXPECT_FALSE(system.IsWindow(hwnd));
}

TEST_F(SkinnedWindowInputTest, SizingByTheBorderResizesAndReplacesTheButtons) {
    std::vector<ui::Size> sizes;
    skinned->SetResizeHandler([&](int, int w, int h, int) { sizes.push_back({w, h}); });
    // A press on the right band, then the drag completes at width 900.
    system.MouseDown(At(kWidth - 2, 200));
    system.CompleteDrag(ui::RectFromXYWH(100, 80, 900, kHeight));
    EXPECT_EQ(sizes, (std::vector<ui::Size>{{900, kHeight}}));
    // The close button is placed again 42 in from the new right edge, and control 1 in the table
    // has the same left.
    EXPECT_EQ(skinned->CaptionButtons()[0]->GetLeft(), 900 - 42);
    EXPECT_EQ(Controls().At(1).rect.left, 900 - 42);
}

TEST_F(SkinnedWindowInputTest, DoubleClickInTheCaptionBandTogglesMaximised) {
    // y 19 is inside the caption band; the later pairs show that y 10 is inside and y 20 outside.
    system.Click(At(400, 19));
    system.Click(At(400, 19));
    EXPECT_TRUE(system.IsZoomed(hwnd));
    // The maximised size is the fixture screen's second rectangle, 1280 by 760.
    EXPECT_EQ(skinned->GetSize(), (ui::Size{1280, 760}));
    system.Click(At(400, 10));
    system.Click(At(400, 10));
    EXPECT_FALSE(system.IsZoomed(hwnd));
    system.Click(At(400, 20));
    system.Click(At(400, 20));
    EXPECT_FALSE(system.IsZoomed(hwnd));
}

TEST_F(SkinnedWindowInputTest, WithoutAMaximiseButtonTheCaptionDoesNotMaximise) {
    skinned.reset();
    // Attaching with only kOptionClose gives no maximise button, and then a double click on the
    // caption does nothing.
    AttachAsProgram({.backgroundColour = kProgramColour, .options = kOptionClose});
    system.Click(At(400, 10));
    system.Click(At(400, 10));
    EXPECT_FALSE(system.IsZoomed(hwnd));
}

TEST_F(SkinnedWindowInputTest, TheWheelGoesToTheControlUnderItsScreenPoint) {
    // The hover rests on the background, yet the wheel goes by its own point, to b.
    system.MouseMove(At(500, 300));
    system.Wheel(At(350, 120), -120);
    ASSERT_FALSE(b.received.empty());
    const Received wheel = b.received.back();
    EXPECT_EQ(wheel.message, ui::kWmMouseWheel);
    // b gets the delta of -120 in wParam and the screen point, not a client point, in lParam.
    EXPECT_EQ(ui::WheelDelta(wheel.wParam), -120);
    EXPECT_EQ(ui::PointFromLParam(wheel.lParam), At(350, 120));
}

TEST_F(SkinnedWindowInputTest, OnlyAFocusedKeyboardControlGetsKeysAndInputMethodText) {
    ProbeControl keys;
    keys.Create(hwnd, {500, 300, 50, 50}, kKindKeyboardTarget);
    // Before a click focuses the control, keys reach no control.
    system.KeyDown(ui::kVkLeft);
    EXPECT_TRUE(keys.received.empty());

    system.Click(At(520, 320));
    keys.received.clear();
    system.KeyDown(ui::kVkLeft);
    system.KeyDown(ui::kVkRight);
    system.KeyDown(ui::kVkDelete);
    // A plain C without Ctrl is dropped; with Ctrl, C, X and V each become a kWmChar with its own
    // code.
    system.KeyDown('C');  // without Ctrl: nothing
    system.SetCtrlDown(true);
    system.KeyDown('C');
    system.KeyDown('X');
    system.KeyDown('V');
    system.SetCtrlDown(false);
    system.Char('a');
    std::vector<ui::WParam> codes;
    for (const Received& r : keys.received) {
        EXPECT_EQ(r.message, ui::kWmChar);
        codes.push_back(r.wParam);
    }
    // Every key arrives as kWmChar, and the expected codes are in key order: Left, Right, Delete,
    // Ctrl+C, Ctrl+X, Ctrl+V, then the character.
    EXPECT_EQ(codes, (std::vector<ui::WParam>{444663, 444664, 444665, 444660, 444661, 444662, 'a'}));

    system.CommitImeText("影视");
    // Committed IME text arrives as kWmChar with lParam 10086, which the probe copies into
    // imeText.
    EXPECT_EQ(keys.received.back().lParam, 10086);
    EXPECT_EQ(keys.imeText, "影视");

    // A focused control of another kind gets nothing.
    system.Click(At(150, 120));
    a.received.clear();
    system.KeyDown(ui::kVkLeft);
    system.Char('b');
    EXPECT_TRUE(a.received.empty());
}

TEST_F(SkinnedWindowInputTest, FadeTicksReachTheirControlAndTicksOfARemovedControlAreDropped) {
    // The fade timer id is built from the control's id and kind.
    const ui::TimerId timerB = FadeTimerId(b.GetId(), kKindTextButton);
    system.SetTimer(hwnd, timerB, 100);
    system.AdvanceClock(100);
    // A tick reaches b as MSG_FADE_TICK, with the timer id in lParam.
    EXPECT_EQ(b.received.back(), (Received{MSG_FADE_TICK, 0, static_cast<ui::LParam>(timerB)}));

    const ui::TimerId timerA = FadeTimerId(a.GetId(), kKindTextButton);
    system.SetTimer(hwnd, timerA, 100);
    // a is removed while its timer is set. Once the clock passes the tick, the window no longer
    // has timerA, and b, whose timer was killed, hears nothing.
    a.Remove();
    b.received.clear();
    system.KillTimer(hwnd, timerB);
    system.AdvanceClock(100);
    EXPECT_TRUE(b.received.empty());
    const std::vector<ui::TimerId> timers = system.Timers(hwnd);
    EXPECT_EQ(std::count(timers.begin(), timers.end(), timerA), 0);
}

}  // namespace
}  // namespace toolkit::testing
