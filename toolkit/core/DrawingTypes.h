// The toolkit's colour and rectangle types.
#pragma once

#include <cstdint>

#include "platform/gfx/Geometry.h"

namespace toolkit {

// A colour: alpha in bits 24..31, then red, green, blue (straight, not premultiplied).
using ARGB = uint32_t;

// Left, top, width and height in window client pixels.
using RectF = platform::gfx::RectF;

// An integer rectangle: left, top, right, bottom.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const RECT&) const = default;
};

}  // namespace toolkit
