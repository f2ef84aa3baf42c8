/*
 * Drives the headless window system as both a user and the program would, through a fixture window
 * whose procedure logs every message. Each test checks the messages, their order and the state the
 * system reports back. Time moves by AdvanceClock, so timers, double-click timing and queued work
 * are deterministic. Input such as Click, MouseMove, Wheel and KeyDown is dispatched during the
 * call, while posted messages wait for ProcessPendingMessages or the message loop. Native edit and
 * list boxes share the window's focus and pointer, and menus, dialogs, the clipboard and the shell
 * answer from scripts and record each call.
 */
#include "platform/headless/HeadlessWindowSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::headless {
namespace {

using ui::Hwnd;
using ui::LParam;
using ui::Message;
using ui::WParam;

// One logged call to the window procedure, kept with its parameters so a test can read back the
// last message's coordinates or flags.
struct Seen {
    Message message;
    WParam wParam;
    LParam lParam;
};

// A shown window at (100, 50) of 200 x 100 whose procedure records every message and passes it on.
class HeadlessWindowSystemTest : public ::testing::Test {
  protected:
    // Showing the window and draining the queue before clearing the log leaves each test seeing
    // only what its own actions cause. The procedure defers to DefWindowProc so that default
    // handling such as sizing, closing and destroying still runs.
    void SetUp() override {
        hwnd = system.CreateWindow({ui::RectFromXYWH(100, 50, 200, 100), "main", true});
        system.SetWindowProc(hwnd, [this](Hwnd h, Message m, WParam w, LParam l) {
            seen.push_back({m, w, l});
            return system.DefWindowProc(h, m, w, l);
        });
        system.ShowWindow(hwnd, ui::ShowCommand::kShow);
        system.ProcessPendingMessages();
        seen.clear();
    }

    // Filters the log down to the listed messages, keeping their order and repeats, so a test can
    // compare sequences without the other traffic.
    std::vector<Message> Messages(std::initializer_list<Message> only) const {
        std::vector<Message> kept;
        for (const Seen& s : seen) {
            if (std::find(only.begin(), only.end(), s.message) != only.end()) {
                kept.push_back(s.message);
            }
        }
        return kept;
    }

    // Converts client to screen coordinates. The client origin sits at the window's top-left, so
    // At(21, 31) is (121, 81) on screen.
    ui::Point At(int x, int y) const { return system.ScreenPoint(hwnd, {x, y}); }

    HeadlessWindowSystem system;
    Hwnd hwnd = ui::kNoWindow;
    std::vector<Seen> seen;
};

// The first show activates the window with the keyboard on it.
TEST_F(HeadlessWindowSystemTest, FirstShowSendsSizeThenFocusThenPaint) {
    // A separate system, so the first show is seen from creation on rather than after the
    // fixture's setup.
    HeadlessWindowSystem fresh;
    std::vector<Message> order;
    Hwnd w = fresh.CreateWindow({ui::RectFromXYWH(10, 10, 30, 20), "", false});
    fresh.SetWindowProc(w, [&](Hwnd h, Message m, WParam wp, LParam lp) {
        order.push_back(m);
        if (m == ui::kWmSize) {
            // WM_SIZE carries the client size, here the 30 x 20 the window was created with.
            EXPECT_EQ(ui::PointFromLParam(lp), (ui::Point{30, 20}));
        }
        return fresh.DefWindowProc(h, m, wp, lp);
    });
    fresh.ShowWindow(w, ui::ShowCommand::kShow);
    fresh.ProcessPendingMessages();
    EXPECT_EQ(order, (std::vector<Message>{ui::kWmSize, ui::kWmSetFocus, ui::kWmPaint}));
    EXPECT_EQ(fresh.GetFocus(), w);
}

TEST_F(HeadlessWindowSystemTest, TimersFireInOrderOnlyWhenTheClockMoves) {
    std::vector<ui::TimerId> ticks;
    system.SetWindowProc(hwnd, [&](Hwnd h, Message m, WParam w, LParam l) {
        if (m == ui::kWmTimer) {
            ticks.push_back(w);
        }
        return system.DefWindowProc(h, m, w, l);
    });
    // Timers 7 and 3 share a 100 ms period and fire in the order they were set; timer 9 first
    // falls due at 250.
    system.SetTimer(hwnd, 7, 100);
    system.SetTimer(hwnd, 3, 100);
    system.SetTimer(hwnd, 9, 250);
    // Draining the queue without moving the clock fires nothing.
    system.ProcessPendingMessages();
    EXPECT_TRUE(ticks.empty());

    system.AdvanceClock(99);
    EXPECT_TRUE(ticks.empty());
    // The hundredth millisecond makes 7 and 3 due at once.
    system.AdvanceClock(1);
    EXPECT_EQ(ticks, (std::vector<ui::TimerId>{7, 3}));

    // Setting a live timer again restarts its period and puts it after the others.
    ticks.clear();
    system.AdvanceClock(50);
    system.SetTimer(hwnd, 7, 100);
    // From 150 with 7 reset: 3 fires at 200, then at 250 both 9 and the reset 7 with 9 first, then
    // 3 at 300 and 7 at 350.
    system.AdvanceClock(200);  // to 350
    EXPECT_EQ(ticks, (std::vector<ui::TimerId>{3, 9, 7, 3, 7}));
    EXPECT_EQ(system.Now(), 350);

    ticks.clear();
    // A second kill of the same timer reports false. Another 100 ms reaches 450, where 7 is due
    // but 9 waits for 500.
    EXPECT_TRUE(system.KillTimer(hwnd, 3));
    EXPECT_FALSE(system.KillTimer(hwnd, 3));
    system.AdvanceClock(100);
    EXPECT_EQ(ticks, (std::vector<ui::TimerId>{7}));
}

TEST_F(HeadlessWindowSystemTest, PostedMessagesComeBeforeATickDueAtTheSameTime) {
    std::vector<Message> order;
    system.SetWindowProc(hwnd, [&](Hwnd h, Message m, WParam w, LParam l) {
        order.push_back(m);
        // Only the first tick queues a posted message and a repaint. Both run ahead of the second
        // tick due at the same millisecond, the paint after the posted message.
        if (m == ui::kWmTimer && order.size() == 1) {
            system.PostMessage(h, 0x400, 0, 0);
            system.InvalidateRect(h, ui::Rect{0, 0, 5, 5});
        }
        return system.DefWindowProc(h, m, w, l);
    });
    system.SetTimer(hwnd, 1, 10);
    system.SetTimer(hwnd, 2, 10);
    system.AdvanceClock(10);
    EXPECT_EQ(order, (std::vector<Message>{ui::kWmTimer, 0x400, ui::kWmPaint, ui::kWmTimer}));
}

TEST_F(HeadlessWindowSystemTest, PressComesAfterAMoveAndAQuickSecondPressIsADoubleClick) {
    // The first click moves the pointer before pressing. The second, one pixel off and with no
    // time passed, presses as a double click.
    system.Click(At(20, 30));
    system.Click(At(21, 31));
    // After 501 ms the third click, at the pointer's current spot, makes no move and a plain
    // press.
    system.AdvanceClock(501);
    system.Click(At(21, 31));
    EXPECT_EQ(
        Messages({ui::kWmMouseMove, ui::kWmLButtonDown, ui::kWmLButtonUp, ui::kWmLButtonDblClk}),
        (std::vector<Message>{ui::kWmMouseMove, ui::kWmLButtonDown, ui::kWmLButtonUp, ui::kWmMouseMove,
                              ui::kWmLButtonDblClk, ui::kWmLButtonUp, ui::kWmLButtonDown, ui::kWmLButtonUp}));
    // Button messages carry client coordinates in lParam, while GetCursorPos reports screen ones.
    EXPECT_EQ(ui::PointFromLParam(seen.back().lParam), (ui::Point{21, 31}));
    EXPECT_EQ(system.GetCursorPos(), (ui::Point{121, 81}));
}

TEST_F(HeadlessWindowSystemTest, ThirdQuickPressIsAPlainPressAndFarPressesAreNotDoubleClicks) {
    // The third press is plain although quick, since the second already completed the pair. The
    // fourth, ten pixels away, is plain as well.
    system.Click(At(20, 30));
    system.Click(At(20, 30));
    system.Click(At(20, 30));
    system.Click(At(30, 30));
    EXPECT_EQ(Messages({ui::kWmLButtonDown, ui::kWmLButtonDblClk}),
              (std::vector<Message>{ui::kWmLButtonDown, ui::kWmLButtonDblClk, ui::kWmLButtonDown,
                                    ui::kWmLButtonDown}));
}

TEST_F(HeadlessWindowSystemTest, MouseLeaveComesOncePerStayAndWaitsForTheCapture) {
    // Points given straight to MouseMove are screen points, so (5, 5) is outside the window at
    // (100, 50). The leave comes on that move and not again on the next.
    system.MouseMove(At(10, 10));
    system.TrackMouseLeave(hwnd);
    system.MouseMove(At(20, 10));
    system.MouseMove({5, 5});
    system.MouseMove({6, 6});
    EXPECT_EQ(Messages({ui::kWmMouseLeave}).size(), 1u);

    // Asked for while the pointer is already outside: at once.
    seen.clear();
    // The pointer is still at (6, 6), outside the window, so the leave is queued as soon as it is
    // asked for.
    system.TrackMouseLeave(hwnd);
    system.ProcessPendingMessages();
    EXPECT_EQ(Messages({ui::kWmMouseLeave}).size(), 1u);

    // Held back while the window has the capture; captured moves outside still reach the window.
    seen.clear();
    system.MouseMove(At(10, 10));
    system.TrackMouseLeave(hwnd);
    system.SetCapture(hwnd);
    // Under capture the outside move reaches the window in client terms: (5 - 100, 5 - 50) = (-95,
    // -45).
    system.MouseMove({5, 5});
    EXPECT_TRUE(Messages({ui::kWmMouseLeave}).empty());
    EXPECT_EQ(ui::PointFromLParam(seen.back().lParam), (ui::Point{-95, -45}));
    system.ReleaseCapture();
    system.ProcessPendingMessages();
    EXPECT_EQ(Messages({ui::kWmMouseLeave}).size(), 1u);
}

TEST_F(HeadlessWindowSystemTest, PointerOntoANativeWidgetLeavesTheDrawingArea) {
    // The box covers client (50, 20) to (110, 40), so (60, 25) lies over it.
    auto box = system.CreateEditBox(hwnd, {ui::RectFromXYWH(50, 20, 60, 20)});
    system.MouseMove(At(10, 10));
    system.TrackMouseLeave(hwnd);
    seen.clear();
    // Moving onto the box gives the window a leave and no move.
    system.MouseMove(At(60, 25));
    EXPECT_EQ(Messages({ui::kWmMouseMove, ui::kWmMouseLeave}), (std::vector<Message>{ui::kWmMouseLeave}));
}

TEST_F(HeadlessWindowSystemTest, WheelCarriesDeltaAndScreenPoint) {
    // Unlike button messages, the wheel's lParam is a screen point: At(10, 20) becomes (110, 70).
    system.Wheel(At(10, 20), -120);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().message, ui::kWmMouseWheel);
    EXPECT_EQ(ui::WheelDelta(seen.back().wParam), -120);
    EXPECT_EQ(ui::PointFromLParam(seen.back().lParam), (ui::Point{110, 70}));
}

TEST_F(HeadlessWindowSystemTest, SystemCommandsMaximiseRestoreAndMinimise) {
    std::vector<std::pair<WParam, ui::Point>> sizes;
    bool zoomedAtSize = false;
    system.SetWindowProc(hwnd, [&](Hwnd h, Message m, WParam w, LParam l) {
        if (m == ui::kWmSize) {
            sizes.push_back({w, ui::PointFromLParam(l)});
            // IsZoomed already reports true by the time WM_SIZE arrives.
            zoomedAtSize = system.IsZoomed(h);
        }
        return system.DefWindowProc(h, m, w, l);
    });
    // Posted, so it takes effect only on the drain below; the later commands are sent and act at
    // once.
    system.PostMessage(hwnd, ui::kWmSysCommand, ui::kScMaximize, 0);
    system.ProcessPendingMessages();
    EXPECT_TRUE(zoomedAtSize);
    // Maximised, the window fills the work area, 1024 x 728 by the size recorded below. Restore
    // then brings back the rectangle from setup.
    EXPECT_EQ(system.GetWindowRect(hwnd), system.WorkArea());
    system.SendMessage(hwnd, ui::kWmSysCommand, ui::kScRestore, 0);
    EXPECT_EQ(system.GetWindowRect(hwnd), ui::RectFromXYWH(100, 50, 200, 100));
    system.SendMessage(hwnd, ui::kWmSysCommand, ui::kScMinimize, 0);
    EXPECT_TRUE(system.IsIconic(hwnd));
    system.SendMessage(hwnd, ui::kWmSysCommand, ui::kScRestore, 0);
    EXPECT_FALSE(system.IsIconic(hwnd));
    using P = ui::Point;
    // A minimised window reports a zero size.
    EXPECT_EQ(sizes, (std::vector<std::pair<WParam, P>>{{ui::kSizeMaximized, P{1024, 728}},
                                                        {ui::kSizeRestored, P{200, 100}},
                                                        {ui::kSizeMinimized, P{0, 0}},
                                                        {ui::kSizeRestored, P{200, 100}}}));
}

TEST_F(HeadlessWindowSystemTest, WindowsAreCappedToTheLargestTrackingSize) {
    // Both sides are cut to 1024 x 768, which is larger than the 1024 x 728 maximised size, and
    // the surface is 1024 wide.
    system.MoveWindow(hwnd, ui::RectFromXYWH(0, 0, 5000, 5000));
    EXPECT_EQ(system.GetWindowRect(hwnd), ui::RectFromXYWH(0, 0, 1024, 768));
    EXPECT_EQ(system.WindowSurface(hwnd).Width(), 1024);
}

TEST_F(HeadlessWindowSystemTest, MoveWithoutSizeChangeIsNoSize) {
    std::uint32_t flags = 0;
    system.SetWindowProc(hwnd, [&](Hwnd h, Message m, WParam w, LParam l) {
        if (m == ui::kWmWindowPosChanged) {
            // lParam points at the WindowPos describing the change.
            flags = reinterpret_cast<const ui::WindowPos*>(l)->flags;
        }
        return system.DefWindowProc(h, m, w, l);
    });
    // The same 200 x 100 at a new place, so the flags say exactly that the size did not change.
    system.MoveWindow(hwnd, ui::RectFromXYWH(120, 60, 200, 100));
    EXPECT_EQ(flags, ui::kSwpNoSize);
}

TEST_F(HeadlessWindowSystemTest, DragsStartOnlyWithTheButtonHeldAndAreCompletedByTheTest) {
    // A caption press sent while no button is down starts no drag.
    system.SendMessage(hwnd, ui::kWmNcLButtonDown, ui::kHtCaption, 0);
    EXPECT_FALSE(system.PendingDrag());

    system.SetWindowProc(hwnd, [&](Hwnd h, Message m, WParam w, LParam l) {
        seen.push_back({m, w, l});
        if (m == ui::kWmLButtonDown) {
            // Sent from inside the button-down handler while the button is held, so a sizing drag
            // starts. The value added to kScSize comes back as the drag's edge.
            system.SendMessage(h, ui::kWmSysCommand, ui::kScSize + 2, 0);
        }
        return system.DefWindowProc(h, m, w, l);
    });
    system.MouseDown(At(195, 50));
    ASSERT_TRUE(system.PendingDrag());
    EXPECT_TRUE(system.PendingDrag()->sizing);
    EXPECT_EQ(system.PendingDrag()->edge, 2);
    seen.clear();
    // The test ends the drag with a 300-wide rectangle. The window hears WM_SIZE then
    // WM_EXITSIZEMOVE, and the pending drag is cleared.
    system.CompleteDrag(ui::RectFromXYWH(100, 50, 300, 100));
    EXPECT_EQ(Messages({ui::kWmSize, ui::kWmExitSizeMove}),
              (std::vector<Message>{ui::kWmSize, ui::kWmExitSizeMove}));
    EXPECT_FALSE(system.PendingDrag());
}

TEST_F(HeadlessWindowSystemTest, CloseDestroysAndTheMainWindowEndsTheLoop) {
    system.PostMessage(hwnd, ui::kWmClose, 0, 0);
    // Default handling of WM_CLOSE destroys the window, and the loop returns 0 once the fixture's
    // window is gone.
    EXPECT_EQ(system.RunMessageLoop(), 0);
    EXPECT_FALSE(system.IsWindow(hwnd));
    EXPECT_EQ(Messages({ui::kWmDestroy}).size(), 1u);
}

TEST_F(HeadlessWindowSystemTest, ScreenImageIsMaskedByTheRoundRegion) {
    // Fills the whole surface so that pixels the region cuts away, which read back as 0, stand
    // out.
    system.WindowSurface(hwnd).Fill(0xFF112233);
    // The region reaches one past the 200 x 100 window on the right and bottom, with 5 x 5
    // corners.
    system.SetWindowRegion(hwnd, ui::RoundRectRegion{{0, 0, 201, 101}, 5, 5});
    gfx::Surface image = system.ScreenImage(hwnd);
    EXPECT_EQ(image.Width(), 200);
    // The corner pixels fall outside the rounding, while (2, 0) on the top edge and the midpoints
    // of the other edges stay.
    EXPECT_EQ(image.Pixel(0, 0), 0u);
    EXPECT_EQ(image.Pixel(199, 99), 0u);
    EXPECT_EQ(image.Pixel(2, 0), 0xFF112233u);
    EXPECT_EQ(image.Pixel(0, 50), 0xFF112233u);
    EXPECT_EQ(image.Pixel(199, 50), 0xFF112233u);
    EXPECT_EQ(image.Pixel(100, 99), 0xFF112233u);
}

// A window on a dense screen has its surface and screen image at the screen's scale; the region
// cuts whole logical pixels.
TEST_F(HeadlessWindowSystemTest, ADenseScreensWindowsAreDrawnInDevicePixels) {
    // Scale 2 puts two device pixels along each side of every logical pixel.
    HeadlessWindowSystem dense({.scale = 2});
    const Hwnd w = dense.CreateWindow({ui::RectFromXYWH(10, 10, 30, 20), "", false});
    EXPECT_EQ(dense.WindowSurface(w).Scale(), 2);
    // Width is in logical pixels and is 1024 even for a 30-wide window, the same as the capped
    // width above.
    EXPECT_EQ(dense.WindowSurface(w).Width(), 1024);
    dense.WindowSurface(w).Fill(0xFF112233);
    dense.SetWindowRegion(w, ui::RoundRectRegion{{0, 0, 31, 21}, 5, 5});
    const gfx::Surface image = dense.ScreenImage(w);
    // The image keeps the window's logical width of 30, which is 60 device pixels across.
    EXPECT_EQ(image.Width(), 30);
    EXPECT_EQ(image.DeviceWidth(), 60);
    // Device (1, 1) lies in logical (0, 0), a cut corner. Device (4, 0) and (5, 1) lie in logical
    // (2, 0), which is kept as on the plain screen, and (59, 20) is the middle of the right edge.
    EXPECT_EQ(image.DevicePixel(1, 1), 0u);
    EXPECT_EQ(image.DevicePixel(4, 0), 0xFF112233u);
    EXPECT_EQ(image.DevicePixel(5, 1), 0xFF112233u);
    EXPECT_EQ(image.DevicePixel(59, 20), 0xFF112233u);
}

// The screen's scale changes under the windows: each surface is made anew at the new scale where it
// was, the window hears WM_DPICHANGED with the new dots per inch and its rectangle, and repaints.
TEST_F(HeadlessWindowSystemTest, AChangeOfScaleRemakesTheSurfaceAndTellsTheWindow) {
    // Kept as a pointer so the check below can show that the same surface object is reused rather
    // than replaced.
    gfx::Surface* surface = &system.WindowSurface(hwnd);
    surface->Fill(0xFF112233);
    ui::Rect told;
    system.SetWindowProc(hwnd, [&](Hwnd h, Message m, WParam w, LParam l) {
        seen.push_back({m, w, l});
        if (m == ui::kWmDpiChanged) {
            told = *reinterpret_cast<const ui::Rect*>(l);
        }
        return system.DefWindowProc(h, m, w, l);
    });
    system.SetScale(2);
    system.ProcessPendingMessages();
    // The same object, now at scale 2 and cleared, so the earlier fill is gone.
    EXPECT_EQ(&system.WindowSurface(hwnd), surface);
    EXPECT_EQ(surface->Scale(), 2);
    EXPECT_EQ(surface->Pixel(0, 0), 0u);
    ASSERT_EQ(Messages({ui::kWmDpiChanged, ui::kWmPaint}),
              (std::vector<Message>{ui::kWmDpiChanged, ui::kWmPaint}));
    // The first logged message is WM_DPICHANGED, with 192 in both the low and high 16 bits of
    // wParam.
    EXPECT_EQ(seen.front().wParam, static_cast<WParam>(192 | 192 << 16));
    EXPECT_EQ(told, system.GetWindowRect(hwnd));

    seen.clear();
    // Setting the scale the screen already has sends nothing.
    system.SetScale(2);
    system.ProcessPendingMessages();
    EXPECT_TRUE(Messages({ui::kWmDpiChanged}).empty());
    // The change back takes effect and is heard without draining the queue, so WM_DPICHANGED is
    // sent rather than posted.
    system.SetScale(1);
    EXPECT_EQ(surface->Scale(), 1);
    EXPECT_EQ(Messages({ui::kWmDpiChanged}).size(), 1u);
}

TEST_F(HeadlessWindowSystemTest, IconPropertiesAndStyles) {
    // With no icon set, the small icon comes back as 0.
    EXPECT_EQ(system.SendMessage(hwnd, ui::kWmGetIcon, ui::kIconSmall, 0), 0);
    system.SetWindowIcon(hwnd, {{1, 2, 3}});
    // The result is a handle that IconBytes maps back to the bytes given.
    ui::LResult icon = system.SendMessage(hwnd, ui::kWmGetIcon, ui::kIconSmall, 0);
    ASSERT_NE(system.IconBytes(icon), nullptr);
    EXPECT_EQ(*system.IconBytes(icon), (std::vector<std::uint8_t>{1, 2, 3}));
    // An unset property reads as 0.
    EXPECT_EQ(system.GetProp(hwnd, "prop_sysbtn"), 0);
    system.SetProp(hwnd, "prop_sysbtn", 42);
    EXPECT_EQ(system.GetProp(hwnd, "prop_sysbtn"), 42);
    ui::MinMaxInfo info;
    // The largest size reported matches the maximised size, not the 1024 x 768 cap on moves.
    system.SendMessage(hwnd, ui::kWmGetMinMaxInfo, 0, reinterpret_cast<LParam>(&info));
    EXPECT_EQ(info.maxSize, (ui::Point{1024, 728}));
}

TEST_F(HeadlessWindowSystemTest, ImeTextAndKeysGoToTheActiveWindow) {
    // Ctrl is state the system only reports back. The key and the committed text go to the window,
    // which holds the keyboard after setup.
    system.SetCtrlDown(true);
    EXPECT_TRUE(system.IsCtrlDown());
    system.KeyDown('C');
    system.CommitImeText("影视");
    EXPECT_EQ(Messages({ui::kWmKeyDown, ui::kWmImeComposition}),
              (std::vector<Message>{ui::kWmKeyDown, ui::kWmImeComposition}));
    // lParam marks the composition as a result string, which ImeResultString then returns.
    EXPECT_EQ(seen.back().lParam & ui::kGcsResultStr, ui::kGcsResultStr);
    EXPECT_EQ(system.ImeResultString(hwnd), "影视");
}

// Keys go to the native widget with the keyboard, else to the window, as WM_SYSKEYDOWN while Alt
// is held. A widget that takes the keyboard takes it from the window; the window takes it back.
TEST_F(HeadlessWindowSystemTest, KeysFollowTheKeyboardFocus) {
    auto box = system.CreateEditBox(hwnd, {ui::RectFromXYWH(0, 0, 50, 20)});
    std::vector<int> boxKeys;
    box->SetEvents({.keyPressed = [&](int key) { boxKeys.push_back(key); }});
    // Creating the box leaves the keyboard with the window, so the first Tab reaches the window as
    // WM_KEYDOWN.
    EXPECT_EQ(system.GetFocus(), hwnd);
    system.KeyDown(ui::kVkTab);
    // Focusing the box sends the window WM_KILLFOCUS and leaves GetFocus with no window. The next
    // Tab and the Alt-held 'D' reach the box as plain keys.
    box->Focus();
    EXPECT_EQ(system.GetFocus(), ui::kNoWindow);
    system.KeyDown(ui::kVkTab);
    system.SetAltDown(true);
    EXPECT_TRUE(system.IsAltDown());
    system.KeyDown('D');
    // Taking the keyboard back sends WM_SETFOCUS and clears the native focus. The second 'D'
    // arrives as WM_SYSKEYDOWN because Alt is still held.
    system.SetFocus(hwnd);
    EXPECT_EQ(system.NativeFocus(), nullptr);
    system.KeyDown('D');
    EXPECT_EQ(Messages({ui::kWmKeyDown, ui::kWmSysKeyDown, ui::kWmSetFocus, ui::kWmKillFocus}),
              (std::vector<Message>{ui::kWmKeyDown, ui::kWmKillFocus, ui::kWmSetFocus, ui::kWmSysKeyDown}));
    EXPECT_EQ(boxKeys, (std::vector<int>{ui::kVkTab, 'D'}));
}

TEST_F(HeadlessWindowSystemTest, ScriptedAnswersAndRecordedCalls) {
    ui::Menu menu{{{1, "本地播放"}, {0, "-"}, {2, "复制"}}};
    // The scripted answer names an item by its text, and the menu returns that item's id, 2.
    system.AnswerNextMenu("复制");
    EXPECT_EQ(system.TrackPopupMenu(hwnd, menu, {5, 6}), 2);
    EXPECT_EQ(system.TrackPopupMenu(hwnd, menu, {5, 6}), 0);  // unscripted: dismissed
    ASSERT_EQ(system.MenuCalls().size(), 2u);
    EXPECT_EQ(system.MenuCalls()[0].at, (ui::Point{5, 6}));

    // Save answers queue up and are used in order, so the second call gets nullopt.
    system.AnswerNextSaveDialog("/tmp/a.qsed");
    system.AnswerNextSaveDialog(std::nullopt);
    EXPECT_EQ(system.ShowSaveDialog(hwnd, {"快播种子文件|*.qsed", ".qsed", "a.qsed"}), "/tmp/a.qsed");
    EXPECT_EQ(system.ShowSaveDialog(hwnd, {}), std::nullopt);
    EXPECT_EQ(system.SaveDialogCalls()[0].options.fileName, "a.qsed");

    // An unscripted message box returns kIdOk and records its caption.
    EXPECT_EQ(system.ShowMessageBox(ui::kNoWindow, "复制失败", "信息：", ui::kMbOk | ui::kMbTaskModal),
              ui::kIdOk);
    EXPECT_EQ(system.MessageBoxCalls().at(0).caption, "信息：");

    EXPECT_TRUE(system.SetClipboardText("qvod://x"));
    // Once failures are switched on, setting text fails and the text set before is kept.
    system.SetClipboardFails(true);
    EXPECT_FALSE(system.SetClipboardText("other"));
    EXPECT_EQ(system.ClipboardText(), "qvod://x");

    // The shell opens by default. SetShellAnswer fixes the result of later calls, OpenInBrowser
    // turns kFailed into false, and each of the three calls is recorded with its kind and result.
    EXPECT_EQ(system.OpenWithDefaultProgram("/x/a.qsed"), ui::OpenResult::kOpened);
    system.SetShellAnswer(ui::OpenResult::kNoProgram);
    EXPECT_EQ(system.OpenWithDefaultProgram("/x/a.qsed"), ui::OpenResult::kNoProgram);
    system.SetShellAnswer(ui::OpenResult::kFailed);
    EXPECT_FALSE(system.OpenInBrowser("http://127.0.0.1/"));
    ASSERT_EQ(system.ShellCalls().size(), 3u);
    EXPECT_EQ(system.ShellCalls()[2].kind, ShellCall::Kind::kOpenAddress);
    EXPECT_EQ(system.ShellCalls()[2].result, ui::OpenResult::kFailed);
}

TEST_F(HeadlessWindowSystemTest, NativeWidgetsRaiseEventsForUserActionsAndFocusMoves) {
    auto box = system.CreateEditBox(hwnd, {ui::RectFromXYWH(0, 0, 50, 20)});
    auto list = system.CreateListBox(hwnd, {ui::RectFromXYWH(0, 20, 50, 50)});
    std::vector<std::string> events;
    // The edit box's events, in order: changed, key pressed, got focus, lost focus. The list's are
    // selected, an unset second, and double click.
    box->SetEvents({[&] { events.push_back("changed " + box->Text()); },
                    [&](int k) { events.push_back("key " + std::to_string(k)); },
                    [&] { events.push_back("got"); }, [&] { events.push_back("lost"); }});
    list->SetEvents({[&](const std::string& item) { events.push_back("selected " + item); },
                     {},
                     [&](const std::string& item) { events.push_back("double " + item); }});

    // Focus raises "got", and setting the same text twice raises only one change.
    box->Focus();
    box->SetText("a");
    box->SetText("a");
    list->AddItem("x");
    list->AddItem("y");
    list->Select(1);  // the program's own selection raises nothing
    // Focusing the list takes the keyboard from the box, which raises "lost".
    list->Focus();
    auto* headlessList = system.ListBoxes().at(0);
    // Items count from 1 here, so 2 is "y". A user's double click selects it, raising "selected y"
    // before "double y".
    headlessList->UserDoubleClick(2);
    // The box still raises a user's key press after it has lost focus.
    system.EditBoxes().at(0)->UserPressKey(13);
    EXPECT_EQ(events,
              (std::vector<std::string>{"got", "changed a", "lost", "selected y", "double y", "key 13"}));
    EXPECT_EQ(list->Selected(), 2);
    EXPECT_TRUE(list->HasFocus());
    // A number past the last item reads as empty.
    EXPECT_EQ(list->Item(3), "");

    // Destroying the widget removes it from the system's list.
    list.reset();
    EXPECT_TRUE(system.ListBoxes().empty());
}

}  // namespace
}  // namespace platform::headless
