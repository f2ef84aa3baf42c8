#include "toolkit/core/RectHelpers.h"

#include <cmath>

namespace toolkit {

namespace {

int Trunc(float v) {
    if (!std::isfinite(v)) {
        return 0;
    }
    return static_cast<int>(std::trunc(std::fmax(std::fmin(v, 2147483520.0f), -2147483520.0f)));
}

}  // namespace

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
    out = {Trunc(rect.left), Trunc(rect.top), Trunc(rect.left + rect.width), Trunc(rect.top + rect.height)};
}

void SetRectXYWH(int left, int top, int width, int height, RECT& out) {
    out = {left, top, left + width, top + height};
}

bool RectsIntersect(const RectF& a, const RectF& b) {
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

}  // namespace toolkit
