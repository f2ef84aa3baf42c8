/*
 * Three factories build brushes, each starting from a default Brush and setting its kind, colours
 * and ramp. A solid brush stores its colour twice, so Colour1 and Colour2 agree. A gradient from a
 * rectangle keeps its ramp in the rectangle's unit square. A gradient from points keeps them as
 * absolute coordinates.
 */
#include "platform/gfx/Brush.h"

namespace platform::gfx {

// Wrap and frame keep their defaults, Clamp and an empty RectF.
Brush Brush::Solid(uint32_t argb) {
    Brush b;
    b.kind_ = Kind::Solid;
    b.argb1_ = argb;
    b.argb2_ = argb;
    return b;
}

Brush Brush::LinearFromRect(const RectF& rect, uint32_t argb1, uint32_t argb2, GradientMode mode,
                            WrapMode wrap) {
    Brush b;
    b.kind_ = Kind::Linear;
    b.argb1_ = argb1;
    b.argb2_ = argb2;
    b.wrap_ = wrap;
    b.frame_ = rect;
    b.rampInFrame_ = true;
    switch (mode) {
        case GradientMode::Horizontal:
            b.rampStart_ = {0, 0};
            b.rampEnd_ = {1, 0};
            break;
        case GradientMode::Vertical:
            b.rampStart_ = {0, 0};
            b.rampEnd_ = {0, 1};
            break;
        case GradientMode::ForwardDiagonal:
            b.rampStart_ = {0, 0};
            b.rampEnd_ = {1, 1};
            break;
        // The ramp runs from the top right (1,0) to the bottom left (0,1) of the frame.
        case GradientMode::BackwardDiagonal:
            b.rampStart_ = {1, 0};
            b.rampEnd_ = {0, 1};
            break;
    }
    return b;
}

Brush Brush::LinearFromPoints(PointF from, PointF to, uint32_t argb1, uint32_t argb2, WrapMode wrap) {
    Brush b;
    b.kind_ = Kind::Linear;
    b.argb1_ = argb1;
    b.argb2_ = argb2;
    b.wrap_ = wrap;
    // The size can be negative: from (10,10) to (0,5) gives (10,10,-10,-5).
    b.frame_ = {from.x, from.y, to.x - from.x, to.y - from.y};
    b.rampStart_ = from;
    b.rampEnd_ = to;
    b.rampInFrame_ = false;
    return b;
}

}  // namespace platform::gfx
