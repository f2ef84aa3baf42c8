// A pen: straight (not premultiplied) ARGB colour and a width in pixels.
#pragma once

#include <cstdint>

namespace platform::gfx {

struct Pen {
    uint32_t argb = 0xFF000000u;
    float width = 1.0f;
};

}  // namespace platform::gfx
