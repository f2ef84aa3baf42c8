// A brush: a solid colour or a linear gradient between two straight ARGB colours.
//
// A gradient made from a rectangle runs across it in one of four directions (LinearGradientMode) and
// repeats mirrored beyond it (wrap TileFlipXY); one made from two points runs from the first point to
// the second and repeats as it is (wrap Tile) or mirrored.
#pragma once

#include <cstdint>

#include "platform/gfx/Geometry.h"

namespace platform::gfx {

enum class GradientMode { Horizontal = 0, Vertical = 1, ForwardDiagonal = 2, BackwardDiagonal = 3 };
enum class WrapMode { Tile = 0, TileFlipX = 1, TileFlipY = 2, TileFlipXY = 3, Clamp = 4 };

class Brush {
  public:
    enum class Kind { Solid, Linear };

    static Brush Solid(uint32_t argb);
    static Brush LinearFromRect(const RectF& rect, uint32_t argb1, uint32_t argb2, GradientMode mode,
                                WrapMode wrap);
    static Brush LinearFromPoints(PointF from, PointF to, uint32_t argb1, uint32_t argb2, WrapMode wrap);

    Kind GetKind() const { return kind_; }
    uint32_t Colour1() const { return argb1_; }
    uint32_t Colour2() const { return argb2_; }
    WrapMode Wrap() const { return wrap_; }

    // For gradients: the unit square's (0,0)-(1,1) mapped onto the rectangle, and the start and end
    // points of the colour ramp inside that square. A gradient from points uses a rectangle of
    // (from, to - from) with the ramp from (0,0) to (1,1) along the points' line.
    const RectF& Frame() const { return frame_; }
    PointF RampStart() const { return rampStart_; }
    PointF RampEnd() const { return rampEnd_; }
    // True when the ramp is defined in the rectangle's own coordinates (stretched with it).
    bool RampInFrame() const { return rampInFrame_; }

  private:
    Kind kind_ = Kind::Solid;
    uint32_t argb1_ = 0;
    uint32_t argb2_ = 0;
    WrapMode wrap_ = WrapMode::Clamp;
    RectF frame_;
    PointF rampStart_;
    PointF rampEnd_;
    bool rampInFrame_ = false;
};

}  // namespace platform::gfx
