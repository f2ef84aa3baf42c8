#include "toolkit/controls/ListViewModel.h"

#include <algorithm>
#include <utility>

namespace toolkit {

std::size_t ListViewModel::CellsPerRow() const {
    return std::max<std::size_t>(columns_.size(), 1);
}

void ListViewModel::SetColumns(std::vector<ListColumn> columns) {
    columns_ = std::move(columns);
    for (ListRow& row : rows_) {
        row.cells.resize(CellsPerRow());
        row.cellImages.resize(CellsPerRow());
    }
}

const ListColumn* ListViewModel::Column(int column) const {
    return column >= 1 && column <= ColumnCount() ? &columns_[column - 1] : nullptr;
}

ListColumn* ListViewModel::Column(int column) {
    return column >= 1 && column <= ColumnCount() ? &columns_[column - 1] : nullptr;
}

const ListRow* ListViewModel::Row(int row) const {
    return IsValidRow(row) ? &rows_[row - 1] : nullptr;
}

void ListViewModel::MarkImage(int column, int image) {
    ListColumn* record = Column(column);
    if (image != 0 && record != nullptr) {
        record->hasCellImages = 1;
    }
}

int ListViewModel::AddRow(std::optional<int> position, const NewRow& row) {
    const int at = position.value_or(RowCount() + 1);
    if (at < 1 || at > RowCount() + 1) {
        return at;
    }
    ListRow record;
    record.cells.resize(CellsPerRow());
    record.cellImages.resize(CellsPerRow());
    record.cells[0] = row.text;
    record.cellImages[0] = row.image;
    record.data = row.data;
    record.textColour = row.textColour;
    MarkImage(1, row.image);
    rows_.insert(rows_.begin() + (at - 1), std::move(record));
    return at;
}

bool ListViewModel::SetCell(int row, int column, const CellChange& change) {
    if (!IsValidRow(row) || Column(column) == nullptr) {
        return false;
    }
    ListRow& record = rows_[row - 1];
    if (change.text) {
        record.cells[column - 1] = *change.text;
    }
    if (change.image) {
        record.cellImages[column - 1] = *change.image;
        MarkImage(column, *change.image);
    }
    if (change.textColour) {
        record.textColour = *change.textColour;
    }
    return true;
}

std::string ListViewModel::CellText(int row, int column) const {
    const ListRow* record = Row(row);
    if (record == nullptr || column < 1 || column > static_cast<int>(record->cells.size())) {
        return {};
    }
    return record->cells[column - 1];
}

int ListViewModel::RowData(int row) const {
    const ListRow* record = Row(row);
    return record ? record->data : 0;
}

void ListViewModel::SetRowData(int row, int value) {
    if (IsValidRow(row)) {
        rows_[row - 1].data = value;
    }
}

bool ListViewModel::DeleteRow(int row) {
    if (!IsValidRow(row)) {
        return false;
    }
    rows_.erase(rows_.begin() + (row - 1));
    return true;
}

}  // namespace toolkit
