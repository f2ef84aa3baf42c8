/*
 * Checks the host window table through the HostTest fixture, whose SetUp appends one record for
 * its headless window. Table positions start at 1, and 0 means not found. Every record keeps its
 * own position in its index field.
 */
#include "toolkit/core/HostWindowTable.h"

#include <gtest/gtest.h>

#include "TestHost.h"
#include "toolkit/core/PresentLayeredWindow.h"

namespace toolkit::testing {
namespace {

using HostWindowTableTest = HostTest;

TEST_F(HostWindowTableTest, FindsTheRecordOfItsWindowOnly) {
    EXPECT_EQ(FindHostPosition(hwnd), 1);
    // No record holds this window handle, so the lookup reports 0.
    EXPECT_EQ(FindHostPosition(hwnd + 1), 0);
    EXPECT_EQ(Record().index, 1);
}

TEST_F(HostWindowTableTest, RemovingARecordRenumbersTheOnesBehind) {
    HostWindowRecord second;
    second.hwnd = 77;
    // Append returns the new record's position, one past the last.
    EXPECT_EQ(HostWindows().Append(second), 2);
    // Removing position 1 moves the second record forward, and its index field is rewritten to
    // match.
    HostWindows().Remove(1);
    EXPECT_EQ(HostWindows().Size(), 1);
    EXPECT_EQ(HostWindows().At(1).index, 1);
    EXPECT_EQ(FindHostPosition(77), 1);
}

TEST_F(HostWindowTableTest, LayeredPresentationPushesThePresentationBuffer) {
    // With the layered ex-style set, presenting goes through a layered window update rather than
    // the plain window surface.
    system.SetExStyle(hwnd, ui::kWsExLayered);
    Record().opacity = 200;
    presentation.Fill(0x80402010);
    PresentLayeredWindow(hostIndex);
    EXPECT_EQ(system.LayeredUpdateCount(hwnd), 1);
    gfx::Surface image = system.ScreenImage(hwnd);
    EXPECT_EQ(image.Pixel(0, 0), 0x80402010u);
    EXPECT_EQ(image.Pixel(kWidth - 1, kHeight - 1), 0x80402010u);
    // x = kWidth is one past the client width, so it lies outside the pushed image.
    EXPECT_EQ(system.WindowSurface(hwnd).Pixel(kWidth, 0), 0u);  // only the window's size
}

}  // namespace
}  // namespace toolkit::testing
