// Points and rectangles in floating-point drawing coordinates (pixels, y downward).
#pragma once

namespace platform::gfx {

struct PointF {
    float x = 0;
    float y = 0;
};

// Left, top, width, height, in that order, as the toolkit's rectangles are laid out.
struct RectF {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    float Right() const { return left + width; }
    float Bottom() const { return top + height; }
};

}  // namespace platform::gfx
