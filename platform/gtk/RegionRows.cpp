#include "platform/gtk/RegionRows.h"

namespace platform::gtk {

// Every row of the region is one run of pixels: the corners only shorten it from both ends.
std::vector<ui::Rect> RegionRows(const ui::RoundRectRegion& region) {
    std::vector<ui::Rect> rows;
    const ui::Rect& bounds = region.bounds;
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        int left = bounds.left;
        while (left < bounds.right && !region.Contains({left, y})) {
            ++left;
        }
        if (left == bounds.right) {
            continue;
        }
        int right = bounds.right;
        while (!region.Contains({right - 1, y})) {
            --right;
        }
        rows.push_back({left, y, right, y + 1});
    }
    return rows;
}

}  // namespace platform::gtk
