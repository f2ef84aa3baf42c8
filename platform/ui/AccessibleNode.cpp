/*
 * Reads a table's cells from its flat row-after-row list, and places cells on screen from the rows
 * the table shows.
 */
#include "platform/ui/AccessibleNode.h"

namespace platform::ui {

const std::string& AccessibleTable::Cell(int row, int column) const {
    static const std::string kNone;
    if (row < 0 || row >= rowCount || column < 0 || column >= ColumnCount()) {
        return kNone;
    }
    // Row 2, column 1 of three columns is index 7; a cells list shorter than that gives the empty
    // text.
    const auto index = static_cast<std::size_t>(row) * columns.size() + static_cast<std::size_t>(column);
    return index < cells.size() ? cells[index] : kNone;
}

std::optional<Rect> AccessibleTable::CellBounds(int row, int column) const {
    if (column < 0 || column >= ColumnCount()) {
        return std::nullopt;
    }
    for (const AccessibleRowPlace& place : shownRows) {
        if (place.row == row) {
            const AccessibleColumn& c = columns[static_cast<std::size_t>(column)];
            // The cell spans the row's height and sits across from the row's left edge by the
            // column's offset.
            return RectFromXYWH(place.bounds.left + c.left, place.bounds.top, c.width, place.bounds.Height());
        }
    }
    return std::nullopt;
}

}  // namespace platform::ui
