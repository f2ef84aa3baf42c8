// A headless window system installed for as long as the object lives, for tests and benchmarks
// of toolkit code that asks the window system for screen facts.
#pragma once

#include "platform/headless/HeadlessWindowSystem.h"
#include "platform/ui/WindowSystem.h"

namespace testing_support {

class InstalledWindowSystem {
  public:
    InstalledWindowSystem() { platform::ui::SetWindowSystem(&system); }
    InstalledWindowSystem(const InstalledWindowSystem&) = delete;
    InstalledWindowSystem& operator=(const InstalledWindowSystem&) = delete;
    ~InstalledWindowSystem() { platform::ui::SetWindowSystem(nullptr); }

    platform::headless::HeadlessWindowSystem system;
};

}  // namespace testing_support
