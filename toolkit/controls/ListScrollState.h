// The scroll state of a list view: whether its content overflows the content rectangle, where the
// thumb is and how thumb pixels map to content pixels. The thumb top is in host window coordinates;
// the scroll offset (in content pixels) is trunc((thumb top - content top) * ratio).
#pragma once

#include "platform/ui/Types.h"
#include "toolkit/core/DrawingTypes.h"

namespace toolkit {

inline constexpr int kMinThumbLength = 15;
inline constexpr int kScrollBarWidth = 16;
// The scroll bar's left edge lies this far left of the content rectangle's right edge.
inline constexpr int kScrollBarInset = 17;

struct ListItemSize {
    int width = 0;
    int height = 0;
};

struct ListScrollState {
    // Items on one line of the content rectangle, at least 1 (also for items without width).
    static int ItemsPerLine(const RectF& content, int itemWidth);

    // Recomputes everything from the content rectangle, the number of rows and the item size, and
    // keeps the thumb inside the track. When the content fits, only shown changes (to 0). A view
    // too low for the shortest thumb never shows a scroll bar: the thumb would have no room.
    void Update(const RectF& content, int rowCount, ListItemSize item);
    // Content pixels scrolled past the content top.
    int Offset(const RectF& content) const;
    // The highest thumb top that keeps the thumb inside the content rectangle.
    double LowestThumbTop(const RectF& content) const;

    int shown = 0;
    double thumbTop = 0;
    int contentHeight = 0;
    int thumbLength = 0;
    int visibleHeight = 0;
    double ratio = 0;
    // The scroll bar, in host window coordinates.
    platform::ui::Rect track;
};

}  // namespace toolkit
