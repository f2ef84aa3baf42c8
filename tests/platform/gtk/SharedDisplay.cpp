/*
 * Registers the shared display as a global gtest environment, makes the virtual display lazily on
 * first use, and starts each GTK window system with a one-argument command line.
 */
#include "tests/platform/gtk/SharedDisplay.h"

#include <stdlib.h>

namespace platform::gtk {
namespace {

::testing::Environment* const kSharedDisplay = ::testing::AddGlobalTestEnvironment(new SharedDisplay);

}  // namespace

testsupport::VirtualDisplay& SharedDisplay::Get() {
    if (!display_) {
        display_ = std::make_unique<testsupport::VirtualDisplay>();
        // Set once, with the display, so they are in place before any window system starts.
        setenv("NO_AT_BRIDGE", "1", 1);
        setenv("GSETTINGS_BACKEND", "memory", 1);
    }
    return *display_;
}

std::unique_ptr<GtkWindowSystem> SharedDisplay::StartWindowSystem() {
    // Makes sure the display and its environment exist before GTK starts.
    Get();
    int argc = 1;
    char name[] = "gtk_tests";
    char* args[] = {name, nullptr};
    char** argv = args;
    return std::make_unique<GtkWindowSystem>(argc, argv);
}

}  // namespace platform::gtk
