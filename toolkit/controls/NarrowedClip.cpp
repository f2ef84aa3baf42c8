/*
 * Intersects the pixels the requested rectangle covers with the graphics' current clip, if it has
 * one, and sets that as the clip. The destructor puts the saved clip back, or removes clipping
 * when there was none before.
 */
#include "toolkit/controls/NarrowedClip.h"

#include <algorithm>

namespace toolkit {

namespace gfx = platform::gfx;

namespace {

gfx::RectF ToRect(const gfx::PixelRect& p) {
    return {static_cast<float>(p.left), static_cast<float>(p.top), static_cast<float>(p.right - p.left),
            static_cast<float>(p.bottom - p.top)};
}

}  // namespace

NarrowedClip::NarrowedClip(gfx::Graphics& g, const gfx::RectF& rect) : g_(g), previous_(g.Clip()) {
    gfx::PixelRect narrowed = gfx::CoveredPixels(rect);
    if (previous_) {
        narrowed.left = std::max(narrowed.left, previous_->left);
        narrowed.top = std::max(narrowed.top, previous_->top);
        // Right and bottom are kept no smaller than left and top, so a rectangle outside the
        // previous clip gives an empty clip instead of one with a negative size.
        narrowed.right = std::max(narrowed.left, std::min(narrowed.right, previous_->right));
        narrowed.bottom = std::max(narrowed.top, std::min(narrowed.bottom, previous_->bottom));
    }
    g_.SetClipRect(ToRect(narrowed));
}

NarrowedClip::~NarrowedClip() {
    if (previous_) {
        g_.SetClipRect(ToRect(*previous_));
    } else {
        g_.ResetClip();
    }
}

}  // namespace toolkit
