/*
 * Classifies a client point by the window's border bands, checking the top band first, then the
 * bottom, then the sides.
 */
#include "toolkit/window/BorderCode.h"

namespace toolkit {

namespace ui = platform::ui;

namespace {

constexpr int kTopBand = 3;
constexpr int kLeftBand = 5;
constexpr int kRightBand = 8;
constexpr int kBottomBand = 8;

}  // namespace

BorderHit BorderAt(ui::Point p, ui::Size window) {
    const bool left = p.x < kLeftBand;
    // Right and bottom are measured from the far edge: with width 400, x from 393 to 399 is right.
    const bool right = window.width - p.x < kRightBand;
    if (p.y < kTopBand) {
        if (left) {
            return {kEdgeTopLeft, ui::kCursorSizeNwse};
        }
        return right ? BorderHit{kEdgeTopRight, ui::kCursorSizeNesw} : BorderHit{kEdgeTop, ui::kCursorSizeNs};
    }
    if (window.height - p.y < kBottomBand) {
        if (left) {
            return {kEdgeBottomLeft, ui::kCursorSizeNesw};
        }
        return right ? BorderHit{kEdgeBottomRight, ui::kCursorSizeNwse}
                     : BorderHit{kEdgeBottom, ui::kCursorSizeNs};
    }
    if (left) {
        return {kEdgeLeft, ui::kCursorSizeWe};
    }
    // A point in no band gives no edge and cursor 0.
    return right ? BorderHit{kEdgeRight, ui::kCursorSizeWe} : BorderHit{};
}

}  // namespace toolkit
