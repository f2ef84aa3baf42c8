// The window-system base on a small fake backend whose hooks write what they are asked into one
// log with the messages the window receives, so that each test reads the order of the two.
#include "platform/ui/backend/WindowSystemBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/gfx/Surface.h"
#include "tests/support/TempPath.h"

namespace platform::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

constexpr Rect kWorkArea{0, 0, 800, 560};
constexpr Size kLargest{800, 600};

// Fills in WindowSystemBase's hooks. The public overrides return fixed answers or do nothing. The
// private hooks write "what handle" into log, next to the lines the test procedure adds, so one
// vector holds both orders. The handles the base gives out start at 256 in these tests.
class FakeWindowSystem final : public WindowSystemBase {
  public:
    std::vector<std::string> log;
    std::vector<std::pair<Hwnd, Message>> posted;  // the system's own input, in order
    // ClockNow answers this, so timers fall due relative to it: a 250 ms timer set now is due at
    // 1250.
    std::int64_t clock = 1000;
    // PointerOver gives this answer for every window, which decides whether CheckLeave or
    // TrackMouseLeave posts a leave.
    bool pointerOver = true;
    // Counts each message the base delivers through CallProcedure, so a test can show that input
    // never reached a procedure.
    int procedureCalls = 0;
    // Stays empty until the base posts a quit, for example when the main window is destroyed.
    std::optional<int> quitCode;
    // The input that arrives during the next wait, and what of it was held, in order.
    std::vector<std::tuple<Hwnd, Message, WParam, LParam>> inputDuringWait;
    // Wait appends here whatever TakeInputDuringWait refuses.
    std::vector<Message> held;

    using WindowSystemBase::CheckLeave;
    using WindowSystemBase::FocusMoved;
    using WindowSystemBase::Record;
    using WindowSystemBase::TakeInputDuringWait;
    using WindowSystemBase::WindowNeedingPaint;
    // The earliest due time across all window timers, or nullopt once none are left, as after the
    // window is destroyed.
    std::optional<std::int64_t> NextTick() const { return WindowTimers().NextDue(); }

    bool PostMessage(Hwnd, Message, WParam, LParam) override { return false; }
    void PostQuitMessage(int exitCode) override { quitCode = exitCode; }
    int RunMessageLoop() override { return 0; }
    void ProcessPendingMessages() override {}
    Point GetCursorPos() const override { return {}; }
    void SetCursor(CursorId) override {}
    void UpdateLayeredWindow(Hwnd, const gfx::Surface&, Size) override {}
    // The maximise hook below sets a window to this rectangle, so a maximised window reports a
    // size of 800x560.
    Rect WorkArea() const override { return kWorkArea; }
    // The base caps window sizes to this: a width of 5000 becomes 800 and a height of 5000 becomes
    // 600.
    Size MaxTrackSize() const override { return kLargest; }
    std::string DefaultUiFontFace() const override { return "Sans"; }
    bool IsCtrlDown() const override { return false; }
    bool IsShiftDown() const override { return false; }
    bool IsAltDown() const override { return false; }
    std::unique_ptr<EditBox> CreateEditBox(Hwnd, const EditBoxOptions&) override { return nullptr; }
    std::unique_ptr<ListBox> CreateListBox(Hwnd, const ListBoxOptions&) override { return nullptr; }
    std::unique_ptr<BrowserPane> CreateBrowserPane(Hwnd, const Rect&) override { return nullptr; }
    std::unique_ptr<TooltipControl> CreateTooltip() override { return nullptr; }
    int TrackPopupMenu(Hwnd, const Menu&, Point) override { return 0; }
    std::optional<std::string> ShowSaveDialog(Hwnd, const SaveDialogOptions&) override { return {}; }
    int ShowMessageBox(Hwnd, const std::string&, const std::string&, std::uint32_t) override { return kIdOk; }
    bool SetClipboardText(const std::string&) override { return true; }
    OpenResult OpenWithDefaultProgram(const std::string&) override { return OpenResult::kOpened; }
    bool OpenInBrowser(const std::string&) override { return true; }

  private:
    // The handle is logged in decimal after a space, which gives lines such as "bounds 256".
    void Log(const std::string& what, Hwnd hwnd) { log.push_back(what + " " + std::to_string(hwnd)); }

    std::unique_ptr<WindowRecord> NewRecord(Hwnd hwnd, const WindowOptions&) override {
        Log("new", hwnd);
        return std::make_unique<WindowRecord>();
    }
    void ForgetWindow(Hwnd hwnd) override { Log("forget", hwnd); }
    // Every procedure call the base makes passes through here, which is why procedureCalls can
    // count deliveries.
    LResult CallProcedure(const WindowProc& proc, Hwnd hwnd, Message message, WParam wParam,
                          LParam lParam) override {
        ++procedureCalls;
        return proc(hwnd, message, wParam, lParam);
    }
    std::int64_t ClockNow() const override { return clock; }
    int DeviceScale(Hwnd) const override { return 1; }
    bool PointerOver(Hwnd) const override { return pointerOver; }
    void PostSystemInput(Hwnd hwnd, Message message) override { posted.emplace_back(hwnd, message); }
    // std::exchange empties the queue so each input is offered exactly once and the next wait
    // starts with nothing. The input is offered before work runs, so the stop token the work reads
    // already reflects a stop the input caused.
    void Wait(const BlockingWork& work, std::stop_token stop) override {
        for (const auto& [hwnd, message, wParam, lParam] : std::exchange(inputDuringWait, {})) {
            if (!TakeInputDuringWait(hwnd, message, wParam, lParam)) {
                held.push_back(message);
            }
        }
        work(stop);
    }
    void BeginMoveDrag(Hwnd hwnd) override { Log("move", hwnd); }
    void BeginSizeDrag(Hwnd hwnd, int edge) override { Log("size" + std::to_string(edge), hwnd); }
    // As a system without a window manager: the maximised window takes the work area.
    void ApplyMaximize(Hwnd hwnd) override {
        // The base sets the zoomed flag before calling this hook, so maximising logs "maximize
        // zoomed".
        Log(IsZoomed(hwnd) ? "maximize zoomed" : "maximize", hwnd);
        // Goes back through the base, which logs "bounds" and then sends the procedure its
        // WM_WINDOWPOSCHANGED and WM_SIZE.
        SetWindowBounds(hwnd, kWorkArea);
    }
    void ApplyUnmaximize(Hwnd hwnd) override {
        Log("unmaximize", hwnd);
        // The record's restoreRect still holds the bounds from before maximising, so restoring
        // returns the window to (100, 50, 300, 200).
        SetWindowBounds(hwnd, Record(hwnd).restoreRect);
    }
    void ApplyMinimize(Hwnd hwnd) override { Log("minimize", hwnd); }
    void ApplyDeiconify(Hwnd hwnd) override { Log("deiconify", hwnd); }
    // first is true only on the window's first show; later shows log a plain "show".
    void ApplyShow(Hwnd hwnd, bool first) override { Log(first ? "show first" : "show", hwnd); }
    void ApplyHide(Hwnd hwnd) override { Log("hide", hwnd); }
    void ApplyBounds(Hwnd hwnd) override { Log("bounds", hwnd); }
    // Reads the title back from the base, so the text is already stored when the backend is asked
    // to apply it.
    void ApplyTitle(Hwnd hwnd) override { Log("title " + GetWindowText(hwnd), hwnd); }
    void ApplyIcon(Hwnd hwnd) override { Log("icon", hwnd); }
    void ApplyRegion(Hwnd hwnd) override { Log("region", hwnd); }
    void ApplyExStyle(Hwnd hwnd) override { Log("exstyle", hwnd); }
    void ApplyFocus(Hwnd hwnd) override { Log("focus", hwnd); }
    void ApplyAccessibleChange(Hwnd hwnd) override { Log("accessible", hwnd); }
};

// Describes the nodes it is given, counting the descriptions.
class FakeSource final : public AccessibleSource {
  public:
    std::vector<AccessibleNode> nodes;
    // Mutable because DescribeAccessible is const. It counts how often the base actually reads a
    // description.
    mutable int descriptions = 0;

    std::vector<AccessibleNode> DescribeAccessible() const override {
        ++descriptions;
        return nodes;
    }
    void PerformAccessible(const AccessibleRequest&) override {}
};

// A main window at (100, 50) of 300 x 200 whose procedure logs the messages that tell its size and
// place (WM_SIZE with its kind, WM_WINDOWPOSCHANGED with its flags, WM_PAINT, WM_DESTROY) and passes
// every message on.
class WindowSystemBaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Made before the procedure is set, so messages sent during creation go unlogged. The
        // third field is true here, unlike the other windows these tests create, and this is the
        // window whose closing posts the quit.
        hwnd = system.CreateWindow({RectFromXYWH(100, 50, 300, 200), "main", true});
        system.SetWindowProc(hwnd, [this](Hwnd h, Message m, WParam w, LParam l) {
            Note(m, w, l);
            // Each message falls through to the base's default handling, which carries out system
            // commands, Alt+F4 and closing.
            return system.DefWindowProc(h, m, w, l);
        });
    }

    // WM_SIZE logs its kind and then width x height: in these tests 0 means shown normally, 1
    // minimised, 2 maximised. Focus messages log the window on the other side of the move, with 0
    // meaning none.
    void Note(Message m, WParam w, LParam l) {
        if (m == kWmSize) {
            const Point size = PointFromLParam(l);
            system.log.push_back("WM_SIZE " + std::to_string(w) + " " + std::to_string(size.x) + "x" +
                                 std::to_string(size.y));
        } else if (m == kWmWindowPosChanged) {
            // lParam points at the WindowPos for this message. In these tests, 1 is logged when
            // only the place changed, 2 when only the size changed, and 0 when both changed.
            system.log.push_back("WM_WINDOWPOSCHANGED " +
                                 std::to_string(reinterpret_cast<const WindowPos*>(l)->flags));
        } else if (m == kWmDestroy) {
            system.log.push_back("WM_DESTROY");
        } else if (m == kWmSetFocus || m == kWmKillFocus) {
            system.log.push_back((m == kWmSetFocus ? "WM_SETFOCUS " : "WM_KILLFOCUS ") + std::to_string(w));
        }
    }

    // Sent synchronously, so the log is complete as soon as the call returns.
    void SysCommand(WParam command) { system.SendMessage(hwnd, kWmSysCommand, command, 0); }

    FakeWindowSystem system;
    Hwnd hwnd = kNoWindow;
};

TEST_F(WindowSystemBaseTest, ANewWindowIsCappedToTheLargestSizeAndPlacedByTheBackend) {
    // Only the width exceeds the largest size, so only it is cut to 800. The negative x is kept,
    // because the position is not pulled into the work area.
    const Hwnd big = system.CreateWindow({RectFromXYWH(-20, 10, 5000, 400), "big", false});
    EXPECT_EQ(system.GetWindowRect(big), RectFromXYWH(-20, 10, 800, 400));
    // The client rectangle starts at 0, 0 and is the whole window size, since the base draws no
    // frame of its own.
    EXPECT_EQ(system.GetClientRect(big), (Rect{0, 0, 800, 400}));
    // Each creation tells the backend its bounds right away, the main window from SetUp included.
    EXPECT_THAT(system.log, ElementsAre("new 256", "bounds 256", "new 257", "bounds 257"));
    EXPECT_EQ(system.GetWindowText(big), "big");
    EXPECT_FALSE(system.IsVisible(big));
}

TEST_F(WindowSystemBaseTest, OneSizeComesBeforeTheFirstShowAndAPaintIsDueAfterIt) {
    system.log.clear();
    system.ShowWindow(hwnd, ShowCommand::kShow);
    system.ShowWindow(hwnd, ShowCommand::kHide);
    system.ShowWindow(hwnd, ShowCommand::kShow);
    // WM_SIZE is sent only before the first show; the later hide and show only reach the backend.
    EXPECT_THAT(system.log, ElementsAre("WM_SIZE 0 300x200", "show first 256", "hide 256", "show 256"));
    EXPECT_TRUE(system.IsVisible(hwnd));
    EXPECT_EQ(system.WindowNeedingPaint(), hwnd);
    // BeginPaint returns the whole client area and clears the pending paint.
    EXPECT_EQ(system.BeginPaint(hwnd), (Rect{0, 0, 300, 200}));
    EXPECT_EQ(system.WindowNeedingPaint(), kNoWindow);
}

// The zoomed flag is set before the backend moves the window, so the WM_SIZE of the new size says
// maximised; restoring puts the window back where it was.
TEST_F(WindowSystemBaseTest, MaximiseAndRestoreFollowTheStateTheRecordHoldsFirst) {
    system.ShowWindow(hwnd, ShowCommand::kShow);
    system.log.clear();
    SysCommand(kScMaximize);
    SysCommand(kScMaximize);  // already maximised: nothing
    // The second maximise added nothing. In the first, the backend moved the window before the
    // procedure heard of it: 0 because place and size both changed, then kind 2 with the work
    // area's size.
    EXPECT_THAT(system.log, ElementsAre("maximize zoomed 256", "bounds 256", "WM_WINDOWPOSCHANGED 0",
                                        "WM_SIZE 2 800x560"));
    EXPECT_TRUE(system.IsZoomed(hwnd));

    system.log.clear();
    SysCommand(kScRestore);
    EXPECT_THAT(system.log,
                ElementsAre("unmaximize 256", "bounds 256", "WM_WINDOWPOSCHANGED 0", "WM_SIZE 0 300x200"));
    EXPECT_FALSE(system.IsZoomed(hwnd));
    EXPECT_EQ(system.GetWindowRect(hwnd), RectFromXYWH(100, 50, 300, 200));
}

TEST_F(WindowSystemBaseTest, MinimiseTellsASizeOfNothingAndRestoringRepaints) {
    system.ShowWindow(hwnd, ShowCommand::kShow);
    system.BeginPaint(hwnd);
    system.log.clear();
    SysCommand(kScMinimize);
    // A minimised window is told its size is 0x0 before the backend hides it, and it needs no
    // paint.
    EXPECT_THAT(system.log, ElementsAre("WM_SIZE 1 0x0", "minimize 256"));
    EXPECT_TRUE(system.IsIconic(hwnd));
    EXPECT_EQ(system.WindowNeedingPaint(), kNoWindow);

    system.log.clear();
    SysCommand(kScRestore);
    // Restoring from a minimised state logs no bounds because the rectangle never changed, but the
    // size is told again and a paint falls due.
    EXPECT_THAT(system.log, ElementsAre("deiconify 256", "WM_SIZE 0 300x200"));
    EXPECT_EQ(system.WindowNeedingPaint(), hwnd);

    // Maximising a minimised window brings it back first.
    SysCommand(kScMinimize);
    system.log.clear();
    system.ShowWindow(hwnd, ShowCommand::kMaximize);
    // The backend brings the window back from minimised before the maximise path runs as usual.
    EXPECT_THAT(system.log, ElementsAre("deiconify 256", "maximize zoomed 256", "bounds 256",
                                        "WM_WINDOWPOSCHANGED 0", "WM_SIZE 2 800x560"));
}

TEST_F(WindowSystemBaseTest, MovesAndSizesTheProgramAsksForGoToTheBackend) {
    system.log.clear();
    SysCommand(kScMove);
    system.SendMessage(hwnd, kWmNcLButtonDown, kHtCaption, 0);
    system.SendMessage(hwnd, kWmNcLButtonDown, 5, 0);  // not the caption: nothing
    SysCommand(kScSize + 8);
    // SC_MOVE and a non-client press on the caption both start the backend's move drag. kScSize +
    // 8 starts a size drag from edge 8.
    EXPECT_THAT(system.log, ElementsAre("move 256", "move 256", "size8 256"));
}

TEST_F(WindowSystemBaseTest, TheProgramIsToldOfBoundsOnlyWhenTheyChange) {
    system.ShowWindow(hwnd, ShowCommand::kShow);
    system.BeginPaint(hwnd);
    system.log.clear();
    system.MoveWindow(hwnd, RectFromXYWH(100, 50, 300, 200));
    // Same bounds: the backend is still asked, but the procedure hears nothing and no paint falls
    // due.
    EXPECT_THAT(system.log, ElementsAre("bounds 256"));
    EXPECT_EQ(system.WindowNeedingPaint(), kNoWindow);

    system.log.clear();
    system.MoveWindow(hwnd, RectFromXYWH(120, 60, 300, 200));
    system.MoveWindow(hwnd, RectFromXYWH(120, 60, 310, 5000));
    // A pure move logs 1 with no WM_SIZE. The resize asked for a height of 5000, which is capped
    // to 600 before it is told.
    EXPECT_THAT(system.log, ElementsAre("bounds 256", "WM_WINDOWPOSCHANGED 1", "bounds 256",
                                        "WM_WINDOWPOSCHANGED 2", "WM_SIZE 0 310x600"));
    EXPECT_EQ(system.WindowNeedingPaint(), hwnd);
}

TEST_F(WindowSystemBaseTest, MouseLeaveComesOnceAndWaitsForTheCapture) {
    system.TrackMouseLeave(hwnd);
    system.pointerOver = false;
    system.SetCapture(hwnd);
    system.CheckLeave();
    // The pointer is outside, but the window holds the capture, so the leave waits.
    EXPECT_THAT(system.posted, IsEmpty());
    system.ReleaseCapture();
    system.CheckLeave();
    // The leave goes out as the system's own input through PostSystemInput, not through the
    // procedure.
    EXPECT_THAT(system.posted, ElementsAre(Pair(hwnd, kWmMouseLeave)));

    // Tracking a window the pointer has left already posts at once.
    system.TrackMouseLeave(hwnd);
    EXPECT_THAT(system.posted, ElementsAre(Pair(hwnd, kWmMouseLeave), Pair(hwnd, kWmMouseLeave)));
}

TEST_F(WindowSystemBaseTest, CloseDestroysAndForgetsTheWindowAndTheMainWindowEndsTheLoop) {
    system.SetTimer(hwnd, 7, 50);
    system.SetCapture(hwnd);
    system.log.clear();
    SysCommand(kScClose);
    // The procedure hears WM_DESTROY before the backend forgets the handle. The capture and the
    // window's timers go with it.
    EXPECT_THAT(system.log, ElementsAre("WM_DESTROY", "forget 256"));
    EXPECT_FALSE(system.IsWindow(hwnd));
    EXPECT_EQ(system.GetCapture(), kNoWindow);
    EXPECT_EQ(system.NextTick(), std::nullopt);
    EXPECT_EQ(system.quitCode, 0);
    // Once closed, the handle is dead: destroying it again or setting a timer on it returns false.
    EXPECT_FALSE(system.DestroyWindow(hwnd));
    EXPECT_FALSE(system.SetTimer(hwnd, 1, 50));
}

// The window that loses the keyboard hears it first, naming the one that gains it, and the other way
// round; a move to where the keyboard already is tells nothing.
TEST_F(WindowSystemBaseTest, TheKeyboardFocusMovesBetweenWindowsAndNativeWidgets) {
    const Hwnd other = system.CreateWindow({RectFromXYWH(0, 0, 100, 100), "other", false});
    system.SetWindowProc(other, [this](Hwnd h, Message m, WParam w, LParam l) {
        Note(m, w, l);
        return system.DefWindowProc(h, m, w, l);
    });
    system.log.clear();
    system.SetFocus(hwnd);
    system.SetFocus(hwnd);
    // The backend is asked to focus the window each time. Only the actual move sends WM_SETFOCUS,
    // naming 0 because no window had the focus before.
    EXPECT_THAT(system.log, ElementsAre("focus 256", "WM_SETFOCUS 0", "focus 256"));
    EXPECT_EQ(system.GetFocus(), hwnd);

    system.log.clear();
    system.SetFocus(other);
    system.FocusMoved(kNoWindow);  // a native widget took it
    system.FocusMoved(kNoWindow);
    EXPECT_THAT(system.log,
                ElementsAre("focus 257", "WM_KILLFOCUS 257", "WM_SETFOCUS 256", "WM_KILLFOCUS 0"));
    EXPECT_EQ(system.GetFocus(), kNoWindow);

    // A window that goes takes the focus with it, without a word.
    system.SetFocus(hwnd);
    system.log.clear();
    system.DestroyWindow(hwnd);
    EXPECT_EQ(system.GetFocus(), kNoWindow);
    // No WM_KILLFOCUS is sent here: the procedure only hears its destruction.
    EXPECT_THAT(system.log, ElementsAre("WM_DESTROY", "forget 256"));
    system.SetFocus(hwnd);
    // Focusing a handle that no longer exists changes nothing.
    EXPECT_EQ(system.GetFocus(), kNoWindow);
}

TEST_F(WindowSystemBaseTest, AltF4ClosesTheWindowAndOtherAltKeysDoNothing) {
    system.SendMessage(hwnd, kWmSysKeyDown, 'D', 0);
    EXPECT_TRUE(system.IsWindow(hwnd));
    system.SendMessage(hwnd, kWmKeyDown, kVkF4, 0);  // F4 without Alt
    EXPECT_TRUE(system.IsWindow(hwnd));
    system.SendMessage(hwnd, kWmSysKeyDown, kVkF4, 0);
    // Only a system key-down with F4 closes. Because this is the main window, closing it also
    // posts a quit with code 0.
    EXPECT_FALSE(system.IsWindow(hwnd));
    EXPECT_EQ(system.quitCode, 0);
}

TEST_F(WindowSystemBaseTest, TimersRunOnTheBackendsClockAndProceduresThroughItsHook) {
    system.SetTimer(hwnd, 1, 250);
    // Due at the fake clock's 1000 plus the 250 ms interval.
    EXPECT_EQ(system.NextTick(), 1250);
    const int before = system.procedureCalls;
    system.SendMessage(hwnd, 0x400, 0, 0);
    EXPECT_EQ(system.procedureCalls, before + 1);
    // A message sent to no window answers 0.
    EXPECT_EQ(system.SendMessage(kNoWindow, 0x400, 0, 0), 0);
}

TEST_F(WindowSystemBaseTest, TextIconRegionAndStylesAreKeptAndHandedToTheBackend) {
    system.log.clear();
    system.SetWindowText(hwnd, "renamed");
    system.SetWindowIcon(hwnd, {{1, 2, 3}});
    system.SetWindowRegion(hwnd, RoundRectRegion{{0, 0, 300, 200}, 10, 10});
    system.SetExStyle(hwnd, kWsExLayered);
    system.SetProp(hwnd, "tag", 42);
    // Each setter hands its change to the backend at once, in call order. SetProp only stores its
    // value and logs nothing.
    EXPECT_THAT(system.log, ElementsAre("title renamed 256", "icon 256", "region 256", "exstyle 256"));
    // WM_GETICON answers a handle that IconBytes turns back into the stored bytes. When these
    // three bytes are the only picture, they answer even the big icon.
    const LResult icon = system.SendMessage(hwnd, kWmGetIcon, kIconBig, 0);
    ASSERT_NE(system.IconBytes(icon), nullptr);
    EXPECT_EQ(*system.IconBytes(icon), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(system.GetExStyle(hwnd), kWsExLayered);
    EXPECT_EQ(system.GetProp(hwnd, "tag"), 42);
    // A property never set reads 0.
    EXPECT_EQ(system.GetProp(hwnd, "other"), 0);
    // The window's surface is as wide as the largest window size, not the window's 300.
    EXPECT_EQ(system.WindowSurface(hwnd).Width(), kLargest.width);
}

// What the user does while the program waits, and what the layer makes of it without entering the
// window's procedure: taken or held, the work stopped or not, the system's move, size or close.
struct InputDuringWait {
    const char* name;
    Message message;
    WParam wParam;
    Point at;
    // Whether TakeInputDuringWait took the input; when it did not, the input ends up in held.
    bool taken;
    // Whether the work saw a stop request, which also makes RunBlocking return false.
    bool stops;
    std::vector<std::string> log;
    std::vector<Message> posted;  // the system's own input, posted to the window
};

class WindowSystemBaseWaitTest : public WindowSystemBaseTest,
                                 public ::testing::WithParamInterface<InputDuringWait> {};

// The frame of the test window: a caption band 20 pixels deep with a close button at its right end,
// sizing borders 4 pixels wide, the rest the program's.
WParam TestFrame(Point p) {
    if (p.x < 4) {
        return kHtLeft;
    }
    if (p.x >= 296 && p.y >= 196) {
        return kHtBottomRight;
    }
    if (p.y < 20) {
        return p.x >= 270 ? kHtClose : kHtCaption;
    }
    return kHtClient;
}

TEST_P(WindowSystemBaseWaitTest, TheLayerTakesStopsMovesSizesAndClosesOrHoldsForLater) {
    const InputDuringWait& input = GetParam();
    system.SetFrameHitTest(hwnd, TestFrame);
    system.inputDuringWait.emplace_back(hwnd, input.message, input.wParam,
                                        MakeLParam(input.at.x, input.at.y));
    system.log.clear();
    const int calls = system.procedureCalls;
    bool stopSeen = false;
    // RunBlocking calls the fake Wait, which offers the queued input before running this work.
    // stopSeen therefore records whether that input asked for a stop.
    const bool finished = system.RunBlocking([&](std::stop_token stop) { stopSeen = stop.stop_requested(); });

    EXPECT_EQ(finished, !input.stops);
    EXPECT_EQ(stopSeen, input.stops);
    EXPECT_EQ(system.held.empty(), input.taken);
    EXPECT_EQ(system.log, input.log);
    std::vector<Message> posted;
    for (const auto& [to, message] : system.posted) {
        EXPECT_EQ(to, hwnd);
        posted.push_back(message);
    }
    EXPECT_EQ(posted, input.posted);
    // procedureCalls did not change, so nothing reached the procedure during the wait, not even
    // the posted close.
    EXPECT_EQ(system.procedureCalls, calls);
    // The next wait starts afresh.
    EXPECT_TRUE(system.RunBlocking([](std::stop_token stop) { EXPECT_FALSE(stop.stop_requested()); }));
}

// A press is judged by TestFrame: caption (100, 10) moves, corner (298, 198) sizes from edge 8,
// left border (1, 100) from edge 1. The close button (280, 10) posts WM_CLOSE as system input and
// stops the work. A close message is held for later but still stops the work. Escape is taken and
// stops. Return, a press on the client area, and a mouse move over the caption are all held.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowSystemBaseWaitTest,
    ::testing::Values(
        InputDuringWait{"EscapeStopsTheWork", kWmKeyDown, kVkEscape, {}, true, true, {}, {}},
        InputDuringWait{"OtherKeysWait", kWmKeyDown, kVkReturn, {}, false, false, {}, {}},
        InputDuringWait{"ACloseStopsTheWorkAndIsDeliveredAfter", kWmClose, 0, {}, false, true, {}, {}},
        InputDuringWait{
            "APressOnTheCaptionMoves", kWmLButtonDown, kMkLButton, {100, 10}, true, false, {"move 256"}, {}},
        InputDuringWait{
            "APressOnABorderSizes", kWmLButtonDown, kMkLButton, {298, 198}, true, false, {"size8 256"}, {}},
        InputDuringWait{"APressOnTheLeftBorderSizesFromIt",
                        kWmLButtonDown,
                        kMkLButton,
                        {1, 100},
                        true,
                        false,
                        {"size1 256"},
                        {}},
        InputDuringWait{"APressOnTheCloseButtonClosesAndStops",
                        kWmLButtonDown,
                        kMkLButton,
                        {280, 10},
                        true,
                        true,
                        {},
                        {kWmClose}},
        InputDuringWait{
            "APressOnTheProgramsPartWaits", kWmLButtonDown, kMkLButton, {100, 100}, false, false, {}, {}},
        InputDuringWait{"AMoveOverTheCaptionWaits", kWmMouseMove, 0, {100, 10}, false, false, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A window without a frame hit test is the program's everywhere; outside a wait the layer takes
// nothing.
TEST_F(WindowSystemBaseTest, WithoutAFrameOrAWaitTheLayerTakesNothing) {
    system.inputDuringWait.emplace_back(hwnd, kWmLButtonDown, kMkLButton, MakeLParam(100, 10));
    EXPECT_TRUE(system.RunBlocking([](std::stop_token) {}));
    // Without a frame hit test, a press at a caption position counts as the program's and is held.
    EXPECT_THAT(system.held, ElementsAre(kWmLButtonDown));
    // Outside RunBlocking, even Escape is refused.
    EXPECT_FALSE(system.TakeInputDuringWait(hwnd, kWmKeyDown, kVkEscape, 1));
}

// The PNG bytes of a square picture of the size.
std::vector<std::uint8_t> SquarePng(int size) {
    gfx::Surface picture(size, size);
    picture.Fill(0xFF102030u);
    // Every call writes the same temporary file, so each result must be read before the next call
    // overwrites it.
    const std::string path = testsupport::TempPath("icon.png");
    EXPECT_TRUE(picture.WritePng(path));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// WM_GETICON answers the picture nearest 16 pixels for the small icon and nearest 32 for the big
// one, whatever the order of the list; one picture answers both.
TEST_F(WindowSystemBaseTest, TheSmallAndBigIconsAreThePicturesNearestTheirSizes) {
    const std::vector<std::uint8_t> p48 = SquarePng(48), p32 = SquarePng(32), p16 = SquarePng(16);
    const std::vector<std::uint8_t> broken{1, 2, 3};
    // The unreadable entry is passed over, and the list's order does not matter.
    system.SetWindowIcon(hwnd, {p48, broken, p32, p16});
    const LResult small = system.SendMessage(hwnd, kWmGetIcon, kIconSmall, 0);
    const LResult big = system.SendMessage(hwnd, kWmGetIcon, kIconBig, 0);
    ASSERT_NE(system.IconBytes(small), nullptr);
    ASSERT_NE(system.IconBytes(big), nullptr);
    EXPECT_EQ(*system.IconBytes(small), p16);
    EXPECT_EQ(*system.IconBytes(big), p32);

    system.SetWindowIcon(hwnd, {p48});
    EXPECT_EQ(*system.IconBytes(system.SendMessage(hwnd, kWmGetIcon, kIconSmall, 0)), p48);
    // A single picture answers both sizes.
    EXPECT_EQ(*system.IconBytes(system.SendMessage(hwnd, kWmGetIcon, kIconBig, 0)), p48);
    EXPECT_EQ(system.IconBytes(small + 5), nullptr);
    // Values that WM_GETICON did not hand out map to nothing.
    EXPECT_EQ(system.IconBytes(0), nullptr);
    system.SetWindowIcon(hwnd, {});
    // With no pictures, WM_GETICON answers 0.
    EXPECT_EQ(system.SendMessage(hwnd, kWmGetIcon, kIconSmall, 0), 0);
}

// The backend hears once that the description went stale, then reads it when it chooses: several
// changes cost one description, and what it announces is the difference since its last read.
TEST_F(WindowSystemBaseTest, AStaleDescriptionIsToldOnceAndReadOnceForItsChanges) {
    FakeSource source;
    source.nodes = {{.key = 1, .name = "a"}};
    system.log.clear();
    system.SetAccessibleSource(hwnd, &source);
    // The backend is told the description went stale, but nothing is described yet.
    system.AccessibleChanged(hwnd);
    EXPECT_THAT(system.log, ElementsAre("accessible 256"));
    EXPECT_EQ(source.descriptions, 0);

    WindowRecord& record = system.Record(hwnd);
    // The first refresh reads the source and compares it with an empty description, so node 1
    // arrives at index 0.
    EXPECT_THAT(record.RefreshAccessible(),
                ElementsAre(AccessibleEvent{AccessibleEvent::Kind::kAdded, 1, 0}));
    // With no change reported since the last read, the refresh returns nothing without describing
    // again.
    EXPECT_THAT(record.RefreshAccessible(), IsEmpty()) << "nothing changed since";
    EXPECT_EQ(source.descriptions, 1);
    ASSERT_NE(record.FindAccessible(1), nullptr);
    EXPECT_EQ(record.FindAccessible(1)->name, "a");
    EXPECT_EQ(record.FindAccessible(2), nullptr);

    source.nodes[0].name = "b";
    system.AccessibleChanged(hwnd);
    system.AccessibleChanged(hwnd);
    // Each change is passed to the backend, yet the refresh below costs only one description.
    EXPECT_THAT(system.log, ElementsAre("accessible 256", "accessible 256"));
    EXPECT_THAT(record.RefreshAccessible(), ElementsAre(AccessibleEvent{AccessibleEvent::Kind::kName, 1}));
    EXPECT_EQ(source.descriptions, 2);

    system.SetAccessibleSource(hwnd, nullptr);
    // With no source, the next refresh compares against nothing, so every known node is removed.
    EXPECT_THAT(record.RefreshAccessible(),
                ElementsAre(AccessibleEvent{AccessibleEvent::Kind::kRemoved, 1, 0}));
    system.DestroyWindow(hwnd);
    system.AccessibleChanged(hwnd);
    system.SetAccessibleSource(hwnd, &source);
    // After the window is destroyed, neither the change nor the new source leads to another
    // description.
    EXPECT_EQ(source.descriptions, 2) << "a window gone has nothing to describe";
}

}  // namespace
}  // namespace platform::ui
