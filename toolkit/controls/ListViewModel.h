// The columns and rows of a list view: titles, alignments and widths of the columns, and per row one
// text and one image index for each column, the row's data and its text colour. Rows and columns
// are numbered from 1; a number outside the table reads as empty and is never written.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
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

// The rows are kept in a few flat arrays and their texts back to back in one text store, so that
// adding, clearing and reading rows costs the same whatever their number: a list of 100 000 rows
// is filled and cleared without one allocation per row.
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
    // Cells per row: the columns, at least one, so that the first cell of a row made before any
    // column was defined is kept.
    int CellsPerRow() const { return std::max(ColumnCount(), 1); }

    // Without a position the row is appended and its number returned. With a position p the row
    // becomes row p when 1 <= p <= RowCount() + 1; any other p adds nothing. Either way p is returned.
    int AddRow(std::optional<int> position, const NewRow& row);
    // Appends a row whose cells hold the texts in column order (texts past the last column are
    // dropped, missing ones are empty) and the defaults of NewRow otherwise: AddRow and SetCell in
    // one step, each text copied once, into the text store. Returns the new row's number.
    int AppendRow(std::initializer_list<std::string_view> texts);
    // Makes room for that many more rows at once, so that filling a long list grows no array step by
    // step (each step holds the old array and the new one).
    void ReserveRows(std::size_t count);
    // False for an invalid row or a column outside 1..ColumnCount(); nothing is changed then.
    bool SetCell(int row, int column, const CellChange& change);
    // The empty text for an invalid row or a column outside 1..CellsPerRow().
    std::string CellText(int row, int column) const;
    // The text, image index and row colour of a cell; the row and column must be valid.
    std::string_view CellView(int row, int column) const;
    int CellImage(int row, int column) const;
    ARGB TextColour(int row) const;
    int RowData(int row) const;
    void SetRowData(int row, int value);
    // False for an invalid row.
    bool DeleteRow(int row);
    void ClearRows();

  private:
    // A cell's text in the text store.
    struct TextSpan {
        std::size_t offset = 0;
        std::size_t length = 0;
    };
    struct RowInfo {
        int data = 0;
        ARGB textColour = kDefaultRowTextColour;
    };

    std::size_t CellIndex(int row, int column) const;
    TextSpan Store(std::string_view text);
    void Forget(TextSpan span) { unusedBytes_ += span.length; }
    // Rewrites the text store without the texts no cell refers to, once they are most of it.
    void CompactTextsWhenMostlyUnused();
    void MarkImage(int column, int image);

    std::vector<ListColumn> columns_;
    std::vector<RowInfo> rows_;
    // CellsPerRow() entries a row, row after row.
    std::vector<TextSpan> cellTexts_;
    std::vector<int> cellImages_;
    std::string texts_;
    std::size_t unusedBytes_ = 0;
};

}  // namespace toolkit
