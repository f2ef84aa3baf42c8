// What two descriptions of a window's drawn controls differ by, as the events screen readers get, and
// the table's cell lookups they rest on.
#include "platform/ui/backend/AccessibleDiff.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = AccessibleEvent::Kind;

// Every node made here is a push button with only its key and name set, so two nodes from this
// helper differ by nothing else.
AccessibleNode Node(std::uint64_t key, std::string name = "") {
    return {.key = key, .role = AccessibleRole::kPushButton, .name = std::move(name)};
}

// The nodes keep the order of the keys given, and all names are empty, so a diff between two such
// lists can only report which keys are there and where.
std::vector<AccessibleNode> Nodes(std::initializer_list<std::uint64_t> keys) {
    std::vector<AccessibleNode> nodes;
    for (std::uint64_t key : keys) {
        nodes.push_back(Node(key));
    }
    return nodes;
}

// A table of one column "t" with these rows.
AccessibleNode Table(std::uint64_t key, std::vector<std::string> rows, int selected = -1) {
    AccessibleNode node{.key = key, .role = AccessibleRole::kTable};
    node.table = AccessibleTable{.columns = {{"t", 0, 100}},
                                 .rowCount = static_cast<int>(rows.size()),
                                 .cells = std::move(rows),
                                 .selectedRow = selected};
    return node;
}

// Wraps each node as a one-element list, so the events come only from comparing that single node
// with itself under its shared key.
std::vector<AccessibleEvent> Diff(const AccessibleNode& before, const AccessibleNode& after) {
    return DiffAccessible({before}, {after});
}

TEST(AccessibleDiffTest, RemovalsFromTheLastChildBackThenAdditionsWithTheirIndexNow) {
    // Trace: 1 leaves from its old index 0; then 3 and 5 arrive at their new indices 1 and 3 in
    // {2, 3, 4, 5}. 4 is in both lists and reports nothing even though its index moved.
    EXPECT_THAT(DiffAccessible(Nodes({1, 2, 4}), Nodes({2, 3, 4, 5})),
                ElementsAre(AccessibleEvent{Kind::kRemoved, 1, 0}, AccessibleEvent{Kind::kAdded, 3, 1},
                            AccessibleEvent{Kind::kAdded, 5, 3}));
    // Removing everything shows the order: the last child first (3 at 2), so each earlier index is
    // still valid when its event is read.
    EXPECT_THAT(DiffAccessible(Nodes({1, 2, 3}), {}),
                ElementsAre(AccessibleEvent{Kind::kRemoved, 3, 2}, AccessibleEvent{Kind::kRemoved, 2, 1},
                            AccessibleEvent{Kind::kRemoved, 1, 0}));
    EXPECT_THAT(DiffAccessible(Nodes({1, 2}), Nodes({1, 2})), IsEmpty());
}

TEST(AccessibleDiffTest, NameDescriptionStatesAndValueOfANodeInBoth) {
    AccessibleNode before = Node(7, "old");
    before.states = kAccessibleShowing | kAccessibleChecked;
    before.value = AccessibleValue{.current = 50};
    AccessibleNode after = before;
    after.name = "new";
    after.description = "tip";
    after.states = kAccessibleShowing | kAccessibleEnabled;
    after.value = AccessibleValue{.current = 100};
    // changedStates holds the states that flipped: Checked was dropped and Enabled gained, while
    // Showing, set in both, is left out. The events come in the order name, description, states,
    // value.
    EXPECT_THAT(Diff(before, after),
                ElementsAre(AccessibleEvent{Kind::kName, 7}, AccessibleEvent{Kind::kDescription, 7},
                            AccessibleEvent{.kind = Kind::kStates,
                                            .key = 7,
                                            .changedStates = kAccessibleChecked | kAccessibleEnabled},
                            AccessibleEvent{Kind::kValue, 7}));
    // A moved control's place is read when asked for: it announces nothing.
    after = before;
    after.bounds = RectFromXYWH(5, 5, 10, 10);
    EXPECT_THAT(Diff(before, after), IsEmpty());
}

TEST(AccessibleDiffTest, RowsOfATable) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        std::vector<std::string> after;
        std::vector<AccessibleEvent> events;
    };
    // After the kind and the table's key, a row event holds the first row and the count. For
    // example, {"a"} to {"a", "b", "c"} adds 2 rows from row 1. When the row count differs,
    // everything after the first differing row is removed and re-added. When the count is the
    // same, one cell event is sent per changed row.
    const Case cases[] = {
        {"rows added after the same ones", {"a"}, {"a", "b", "c"}, {{Kind::kRowsAdded, 1, 1, 2}}},
        {"all rows replaced",
         {"a", "b"},
         {"x"},
         {{Kind::kRowsRemoved, 1, 0, 2}, {Kind::kRowsAdded, 1, 0, 1}}},
        {"the rows after the first that differs",
         {"a", "b", "c"},
         {"a", "x"},
         {{Kind::kRowsRemoved, 1, 1, 2}, {Kind::kRowsAdded, 1, 1, 1}}},
        {"rows cleared", {"a"}, {}, {{Kind::kRowsRemoved, 1, 0, 1}}},
        {"as many rows: the cells that changed",
         {"a", "b", "c"},
         {"a", "x", "y"},
         {{Kind::kCell, 1, 1}, {Kind::kCell, 1, 2}}},
        {"nothing changed", {"a"}, {"a"}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Diff(Table(1, c.before), Table(1, c.after)), c.events) << c.what;
    }
}

TEST(AccessibleDiffTest, NewColumnTitlesMakeEveryCellNewWhileWidthsAnnounceNothing) {
    AccessibleNode before = Table(1, {"a"});
    AccessibleNode after = Table(1, {"a", "b"});
    // The row count also changes here, yet only kColumns is sent: it stands for every cell being
    // new.
    after.table->columns[0].title = "u";
    EXPECT_THAT(Diff(before, after), ElementsAre(AccessibleEvent{Kind::kColumns, 1}));
    after = before;
    after.table->columns[0].width = 300;
    EXPECT_THAT(Diff(before, after), IsEmpty());
}

TEST(AccessibleDiffTest, TheSelectionTellsTheRowSelectedBefore) {
    // The selection event carries the row that was selected before. A table built without a
    // selection reports -1.
    EXPECT_THAT(Diff(Table(1, {"a", "b"}, 0), Table(1, {"a", "b"}, 1)),
                ElementsAre(AccessibleEvent{Kind::kSelection, 1, 0}));
    EXPECT_THAT(Diff(Table(1, {"a"}), Table(1, {"a"}, 0)),
                ElementsAre(AccessibleEvent{Kind::kSelection, 1, -1}));
}

TEST(AccessibleTableTest, CellsAndWhereTheyAreDrawn) {
    // Each column is {title, x, width}. Cells run row by row, so row r, column c sits at index r *
    // 2 + c. Only row 1 has a place on screen.
    const AccessibleTable table{.columns = {{"name", 0, 60}, {"size", 60, 40}},
                                .rowCount = 2,
                                .cells = {"a", "1", "b", "2"},
                                .shownRows = {{1, RectFromXYWH(10, 50, 100, 20)}}};
    // Row 1, column 1 is cells[1 * 2 + 1], which is "2".
    EXPECT_EQ(table.Cell(1, 1), "2");
    // A row or column outside the table, negative or one past the end, gives an empty string
    // rather than another cell.
    for (auto [row, column] : {std::pair{2, 0}, {-1, 0}, {0, 2}, {0, -1}}) {
        EXPECT_EQ(table.Cell(row, column), "") << row << "," << column;
    }
    // The row's rectangle gives y and height (50, 20). The column gives its x offset added to the
    // row's left (10 + 60 = 70) and its width (40).
    EXPECT_EQ(table.CellBounds(1, 1), RectFromXYWH(70, 50, 40, 20));
    EXPECT_EQ(table.CellBounds(0, 0), std::nullopt) << "a row not on screen";
    EXPECT_EQ(table.CellBounds(1, 2), std::nullopt);
}

}  // namespace
}  // namespace platform::ui
