/*
 * Tests the Control base class: ids, host indexes, table positions, moving, hiding, disabling,
 * focus, z-order, property accessors, and the table's failure checks. BlockControl records every
 * paint it handles and fills its rectangle in the composition buffer. Only a top-level paint
 * (extra 0, lParam 0) copies that rectangle on to the presentation buffer and then to the window.
 * This lets each test tell nested recomposition paints from direct ones and check what reached the
 * screen.
 */
#include <gtest/gtest.h>

#include "TestHost.h"
#include "toolkit/core/Control.h"

namespace toolkit::testing {
namespace {

// Fills its rectangle on the composition buffer; a top-level paint also presents it. It draws for
// every message it keeps (a repeated non-paint message is left out, as simple controls do).
class BlockControl final : public Control {
  public:
    explicit BlockControl(std::uint32_t colour) : colour_(colour) {}

    // Registers as a text-button kind. A control created hidden draws nothing.
    void Create(ui::Hwnd host, RectF rect, int visible = 1) {
        Control::Create(host, rect, kKindTextButton, visible, 1);
        if (visible == 1) {
            HandleMessage(host, ui::kWmPaint, 0, 0, 0);
        }
    }

    void HandleMessage(ui::Hwnd, ui::Message message, ui::WParam, ui::LParam lParam, int extra) override {
        // Ignores destruction and any repeat of the last non-paint message, so repeated moves draw
        // once.
        if (message == ui::kWmDestroy || (message == state_ && message != ui::kWmPaint)) {
            return;
        }
        // Each drawn paint is logged with its lParam and extra, which tell a nested recomposition
        // paint from a direct one.
        paints.push_back({message, lParam, extra});
        HostWindowRecord& host = HostWindows().At(hostIndex);
        ui::Rect r = TruncatedRect(rect);
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                // Pixels outside the composition buffer are skipped, so rectangles that extend
                // past it write nothing there.
                if (x >= 0 && y >= 0 && x < host.compositionDc->Width() && y < host.compositionDc->Height()) {
                    host.compositionDc->Pixels()[y * host.compositionDc->Width() + x] =
                        disabled ? 0xFF808080 : colour_;
                }
            }
        }
        // Nested paints, such as a recomposition's paint with lParam 1 and extra −1, stay in the
        // composition buffer.
        if (extra == 0 && lParam == 0) {
            // Composition is copied to presentation first, then presentation to the window, so the
            // screen gets the new pixels.
            gfx::BitBlt(*host.presentationDc, r.left, r.top, r.Width(), r.Height(), *host.compositionDc,
                        r.left, r.top);
            gfx::BitBlt(*host.windowDc, r.left, r.top, r.Width(), r.Height(), *host.presentationDc, r.left,
                        r.top);
        }
        state_ = message;
    }

    std::vector<Paint> paints;

  private:
    std::uint32_t colour_;
    ui::Message state_ = 0;
};

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

using ControlTest = HostTest;

// Ids go 1, 2, 3 in creation order.
TEST_F(ControlTest, IdsAreTheSmallestFreeAndANewControlLiesOnTop) {
    BlockControl a(kRed), b(kGreen), c(kBlue), d(kRed);
    a.Create(hwnd, {0, 0, 10, 10});
    b.Create(hwnd, {10, 0, 10, 10});
    c.Create(hwnd, {20, 0, 10, 10});
    EXPECT_EQ((std::vector<int>{a.GetId(), b.GetId(), c.GetId()}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a.GetHostIndex(), hostIndex);

    // Removing a control clears its id and host index to 0 and repaints the area it covered.
    b.Remove();
    EXPECT_EQ(b.GetId(), 0);
    EXPECT_EQ(b.GetHostIndex(), 0);
    EXPECT_EQ(Screen(15, 5), kBackground);  // the freed area shows the background again
    // `d` reuses the freed id 2 and takes the top position, 3. `c` (id 3) moves down to position
    // 2, and id 0 has no position.
    d.Create(hwnd, {30, 0, 10, 10});
    EXPECT_EQ(d.GetId(), 2);
    EXPECT_EQ(FindControlPosition(2), 3);
    EXPECT_EQ(FindControlPosition(3), 2);
    EXPECT_EQ(FindControlPosition(0), 0);
    EXPECT_EQ(NextFreeControlId(), 4);
}

TEST_F(ControlTest, MoveStoresOnlyWhatIsGivenAndNoNegativeSizes) {
    BlockControl a(kRed);
    a.Create(hwnd, {5, 6, 20, 10});
    // Empty arguments leave those fields unchanged, so only the width becomes 30.
    a.Move(std::nullopt, std::nullopt, 30);
    EXPECT_EQ((std::vector<float>{a.GetLeft(), a.GetTop(), a.GetWidth(), a.GetHeight()}),
              (std::vector<float>{5, 6, 30, 10}));
    // Negative sizes are stored as 0, both in the control and in its table record, and a zero-size
    // block draws nothing.
    a.Move(std::nullopt, std::nullopt, -5, -1);
    EXPECT_EQ(a.GetWidth(), 0);
    EXPECT_EQ(a.GetHeight(), 0);
    EXPECT_EQ(Controls().At(1).rect.width, 0);
    EXPECT_EQ(Screen(10, 10), kBackground);
}

TEST_F(ControlTest, MoveRepaintsTheOldPlaceAndTheNewOne) {
    BlockControl a(kRed);
    a.Create(hwnd, {0, 0, 10, 10});
    // The old place shows the background again, and the new place shows the block.
    a.Move(50, 20);
    EXPECT_EQ(Screen(5, 5), kBackground);
    EXPECT_EQ(Screen(55, 25), kRed);

    // While the host redraws the whole window, nothing is drawn.
    host.fadeRunning = 1;
    a.paints.clear();
    a.Move(0, 0);
    EXPECT_TRUE(a.paints.empty());
    EXPECT_EQ(Screen(55, 25), kRed);
}

TEST_F(ControlTest, HidingAnUpperControlLeavesTheLowerOneFullyDrawn) {
    BlockControl lower(kRed), upper(kGreen);
    lower.Create(hwnd, {0, 0, 40, 40});
    upper.Create(hwnd, {20, 20, 40, 30});
    EXPECT_EQ(Screen(30, 30), kGreen);
    lower.paints.clear();
    // Visible returns the new value. Hiding `upper` repaints `lower` once, through a nested paint.
    EXPECT_EQ(upper.Visible(0), 0);
    EXPECT_EQ(Screen(30, 30), kRed);
    EXPECT_EQ(Screen(39, 39), kRed);
    EXPECT_EQ(Screen(45, 45), kBackground);
    ASSERT_EQ(lower.paints.size(), 1u);
    EXPECT_EQ(lower.paints[0].lParam, 1);  // a nested paint from the recomposition
    EXPECT_EQ(lower.paints[0].extra, -1);
    EXPECT_EQ(upper.Visible(1), 1);
    EXPECT_EQ(Screen(30, 30), kGreen);
}

TEST_F(ControlTest, DisablingRedrawsAtOnceAndRepeatedMovesDrawOnce) {
    BlockControl a(kRed);
    a.Create(hwnd, {0, 0, 10, 10});
    // Disabling repaints at once in the disabled grey.
    EXPECT_EQ(a.Disabled(1), 1);
    EXPECT_EQ(Screen(5, 5), 0xFF808080);
    a.paints.clear();
    // The second identical mouse move is dropped as a repeat.
    SendControlMessage(1, ui::kWmMouseMove, 0, 0, 0);
    SendControlMessage(1, ui::kWmMouseMove, 0, 0, 0);
    EXPECT_EQ(a.paints.size(), 1u);
}

TEST_F(ControlTest, FocusComesFromTheHost) {
    BlockControl a(kRed), b(kGreen);
    a.Create(hwnd, {0, 0, 10, 10});
    b.Create(hwnd, {10, 0, 10, 10});
    EXPECT_EQ(a.HasFocus(), 0);
    // The host's `focused` field names the second control, so only `b` reports focus.
    host.focused = 2;
    EXPECT_EQ(a.HasFocus(), 0);
    EXPECT_EQ(b.HasFocus(), 1);
}

TEST_F(ControlTest, ZOrderKeepsSystemButtonsAtTheBottom) {
    BlockControl a(kRed), b(kGreen);
    a.Create(hwnd, {0, 0, 10, 10});
    b.Create(hwnd, {5, 0, 10, 10});
    // Makes the record at position 1, `a`'s, a system button.
    Controls().At(1).kind = kKindSystemButton;
    // Sending `b` to the bottom still leaves it above the system button, at position 2.
    b.SetZOrder(0);
    EXPECT_EQ(FindControlPosition(b.GetId()), 2);
    // Order 1 brings `a` to the top position, so its red covers `b` where they overlap, at x 7.
    a.SetZOrder(1);
    EXPECT_EQ(FindControlPosition(a.GetId()), 2);
    EXPECT_EQ(Screen(7, 5), kRed);
}

TEST_F(ControlTest, PropertiesGetAndSetInOne) {
    BlockControl a(kRed);
    // Before Create the cursor reads 0. Once created, the control defaults to the arrow cursor and
    // is focusable.
    EXPECT_EQ(a.Cursor(), 0);
    a.Create(hwnd, {0, 0, 10, 10});
    EXPECT_EQ(a.Cursor(), ui::kCursorArrow);
    EXPECT_EQ(a.Cursor(ui::kCursorHand), ui::kCursorHand);
    EXPECT_EQ(a.Focusable(), 1);
    EXPECT_EQ(a.Focusable(0), 0);
    a.SetTooltipText("提示");
    EXPECT_EQ(a.TooltipText(), "提示");
}

TEST_F(ControlTest, ADestroyedControlLeavesTheTable) {
    {
        BlockControl a(kRed);
        a.Create(hwnd, {0, 0, 10, 10});
    }
    // Destroying the control removed its record from the table.
    EXPECT_EQ(Controls().Size(), 0);
}

TEST_F(ControlTest, ControlCreatedBeforeItsHostKeepsHostIndexZero) {
    // A window created directly, outside the host table.
    ui::Hwnd other = system.CreateWindow({ui::RectFromXYWH(0, 0, 10, 10), "", false});
    BlockControl a(kRed);
    // Created hidden on that window, the control keeps host index 0.
    a.Create(other, {0, 0, 5, 5}, 0);
    EXPECT_EQ(a.GetHostIndex(), 0);
}

using ControlDeathTest = HostTest;

TEST_F(ControlDeathTest, AccessOutsideATableEndsTheProgram) {
    // Out-of-range table access ends the program with the table's name and its valid range.
    EXPECT_DEATH(Controls().At(1), "control table: position 1 is outside 1..0");
    EXPECT_DEATH(HostWindows().At(0), "host window table: position 0 is outside 1..1");
    BlockControl a(kRed);
    // Repainting a control that was never created dies in the control table lookup.
    EXPECT_DEATH(a.Repaint(), "control table");
}

// A control whose record left the table without it (as a host's teardown once did) finds its old id
// on another control's record: it must not take that record for its own.
TEST_F(ControlDeathTest, AControlNeverTakesAnotherControlsRecordForItsOwn) {
    BlockControl stale(kRed);
    stale.Create(hwnd, {0, 0, 10, 10});
    // Takes the record out of the table, leaving `stale` holding an id that is free again.
    Controls().Take(FindControlPosition(stale.GetId()));
    BlockControl next(kGreen);
    next.Create(hwnd, {20, 20, 10, 10});
    // `next` is given the same id, the smallest free one.
    ASSERT_EQ(next.GetId(), stale.GetId());
    stale.Remove();  // not registered: nothing happens
    EXPECT_EQ(FindControlPosition(next.GetId()), 1);
    // Any other use by `stale` ends the program instead of acting on `next`'s record.
    EXPECT_DEATH(stale.Visible(0), "own record");
}

}  // namespace
}  // namespace toolkit::testing
