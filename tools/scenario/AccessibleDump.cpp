/*
 * Builds the JSON of an "accessible" event from a list of accessible nodes. AccessibleJson joins
 * one object per node, in list order. NodeJson always writes role, name and states, and adds
 * action, value and table only when the node has them. TableJson writes column titles and each
 * row's cells as arrays of strings.
 */
#include "tools/scenario/AccessibleDump.h"

#include <cmath>

#include "tools/scenario/JsonText.h"

namespace scenario {
namespace {

namespace ui = platform::ui;

// As AT-SPI names them.
std::string RoleName(ui::AccessibleRole role) {
    switch (role) {
        case ui::AccessibleRole::kPushButton:
            return "push button";
        case ui::AccessibleRole::kRadioButton:
            return "radio button";
        case ui::AccessibleRole::kLabel:
            return "label";
        case ui::AccessibleRole::kLink:
            return "link";
        case ui::AccessibleRole::kImage:
            return "image";
        case ui::AccessibleRole::kProgressBar:
            return "progress bar";
        case ui::AccessibleRole::kTable:
            return "table";
        case ui::AccessibleRole::kUnknown:
            return "unknown";
    }
    // Reached only for a role value outside the listed enumerators.
    return "unknown";
}

std::vector<std::string> StateNames(std::uint32_t states) {
    static const std::pair<std::uint32_t, const char*> kNames[] = {
        {ui::kAccessibleShowing, "showing"},     {ui::kAccessibleEnabled, "enabled"},
        {ui::kAccessibleFocusable, "focusable"}, {ui::kAccessibleFocused, "focused"},
        {ui::kAccessibleCheckable, "checkable"}, {ui::kAccessibleChecked, "checked"},
        {ui::kAccessibleVisited, "visited"}};
    std::vector<std::string> names;
    // Names come out in the order of kNames, not bit order; for example showing|focused gives
    // ["showing","focused"].
    for (const auto& [bit, name] : kNames) {
        if ((states & bit) != 0) {
            names.emplace_back(name);
        }
    }
    return names;
}

std::string TableJson(const ui::AccessibleTable& table) {
    std::vector<std::string> titles;
    for (const ui::AccessibleColumn& column : table.columns) {
        titles.push_back(column.title);
    }
    std::string rows;
    for (int row = 0; row < table.rowCount; ++row) {
        std::vector<std::string> cells;
        // Each row gets ColumnCount() cells, while the titles come from the columns vector.
        for (int column = 0; column < table.ColumnCount(); ++column) {
            cells.push_back(table.Cell(row, column));
        }
        if (row > 0) {
            rows += ',';
        }
        rows += JsonStrings(cells);
    }
    // selectedRow is written as a plain number with no check of its range.
    return "{\"columns\":" + JsonStrings(titles) + ",\"rows\":[" + rows +
           "],\"selected\":" + std::to_string(table.selectedRow) + "}";
}

std::string NodeJson(const ui::AccessibleNode& node) {
    std::string json = "{\"role\":" + JsonString(RoleName(node.role)) + ",\"name\":" + JsonString(node.name) +
                       ",\"states\":" + JsonStrings(StateNames(node.states));
    if (!node.action.empty()) {
        json += ",\"action\":" + JsonString(node.action);
    }
    if (node.value) {
        // The current value is rounded to the nearest integer with halves away from zero, so 42.5
        // is written as 43.
        json += ",\"value\":" + std::to_string(std::lround(node.value->current));
    }
    if (node.table) {
        json += ",\"table\":" + TableJson(*node.table);
    }
    return json + "}";
}

}  // namespace

std::string AccessibleJson(const std::vector<ui::AccessibleNode>& nodes, const std::string& keywordName,
                           const std::string& suggestionsName) {
    std::string json;
    for (const ui::AccessibleNode& node : nodes) {
        if (!json.empty()) {
            json += ',';
        }
        json += NodeJson(node);
    }
    // The node array is empty when no nodes are given; the keyword and suggestions names are
    // always present.
    return "{\"event\":\"accessible\",\"keyword\":" + JsonString(keywordName) +
           ",\"suggestions\":" + JsonString(suggestionsName) + ",\"nodes\":[" + json + "]}";
}

}  // namespace scenario
