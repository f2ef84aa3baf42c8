// The widget that shows a window's surface: a GTK drawing area whose accessible is a panel named
// after the window, with the window's drawn controls as its children (from its AccessibleArea).
#pragma once

#include <gtk/gtk.h>

#include "platform/gtk/AccessibleArea.h"

namespace platform::gtk {

// A new drawing area (floating reference); its accessible, once made, answers from accessible.
GtkWidget* NewDrawingArea(AccessibleArea& accessible);
// The area's accessible no longer answers from its AccessibleArea, which is going away.
void DetachDrawingAreaAccessible(AtkObject* areaObject);

}  // namespace platform::gtk
