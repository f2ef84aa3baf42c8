// What assistive technologies (screen readers) are told about the drawn content of a window: one
// node per drawn control, with its role, name, states, action, value and, for a grid, its table;
// and the requests they make back (a button's action, a row chosen). Plain data: the program
// describes its controls with it, each window system turns it into what its desktop reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Types.h"

namespace platform::ui {

enum class AccessibleRole {
    kUnknown,
    kPushButton,
    kRadioButton,
    kLabel,
    kLink,
    kImage,
    kProgressBar,
    kTable
};

// State bits of a node.
inline constexpr std::uint32_t kAccessibleShowing = 1u << 0;  // shown on its window
inline constexpr std::uint32_t kAccessibleEnabled = 1u << 1;
inline constexpr std::uint32_t kAccessibleFocusable = 1u << 2;
inline constexpr std::uint32_t kAccessibleFocused = 1u << 3;
inline constexpr std::uint32_t kAccessibleCheckable = 1u << 4;
inline constexpr std::uint32_t kAccessibleChecked = 1u << 5;
inline constexpr std::uint32_t kAccessibleVisited = 1u << 6;  // a link opened before

// The names of the one action a node may have: a button's press, a link's opening.
inline constexpr std::string_view kAccessibleClick = "click";
inline constexpr std::string_view kAccessibleActivate = "activate";

struct AccessibleValue {
    double current = 0;
    double minimum = 0;
    double maximum = 100;
    friend bool operator==(const AccessibleValue&, const AccessibleValue&) = default;
};

// A column of a table: its title and where its cells lie across a row (left from the row's left).
struct AccessibleColumn {
    std::string title;
    int left = 0;
    int width = 0;
    friend bool operator==(const AccessibleColumn&, const AccessibleColumn&) = default;
};

// A row on screen: its index and where it is drawn (client coordinates).
struct AccessibleRowPlace {
    int row = 0;
    Rect bounds;
    friend bool operator==(const AccessibleRowPlace&, const AccessibleRowPlace&) = default;
};

// Rows and columns are indexed from 0 here, as assistive technologies count them.
struct AccessibleTable {
    std::vector<AccessibleColumn> columns;
    int rowCount = 0;
    // rowCount times the columns' number, row after row.
    std::vector<std::string> cells;
    int selectedRow = -1;  // -1: none
    std::vector<AccessibleRowPlace> shownRows;

    int ColumnCount() const { return static_cast<int>(columns.size()); }
    // The empty text outside the table.
    const std::string& Cell(int row, int column) const;
    // Where the cell is drawn, or nothing when its row is not on screen.
    std::optional<Rect> CellBounds(int row, int column) const;
    friend bool operator==(const AccessibleTable&, const AccessibleTable&) = default;
};

struct AccessibleNode {
    // Names the control for as long as it is registered; a key is never given to another control.
    std::uint64_t key = 0;
    AccessibleRole role = AccessibleRole::kUnknown;
    std::string name;
    std::string description;
    Rect bounds;  // client coordinates
    std::uint32_t states = 0;
    std::string action;  // the name of its one action; empty for none
    std::optional<AccessibleValue> value;
    std::optional<AccessibleTable> table;

    bool Has(std::uint32_t state) const { return (states & state) != 0; }
    friend bool operator==(const AccessibleNode&, const AccessibleNode&) = default;
};

// What an assistive technology asks of a node: its action, or a row of its table selected (as the
// keyboard selects, raising nothing) or activated (as a click on it does).
struct AccessibleRequest {
    enum class Kind { kAction, kSelectRow, kActivateRow };
    std::uint64_t key = 0;
    Kind kind = Kind::kAction;
    int row = -1;
    friend bool operator==(const AccessibleRequest&, const AccessibleRequest&) = default;
};

}  // namespace platform::ui
