#include "platform/gfx/Blit.h"

#include <algorithm>
#include <cstring>

namespace platform::gfx {

namespace {

// The part of a copy that lies inside both surfaces.
struct CopyRect {
    int dx, dy, sx, sy, w, h;
};

// Moves the rectangle's origin right/down by the amount it sticks out on the left/top of either
// surface, then cuts width and height to what both surfaces hold. Empty when nothing remains.
CopyRect Clip(const Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy) {
    const int skipX = std::max({0, -dx, -sx});
    const int skipY = std::max({0, -dy, -sy});
    CopyRect r{dx + skipX, dy + skipY, sx + skipX, sy + skipY, w - skipX, h - skipY};
    r.w = std::min({r.w, dst.Width() - r.dx, src.Width() - r.sx});
    r.h = std::min({r.h, dst.Height() - r.dy, src.Height() - r.sy});
    r.w = std::max(r.w, 0);
    r.h = std::max(r.h, 0);
    return r;
}

uint32_t MixChannel(uint32_t s, uint32_t d, uint32_t a) {
    return (s * a + d * (255 - a) + 127) / 255;
}

uint32_t Mix(uint32_t s, uint32_t d, uint32_t a) {
    return MixChannel(s >> 24, d >> 24, a) << 24 | MixChannel((s >> 16) & 0xFF, (d >> 16) & 0xFF, a) << 16 |
           MixChannel((s >> 8) & 0xFF, (d >> 8) & 0xFF, a) << 8 | MixChannel(s & 0xFF, d & 0xFF, a);
}

}  // namespace

void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy) {
    const CopyRect r = Clip(dst, dx, dy, w, h, src, sx, sy);
    if (r.w == 0 || r.h == 0) {
        return;
    }
    for (int row = 0; row < r.h; ++row) {
        const uint32_t* from = src.Pixels() + static_cast<size_t>(r.sy + row) * src.Width() + r.sx;
        uint32_t* to = dst.Pixels() + static_cast<size_t>(r.dy + row) * dst.Width() + r.dx;
        std::memmove(to, from, static_cast<size_t>(r.w) * sizeof(uint32_t));
    }
}

void AlphaBlend(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
                uint8_t alpha) {
    const CopyRect r = Clip(dst, dx, dy, w, h, src, sx, sy);
    for (int row = 0; row < r.h; ++row) {
        const uint32_t* from = src.Pixels() + static_cast<size_t>(r.sy + row) * src.Width() + r.sx;
        uint32_t* to = dst.Pixels() + static_cast<size_t>(r.dy + row) * dst.Width() + r.dx;
        for (int col = 0; col < r.w; ++col) {
            to[col] = Mix(from[col], to[col], alpha);
        }
    }
}

}  // namespace platform::gfx
