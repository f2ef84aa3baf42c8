// The "state" line of a scenario: what the main window shows, as one JSON object.
#pragma once

#include <string>

#include "app/MainWindow.h"
#include "platform/headless/HeadlessWindowSystem.h"

namespace scenario {

std::string StateJson(app::MainWindow& main, const platform::headless::HeadlessWindowSystem& system);

}  // namespace scenario
