// Raw pixel copies between surfaces, as the toolkit's buffers use them.
//
// Both functions take a w x h rectangle at (dx, dy) in the destination and (sx, sy) in the source, in
// logical pixels, and clip it to both surfaces (a part outside either one is left out, the rest keeps
// its place). Both surfaces have the same scale, so every device pixel of the rectangle is copied; a
// copy between surfaces of different scales ends the program with a message. Source and destination
// may be the same surface only when the rectangles do not overlap.
#pragma once

#include <cstdint>

#include "platform/gfx/Surface.h"

namespace platform::gfx {

// Copies the pixels unchanged (SRCCOPY).
void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy);

// Mixes the source into the destination with a constant alpha, every channel alike and the source's
// own alpha ignored: d = (s * alpha + d * (255 - alpha) + 127) / 255. Alpha 255 is an exact copy,
// alpha 0 leaves the destination as it is.
void AlphaBlend(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
                uint8_t alpha);

}  // namespace platform::gfx
