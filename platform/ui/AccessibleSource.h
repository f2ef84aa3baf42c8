// The program's side of a window's accessible tree: it describes the window's drawn controls and
// carries out what assistive technologies ask of them.
#pragma once

#include <vector>

#include "platform/ui/AccessibleNode.h"

namespace platform::ui {

class AccessibleSource {
  public:
    virtual ~AccessibleSource() = default;
    // The window's drawn controls, ordered by key (the order they were made in).
    virtual std::vector<AccessibleNode> DescribeAccessible() const = 0;
    // A request whose node is gone does nothing.
    virtual void PerformAccessible(const AccessibleRequest& request) = 0;
};

}  // namespace platform::ui
