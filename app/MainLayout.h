// Where everything on the main window goes for a window size, and the panel painted behind the
// keyword box.
#pragma once

#include "app/MainWindow.h"

namespace app {

// Places every control for the new client size (width, height); the lists and the browser pane
// take the window's current size. Values are applied as computed, negative sizes included.
void LayOutMainWindow(MainWindow& main, int width, int height);

// The rectangle the film list, the episode list and the browser pane share for a window size:
// (2, 101, width - 4, height - 140), between the search panel and the status line.
platform::ui::Rect ListArea(platform::ui::Size window);

// The film list alone across the window's width, its title column as wide as the list.
void PlaceFilmListAlone(MainWindow& main);

// The film list 250 pixels wide at the left of the list area and the episode list beside it; the
// caller sizes the episode list's link column.
void PlaceListsSideBySide(MainWindow& main);

// Paints the main window's backdrop into the background buffer during every full redraw: the light
// blue panel behind the search icon and the keyword box, over two soft white bands.
void PaintMainBackdrop(platform::gfx::Graphics& g, platform::gfx::Surface& buffer, int width, int height);

}  // namespace app
