#include "platform/gfx/Blit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::gfx {

namespace {

// The part of a copy that lies inside both surfaces.
struct CopyRect {
    int dx, dy, sx, sy, w, h;
};

// The copy in device pixels. Moves the rectangle's origin right/down by the amount it sticks out on
// the left/top of either surface, then cuts width and height to what both surfaces hold. Empty when
// nothing remains.
CopyRect Clip(const Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy) {
    if (dst.Scale() != src.Scale()) {
        std::fprintf(stderr, "BitBlt: surfaces of scale %d and %d\n", dst.Scale(), src.Scale());
        std::abort();
    }
    const int s = dst.Scale();
    const int skipX = std::max({0, -dx, -sx}) * s;
    const int skipY = std::max({0, -dy, -sy}) * s;
    CopyRect r{dx * s + skipX, dy * s + skipY, sx * s + skipX, sy * s + skipY, w * s - skipX, h * s - skipY};
    r.w = std::min({r.w, dst.DeviceWidth() - r.dx, src.DeviceWidth() - r.sx});
    r.h = std::min({r.h, dst.DeviceHeight() - r.dy, src.DeviceHeight() - r.sy});
    r.w = std::max(r.w, 0);
    r.h = std::max(r.h, 0);
    return r;
}

// (s * a + d * (255 - a) + 127) / 255 without a division: for t <= 255 * 255 + 127,
// (t + 1 + (t >> 8)) >> 8 equals t / 255 exactly. Every step fits in 16 bits, which lets the
// compiler work on many bytes at once.
uint8_t MixByte(uint16_t s, uint16_t d, uint16_t a) {
    const auto t = static_cast<uint16_t>(s * a + d * (255 - a) + 127);
    return static_cast<uint8_t>(static_cast<uint16_t>(t + 1 + (t >> 8)) >> 8);
}

}  // namespace

void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy) {
    const CopyRect r = Clip(dst, dx, dy, w, h, src, sx, sy);
    if (r.w == 0 || r.h == 0) {
        return;
    }
    for (int row = 0; row < r.h; ++row) {
        const uint32_t* from = src.Pixels() + static_cast<size_t>(r.sy + row) * src.DeviceWidth() + r.sx;
        uint32_t* to = dst.Pixels() + static_cast<size_t>(r.dy + row) * dst.DeviceWidth() + r.dx;
        std::memmove(to, from, static_cast<size_t>(r.w) * sizeof(uint32_t));
    }
}

void AlphaBlend(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
                uint8_t alpha) {
    // At full strength the mix is an exact copy (a full redraw presents this way).
    if (alpha == 255) {
        BitBlt(dst, dx, dy, w, h, src, sx, sy);
        return;
    }
    const CopyRect r = Clip(dst, dx, dy, w, h, src, sx, sy);
    for (int row = 0; row < r.h; ++row) {
        // Every channel is mixed alike, so a row is a run of bytes (a loop the compiler vectorises).
        const auto* from = reinterpret_cast<const uint8_t*>(
            src.Pixels() + static_cast<size_t>(r.sy + row) * src.DeviceWidth() + r.sx);
        auto* to = reinterpret_cast<uint8_t*>(dst.Pixels() +
                                              static_cast<size_t>(r.dy + row) * dst.DeviceWidth() + r.dx);
        const size_t bytes = static_cast<size_t>(r.w) * 4;
        for (size_t i = 0; i < bytes; ++i) {
            to[i] = MixByte(from[i], to[i], alpha);
        }
    }
}

}  // namespace platform::gfx
