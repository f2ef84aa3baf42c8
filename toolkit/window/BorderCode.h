// Which border of a skinned window a client point lies on: the sizing edge (the codes that, added
// to the size command, size the window from that edge) and the cursor shown there. The top band is
// 3 pixels deep, the left band 5 pixels wide, the right and bottom bands 8.
#pragma once

#include "platform/ui/Messages.h"

namespace toolkit {

enum SizingEdge : int {
    kEdgeNone = 0,
    kEdgeLeft = 1,
    kEdgeRight = 2,
    kEdgeTop = 3,
    kEdgeTopLeft = 4,
    kEdgeTopRight = 5,
    kEdgeBottom = 6,
    kEdgeBottomLeft = 7,
    kEdgeBottomRight = 8
};

struct BorderHit {
    int edge = kEdgeNone;
    platform::ui::CursorId cursor = 0;  // 0 with no edge: the cursor stays as it is

    friend bool operator==(const BorderHit&, const BorderHit&) = default;
};

BorderHit BorderAt(platform::ui::Point point, platform::ui::Size windowSize);

}  // namespace toolkit
