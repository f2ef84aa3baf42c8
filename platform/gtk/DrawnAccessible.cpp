/*
 * A family of AtkObject types standing for drawn controls and for a table's column headers and
 * cells. Each object stores only its area and address. It looks its node up through
 * AccessibleArea::Node on every query, so it always answers from the current description. When it
 * is defunct, or its address no longer fits, it returns null, empty or -1 and reports DEFUNCT.
 * Subtypes share one instance layout and differ only in interfaces: action for buttons, radio
 * buttons, links and cells; value for progress bars; table and selection for tables; table cell
 * and action for cells. A table's children are a flat list, column headers first and then cells
 * row by row. ChildIndex, RefChild and the row- and column-at-index functions all follow that
 * layout, and requests go through AccessibleArea::Request.
 */
#include "platform/gtk/DrawnAccessible.h"

#include <glib-object.h>

namespace platform::gtk {
namespace {

using Kind = DrawnAddress::Kind;

// defunct is set by MakeDefunct and never cleared; address never changes after NewDrawnAccessible.
struct DrawnAccessible {
    AtkObject parent;
    AccessibleArea* area;
    DrawnAddress address;
    gboolean defunct;
};

struct DrawnAccessibleClass {
    AtkObjectClass parent_class;
};

// Valid for every type here, since the subtypes alias this same instance struct.
DrawnAccessible* Self(gpointer object) {
    return reinterpret_cast<DrawnAccessible*>(object);
}

const ui::AccessibleNode* NodeOf(gpointer object) {
    const DrawnAccessible* self = Self(object);
    // The single check that every query goes through: a defunct flag or an address that Node
    // rejects both give null.
    return self->defunct ? nullptr : self->area->Node(self->address);
}

// The node's table, or null when the object stands for nothing any more.
const ui::AccessibleTable* TableOf(gpointer object) {
    const ui::AccessibleNode* node = NodeOf(object);
    return node != nullptr && node->table ? &*node->table : nullptr;
}

// 0 for a defunct object or a node without a table, which makes the index helpers return -1 and
// RefChild return null.
int Columns(gpointer object) {
    const ui::AccessibleTable* table = TableOf(object);
    return table != nullptr ? table->ColumnCount() : 0;
}

// The first row's index among the table's children: the column headers come first.
int ChildIndex(int row, int column, int columns) {
    // Example with 3 columns: row 0, column 0 is index 3, and row 2, column 1 is 10. Row -1 gives
    // a header's index, which is its column.
    return (row + 1) * columns + column;
}

// --- every drawn object: AtkObject and AtkComponent ---

const gchar* GetName(AtkObject* object) {
    // The returned strings point into the description and stay valid only until it changes. Node
    // has already checked the column and row, so the indexing below stays in range.
    const ui::AccessibleNode* node = NodeOf(object);
    if (node == nullptr) {
        return nullptr;
    }
    const DrawnAddress& address = Self(object)->address;
    switch (address.kind) {
        case Kind::kControl:
            return node->name.c_str();
        case Kind::kHeader:
            return node->table->columns[static_cast<std::size_t>(address.column)].title.c_str();
        case Kind::kCell:
            return node->table->Cell(address.row, address.column).c_str();
    }
    return nullptr;
}

const gchar* GetDescription(AtkObject* object) {
    const ui::AccessibleNode* node = NodeOf(object);
    // Only controls have a description; headers and cells return null.
    return node != nullptr && Self(object)->address.kind == Kind::kControl ? node->description.c_str()
                                                                           : nullptr;
}

AtkObject* GetParent(AtkObject* object) {
    const DrawnAccessible* self = Self(object);
    // Uses the defunct flag rather than NodeOf, so a live object whose node is briefly missing
    // still reports its parent.
    if (self->defunct) {
        return nullptr;
    }
    // A control's parent is the area accessible; a header's or cell's parent is its table's
    // control object.
    return self->address.kind == Kind::kControl ? self->area->AreaObject()
                                                : self->area->ObjectOf(self->address.key);
}

gint GetIndexInParent(AtkObject* object) {
    const DrawnAccessible* self = Self(object);
    if (NodeOf(object) == nullptr) {
        return -1;
    }
    switch (self->address.kind) {
        case Kind::kControl:
            return self->area->IndexOf(self->address.key);
        case Kind::kHeader:
            return self->address.column;
        case Kind::kCell:
            return ChildIndex(self->address.row, self->address.column, Columns(object));
    }
    return -1;
}

// Only a table control has children: (rowCount + 1) * columns. For example, 4 rows and 3 columns
// give 15.
gint GetNChildren(AtkObject* object) {
    const ui::AccessibleTable* table =
        Self(object)->address.kind == Kind::kControl ? TableOf(object) : nullptr;
    return table != nullptr ? (table->rowCount + 1) * table->ColumnCount() : 0;
}

AtkObject* RefChild(AtkObject* object, gint index) {
    // Headers and cells report no children, since columns is 0 for them.
    const int columns = Self(object)->address.kind == Kind::kControl ? Columns(object) : 0;
    if (columns == 0 || index < 0) {
        return nullptr;
    }
    AccessibleArea& area = *Self(object)->area;
    const std::uint64_t key = Self(object)->address.key;
    // Indices below columns are headers. Otherwise row = index / columns - 1 and column = index %
    // columns: with 3 columns, index 10 is row 2, column 1. Rows past the end come back null from
    // RefCell.
    return index < columns ? area.RefHeader(key, index)
                           : area.RefCell(key, index / columns - 1, index % columns);
}

bool CellSelected(const ui::AccessibleTable& table, int row) {
    // The row >= 0 test keeps a selectedRow of -1, meaning nothing is selected, from matching row
    // -1.
    return row >= 0 && row == table.selectedRow;
}

// A row counts as shown only if shownRows has a place for it; rows scrolled out of view are
// absent.
bool RowShown(const ui::AccessibleTable& table, int row) {
    for (const ui::AccessibleRowPlace& place : table.shownRows) {
        if (place.row == row) {
            return true;
        }
    }
    return false;
}

AtkStateSet* RefStateSet(AtkObject* object) {
    // The caller owns the new set. A stale object reports DEFUNCT and nothing else.
    AtkStateSet* set = atk_state_set_new();
    const ui::AccessibleNode* node = NodeOf(object);
    if (node == nullptr) {
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    const DrawnAccessible* self = Self(object);
    // SHOWING requires both the node's showing flag and a window that is shown and mapped.
    const bool shown = node->Has(ui::kAccessibleShowing) && self->area->Shown();
    if (self->address.kind == Kind::kControl) {
        for (const AtkStateMapping& mapping : kAtkStateMappings) {
            // Every mapped bit is copied, except that SHOWING is filtered by the shown test above.
            if (node->Has(mapping.bit) && (mapping.state != ATK_STATE_SHOWING || shown)) {
                atk_state_set_add_state(set, mapping.state);
            }
        }
        if (node->table) {
            atk_state_set_add_state(set, ATK_STATE_MANAGES_DESCENDANTS);
        }
        return set;
    }
    // Headers and cells are always visible, enabled and sensitive; only SHOWING and selection
    // vary.
    for (AtkStateType state : {ATK_STATE_VISIBLE, ATK_STATE_ENABLED, ATK_STATE_SENSITIVE}) {
        atk_state_set_add_state(set, state);
    }
    const bool cell = self->address.kind == Kind::kCell;
    // A header shows with its table. A cell also needs its row among the shown rows.
    if (shown && (!cell || RowShown(*node->table, self->address.row))) {
        atk_state_set_add_state(set, ATK_STATE_SHOWING);
    }
    if (cell) {
        // Cells are marked selectable and transient, as objects made on demand and dropped with
        // their rows.
        for (AtkStateType state : {ATK_STATE_SELECTABLE, ATK_STATE_TRANSIENT}) {
            atk_state_set_add_state(set, state);
        }
        if (CellSelected(*node->table, self->address.row)) {
            atk_state_set_add_state(set, ATK_STATE_SELECTED);
        }
    }
    return set;
}

// A header lies above the table's first row on screen.
std::optional<ui::Rect> ClientBounds(gpointer object) {
    const ui::AccessibleNode* node = NodeOf(object);
    if (node == nullptr) {
        return std::nullopt;
    }
    const DrawnAddress& address = Self(object)->address;
    switch (address.kind) {
        case Kind::kControl:
            return node->bounds;
        case Kind::kHeader: {
            const ui::AccessibleColumn& column =
                node->table->columns[static_cast<std::size_t>(address.column)];
            // A header spans from the control's top down to the first shown row's top. Example: a
            // control top of 20 and a first row top of 44 give a header 24 high at x = control
            // left + column left. With no shown rows, the height is 0.
            const int below =
                node->table->shownRows.empty() ? node->bounds.top : node->table->shownRows[0].bounds.top;
            return ui::RectFromXYWH(node->bounds.left + column.left, node->bounds.top, column.width,
                                    below - node->bounds.top);
        }
        case Kind::kCell:
            return node->table->CellBounds(address.row, address.column);
    }
    return std::nullopt;
}

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType type) {
    *x = G_MININT;
    *y = G_MININT;
    *width = 0;
    *height = 0;
    const std::optional<ui::Rect> client = ClientBounds(component);
    const ui::AccessibleNode* node = NodeOf(component);
    if (!client || !node->Has(ui::kAccessibleShowing)) {
        return;
    }
    // Parent-relative coordinates of headers and cells are measured from their table's bounds; a
    // control passes an empty rectangle.
    const ui::Rect parent = Self(component)->address.kind == Kind::kControl ? ui::Rect{} : node->bounds;
    if (const std::optional<ui::Rect> rect = Self(component)->area->ToAtkCoordinates(*client, type, parent)) {
        *x = rect->left;
        *y = rect->top;
        *width = rect->Width();
        *height = rect->Height();
    }
}

void ComponentInit(AtkComponentIface* iface) {
    iface->get_extents = GetExtents;
}

// --- one action: a control's, or the activation of a cell's row ---

std::string_view ActionName(gpointer object) {
    // A cell's single action is always row activation. A control's action is its node's action,
    // and an empty name means it has none.
    const ui::AccessibleNode* node = NodeOf(object);
    if (node == nullptr) {
        return {};
    }
    return Self(object)->address.kind == Kind::kCell ? ui::kAccessibleActivate
                                                     : std::string_view(node->action);
}

gint GetNActions(AtkAction* action) {
    return ActionName(action).empty() ? 0 : 1;
}

const gchar* GetActionName(AtkAction* action, gint index) {
    const std::string_view name = ActionName(action);
    return index == 0 && !name.empty() ? name.data() : nullptr;
}

gboolean DoAction(AtkAction* action, gint index) {
    // TRUE means the request was queued, not that it has been performed; the program runs it later
    // as input. Controls send row -1.
    if (index != 0 || ActionName(action).empty()) {
        return FALSE;
    }
    const DrawnAddress& address = Self(action)->address;
    const bool cell = address.kind == Kind::kCell;
    Self(action)->area->Request(
        {.key = address.key,
         .kind = cell ? ui::AccessibleRequest::Kind::kActivateRow : ui::AccessibleRequest::Kind::kAction,
         .row = cell ? address.row : -1});
    return TRUE;
}

void ActionInit(AtkActionIface* iface) {
    iface->get_n_actions = GetNActions;
    iface->get_name = GetActionName;
    iface->do_action = DoAction;
}

// --- a value ---

ui::AccessibleValue ValueOf(gpointer object) {
    const ui::AccessibleNode* node = NodeOf(object);
    // A stale object or a node without a value reads as a default-constructed AccessibleValue.
    return node != nullptr && node->value ? *node->value : ui::AccessibleValue{};
}

void SetDouble(GValue* value, double number) {
    // The GValue must be uninitialized, as g_value_init requires.
    g_value_init(value, G_TYPE_DOUBLE);
    g_value_set_double(value, number);
}

void GetCurrentValue(AtkValue* object, GValue* value) {
    SetDouble(value, ValueOf(object).current);
}

void GetMinimumValue(AtkValue* object, GValue* value) {
    SetDouble(value, ValueOf(object).minimum);
}

void GetMaximumValue(AtkValue* object, GValue* value) {
    SetDouble(value, ValueOf(object).maximum);
}

void GetValueAndText(AtkValue* object, gdouble* value, gchar** text) {
    *value = ValueOf(object).current;
    if (text != nullptr) {
        *text = nullptr;
    }
}

// Returns a new range owned by the caller, with no description.
AtkRange* GetRange(AtkValue* object) {
    const ui::AccessibleValue value = ValueOf(object);
    return atk_range_new(value.minimum, value.maximum, nullptr);
}

void ValueInit(AtkValueIface* iface) {
    iface->get_current_value = GetCurrentValue;
    iface->get_minimum_value = GetMinimumValue;
    iface->get_maximum_value = GetMaximumValue;
    iface->get_value_and_text = GetValueAndText;
    iface->get_range = GetRange;
}

// --- a table of rows ---

AtkObject* RefAt(AtkTable* table, gint row, gint column) {
    // Returns a new reference, or null when the row or column is outside the table.
    return Self(table)->area->RefCell(Self(table)->address.key, row, column);
}

gint GetIndexAt(AtkTable* table, gint row, gint column) {
    return ChildIndex(row, column, Columns(table));
}

// Follows the flat child layout: with 3 columns, index 2 is column 2 and GetRowAtIndex gives -1, a
// header.
gint GetColumnAtIndex(AtkTable* table, gint index) {
    const int columns = Columns(table);
    return columns > 0 ? index % columns : -1;
}

gint GetRowAtIndex(AtkTable* table, gint index) {
    const int columns = Columns(table);
    return columns > 0 ? index / columns - 1 : -1;
}

gint GetNColumns(AtkTable* table) {
    return Columns(table);
}

gint GetNRows(AtkTable* table) {
    // 0 rows for a stale object.
    const ui::AccessibleTable* data = TableOf(table);
    return data != nullptr ? data->rowCount : 0;
}

const gchar* GetColumnDescription(AtkTable* table, gint column) {
    const ui::AccessibleTable* data = TableOf(table);
    if (data == nullptr || column < 0 || column >= data->ColumnCount()) {
        return nullptr;
    }
    return data->columns[static_cast<std::size_t>(column)].title.c_str();
}

// ATK gives the header without a reference: the area keeps it.
AtkObject* GetColumnHeader(AtkTable* table, gint column) {
    AtkObject* header = Self(table)->area->RefHeader(Self(table)->address.key, column);
    if (header != nullptr) {
        // Only the extra reference is released; the area's map keeps the header alive.
        g_object_unref(header);
    }
    return header;
}

gboolean IsRowSelected(AtkTable* table, gint row) {
    const ui::AccessibleTable* data = TableOf(table);
    return data != nullptr && CellSelected(*data, row) ? TRUE : FALSE;
}

gboolean IsSelected(AtkTable* table, gint row, gint) {
    // The selection is by row, so the column is ignored.
    return IsRowSelected(table, row);
}

// At most one row is ever selected. The array is allocated with g_new and the caller frees it.
gint GetSelectedRows(AtkTable* table, gint** selected) {
    const ui::AccessibleTable* data = TableOf(table);
    if (data == nullptr || data->selectedRow < 0) {
        *selected = nullptr;
        return 0;
    }
    *selected = g_new(gint, 1);
    **selected = data->selectedRow;
    return 1;
}

gboolean AddRowSelection(AtkTable* table, gint row) {
    const ui::AccessibleTable* data = TableOf(table);
    // Only rows inside the table are accepted. The selection changes once the program handles the
    // request, and a selection event then reports it.
    if (data == nullptr || row < 0 || row >= data->rowCount) {
        return FALSE;
    }
    Self(table)->area->Request(
        {.key = Self(table)->address.key, .kind = ui::AccessibleRequest::Kind::kSelectRow, .row = row});
    return TRUE;
}

void TableInit(AtkTableIface* iface) {
    iface->ref_at = RefAt;
    iface->get_index_at = GetIndexAt;
    iface->get_column_at_index = GetColumnAtIndex;
    iface->get_row_at_index = GetRowAtIndex;
    iface->get_n_columns = GetNColumns;
    iface->get_n_rows = GetNRows;
    iface->get_column_description = GetColumnDescription;
    iface->get_column_header = GetColumnHeader;
    iface->is_row_selected = IsRowSelected;
    iface->is_selected = IsSelected;
    iface->get_selected_rows = GetSelectedRows;
    iface->add_row_selection = AddRowSelection;
}

// The selection is of rows; a row is chosen through any of its cells.
gboolean AddSelection(AtkSelection* selection, gint index) {
    // Header indices map to row -1, which AddRowSelection rejects.
    return AddRowSelection(ATK_TABLE(selection), GetRowAtIndex(ATK_TABLE(selection), index));
}

gint GetSelectionCount(AtkSelection* selection) {
    const ui::AccessibleTable* data = TableOf(selection);
    return data != nullptr && data->selectedRow >= 0 ? 1 : 0;
}

AtkObject* RefSelection(AtkSelection* selection, gint index) {
    // The selection's only child is the selected row's first cell, the same cell AnnounceActiveRow
    // reports.
    const ui::AccessibleTable* data = TableOf(selection);
    if (index != 0 || data == nullptr || data->selectedRow < 0) {
        return nullptr;
    }
    return Self(selection)->area->RefCell(Self(selection)->address.key, data->selectedRow, 0);
}

gboolean IsChildSelected(AtkSelection* selection, gint index) {
    // Any cell of the selected row counts as selected; header indices give row -1 and read as not
    // selected.
    return IsRowSelected(ATK_TABLE(selection), GetRowAtIndex(ATK_TABLE(selection), index));
}

void SelectionInit(AtkSelectionIface* iface) {
    iface->add_selection = AddSelection;
    iface->get_selection_count = GetSelectionCount;
    iface->ref_selection = RefSelection;
    iface->is_child_selected = IsChildSelected;
}

// --- a cell of a table ---

gint GetSpan(AtkTableCell*) {
    // Each cell spans exactly one row and one column.
    return 1;
}

gboolean GetPosition(AtkTableCell* cell, gint* row, gint* column) {
    *row = Self(cell)->address.row;
    *column = Self(cell)->address.column;
    return NodeOf(cell) != nullptr ? TRUE : FALSE;
}

gboolean GetRowColumnSpan(AtkTableCell* cell, gint* row, gint* column, gint* rowSpan, gint* columnSpan) {
    *rowSpan = 1;
    *columnSpan = 1;
    return GetPosition(cell, row, column);
}

AtkObject* GetTable(AtkTableCell* cell) {
    // Returns a new reference to the table's control object, or null once the cell is stale.
    AtkObject* table =
        NodeOf(cell) != nullptr ? Self(cell)->area->ObjectOf(Self(cell)->address.key) : nullptr;
    return table != nullptr ? ATK_OBJECT(g_object_ref(table)) : nullptr;
}

GPtrArray* GetColumnHeaderCells(AtkTableCell* cell) {
    // The array frees its elements with g_object_unref, so it takes over the reference RefHeader
    // returned.
    GPtrArray* headers = g_ptr_array_new_with_free_func(g_object_unref);
    if (NodeOf(cell) != nullptr) {
        if (AtkObject* header =
                Self(cell)->area->RefHeader(Self(cell)->address.key, Self(cell)->address.column)) {
            g_ptr_array_add(headers, header);
        }
    }
    return headers;
}

GPtrArray* GetRowHeaderCells(AtkTableCell*) {
    // Tables here have no row headers, so the array is always empty.
    return g_ptr_array_new_with_free_func(g_object_unref);
}

void TableCellInit(AtkTableCellIface* iface) {
    iface->get_column_span = GetSpan;
    iface->get_row_span = GetSpan;
    iface->get_position = GetPosition;
    iface->get_row_column_span = GetRowColumnSpan;
    iface->get_table = GetTable;
    iface->get_column_header_cells = GetColumnHeaderCells;
    iface->get_row_header_cells = GetRowHeaderCells;
}

// --- the types ---

using DrawnActionAccessible = DrawnAccessible;
using DrawnActionAccessibleClass = DrawnAccessibleClass;
using DrawnValueAccessible = DrawnAccessible;
using DrawnValueAccessibleClass = DrawnAccessibleClass;
using DrawnTableAccessible = DrawnAccessible;
using DrawnTableAccessibleClass = DrawnAccessibleClass;
using DrawnCellAccessible = DrawnAccessible;
using DrawnCellAccessibleClass = DrawnAccessibleClass;

// Each subtype reuses the base instance and class structs and adds only interfaces. All derive
// from the base type, which carries the component interface, so every object reports extents.
G_DEFINE_TYPE_WITH_CODE(DrawnAccessible, drawn_accessible, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, ComponentInit))
G_DEFINE_TYPE_WITH_CODE(DrawnActionAccessible, drawn_action_accessible, drawn_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, ActionInit))
G_DEFINE_TYPE_WITH_CODE(DrawnValueAccessible, drawn_value_accessible, drawn_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_VALUE, ValueInit))
G_DEFINE_TYPE_WITH_CODE(DrawnTableAccessible, drawn_table_accessible, drawn_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE, TableInit)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_SELECTION, SelectionInit))
G_DEFINE_TYPE_WITH_CODE(DrawnCellAccessible, drawn_cell_accessible, drawn_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, ActionInit)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE_CELL, TableCellInit))

void drawn_accessible_class_init(DrawnAccessibleClass* klass) {
    // Set on the base class only, so every subtype inherits these answers.
    AtkObjectClass* object = ATK_OBJECT_CLASS(klass);
    object->get_name = GetName;
    object->get_description = GetDescription;
    object->get_parent = GetParent;
    object->get_index_in_parent = GetIndexInParent;
    object->get_n_children = GetNChildren;
    object->ref_child = RefChild;
    object->ref_state_set = RefStateSet;
}

void drawn_accessible_init(DrawnAccessible*) {}
void drawn_action_accessible_class_init(DrawnAccessibleClass*) {}
void drawn_action_accessible_init(DrawnAccessible*) {}
void drawn_value_accessible_class_init(DrawnAccessibleClass*) {}
void drawn_value_accessible_init(DrawnAccessible*) {}
void drawn_table_accessible_class_init(DrawnAccessibleClass*) {}
void drawn_table_accessible_init(DrawnAccessible*) {}
void drawn_cell_accessible_class_init(DrawnAccessibleClass*) {}
void drawn_cell_accessible_init(DrawnAccessible*) {}

// Headers and roles without extra behaviour get the plain base type; only a role's interfaces
// decide the subtype.
GType TypeFor(Kind kind, ui::AccessibleRole role) {
    if (kind == Kind::kCell) {
        return drawn_cell_accessible_get_type();
    }
    if (kind == Kind::kHeader) {
        return drawn_accessible_get_type();
    }
    switch (role) {
        case ui::AccessibleRole::kPushButton:
        case ui::AccessibleRole::kRadioButton:
        case ui::AccessibleRole::kLink:
            return drawn_action_accessible_get_type();
        case ui::AccessibleRole::kProgressBar:
            return drawn_value_accessible_get_type();
        case ui::AccessibleRole::kTable:
            return drawn_table_accessible_get_type();
        default:
            return drawn_accessible_get_type();
    }
}

// Cells and headers take their role from their kind; controls map their role one to one, with
// unknown as the fallback.
AtkRole AtkRoleFor(Kind kind, ui::AccessibleRole role) {
    if (kind == Kind::kCell) {
        return ATK_ROLE_TABLE_CELL;
    }
    if (kind == Kind::kHeader) {
        return ATK_ROLE_TABLE_COLUMN_HEADER;
    }
    switch (role) {
        case ui::AccessibleRole::kPushButton:
            return ATK_ROLE_PUSH_BUTTON;
        case ui::AccessibleRole::kRadioButton:
            return ATK_ROLE_RADIO_BUTTON;
        case ui::AccessibleRole::kLabel:
            return ATK_ROLE_LABEL;
        case ui::AccessibleRole::kLink:
            return ATK_ROLE_LINK;
        case ui::AccessibleRole::kImage:
            return ATK_ROLE_IMAGE;
        case ui::AccessibleRole::kProgressBar:
            return ATK_ROLE_PROGRESS_BAR;
        case ui::AccessibleRole::kTable:
            return ATK_ROLE_TABLE;
        case ui::AccessibleRole::kUnknown:
            return ATK_ROLE_UNKNOWN;
    }
    return ATK_ROLE_UNKNOWN;
}

}  // namespace

AtkObject* NewDrawnAccessible(AccessibleArea& area, const DrawnAddress& address, ui::AccessibleRole role) {
    // The caller owns the single reference from g_object_new. GObject zero-fills the instance, so
    // defunct starts false; area and address are set just after construction.
    auto* object = static_cast<AtkObject*>(g_object_new(TypeFor(address.kind, role), nullptr));
    DrawnAccessible* self = Self(object);
    self->area = &area;
    self->address = address;
    atk_object_set_role(object, AtkRoleFor(address.kind, role));
    return object;
}

void MakeDefunct(AtkObject* object) {
    // Once set, every query answers as stale, and the state change is announced to listeners still
    // holding the object.
    Self(object)->defunct = TRUE;
    atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
}

}  // namespace platform::gtk
