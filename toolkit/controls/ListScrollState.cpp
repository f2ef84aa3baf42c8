/*
 * Computes the list view's scroll state from the content rectangle, the row count and the item
 * size. Update decides whether a scroll bar is needed and sizes the thumb and the pixel ratio. It
 * then places the track and clamps the thumb. Offset turns the stored thumb top into content
 * pixels.
 */
#include "toolkit/controls/ListScrollState.h"

#include <cmath>

#include "toolkit/core/RectHelpers.h"

namespace toolkit {

int ListScrollState::ItemsPerLine(const RectF& content, int itemWidth) {
    if (itemWidth <= 0) {
        return 1;
    }
    // A 300 pixel wide rectangle with 100 pixel items fits 3 items per line. With 400 pixel items
    // the result would be 0, so 1 is used instead.
    const int n = Trunc(content.width / static_cast<float>(itemWidth));
    return n == 0 ? 1 : n;
}

void ListScrollState::Update(const RectF& content, int rowCount, ListItemSize item) {
    const int perLine = ItemsPerLine(content, item.width);
    // This is a ceiling division: 10 rows at 3 per line take 4 lines.
    const int lines = (rowCount + perLine - 1) / perLine;
    contentHeight = Trunc(static_cast<double>(lines) * item.height);
    visibleHeight = Trunc(content.height);
    // A 30 pixel high view with 120 pixels of content shows a bar. A view of 15 pixels or less
    // never does.
    if (visibleHeight >= contentHeight || visibleHeight <= kMinThumbLength) {
        shown = 0;
        return;
    }
    shown = 1;
    const double visible = visibleHeight;
    // The thumb is as long as the view is of the content. A 200 pixel view of 400 pixels gets a
    // 100 pixel thumb and a ratio of 2, so moving the thumb 50 pixels scrolls 100.
    const double t = visible * visible / contentHeight;
    if (t > kMinThumbLength) {
        thumbLength = Trunc(t);
        ratio = contentHeight / visible;
    } else {
        thumbLength = kMinThumbLength;
        // When the thumb would be shorter than 15 pixels, it is fixed at 15 and the ratio is
        // raised. For a 100 pixel view of 1000 pixels: t = 10, shorter = 9.5, and ratio = 1000 /
        // 94.5, about 10.58.
        const double shorter = (visible - (kMinThumbLength - t)) / contentHeight * visible;
        ratio = contentHeight / (visible - (kMinThumbLength - shorter));
    }
    track.left = Trunc(content.left + content.width - kScrollBarInset);
    track.top = Trunc(content.top + 1);
    track.right = track.left + kScrollBarWidth;
    track.bottom = track.top + Trunc(content.height - 2);
    // If the content shrank, the thumb is pulled back up so that it ends inside the content
    // rectangle.
    if (thumbTop + thumbLength > content.top + content.height) {
        thumbTop = LowestThumbTop(content);
    }
    if (thumbTop < content.top + 1) {
        thumbTop = content.top;
    }
}

int ListScrollState::Offset(const RectF& content) const {
    // A thumb 50 pixels below the content top with a ratio of 2 gives an offset of 100.
    return Trunc((thumbTop - content.top) * ratio);
}

double ListScrollState::LowestThumbTop(const RectF& content) const {
    return static_cast<double>(content.top) + content.height - thumbLength;
}

}  // namespace toolkit
