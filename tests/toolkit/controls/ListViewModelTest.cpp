/*
 * Exercises ListViewModel, a store of rows and cells with no window. Rows and columns count from
 * 1. AddRow inserts or appends and returns a position. SetCell takes optional text, image and
 * colour. Reads outside the rows or columns return empty values and writes there fail. Fill sets
 * three columns and names each row's first cell r1, r2 and so on. FirstCells reads column 1 back
 * in row order, so insertions and deletions can be checked as one vector.
 */
#include "toolkit/controls/ListViewModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace toolkit {
namespace {

class ListViewModelTest : public ::testing::Test {
  protected:
    // Three columns and rows "r1".."rN".
    void Fill(int rows) {
        model.SetColumns({{"Title"}, {"Code"}, {"Tag"}});
        for (int i = 1; i <= rows; ++i) {
            // A std::nullopt position appends; only the first cell's text is given.
            model.AddRow(std::nullopt, {std::string("r").append(std::to_string(i))});
        }
    }

    std::vector<std::string> FirstCells() const {
        std::vector<std::string> cells;
        // Rows run from 1 to RowCount inclusive.
        for (int row = 1; row <= model.RowCount(); ++row) {
            cells.push_back(model.CellText(row, 1));
        }
        return cells;
    }

    ListViewModel model;
};

TEST_F(ListViewModelTest, AppendingReturnsTheNewCountAndInsertingAtOneShiftsTheRowsDown) {
    Fill(5);
    EXPECT_EQ(model.AddRow(std::nullopt, {"r6"}), 6);
    // Inserting at 1 returns 1 and moves every earlier row one place down.
    EXPECT_EQ(model.AddRow(1, {"first"}), 1);
    EXPECT_EQ(FirstCells(), (std::vector<std::string>{"first", "r1", "r2", "r3", "r4", "r5", "r6"}));
    // With 7 rows, position 8 is the count plus one, so this explicit position appends at the end.
    EXPECT_EQ(model.AddRow(8, {"end"}), 8);
    EXPECT_EQ(model.CellText(8, 1), "end");
}

// AppendRow is AddRow and SetCell in one step: the same row, the same defaults, and each row's cells
// its own whatever number of texts it was given.
TEST_F(ListViewModelTest, AppendingAWholeRowIsAddingItAndSettingItsCells) {
    Fill(1);
    EXPECT_EQ(model.AppendRow({"A", "12", "qvod"}), 2);
    EXPECT_EQ(model.AppendRow({"B"}), 3);
    // Texts beyond the three columns are dropped, and missing ones read as empty strings.
    EXPECT_EQ(model.AppendRow({"C", "13", "baidu", "extra"}), 4);
    EXPECT_EQ(model.AppendRow({}), 5);
    EXPECT_EQ(model.AddRow(std::nullopt, {"D"}), 6);
    const std::vector<std::vector<std::string>> expected = {{"r1", "", ""}, {"A", "12", "qvod"},
                                                            {"B", "", ""},  {"C", "13", "baidu"},
                                                            {"", "", ""},   {"D", "", ""}};
    for (int row = 1; row <= 6; ++row) {
        for (int column = 1; column <= 3; ++column) {
            EXPECT_EQ(model.CellText(row, column), expected[row - 1][column - 1]) << row << "," << column;
            // A whole-row append leaves the image at 0, the colour at the default and the row data
            // at 0, just as AddRow does.
            EXPECT_EQ(model.CellImage(row, column), 0);
        }
        EXPECT_EQ(model.TextColour(row), kDefaultRowTextColour);
        EXPECT_EQ(model.RowData(row), 0);
    }
    EXPECT_EQ(model.Column(1)->hasCellImages, 0);
}

TEST_F(ListViewModelTest, APositionOutsideOneToCountPlusOneAddsNothingButIsReturned) {
    Fill(5);
    // With 5 rows only 1 to 6 are valid positions. Each of these is echoed back while the row
    // count stays at 5.
    for (int position : {9, 7, 0, -1}) {
        EXPECT_EQ(model.AddRow(position, {"x"}), position);
    }
    EXPECT_EQ(model.RowCount(), 5);
}

TEST_F(ListViewModelTest, RowsOutsideTheListReadEmptyAndAreNeverWritten) {
    Fill(5);
    // Row 0, rows past the last and negative rows are all outside the list.
    for (int row : {0, 6, -3}) {
        EXPECT_FALSE(model.IsValidRow(row));
        EXPECT_EQ(model.CellText(row, 1), "");
        EXPECT_EQ(model.RowData(row), 0);
        model.SetRowData(row, 7);
        EXPECT_FALSE(model.SetCell(row, 1, {"x", 1, 0xFF000000}));
        EXPECT_FALSE(model.DeleteRow(row));
    }
    EXPECT_TRUE(model.IsValidRow(1));
    EXPECT_TRUE(model.IsValidRow(5));
    EXPECT_EQ(model.RowCount(), 5);
    // None of the rejected writes above reached a real row.
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(model.RowData(row), 0);
        EXPECT_EQ(model.TextColour(row), kDefaultRowTextColour);
        EXPECT_EQ(model.CellImage(row, 1), 0);
    }
}

TEST_F(ListViewModelTest, ColumnsOutsideTheColumnsReadEmptyAndAreNeverWritten) {
    Fill(2);
    // Column 0, column 4 (past the three columns) and negative columns are all outside.
    for (int column : {0, 4, -1}) {
        EXPECT_FALSE(model.SetCell(1, column, {"x"}));
        EXPECT_EQ(model.CellText(1, column), "");
        EXPECT_EQ(model.Column(column), nullptr);
    }
    EXPECT_EQ(model.CellText(1, 1), "r1");
}

TEST_F(ListViewModelTest, AnEmptyListHasNoValidRow) {
    // With no rows even row 1 is invalid, and reading it gives an empty string.
    EXPECT_FALSE(model.IsValidRow(0));
    EXPECT_FALSE(model.IsValidRow(1));
    EXPECT_EQ(model.CellText(1, 1), "");
}

TEST_F(ListViewModelTest, CellsOfHiddenColumnsAreWrittenAndRead) {
    Fill(1);
    // Columns 2 and 3, which Fill leaves empty, still store and return text.
    EXPECT_TRUE(model.SetCell(1, 2, {"code-7"}));
    EXPECT_TRUE(model.SetCell(1, 3, {"tag"}));
    EXPECT_EQ(model.CellText(1, 2), "code-7");
    EXPECT_EQ(model.CellText(1, 3), "tag");
}

TEST_F(ListViewModelTest, ANewRowIsBlackAtAlpha240AndOneColourRecolorsTheWholeRow) {
    Fill(1);
    // 0xF0 in the alpha byte is 240, black otherwise.
    EXPECT_EQ(model.TextColour(1), 0xF0000000u);
    // The colour belongs to the row, so setting it through column 2 changes TextColour for the
    // whole row.
    EXPECT_TRUE(model.SetCell(1, 2, {std::nullopt, std::nullopt, 0xFFFF0000}));
    EXPECT_EQ(model.TextColour(1), 0xFFFF0000u);
    EXPECT_EQ(model.CellText(1, 1), "r1");  // the text was not given, so it stays
}

TEST_F(ListViewModelTest, ANonZeroImageMarksItsColumnForGood) {
    Fill(2);
    model.SetCell(1, 2, {std::nullopt, 0});
    EXPECT_EQ(model.Column(2)->hasCellImages, 0);
    // A non-zero image sets the column's flag, and a later 0 does not clear it.
    model.SetCell(1, 2, {std::nullopt, 4});
    model.SetCell(1, 2, {std::nullopt, 0});
    EXPECT_EQ(model.Column(2)->hasCellImages, 1);
    // An image given with the first cell of a new row marks column 1 too.
    model.AddRow(std::nullopt, {"with image", 3});
    EXPECT_EQ(model.Column(1)->hasCellImages, 1);
}

TEST_F(ListViewModelTest, DeletingClosesTheGap) {
    Fill(4);
    model.SetRowData(3, 33);
    EXPECT_TRUE(model.DeleteRow(2));
    EXPECT_EQ(FirstCells(), (std::vector<std::string>{"r1", "r3", "r4"}));
    // Row data moves with its row: row 3's value is now found at row 2.
    EXPECT_EQ(model.RowData(2), 33);
}

// Replaced and deleted texts leave unused bytes in the text store until it is rewritten; every text
// still in a cell reads back the same afterwards.
TEST_F(ListViewModelTest, TextsReadBackAfterManyReplacementsAndDeletions) {
    Fill(4);
    std::string last;
    // 3000 texts of 1000 bytes each replace one another in a single cell. The letter cycles every
    // 26 passes, so consecutive texts differ, and the last one is 1000 copies of 'j' (2999 % 26 =
    // 9).
    for (int i = 0; i < 3000; ++i) {
        last = std::string(1000, static_cast<char>('a' + i % 26));
        ASSERT_TRUE(model.SetCell(2, 2, {last}));
    }
    model.DeleteRow(3);
    EXPECT_EQ(FirstCells(), (std::vector<std::string>{"r1", "r2", "r4"}));
    EXPECT_EQ(model.CellText(2, 2), last);
    // After clearing, numbering starts again from 1.
    model.ClearRows();
    EXPECT_EQ(model.RowCount(), 0);
    EXPECT_EQ(model.AddRow(std::nullopt, {"again"}), 1);
    EXPECT_EQ(model.CellText(1, 1), "again");
}

// Rows made before the columns, or under a different number of columns, keep every cell in reach.
TEST_F(ListViewModelTest, RowsFollowTheColumnsWhenTheyChange) {
    // A row added before any columns exist still keeps its first cell.
    EXPECT_EQ(model.AddRow(std::nullopt, {"before columns"}), 1);
    EXPECT_EQ(model.CellText(1, 1), "before columns");
    model.SetColumns({{"A"}, {"B"}, {"C"}});
    EXPECT_TRUE(model.SetCell(1, 3, {"third"}));
    EXPECT_EQ(model.CellText(1, 1), "before columns");
    // With a single column, column 3 is out of reach for reads and writes.
    model.SetColumns({{"A"}});
    EXPECT_FALSE(model.SetCell(1, 3, {"gone"}));
    EXPECT_EQ(model.CellText(1, 3), "");
    model.SetColumns({{"A"}, {"B"}, {"C"}});
    // Growing back to three columns does not bring back the text written to column 3 earlier.
    EXPECT_EQ(model.CellText(1, 3), "");
}

}  // namespace
}  // namespace toolkit
