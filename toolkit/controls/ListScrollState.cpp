#include "toolkit/controls/ListScrollState.h"

#include <cmath>

namespace toolkit {

int ListScrollState::ItemsPerLine(const RectF& content, int itemWidth) {
    if (itemWidth <= 0) {
        return 1;
    }
    const int n = static_cast<int>(content.width / static_cast<float>(itemWidth));
    return n == 0 ? 1 : n;
}

void ListScrollState::Update(const RectF& content, int rowCount, ListItemSize item) {
    const int perLine = ItemsPerLine(content, item.width);
    const int lines = (rowCount + perLine - 1) / perLine;
    contentHeight = static_cast<int>(static_cast<double>(lines) * item.height);
    visibleHeight = static_cast<int>(content.height);
    if (visibleHeight >= contentHeight || visibleHeight <= kMinThumbLength) {
        shown = 0;
        return;
    }
    shown = 1;
    const double visible = visibleHeight;
    const double t = visible * visible / contentHeight;
    if (t > kMinThumbLength) {
        thumbLength = static_cast<int>(t);
        ratio = contentHeight / visible;
    } else {
        thumbLength = kMinThumbLength;
        const double shorter = (visible - (kMinThumbLength - t)) / contentHeight * visible;
        ratio = contentHeight / (visible - (kMinThumbLength - shorter));
    }
    track.left = static_cast<int>(content.left + content.width - kScrollBarInset);
    track.top = static_cast<int>(content.top + 1);
    track.right = track.left + kScrollBarWidth;
    track.bottom = track.top + static_cast<int>(content.height - 2);
    if (thumbTop + thumbLength > content.top + content.height) {
        thumbTop = LowestThumbTop(content);
    }
    if (thumbTop < content.top + 1) {
        thumbTop = content.top;
    }
}

int ListScrollState::Offset(const RectF& content) const {
    return static_cast<int>((thumbTop - content.top) * ratio);
}

double ListScrollState::LowestThumbTop(const RectF& content) const {
    return static_cast<double>(content.top) + content.height - thumbLength;
}

}  // namespace toolkit
