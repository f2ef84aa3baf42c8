// Where everything on the main window goes for a window size, and the panel painted behind the
// keyword box.
#pragma once

#include "app/MainWindow.h"

namespace app {

// Places every control for the new client size (width, height); the lists and the browser pane
// take the window's current size. Values are applied as computed, negative sizes included.
void LayOutMainWindow(MainWindow& main, int width, int height);

// The film list alone across the window's width, its title column as wide as the list.
void PlaceFilmListAlone(MainWindow& main);

// Paints the main window's backdrop into the background buffer during every full redraw: the light
// blue panel behind the search icon and the keyword box, over two soft white bands.
void PaintMainBackdrop(platform::gfx::Graphics& g, platform::gfx::Surface& buffer, int width, int height);

}  // namespace app
