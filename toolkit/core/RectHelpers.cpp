/*
 * Converts float rectangles to integer ones through the clamped truncation of Trunc, and sets or
 * shifts rectangles in place.
 */
#include "toolkit/core/RectHelpers.h"

#include <cmath>
#include <limits>

namespace toolkit {

int Trunc(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    // Clamping into the int range before the cast keeps the conversion defined: 3e9 gives
    // 2147483647, and -2.7 gives -2.
    return static_cast<int>(std::trunc(std::fmin(std::fmax(value, kLowest), kHighest)));
}

platform::ui::Rect TruncatedRect(const RectF& rect) {
    // The edges are truncated, not the size: left 0.6 with width 0.6 gives left 0 and right 1, so
    // the result is one pixel wide.
    return {Trunc(rect.left), Trunc(rect.top), Trunc(rect.left + rect.width), Trunc(rect.top + rect.height)};
}

void SetRectF(float left, float top, float width, float height, RectF& rect) {
    rect = {left, top, width, height};
}

void OffsetRectF(float dx, float dy, float dw, float dh, RectF& rect) {
    rect.left += dx;
    rect.top += dy;
    rect.width += dw;
    rect.height += dh;
}

void RectFToRect(const RectF& rect, RECT& out) {
    const platform::ui::Rect r = TruncatedRect(rect);
    out = {r.left, r.top, r.right, r.bottom};
}

void SetRectXYWH(int left, int top, int width, int height, RECT& out) {
    out = {left, top, left + width, top + height};
}

}  // namespace toolkit
