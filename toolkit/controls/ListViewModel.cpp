/*
 * Holds the list's columns and its rows' cells. Each row takes CellsPerRow entries, in row order,
 * in two parallel arrays: one of text spans and one of image numbers, next to a per-row record of
 * data and text colour. Every text lives in one growing string, texts_, and a cell keeps only its
 * offset and length in it. A replaced or deleted text stays in that string, handed to Forget,
 * until CompactTextsWhenMostlyUnused rewrites the string and every span.
 */
#include "toolkit/controls/ListViewModel.h"

#include <utility>

namespace toolkit {

namespace {

// The text store is compacted only once it is this large and more than half of it is unused.
constexpr std::size_t kCompactionThreshold = 1 << 20;

}  // namespace

// Row-major with no bounds check: with 4 cells per row, row 2 column 3 is (2-1)*4 + (3-1) = 6.
std::size_t ListViewModel::CellIndex(int row, int column) const {
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(CellsPerRow()) +
           static_cast<std::size_t>(column - 1);
}

// Texts are only appended, so a string_view from CellView stays valid only until the next Store,
// which may reallocate texts_.
ListViewModel::TextSpan ListViewModel::Store(std::string_view text) {
    const TextSpan span{texts_.size(), text.size()};
    texts_.append(text);
    return span;
}

void ListViewModel::SetColumns(std::vector<ListColumn> columns) {
    const auto oldCells = static_cast<std::size_t>(CellsPerRow());
    columns_ = std::move(columns);
    const auto newCells = static_cast<std::size_t>(CellsPerRow());
    // With the same number of cells per row, every cell stays where it is, even if the columns now
    // mean something else.
    if (newCells == oldCells) {
        return;
    }
    // Going from 3 cells per row to 2 forgets each row's third text; going to 4 gives each row an
    // empty span with image 0.
    std::vector<TextSpan> texts(rows_.size() * newCells);
    std::vector<int> images(rows_.size() * newCells);
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        for (std::size_t cell = 0; cell < oldCells; ++cell) {
            const std::size_t from = row * oldCells + cell;
            if (cell < newCells) {
                texts[row * newCells + cell] = cellTexts_[from];
                images[row * newCells + cell] = cellImages_[from];
            } else {
                Forget(cellTexts_[from]);
            }
        }
    }
    cellTexts_ = std::move(texts);
    cellImages_ = std::move(images);
}

const ListColumn* ListViewModel::Column(int column) const {
    return column >= 1 && column <= ColumnCount() ? &columns_[column - 1] : nullptr;
}

ListColumn* ListViewModel::Column(int column) {
    return column >= 1 && column <= ColumnCount() ? &columns_[column - 1] : nullptr;
}

void ListViewModel::MarkImage(int column, int image) {
    ListColumn* record = Column(column);
    if (image != 0 && record != nullptr) {
        record->hasCellImages = 1;
    }
}

int ListViewModel::AddRow(std::optional<int> position, const NewRow& row) {
    const int at = position.value_or(RowCount() + 1);
    // Out of range, for example position 7 with 5 rows, nothing is added and 7 comes back, as it
    // would for a row added there.
    if (at < 1 || at > RowCount() + 1) {
        return at;
    }
    const auto cells = static_cast<std::ptrdiff_t>(CellsPerRow());
    const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(at - 1) * cells;
    // Only the first cell gets the row's text and image, and the rest start empty. Inserting moves
    // every later row's cells down by one row.
    cellTexts_.insert(cellTexts_.begin() + first, static_cast<std::size_t>(cells), TextSpan{});
    cellImages_.insert(cellImages_.begin() + first, static_cast<std::size_t>(cells), 0);
    cellTexts_[static_cast<std::size_t>(first)] = Store(row.text);
    cellImages_[static_cast<std::size_t>(first)] = row.image;
    rows_.insert(rows_.begin() + (at - 1), RowInfo{row.data, row.textColour});
    MarkImage(1, row.image);
    return at;
}

int ListViewModel::AppendRow(std::initializer_list<std::string_view> texts) {
    const auto cells = static_cast<std::size_t>(CellsPerRow());
    std::size_t cell = 0;
    for (std::string_view text : texts) {
        // Texts past the last cell are dropped but still counted. With 3 cells, 2 texts leave cell
        // at 2 and pad one empty span; 5 texts leave 5, and min keeps the padding at 0.
        if (cell++ < cells) {
            cellTexts_.push_back(Store(text));
        }
    }
    cellTexts_.resize(cellTexts_.size() + cells - std::min(cell, cells));
    cellImages_.resize(cellImages_.size() + cells);
    rows_.push_back({});
    return RowCount();
}

void ListViewModel::ReserveRows(std::size_t count) {
    const std::size_t cells = cellTexts_.size() + count * static_cast<std::size_t>(CellsPerRow());
    rows_.reserve(rows_.size() + count);
    cellTexts_.reserve(cells);
    cellImages_.reserve(cells);
}

bool ListViewModel::SetCell(int row, int column, const CellChange& change) {
    if (!IsValidRow(row) || Column(column) == nullptr) {
        return false;
    }
    // The old text is forgotten before the new one is stored, and compaction may then rewrite
    // every span's offset.
    const std::size_t cell = CellIndex(row, column);
    if (change.text) {
        Forget(cellTexts_[cell]);
        cellTexts_[cell] = Store(*change.text);
        CompactTextsWhenMostlyUnused();
    }
    if (change.image) {
        cellImages_[cell] = *change.image;
        MarkImage(column, *change.image);
    }
    if (change.textColour) {
        rows_[static_cast<std::size_t>(row - 1)].textColour = *change.textColour;
    }
    return true;
}

std::string ListViewModel::CellText(int row, int column) const {
    // Checked against the cells per row. CellView, CellImage and TextColour check nothing and need
    // a valid row and column.
    if (!IsValidRow(row) || column < 1 || column > CellsPerRow()) {
        return {};
    }
    return std::string(CellView(row, column));
}

std::string_view ListViewModel::CellView(int row, int column) const {
    const TextSpan span = cellTexts_[CellIndex(row, column)];
    return std::string_view(texts_).substr(span.offset, span.length);
}

int ListViewModel::CellImage(int row, int column) const {
    return cellImages_[CellIndex(row, column)];
}

ARGB ListViewModel::TextColour(int row) const {
    return rows_[static_cast<std::size_t>(row - 1)].textColour;
}

int ListViewModel::RowData(int row) const {
    return IsValidRow(row) ? rows_[static_cast<std::size_t>(row - 1)].data : 0;
}

void ListViewModel::SetRowData(int row, int value) {
    if (IsValidRow(row)) {
        rows_[static_cast<std::size_t>(row - 1)].data = value;
    }
}

bool ListViewModel::DeleteRow(int row) {
    if (!IsValidRow(row)) {
        return false;
    }
    const auto first = static_cast<std::ptrdiff_t>(CellIndex(row, 1));
    const auto end = first + CellsPerRow();
    for (auto cell = first; cell < end; ++cell) {
        Forget(cellTexts_[static_cast<std::size_t>(cell)]);
    }
    cellTexts_.erase(cellTexts_.begin() + first, cellTexts_.begin() + end);
    cellImages_.erase(cellImages_.begin() + first, cellImages_.begin() + end);
    rows_.erase(rows_.begin() + (row - 1));
    CompactTextsWhenMostlyUnused();
    return true;
}

// The arrays are given back whole, so clearing costs a few frees whatever the number of rows.
void ListViewModel::ClearRows() {
    // Swapping with empty containers frees their capacity, which clear() would keep; the columns
    // stay.
    std::vector<RowInfo>().swap(rows_);
    std::vector<TextSpan>().swap(cellTexts_);
    std::vector<int>().swap(cellImages_);
    std::string().swap(texts_);
    unusedBytes_ = 0;
}

void ListViewModel::CompactTextsWhenMostlyUnused() {
    // A store of 1,500,000 bytes with 750,000 unused is left alone (exactly half); with 750,001
    // unused it is rewritten to 749,999 bytes.
    if (texts_.size() < kCompactionThreshold || unusedBytes_ * 2 <= texts_.size()) {
        return;
    }
    std::string kept;
    kept.reserve(texts_.size() - unusedBytes_);
    // Texts are copied in cell order, so the new store holds only texts that cells point to, and
    // each span gets its new offset.
    for (TextSpan& span : cellTexts_) {
        const std::size_t offset = kept.size();
        kept.append(texts_, span.offset, span.length);
        span.offset = offset;
    }
    texts_ = std::move(kept);
    unusedBytes_ = 0;
}

}  // namespace toolkit
