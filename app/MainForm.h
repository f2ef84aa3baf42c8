// The main window's form: the top-level window, centred on the screen and not yet shown, and its
// native parts (the keyword box, the suggestion list, the browser pane) with the common dialog's
// first filter.
#pragma once

#include "app/MainWindow.h"

namespace app {

void CreateMainForm(MainWindow& main);

}  // namespace app
