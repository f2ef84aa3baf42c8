// The list view as assistive technologies see it: a table of the columns it shows, with their
// cells, the selected row and the rows on screen; and the rows they select or activate.
#include <utility>

#include "toolkit/controls/ListView.h"
#include "toolkit/core/RectHelpers.h"

namespace toolkit {

namespace ui = platform::ui;

// A column 0 wide holds data the list does not show; tiles show the first column only.
void ListView::DescribeAccessible(ui::AccessibleNode& node) const {
    node.role = ui::AccessibleRole::kTable;
    ui::AccessibleTable table;
    std::vector<int> shown;
    int left = 0;
    for (int column = 1; column <= model.ColumnCount(); ++column) {
        const ListColumn& record = *model.Column(column);
        if (viewMode == kViewTiles ? column == 1 : record.width > 0) {
            const int width = viewMode == kViewTiles ? itemSize.width : record.width;
            table.columns.push_back({record.title, left, width});
            shown.push_back(column);
        }
        left += record.width;
    }
    table.rowCount = model.RowCount();
    table.cells.reserve(static_cast<std::size_t>(table.rowCount) * shown.size());
    for (int row = 1; row <= table.rowCount; ++row) {
        for (const int column : shown) {
            table.cells.emplace_back(model.CellView(row, column));
        }
    }
    table.selectedRow = model.IsValidRow(selectedRow) ? selectedRow - 1 : -1;
    for (const VisibleRow& entry : visibleRows) {
        if (model.IsValidRow(entry.row)) {
            table.shownRows.push_back({entry.row - 1, TruncatedRect(entry.rect)});
        }
    }
    node.table = std::move(table);
}

bool ListView::PerformAccessible(const ui::AccessibleRequest& request) {
    using Kind = ui::AccessibleRequest::Kind;
    const int row = request.row + 1;
    if (request.kind == Kind::kAction || !model.IsValidRow(row) || !Shown() || disabled == 1) {
        return true;
    }
    ShowSelection(row);
    if (request.kind == Kind::kActivateRow) {
        RaiseClick(ui::kWmLButtonUp);
    }
    return true;
}

}  // namespace toolkit
