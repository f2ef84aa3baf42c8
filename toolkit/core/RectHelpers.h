// Rectangle helpers. Float-to-integer conversions truncate toward zero, everywhere in the toolkit.
#pragma once

#include "toolkit/core/DrawingTypes.h"

namespace toolkit {

void SetRectF(float left, float top, float width, float height, RectF& rect);
// Moves the left and top and grows the width and height; all four are always applied.
void OffsetRectF(float dx, float dy, float dw, float dh, RectF& rect);
// (trunc(left), trunc(top), trunc(left + width), trunc(top + height)).
void RectFToRect(const RectF& rect, RECT& out);
void SetRectXYWH(int left, int top, int width, int height, RECT& out);

// Whether two rectangles share any area (touching edges do not count).
bool RectsIntersect(const RectF& a, const RectF& b);

}  // namespace toolkit
