/*
 * Tests what attaching a skinned window to an existing window sets up, and how it comes apart
 * again. Each test attaches through the fixture's AttachAsProgram, drives the simulated system
 * with messages, mouse moves and window destruction, then reads back styles, properties, screen
 * pixels and the global control and host lists. Some tests check which messages the skinned
 * procedure answers itself and which it passes on to the previous procedure. The teardown tests
 * run once per teardown path, so destroying the window and destroying the object must leave the
 * shared lists and hover tracking in the same state.
 */
#include "toolkit/window/SkinnedWindow.h"

#include <gtest/gtest.h>

#include "SkinnedWindowFixture.h"
#include "toolkit/core/ToolkitMessages.h"

namespace toolkit::testing {
namespace {

// One channel of a constant-alpha blend.
std::uint32_t Blend(std::uint32_t source, std::uint32_t destination, std::uint32_t alpha) {
    // Adding 127 before dividing by 255 rounds to the nearest value: Blend(200, 0, 200) is 40127 /
    // 255, which gives 157.
    return (source * alpha + destination * (255 - alpha) + 127) / 255;
}

TEST_F(SkinnedWindowTest, AttachWithDefaultsMakesAnOrdinaryWindowWithThreeCaptionButtons) {
    AttachAsProgram({});
    EXPECT_EQ(skinned->Options(), kDefaultOptions);
    EXPECT_NE(system.GetStyle(hwnd) & ui::kWsSysMenu, 0u);
    EXPECT_EQ(system.GetExStyle(hwnd) & ui::kWsExLayered, 0u);
    EXPECT_EQ(Host().opacity, -1);
    EXPECT_EQ(Host().backgroundMode, kBackgroundNatural);
    // Host positions count from 1, so 0 means the window has no host record.
    EXPECT_EQ(FindHostPosition(hwnd), 1);
    EXPECT_EQ(FindHostPosition(hwnd + 1), 0);
    EXPECT_EQ(skinned->CaptionButtons().size(), 3u);
    EXPECT_NE(system.GetProp(hwnd, kCaptionStripProperty), 0);
    EXPECT_EQ(skinned->GetSize(), (ui::Size{kWidth, kHeight}));
}

TEST_F(SkinnedWindowTest, AttachWithoutOptionsAddsNoStyleButtonsOrStrip) {
    AttachAsProgram({.backgroundColour = kProgramColour, .options = 0});
    EXPECT_EQ(system.GetStyle(hwnd) & ui::kWsSysMenu, 0u);
    EXPECT_TRUE(skinned->CaptionButtons().empty());
    EXPECT_EQ(Controls().Size(), 0);
    EXPECT_EQ(system.GetProp(hwnd, kCaptionStripProperty), 0);
    // The frame and the rounded region still are applied.
    ASSERT_TRUE(system.WindowRegion(hwnd));
    EXPECT_EQ(system.WindowRegion(hwnd)->bounds, (ui::Rect{0, 0, kWidth + 1, kHeight + 1}));
    EXPECT_NE(Screen(0, kHeight / 2), kProgramArgb);
}

TEST_F(SkinnedWindowTest, LayeredAttachSetsTheStyleAndPresentsWithAlpha) {
    AttachAsProgram({.backgroundColour = kProgramColour, .opacity = 200});
    EXPECT_NE(system.GetExStyle(hwnd) & ui::kWsExLayered, 0u);
    EXPECT_GE(system.LayeredUpdateCount(hwnd), 1);
    // The composition holds the colour at opacity 200, blended onto the empty presentation at 200.
    const std::uint32_t first = Blend(200, 0, 200);
    EXPECT_EQ(Screen(kWidth / 2, kHeight / 2) >> 24, first);
    // Only a layered window takes a new opacity.
    EXPECT_EQ(skinned->Opacity(120), 120);
    // The second present blends over the first result: (120 * 120 + 157 * 135 + 127) / 255 gives
    // 140.
    EXPECT_EQ(Screen(kWidth / 2, kHeight / 2) >> 24, Blend(120, first, 120));
}

TEST_F(SkinnedWindowTest, OpacityOfAnOrdinaryWindowIsIgnored) {
    AttachAsProgram();
    // An ordinary window keeps the -1 that a default attach stores, and its pixels stay fully
    // opaque.
    EXPECT_EQ(skinned->Opacity(100), -1);
    EXPECT_EQ(Screen(kWidth / 2, kHeight / 2), kProgramArgb);
}

TEST_F(SkinnedWindowTest, MaximisedSizeIsTheWorkAreaAndTheMessageStopsHere) {
    AttachAsProgram();
    ui::MinMaxInfo info;
    system.SendMessage(hwnd, ui::kWmGetMinMaxInfo, 0, reinterpret_cast<ui::LParam>(&info));
    // 1280 by 760 is the work area the simulated system reports, so a maximised window fills it
    // from the origin.
    EXPECT_EQ(info.maxSize, (ui::Point{1280, 760}));
    EXPECT_EQ(info.maxPosition, (ui::Point{0, 0}));
    EXPECT_FALSE(PassedOn(ui::kWmGetMinMaxInfo));
}

TEST_F(SkinnedWindowTest, WhichMessagesGoOnToThePreviousProcedure) {
    AttachAsProgram();
    // A pure move, flagged with kSwpNoSize, is handled here. A size change goes on so that the
    // default procedure can produce WM_SIZE.
    ui::WindowPos move{hwnd, 10, 10, kWidth, kHeight, ui::kSwpNoSize};
    system.SendMessage(hwnd, ui::kWmWindowPosChanged, 0, reinterpret_cast<ui::LParam>(&move));
    EXPECT_FALSE(PassedOn(ui::kWmWindowPosChanged));
    ui::WindowPos sized{hwnd, 10, 10, kWidth, kHeight, 0};
    system.SendMessage(hwnd, ui::kWmWindowPosChanged, 0, reinterpret_cast<ui::LParam>(&sized));
    EXPECT_TRUE(PassedOn(ui::kWmWindowPosChanged));
    // The default procedure turned the size change into WM_SIZE, which stops at the skinned window.
    EXPECT_FALSE(PassedOn(ui::kWmSize));
    system.SendMessage(hwnd, ui::kWmChar, 'a', 1);
    EXPECT_FALSE(PassedOn(ui::kWmChar));
    system.SendMessage(hwnd, ui::kWmKeyDown, 'A', 1);
    EXPECT_TRUE(PassedOn(ui::kWmKeyDown));
}

TEST_F(SkinnedWindowTest, PaintCopiesTheUpdateRectangleFromThePresentationBuffer) {
    AttachAsProgram();
    system.WindowSurface(hwnd).Fill(0);
    // The update rectangle's right and bottom edges are exclusive, so pixel (129, 239) is copied
    // while column 130 and row 240 keep the 0 fill.
    system.InvalidateRect(hwnd, ui::Rect{100, 200, 130, 240});
    system.ProcessPendingMessages();
    EXPECT_TRUE(PassedOn(ui::kWmPaint));
    EXPECT_EQ(Screen(100, 200), kProgramArgb);
    EXPECT_EQ(Screen(129, 239), kProgramArgb);
    EXPECT_EQ(Screen(130, 239), 0u);
    EXPECT_EQ(Screen(129, 240), 0u);
}

TEST_F(SkinnedWindowTest, DestroyingTheWindowRemovesItsControlsAndRecordAndRenumbersTheOthers) {
    ui::Hwnd second = system.CreateWindow({ui::RectFromXYWH(300, 300, 200, 100), "second", false});
    system.ShowWindow(second, ui::ShowCommand::kShow);
    AttachAsProgram();
    SkinnedWindow other;
    other.Attach(second, {.options = 0});
    ProbeControl mine;
    ProbeControl theirs;
    mine.Create(hwnd, {100, 100, 50, 50});
    theirs.Create(second, {10, 10, 20, 20});
    system.MouseDown(system.ScreenPoint(second, {15, 15}));
    // theirs was created last, so clicking it focuses the last position in the global control
    // list.
    ASSERT_EQ(other.FocusedPosition(), Controls().Size());
    EXPECT_EQ(other.GetHostIndex(), 2);

    system.DestroyWindow(hwnd);
    EXPECT_EQ(mine.Messages().back(), ui::kWmDestroy);
    EXPECT_EQ(FindControlPosition(mine.GetId()), 0);
    // Only theirs remains: mine and the first window's caption buttons are removed, and the second
    // window was attached with no options, so it has no buttons.
    EXPECT_EQ(Controls().Size(), 1);  // caption buttons gone too
    EXPECT_EQ(HostWindows().Size(), 1);
    EXPECT_EQ(other.GetHostIndex(), 1);
    EXPECT_EQ(other.FocusedPosition(), 0);
    EXPECT_EQ(theirs.GetHostIndex(), 1);
    // A window whose host record is gone reports host index 0.
    EXPECT_EQ(skinned->GetHostIndex(), 0);
    EXPECT_TRUE(PassedOn(ui::kWmDestroy));
}

TEST_F(SkinnedWindowTest, DestroyingTheObjectTearsTheWindowDownFirst) {
    AttachAsProgram();
    ProbeControl probe;
    probe.Create(hwnd, {100, 100, 50, 50});
    // Destroying the object sends WM_DESTROY to its controls and empties both global lists before
    // the window's previous procedure is restored.
    skinned.reset();
    EXPECT_EQ(probe.Messages().back(), ui::kWmDestroy);
    EXPECT_EQ(Controls().Size(), 0);
    EXPECT_EQ(HostWindows().Size(), 0);
    // The window has its own procedure back and still works.
    system.SendMessage(hwnd, ui::kWmSize, 0, ui::MakeLParam(10, 10));
    EXPECT_TRUE(PassedOn(ui::kWmSize));
    system.MouseMove(At(120, 120));
    // The probe hears nothing after its WM_DESTROY, so mouse moves over its old area are no longer
    // routed to it.
    EXPECT_EQ(probe.Messages().back(), ui::kWmDestroy);
}

// A window's state is torn down by its WM_DESTROY or by the skinned window's destructor.
enum class Teardown { kWindowDestroyed, kObjectDestroyed };

// Runs each test once per Teardown value, so both paths must satisfy the same checks.
class SkinnedWindowTeardownTest : public SkinnedWindowTest, public ::testing::WithParamInterface<Teardown> {
  protected:
    void TearDownWindow() {
        if (GetParam() == Teardown::kWindowDestroyed) {
            system.DestroyWindow(hwnd);
        } else {
            skinned.reset();
        }
    }

    // A second skinned window, as the next window attached.
    ui::Hwnd AttachSecond(SkinnedWindow& second) {
        const ui::Hwnd window = system.CreateWindow({ui::RectFromXYWH(300, 300, 200, 100), "second", true});
        system.ShowWindow(window, ui::ShowCommand::kShow);
        second.Attach(window, {.options = 0});
        return window;
    }
};

// Once the id is free again the next control takes it; the control torn down must not find that
// control's record under its old id.
TEST_P(SkinnedWindowTeardownTest, ControlsTornDownAreLeftAsRemoveLeavesThem) {
    AttachAsProgram({.options = 0});
    ProbeControl old;
    old.Create(hwnd, {100, 100, 50, 50});
    old.SetTooltipText("tip");
    TearDownWindow();
    // After teardown the control's id, host index, tip text and width read 0 or empty, as a
    // removed control's do.
    EXPECT_EQ(old.GetId(), 0);
    EXPECT_EQ(old.GetHostIndex(), 0);
    EXPECT_EQ(old.TooltipText(), "");
    EXPECT_EQ(old.GetWidth(), 0);

    SkinnedWindow second;
    const ui::Hwnd window = AttachSecond(second);
    ProbeControl next;
    next.Create(window, {10, 10, 20, 20});
    // The freed id 1 is handed to the new control.
    ASSERT_EQ(next.GetId(), 1);
    // Remove on a control that was already torn down must not find next under the reused id, so
    // next must keep its record and must not receive WM_DESTROY.
    old.Remove();
    EXPECT_NE(FindControlPosition(next.GetId()), 0);
    const std::vector<ui::Message> heard = next.Messages();
    EXPECT_EQ(std::find(heard.begin(), heard.end(), ui::kWmDestroy), heard.end());
}

TEST_P(SkinnedWindowTeardownTest, TheNextWindowAttachedTracksTheMouseLeavingIt) {
    AttachAsProgram();
    system.MouseMove(At(300, 300));
    // Moving over the window starts leave tracking, and both teardown paths must reset it to 0.
    // Otherwise the next window attached would not start tracking of its own.
    ASSERT_EQ(SkinnedWindow::HoverTracking(), 1);
    TearDownWindow();
    EXPECT_EQ(SkinnedWindow::HoverTracking(), 0);

    SkinnedWindow second;
    const ui::Hwnd window = AttachSecond(second);
    ProbeControl probe;
    probe.Create(window, {10, 10, 20, 20});
    system.MouseMove(system.ScreenPoint(window, {15, 15}));
    ASSERT_EQ(probe.Messages().back(), ui::kWmMouseMove);
    system.MouseMove({5, 5});  // outside every window
    system.ProcessPendingMessages();
    // The mouse leaving the second window clears the probe's hover, and the probe repaints.
    EXPECT_EQ(probe.Messages().back(), ui::kWmPaint);  // the leave took the hover away
}

INSTANTIATE_TEST_SUITE_P(BothWays, SkinnedWindowTeardownTest,
                         ::testing::Values(Teardown::kWindowDestroyed, Teardown::kObjectDestroyed));

TEST_F(SkinnedWindowTest, AccessorsStoreWhatTheyAreGiven) {
    AttachAsProgram();
    EXPECT_EQ(skinned->AnimateControls(), 1);
    EXPECT_EQ(skinned->AnimateControls(0), 0);
    EXPECT_EQ(skinned->ResizeLock(), 0);
    EXPECT_EQ(skinned->ResizeLock(1), 1);
    EXPECT_EQ(skinned->DragLock(), 0);
    // Any nonzero lock value is stored as 1.
    EXPECT_EQ(skinned->DragLock(3), 1);
    bool called = false;
    skinned->SetCaptionButtonTexts(std::nullopt, [&](int, int, int, int) { called = true; });
    // With nullopt for the texts, the tip list still holds five entries. The routine passed in is
    // the one that CaptionButtonRoutine hands back.
    EXPECT_EQ(skinned->CaptionButtonTips().size(), 5u);
    skinned->CaptionButtonRoutine()(0, 0, 0, 0);
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace toolkit::testing
