// The X server of the whole GTK test program: GTK opens its display once per process and keeps it,
// so the first test that needs a display starts it and it is stopped after the last test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/gtk/GtkWindowSystem.h"
#include "tests/support/VirtualDisplay.h"

namespace platform::gtk {

class SharedDisplay final : public ::testing::Environment {
  public:
    // Starts the server on first use. Its display has no accessibility bus and no settings daemon:
    // NO_AT_BRIDGE and the in-memory settings are set with it.
    static testsupport::VirtualDisplay& Get();
    // A GTK window system on that display, started as a program's main starts it.
    static std::unique_ptr<GtkWindowSystem> StartWindowSystem();
    void TearDown() override { display_.reset(); }

  private:
    static inline std::unique_ptr<testsupport::VirtualDisplay> display_;
};

}  // namespace platform::gtk
