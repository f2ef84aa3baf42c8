// What changed between two descriptions of a window's drawn controls, as the events assistive
// technologies expect: nodes added and removed with their index among the window's children, a
// node's name, description, states and value, and of a table its columns, rows, cells and selection.
// The GTK window system announces them; the headless one records them for tests.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/AccessibleNode.h"

namespace platform::ui {

struct AccessibleEvent {
    enum class Kind {
        kAdded,    // index: the node's place among the children now
        kRemoved,  // index: its place before
        kName,
        kDescription,
        kStates,  // changedStates: the bits that changed; the node tells their new values
        kValue,
        kColumns,      // the table's columns changed: every cell is new
        kRowsRemoved,  // index: the first row, count: how many
        kRowsAdded,    // index: the first row, count: how many
        kCell,         // index: the cell (row * columns + column) whose text changed
        kSelection,    // index: the row selected before (-1: none); the table tells the new one
    };
    Kind kind = Kind::kAdded;
    std::uint64_t key = 0;
    int index = 0;
    int count = 0;
    std::uint32_t changedStates = 0;
    friend bool operator==(const AccessibleEvent&, const AccessibleEvent&) = default;
};

// Both lists are ordered by key. Removals come first, from the last child back, then additions from
// the first on, so that each index holds when its event is read; then the changes of the nodes in
// both, in order.
std::vector<AccessibleEvent> DiffAccessible(const std::vector<AccessibleNode>& before,
                                            const std::vector<AccessibleNode>& after);

}  // namespace platform::ui
