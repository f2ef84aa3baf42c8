/*
 * Compares two key-ordered lists of nodes by walking them together, as in a merge: a key found
 * only before becomes a removal, a key found only after becomes an addition, and a key in both is
 * compared field by field and, for a table, by column titles, rows and selection. Events go into
 * three separate lists that are joined at the end, so every removal comes before every addition
 * and both come before any change.
 */
#include "platform/ui/backend/AccessibleDiff.h"

#include <algorithm>

namespace platform::ui {
namespace {

using Kind = AccessibleEvent::Kind;

// The four-iterator form of std::equal also compares lengths, so tables with different column
// counts never match.
bool SameColumnTitles(const AccessibleTable& a, const AccessibleTable& b) {
    return std::equal(
        a.columns.begin(), a.columns.end(), b.columns.begin(), b.columns.end(),
        [](const AccessibleColumn& x, const AccessibleColumn& y) { return x.title == y.title; });
}

// Relies on both tables having a's column count, which the caller secures by checking column
// titles first, and on row being below both row counts.
bool SameRow(const AccessibleTable& a, const AccessibleTable& b, int row) {
    for (int column = 0; column < a.ColumnCount(); ++column) {
        if (a.Cell(row, column) != b.Cell(row, column)) {
            return false;
        }
    }
    return true;
}

// With as many rows as before, each changed cell is told; otherwise the rows from the first that
// differs on are removed and the new ones added.
void DiffRows(const AccessibleTable& before, const AccessibleTable& after, std::uint64_t key,
              std::vector<AccessibleEvent>& events) {
    // Example: with 3 columns, a changed cell at row 2, column 1 is told as index 2 * 3 + 1 = 7.
    if (before.rowCount == after.rowCount) {
        for (int row = 0; row < after.rowCount; ++row) {
            for (int column = 0; column < after.ColumnCount(); ++column) {
                if (before.Cell(row, column) != after.Cell(row, column)) {
                    events.push_back({Kind::kCell, key, row * after.ColumnCount() + column});
                }
            }
        }
        return;
    }
    // first becomes the length of the shared run of equal rows; for 5 rows before and 3 after,
    // with rows 0 and 1 equal, this gives removal of 3 rows at 2, then addition of 1 row at 2.
    int first = 0;
    while (first < std::min(before.rowCount, after.rowCount) && SameRow(before, after, first)) {
        ++first;
    }
    if (before.rowCount > first) {
        events.push_back({Kind::kRowsRemoved, key, first, before.rowCount - first});
    }
    if (after.rowCount > first) {
        events.push_back({Kind::kRowsAdded, key, first, after.rowCount - first});
    }
}

void DiffTable(const AccessibleTable& before, const AccessibleTable& after, std::uint64_t key,
               std::vector<AccessibleEvent>& events) {
    // When the titles differ, rows are not compared, because kColumns already makes every cell
    // new.
    if (!SameColumnTitles(before, after)) {
        events.push_back({Kind::kColumns, key});
    } else {
        DiffRows(before, after, key, events);
    }
    // The selection is checked even after a column change.
    if (before.selectedRow != after.selectedRow) {
        events.push_back({Kind::kSelection, key, before.selectedRow});
    }
}

void DiffNode(const AccessibleNode& before, const AccessibleNode& after,
              std::vector<AccessibleEvent>& events) {
    // Equal to before.key, since the caller pairs only nodes with the same key.
    const std::uint64_t key = after.key;
    if (before.name != after.name) {
        events.push_back({Kind::kName, key});
    }
    if (before.description != after.description) {
        events.push_back({Kind::kDescription, key});
    }
    if (before.states != after.states) {
        // XOR keeps just the flipped bits: 0b0101 before and 0b0110 after give 0b0011.
        events.push_back({.kind = Kind::kStates, .key = key, .changedStates = before.states ^ after.states});
    }
    if (before.value != after.value) {
        events.push_back({Kind::kValue, key});
    }
    // A table that appears or disappears is told as a column change.
    if (before.table && after.table) {
        DiffTable(*before.table, *after.table, key, events);
    } else if (before.table || after.table) {
        events.push_back({Kind::kColumns, key});
    }
}

}  // namespace

std::vector<AccessibleEvent> DiffAccessible(const std::vector<AccessibleNode>& before,
                                            const std::vector<AccessibleNode>& after) {
    std::vector<AccessibleEvent> removed;
    std::vector<AccessibleEvent> added;
    std::vector<AccessibleEvent> changed;
    std::size_t b = 0;
    std::size_t a = 0;
    // Relies on both lists being in ascending key order; the smaller key at each step decides
    // which side advances.
    while (b < before.size() || a < after.size()) {
        if (a == after.size() || (b < before.size() && before[b].key < after[a].key)) {
            removed.push_back({Kind::kRemoved, before[b].key, static_cast<int>(b)});
            ++b;
        } else if (b == before.size() || after[a].key < before[b].key) {
            added.push_back({Kind::kAdded, after[a].key, static_cast<int>(a)});
            ++a;
        } else {
            DiffNode(before[b], after[a], changed);
            ++b;
            ++a;
        }
    }
    // Reversed so that removals run from the highest index down: removing indices 1 and 3 tells 3
    // first, so index 1 still points at the right child.
    std::vector<AccessibleEvent> events(removed.rbegin(), removed.rend());
    events.insert(events.end(), added.begin(), added.end());
    events.insert(events.end(), changed.begin(), changed.end());
    return events;
}

}  // namespace platform::ui
