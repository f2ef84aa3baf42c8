// A rounded-rectangle window region as rows of pixels: what the X11 shape extension and the clip of
// the drawing area take.
#pragma once

#include <vector>

#include "platform/ui/WindowSystem.h"

namespace platform::gtk {

// One rectangle per pixel row that the region covers, from the top row down.
std::vector<ui::Rect> RegionRows(const ui::RoundRectRegion& region);

}  // namespace platform::gtk
