// The GTK window system on a real X server (Xvfb with openbox), driven with xdotool: the message
// order the program relies on, the double-click rule, moves and maximising through the window
// manager, mouse-leave, the held input of RunBlocking with what the layer takes meanwhile (Escape,
// the window manager's close, moves and sizes from the frame), menus and the clipboard.
//
// GTK opens its display once per process and keeps it, so one X server serves every test of the
// program. Every wait has a deadline: a lost event fails the test instead of hanging it.
#include "tests/platform/gtk/GtkWindowSystemTest.h"

#include <stop_token>

#include "platform/gfx/Surface.h"

namespace platform::gtk {
namespace {

using namespace gtk_test;

TEST_F(GtkWindowSystemTest, OneSizeBeforeTheWindowIsShownThenPaintOnTheExpose) {
    const Hwnd hwnd = system->CreateWindow({ui::RectFromXYWH(100, 100, 320, 240), "first", true});
    bool visibleAtSize = true;
    system->SetWindowProc(hwnd, [&](Hwnd h, Message m, WParam w, LParam l) {
        received.push_back({m, w, l});
        if (m == ui::kWmSize && Count(ui::kWmSize) == 1) {
            visibleAtSize = Mapped(h);
        }
        return system->DefWindowProc(h, m, w, l);
    });
    system->ShowWindow(hwnd, ui::ShowCommand::kShow);
    ASSERT_TRUE(PumpUntil([&] { return Count(ui::kWmPaint) > 0; }));
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.front().message, ui::kWmSize);
    EXPECT_EQ(received.front().lParam, ui::MakeLParam(320, 240));
    EXPECT_FALSE(visibleAtSize);
    EXPECT_EQ(system->GetClientRect(hwnd), (ui::Rect{0, 0, 320, 240}));

    // What the window surface holds is what the screen shows; a region cuts the corners.
    system->WindowSurface(hwnd).Fill(0xFF00FF00);
    system->InvalidateRect(hwnd, std::nullopt);
    EXPECT_TRUE(PumpUntil([&] { return display->PixelAt(101, 101) == "#00FF00"; }));
    system->SetWindowRegion(hwnd, ui::RoundRectRegion{{0, 0, 321, 241}, 20, 20});
    system->InvalidateRect(hwnd, std::nullopt);
    EXPECT_TRUE(PumpUntil([&] { return display->PixelAt(101, 101) == "#000000"; }));  // the bare screen
    EXPECT_EQ(display->PixelAt(260, 200), "#00FF00");
}

TEST_F(GtkWindowSystemTest, TicksComeAfterPostedMessagesAndPainting) {
    const Hwnd hwnd = ShowRecordedWindow();
    received.clear();
    handler = [&](Hwnd h, Message m, WParam, LParam) {
        if (m == ui::kWmTimer && Count(ui::kWmTimer) == 1) {
            system->PostMessage(h, 0x400, 0, 0);
            system->InvalidateRect(h, std::nullopt);
        }
    };
    system->SetTimer(hwnd, 1, 10);
    system->SetTimer(hwnd, 2, 10);
    ASSERT_TRUE(PumpUntil([&] { return Count(ui::kWmTimer) >= 2; }));
    // Where each message came; a late expose from the window manager may add a paint of its own.
    const auto at = [&](const std::function<bool(const Received&)>& is, std::ptrdiff_t from = 0) {
        return std::find_if(received.begin() + from, received.end(), is) - received.begin();
    };
    const auto firstTick = at([](const Received& r) { return r.message == ui::kWmTimer; });
    const auto posted = at([](const Received& r) { return r.message == 0x400; });
    const auto paint = at([](const Received& r) { return r.message == ui::kWmPaint; }, posted);
    const auto secondTick = at([](const Received& r) { return r.message == ui::kWmTimer; }, firstTick + 1);
    ASSERT_LT(secondTick, std::ssize(received));
    EXPECT_EQ(received[firstTick].wParam, 1u);
    EXPECT_EQ(received[secondTick].wParam, 2u);
    EXPECT_LT(firstTick, posted);
    EXPECT_LT(posted, paint);
    EXPECT_LT(paint, secondTick);
}

TEST_F(GtkWindowSystemTest, TheLayerDecidesDoubleClicks) {
    const Hwnd hwnd = ShowRecordedWindow();
    received.clear();
    Xdotool("mousemove 200 200 click --repeat 2 --delay 80 1");
    ASSERT_TRUE(PumpUntil([&] { return MouseButtons().size() >= 4; }));
    EXPECT_EQ(MouseButtons(), (std::vector<Message>{ui::kWmLButtonDown, ui::kWmLButtonUp,
                                                    ui::kWmLButtonDblClk, ui::kWmLButtonUp}));
    // A press after the double-click time starts over; one too far from the first is no double-click.
    received.clear();
    OutwaitTheDoubleClickTime();
    Xdotool("click 1 mousemove 210 200 click 1");
    ASSERT_TRUE(PumpUntil([&] { return MouseButtons().size() >= 4; }));
    EXPECT_EQ(MouseButtons(), (std::vector<Message>{ui::kWmLButtonDown, ui::kWmLButtonUp, ui::kWmLButtonDown,
                                                    ui::kWmLButtonUp}));
    const Received& down = received[static_cast<std::size_t>(
        std::find_if(received.begin(), received.end(),
                     [](const Received& r) { return r.message == ui::kWmLButtonDown; }) -
        received.begin())];
    EXPECT_EQ(ui::PointFromLParam(down.lParam), (ui::Point{100, 100}));
    EXPECT_EQ(system->GetWindowRect(hwnd), ui::RectFromXYWH(100, 100, 300, 200));
    EXPECT_EQ(system->GetCursorPos(), (ui::Point{210, 200}));
}

// The caption's way: every press asks for a move, a double-click maximises or restores.
TEST_F(GtkWindowSystemTest, ADoubleClickOnTheCaptionMaximisesAndAPressAndDragMoves) {
    const Hwnd hwnd = ShowRecordedWindow();
    handler = [&](Hwnd h, Message m, WParam, LParam) {
        if (m == ui::kWmLButtonDown) {
            system->SendMessage(h, ui::kWmNcLButtonDown, ui::kHtCaption, 0);
        } else if (m == ui::kWmLButtonDblClk) {
            system->SendMessage(h, ui::kWmSysCommand, system->IsZoomed(h) ? ui::kScRestore : ui::kScMaximize,
                                0);
        }
    };
    const ui::Rect work = system->WorkArea();
    received.clear();
    Xdotool("mousemove 200 110 click --repeat 2 --delay 80 1");
    ASSERT_TRUE(PumpUntil([&] { return system->GetWindowRect(hwnd) == work; }));
    EXPECT_TRUE(system->IsZoomed(hwnd));
    ASSERT_TRUE(PumpUntil([&] { return Count(ui::kWmSize) > 0; }));
    const auto size = std::find_if(received.begin(), received.end(),
                                   [](const Received& r) { return r.message == ui::kWmSize; });
    EXPECT_EQ(size->wParam, ui::kSizeMaximized);
    EXPECT_EQ(size->lParam, ui::MakeLParam(work.Width(), work.Height()));

    OutwaitTheDoubleClickTime();
    Xdotool("mousemove 200 10 click --repeat 2 --delay 80 1");
    ASSERT_TRUE(
        PumpUntil([&] { return system->GetWindowRect(hwnd) == ui::RectFromXYWH(100, 100, 300, 200); }));
    EXPECT_FALSE(system->IsZoomed(hwnd));

    // A press and a drag past the threshold moves the window with the pointer; the end is told. The
    // window manager takes the pointer for its move, so the window sees it leave.
    OutwaitTheDoubleClickTime();
    received.clear();
    Xdotool("mousemove 200 110 mousedown 1");
    ASSERT_TRUE(PumpUntil([&] { return Count(ui::kWmLButtonDown) == 1; }));
    system->TrackMouseLeave(hwnd);
    Xdotool("mousemove 220 120");
    ASSERT_TRUE(PumpUntil([&] { return Count(ui::kWmMouseLeave) == 1; }));
    Xdotool("mousemove 260 150 mouseup 1");
    ASSERT_TRUE(PumpUntil([&] { return Count(ui::kWmExitSizeMove) == 1; }));
    EXPECT_EQ(system->GetWindowRect(hwnd), ui::RectFromXYWH(160, 140, 300, 200));
}

TEST_F(GtkWindowSystemTest, OneLeaveWhenThePointerGoesAndNoneWhileTheCaptureHolds) {
    const Hwnd hwnd = ShowRecordedWindow();
    Xdotool("mousemove 200 200");
    ASSERT_TRUE(PumpUntil([&] { return Count(ui::kWmMouseMove) > 0; }));
    system->TrackMouseLeave(hwnd);
    ASSERT_TRUE(Settle(hwnd));
    EXPECT_EQ(Count(ui::kWmMouseLeave), 0);
    Xdotool("mousemove 600 600");
    ASSERT_TRUE(PumpUntil([&] { return Count(ui::kWmMouseLeave) == 1; }));
    Xdotool("mousemove 610 600");
    ASSERT_TRUE(Settle(hwnd));
    EXPECT_EQ(Count(ui::kWmMouseLeave), 1);
    // Asked for while the pointer is outside: at once.
    system->TrackMouseLeave(hwnd);
    ASSERT_TRUE(PumpUntil([&] { return Count(ui::kWmMouseLeave) == 2; }));

    // A press captures; the pointer leaving with the button held brings no leave until the release.
    Xdotool("mousemove 200 200 mousedown 1");
    ASSERT_TRUE(PumpUntil([&] { return Count(ui::kWmLButtonDown) == 1; }));
    system->SetCapture(hwnd);
    system->TrackMouseLeave(hwnd);
    Xdotool("mousemove 600 600");
    const auto lastMove = [&]() -> std::optional<ui::Point> {
        const auto move = std::find_if(received.rbegin(), received.rend(),
                                       [](const Received& r) { return r.message == ui::kWmMouseMove; });
        return move == received.rend() ? std::nullopt : std::optional(ui::PointFromLParam(move->lParam));
    };
    ASSERT_TRUE(PumpUntil([&] { return lastMove() == ui::Point{500, 500}; }));  // the capture gets the moves
    ASSERT_TRUE(Settle(hwnd));
    EXPECT_EQ(Count(ui::kWmMouseLeave), 2);
    Xdotool("mouseup 1");
    ASSERT_TRUE(PumpUntil([&] { return Count(ui::kWmLButtonUp) == 1; }));
    system->ReleaseCapture();
    ASSERT_TRUE(PumpUntil([&] { return Count(ui::kWmMouseLeave) == 3; }));
}

// While the program waits, the window keeps showing what was drawn, and the click and the ticks that
// came meanwhile arrive afterwards, in order, without entering the procedure during the wait.
TEST_F(GtkWindowSystemTest, RunBlockingDrawsButHoldsInputAndTicks) {
    const Hwnd hwnd = ShowRecordedWindow();
    received.clear();
    system->SetTimer(hwnd, 7, 20);
    system->WindowSurface(hwnd).Fill(0xFFFF0000);
    std::string shown;
    bool clickTakenIn = false;
    bool enteredDuringWork = false;
    const bool finished = system->RunBlocking([&](std::stop_token) {
        const std::size_t before = received.size();
        display->Run("xdotool mousemove 200 200 click 1");
        clickTakenIn = LoopReachedIdle();
        shown = PixelOnceItIs(200, 200, "#FF0000");
        enteredDuringWork = received.size() != before;
    });
    EXPECT_TRUE(finished);
    EXPECT_TRUE(clickTakenIn);
    EXPECT_FALSE(enteredDuringWork);
    EXPECT_EQ(shown, "#FF0000");
    ASSERT_TRUE(PumpUntil([&] { return Count(ui::kWmLButtonUp) == 1 && Count(ui::kWmTimer) > 0; }));
    EXPECT_EQ(MouseButtons(), (std::vector<Message>{ui::kWmLButtonDown, ui::kWmLButtonUp}));
    // At most one tick was pending, and it came after the input.
    const auto firstTick = std::find_if(received.begin(), received.end(),
                                        [](const Received& r) { return r.message == ui::kWmTimer; });
    const auto firstDown = std::find_if(received.begin(), received.end(),
                                        [](const Received& r) { return r.message == ui::kWmLButtonDown; });
    EXPECT_LT(firstDown, firstTick);
    EXPECT_EQ(std::count_if(firstTick, firstTick + std::min<std::ptrdiff_t>(3, received.end() - firstTick),
                            [](const Received& r) { return r.message == ui::kWmTimer; }),
              1);
}

// Work that waits for its stop: whether it came before the deadline.
bool StopComes(const std::stop_token& stop) {
    const auto deadline = Clock::now() + kDeadline;
    while (!stop.stop_requested() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return stop.stop_requested();
}

// Escape pressed while the program waits, over the window or in a native edit box on it, stops the
// work at once; the layer takes it, so the program never sees it.
TEST_F(GtkWindowSystemTest, EscapeDuringAWaitStopsTheWorkAndIsTaken) {
    const Hwnd hwnd = ShowRecordedWindow();
    std::vector<int> keysInTheBox;
    const std::unique_ptr<ui::EditBox> box =
        system->CreateEditBox(hwnd, {.rect = ui::RectFromXYWH(10, 150, 200, 24)});
    box->SetEvents({.keyPressed = [&](int key) { keysInTheBox.push_back(key); }});
    // The drawing area has the keyboard first; a click into the box gives it to the box.
    for (const char* focus : {"mousemove 250 150 click 1", "mousemove 150 262 click 1"}) {
        Xdotool(focus);
        ASSERT_TRUE(Settle(hwnd));
        received.clear();
        bool stopped = false;
        const bool finished = system->RunBlocking([&](std::stop_token stop) {
            display->Run("xdotool key Escape");
            stopped = StopComes(stop);
        });
        EXPECT_FALSE(finished) << focus;
        EXPECT_TRUE(stopped) << focus;
        ASSERT_TRUE(Settle(hwnd));
        EXPECT_EQ(Count(ui::kWmKeyDown), 0) << focus;
        OutwaitTheDoubleClickTime();
    }
    EXPECT_TRUE(keysInTheBox.empty());
}

// The window manager's close while the program waits stops the work; the close itself reaches the
// window once the wait is over, and closes it.
TEST_F(GtkWindowSystemTest, AWindowManagersCloseDuringAWaitStopsTheWorkAndClosesAfter) {
    const Hwnd hwnd = ShowRecordedWindow();
    Xdotool("mousemove 250 150 click 1");
    ASSERT_TRUE(Settle(hwnd));
    received.clear();
    bool stopped = false;
    const bool finished = system->RunBlocking([&](std::stop_token stop) {
        display->Run("xdotool key alt+F4");
        stopped = StopComes(stop);
    });
    EXPECT_FALSE(finished);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(Count(ui::kWmClose), 0);
    ASSERT_TRUE(PumpUntil([&] { return !system->IsWindow(hwnd); }));
    EXPECT_EQ(Count(ui::kWmClose), 1);
}

// While the program waits, a press on the caption moves the window and one on a border sizes it,
// through the window manager, as the window's frame hit test answers; the window is drawn at its
// new place and size meanwhile, and the program hears of its rectangle once the wait is over.
TEST_F(GtkWindowSystemTest, DuringAWaitTheFrameMovesAndSizesTheWindow) {
    const Hwnd hwnd = ShowRecordedWindow();
    system->SetFrameHitTest(hwnd, [](ui::Point p) {
        if (p.x >= 290 && p.y >= 190) {
            return ui::kHtBottomRight;
        }
        return p.y < 30 ? ui::kHtCaption : ui::kHtClient;
    });
    system->WindowSurface(hwnd).Fill(0xFF0000FF);
    system->InvalidateRect(hwnd, std::nullopt);
    ASSERT_TRUE(PumpUntil([&] { return display->PixelAt(150, 150) == "#0000FF"; }));
    received.clear();
    // Presses at one point, then holds the button and moves the pointer to the other, again and again,
    // until the window manager has the window as expected, then releases: a drag the window manager
    // takes up late still ends there.
    const auto drag = [&](int fromX, int fromY, int toX, int toY, const std::string& expected) {
        display->Run("xdotool mousemove " + std::to_string(fromX) + " " + std::to_string(fromY) +
                     " mousedown 1");
        const std::string nudge = "xdotool mousemove " + std::to_string(toX - 1) + " " + std::to_string(toY) +
                                  " mousemove " + std::to_string(toX) + " " + std::to_string(toY);
        const auto deadline = Clock::now() + kDeadline;
        std::string geometry;
        while (geometry.find(expected) == std::string::npos && Clock::now() < deadline) {
            display->Run(nudge);
            geometry = display->Run("xdotool search --onlyvisible --name '^test$' getwindowgeometry").output;
        }
        display->Run("xdotool mouseup 1");
        EXPECT_NE(geometry.find(expected), std::string::npos) << "the window manager says " << geometry;
    };
    // The window manager places the window before the layer has drawn it there.
    std::string movedShows;
    std::string sizedShows;
    const bool finished = system->RunBlocking([&](std::stop_token) {
        drag(200, 110, 260, 150, "Position: 160,140");
        movedShows = PixelOnceItIs(430, 320, "#0000FF");
        drag(458, 338, 508, 388, "Geometry: 350x250");
        sizedShows = PixelOnceItIs(500, 380, "#0000FF");
    });
    EXPECT_TRUE(finished);
    EXPECT_EQ(movedShows, "#0000FF");
    EXPECT_EQ(sizedShows, "#0000FF");
    ASSERT_TRUE(
        PumpUntil([&] { return system->GetWindowRect(hwnd) == ui::RectFromXYWH(160, 140, 350, 250); }));
    ASSERT_TRUE(PumpUntil([&] { return Count(ui::kWmExitSizeMove) >= 1; }));
    EXPECT_EQ(Count(ui::kWmLButtonDown), 0);
    EXPECT_TRUE(PumpUntil([&] { return Count(ui::kWmSize) >= 1; }));
}

TEST_F(GtkWindowSystemTest, APopupMenuReturnsTheChosenItemWhileTicksGoOn) {
    const Hwnd hwnd = ShowRecordedWindow();
    received.clear();
    system->SetTimer(hwnd, 3, 20);
    const ui::Menu menu{{{11, "本地播放"}, {0, "-"}, {12, "复制快播连接到剪切板"}, {13, "另存为"}}};
    Xdotool("mousemove 150 150");
    AnswerMenuAfterTicks(6, "Down Down Return");
    EXPECT_EQ(system->TrackPopupMenu(hwnd, menu, {150, 150}), 12);
    EXPECT_GE(Count(ui::kWmTimer), 6);

    AnswerMenuAfterTicks(1, "Escape");
    EXPECT_EQ(system->TrackPopupMenu(hwnd, menu, {150, 150}), 0);
}

TEST_F(GtkWindowSystemTest, TheClipboardHoldsTheTextForOtherPrograms) {
    ShowRecordedWindow();
    ASSERT_TRUE(system->SetClipboardText("qvod://1|AB|寒江兄弟 CD1.avi|"));
    std::string pasted;
    // The program answers the other program's request while it waits.
    EXPECT_TRUE(system->RunBlocking(
        [&](std::stop_token) { pasted = display->Run("timeout 5 xclip -o -selection clipboard").output; }));
    EXPECT_EQ(pasted, "qvod://1|AB|寒江兄弟 CD1.avi|");
}

}  // namespace
}  // namespace platform::gtk
