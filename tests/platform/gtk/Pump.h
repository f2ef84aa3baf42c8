// Turning the GTK window system's loop in a test until what it waits for has happened.
#pragma once

#include <functional>

#include "platform/gtk/GtkWindowSystem.h"

namespace platform::gtk {

// Turns the loop until the condition holds; false when it still does not after five seconds (a lost
// event fails the test instead of hanging it).
bool PumpUntil(GtkWindowSystem& system, const std::function<bool()>& condition);

}  // namespace platform::gtk
