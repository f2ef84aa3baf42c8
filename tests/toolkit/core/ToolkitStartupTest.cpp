/*
 * Runs ToolkitStartup with a test window system installed and checks its results: a nonzero
 * return, a 12-point default font in that system's UI face, an OS major version of 5, and a
 * tooltip window that ResetToolkitGlobals clears again.
 */
#include "toolkit/core/ToolkitStartup.h"

#include <gtest/gtest.h>

#include "tests/support/InstalledWindowSystem.h"
#include "toolkit/core/Tooltip.h"

namespace toolkit {
namespace {

TEST(ToolkitStartupTest, CreatesTheGlobalsAndTheTooltipWindowFromTheWindowSystem) {
    testing_support::InstalledWindowSystem windowSystem;
    EXPECT_NE(ToolkitStartup(), 0u);
    ASSERT_TRUE(g_defaultFont);
    EXPECT_EQ(g_defaultFont->Family(), windowSystem.system.DefaultUiFontFace());
    EXPECT_EQ(g_defaultFont->Size(), 12.0f);
    EXPECT_EQ(g_osMajorVersion, 5);
    EXPECT_NE(ToolkitTooltip().GetTipWindow(), nullptr);
    ResetToolkitGlobals();
    EXPECT_EQ(ToolkitTooltip().GetTipWindow(), nullptr);
}

}  // namespace
}  // namespace toolkit
