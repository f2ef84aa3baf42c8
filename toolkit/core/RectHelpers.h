// Rectangle helpers and the one float-to-integer conversion of the toolkit: truncation toward zero,
// guarded against values no integer can hold.
#pragma once

#include "platform/ui/Types.h"
#include "toolkit/core/DrawingTypes.h"

namespace toolkit {

// The value truncated toward zero. NaN and the infinities give 0; a finite value beyond the int range
// gives the nearest int.
int Trunc(double value);

// (trunc(left), trunc(top), trunc(left + width), trunc(top + height)).
platform::ui::Rect TruncatedRect(const RectF& rect);

void SetRectF(float left, float top, float width, float height, RectF& rect);
// Moves the left and top and grows the width and height; all four are always applied.
void OffsetRectF(float dx, float dy, float dw, float dh, RectF& rect);
// The truncated rectangle, as TruncatedRect gives it.
void RectFToRect(const RectF& rect, RECT& out);
void SetRectXYWH(int left, int top, int width, int height, RECT& out);

}  // namespace toolkit
