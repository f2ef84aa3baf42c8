// The "state" line of a scenario: what the main window shows, as one JSON object.
#pragma once

#include <limits>
#include <string>

#include "app/MainWindow.h"
#include "platform/headless/HeadlessWindowSystem.h"

namespace scenario {

// Each list gives its number of rows and at most maxRows of them, from the first.
std::string StateJson(app::MainWindow& main, const platform::headless::HeadlessWindowSystem& system,
                      int maxRows = std::numeric_limits<int>::max());

}  // namespace scenario
