#include "platform/ui/WindowSystem.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform::ui {
namespace {

WindowSystem* g_system = nullptr;

}  // namespace

bool RoundRectRegion::Contains(Point p) const {
    // The region covers bounds less its last column and row; each corner is cut by a quarter of the
    // ellipse, judged at the pixel's centre.
    const double left = bounds.left;
    const double top = bounds.top;
    const double right = bounds.right - 1;
    const double bottom = bounds.bottom - 1;
    const double x = p.x + 0.5;
    const double y = p.y + 0.5;
    if (x < left || x > right || y < top || y > bottom) {
        return false;
    }
    const double rx = ellipseWidth / 2.0;
    const double ry = ellipseHeight / 2.0;
    if (rx <= 0 || ry <= 0) {
        return true;
    }
    const double cx = x < left + rx ? left + rx : (x > right - rx ? right - rx : x);
    const double cy = y < top + ry ? top + ry : (y > bottom - ry ? bottom - ry : y);
    const double dx = (x - cx) / rx;
    const double dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

void SetWindowSystem(WindowSystem* system) {
    g_system = system;
}

WindowSystem& Ui() {
    if (g_system == nullptr) {
        std::fprintf(stderr, "window system: used before one was installed\n");
        std::abort();
    }
    return *g_system;
}

}  // namespace platform::ui
