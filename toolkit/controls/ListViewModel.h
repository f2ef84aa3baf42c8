// The columns and rows of a list view: titles, alignments and widths of the columns, and per row one
// text and one image index for each column, the row's data and its text colour. Rows and columns
// are numbered from 1; a number outside the table reads as empty and is never written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/core/DrawingTypes.h"

namespace toolkit {

inline constexpr ARGB kDefaultRowTextColour = 0xF0000000;
// Alignment code of DrawTextInRect: near, centred vertically.
inline constexpr int kDefaultColumnAlignment = 3;
inline constexpr int kDefaultColumnWidth = 50;

struct ListColumn {
    std::string title;
    int alignment = kDefaultColumnAlignment;
    int width = kDefaultColumnWidth;
    // The index of the header image provider's image shown before the title; 0 for none.
    int headerImage = 0;
    // Becomes 1 the first time a row gets a non-zero image index in the column; never cleared.
    int hasCellImages = 0;
};

struct ListRow {
    std::vector<std::string> cells;
    std::vector<int> cellImages;
    int data = 0;
    ARGB textColour = kDefaultRowTextColour;
};

// What a new row starts with besides its first cell.
struct NewRow {
    std::string text;
    int image = 0;
    int data = 0;
    ARGB textColour = kDefaultRowTextColour;
};

// What SetCell changes; a value not given is left as it is.
struct CellChange {
    std::optional<std::string> text;
    std::optional<int> image;
    std::optional<ARGB> textColour;  // of the whole row
};

class ListViewModel {
  public:
    // Replaces the columns. Every row is cut or padded to the new number of cells, so that a cell of
    // any column can be read and written whenever the columns change.
    void SetColumns(std::vector<ListColumn> columns);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    // Null for a column outside 1..ColumnCount().
    const ListColumn* Column(int column) const;
    ListColumn* Column(int column);
    const std::vector<ListColumn>& Columns() const { return columns_; }

    int RowCount() const { return static_cast<int>(rows_.size()); }
    bool IsValidRow(int row) const { return row >= 1 && row <= RowCount(); }
    // Null for an invalid row.
    const ListRow* Row(int row) const;

    // Without a position the row is appended and its number returned. With a position p the row
    // becomes row p when 1 <= p <= RowCount() + 1; any other p adds nothing. Either way p is returned.
    int AddRow(std::optional<int> position, const NewRow& row);
    // False for an invalid row or a column outside 1..ColumnCount(); nothing is changed then.
    bool SetCell(int row, int column, const CellChange& change);
    // The empty text for an invalid row or column.
    std::string CellText(int row, int column) const;
    int RowData(int row) const;
    void SetRowData(int row, int value);
    // False for an invalid row.
    bool DeleteRow(int row);
    void ClearRows() { rows_.clear(); }

  private:
    // Each row holds at least one cell, so that the first cell of a row made before any column was
    // defined is kept.
    std::size_t CellsPerRow() const;
    void MarkImage(int column, int image);

    std::vector<ListColumn> columns_;
    std::vector<ListRow> rows_;
};

}  // namespace toolkit
