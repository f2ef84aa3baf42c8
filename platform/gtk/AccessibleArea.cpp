/*
 * Keeps the ATK objects for one window's drawn controls in step with the window's accessible
 * description. Attach runs when the drawing area's accessible is made and creates one object per
 * description node. ScheduleRefresh queues at most one idle callback, which runs Refresh; Refresh
 * applies each event from the window's RefreshAccessible, either adding or removing child objects
 * or emitting ATK notifications and signals. Header and cell objects are made on demand by
 * RefHeader and RefCell and live in maps that hold one reference each. They are dropped (made
 * defunct, then unreferenced) when the columns change, when rows are removed from their row on, or
 * when their control goes. Screen-reader requests are queued as widget events and run later by the
 * window system.
 */
#include "platform/gtk/AccessibleArea.h"

#include <utility>

#include "platform/gtk/DrawingArea.h"
#include "platform/gtk/DrawnAccessible.h"
#include "platform/gtk/GtkWindowSystem.h"
#include "platform/gtk/HostWindow.h"

namespace platform::gtk {
namespace {

using Kind = ui::AccessibleEvent::Kind;

// Returns G_SOURCE_REMOVE so the source runs once. Refresh clears refreshSource_ so the next
// ScheduleRefresh can queue a new one.
gboolean OnRefresh(gpointer data) {
    static_cast<AccessibleArea*>(data)->Refresh();
    return G_SOURCE_REMOVE;
}

// What took the keyboard, for screen readers that follow ATK's focus tracker (GTK tells it of its
// own widgets' focus the same way).
void TrackFocus(AtkObject* object) {
    // atk_focus_tracker_notify is deprecated; these macros only silence the warning around the
    // call.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    atk_focus_tracker_notify(object);
    G_GNUC_END_IGNORE_DEPRECATIONS
}

// The object is marked defunct before its reference is released, so any screen reader still
// holding it sees DEFUNCT and gets no answers from a stale address.
void Drop(AtkObject* object) {
    MakeDefunct(object);
    g_object_unref(object);
}

}  // namespace

AccessibleArea::AccessibleArea(HostWindow& window) : window_(window) {}

// The pending idle source is removed first so OnRefresh cannot run on a destroyed object. Then the
// objects are dropped, and the area accessible is detached and its weak pointer removed, so
// GObject will not later write into this freed member.
AccessibleArea::~AccessibleArea() {
    if (refreshSource_ != 0) {
        g_source_remove(refreshSource_);
    }
    // Request raises widget events tagged with this; they are forgotten here before the area goes.
    window_.system.ForgetWidgetEvents(this);
    DropAll();
    if (areaObject_ != nullptr) {
        DetachDrawingAreaAccessible(areaObject_);
        g_object_remove_weak_pointer(G_OBJECT(areaObject_), reinterpret_cast<gpointer*>(&areaObject_));
    }
}

// Each control's header and cell objects go with it: fromRow 0 drops every cell, and true drops
// the headers too.
void AccessibleArea::DropAll() {
    for (auto& [key, object] : objects_) {
        DropTableObjects(key, 0, true);
        Drop(object);
    }
    // The map is cleared only after the loop, because erasing inside the range-for would
    // invalidate the iteration.
    objects_.clear();
}

// The description read now is what the objects start from; nothing is announced.
void AccessibleArea::Attach(AtkObject* areaObject) {
    // A second Attach, for a new area accessible, starts again from an empty set of objects.
    DropAll();
    areaObject_ = areaObject;
    // The weak pointer sets areaObject_ to null when that accessible is finalized, which turns
    // ScheduleRefresh and Refresh into no-ops.
    g_object_add_weak_pointer(G_OBJECT(areaObject_), reinterpret_cast<gpointer*>(&areaObject_));
    // Marking the description stale forces RefreshAccessible to read it again. The events it
    // returns are thrown away, since the initial state is not announced.
    window_.accessibleStale = true;
    window_.RefreshAccessible();
    for (const ui::AccessibleNode& node : window_.accessibleNodes) {
        // Objects are keyed by node key; a child's index is its node's position in
        // accessibleNodes, as RefChild and IndexOf read it.
        objects_[node.key] = NewDrawnAccessible(*this, {.key = node.key}, node.role);
    }
}

void AccessibleArea::ScheduleRefresh() {
    // Does nothing before Attach or after the area accessible is finalized, and does nothing when
    // a refresh is already queued, so a burst of stale notices costs a single refresh.
    if (areaObject_ == nullptr || refreshSource_ != 0) {
        return;
    }
    // No destroy notify is given: the destructor removes the source itself while this is still
    // alive.
    refreshSource_ = g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, OnRefresh, this, nullptr);
}

void AccessibleArea::Refresh() {
    // Cleared before the work starts, so a stale notice that arrives while events are applied can
    // queue another refresh.
    refreshSource_ = 0;
    if (areaObject_ == nullptr) {
        return;
    }
    for (const ui::AccessibleEvent& event : window_.RefreshAccessible()) {
        Apply(event);
    }
}

const std::string& AccessibleArea::WindowTitle() const {
    return window_.text;
}

int AccessibleArea::ChildCount() const {
    return static_cast<int>(objects_.size());
}

// An index is valid only below the number of objects, and it is looked up in the node list. The
// returned object carries a new reference for the caller.
AtkObject* AccessibleArea::RefChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return ATK_OBJECT(g_object_ref(ObjectOf(window_.accessibleNodes[static_cast<std::size_t>(index)].key)));
}

// A control address only needs its key to exist. A header also needs a table and a column in
// range; a cell additionally needs a row below rowCount. Example: with 3 columns and 10 rows,
// header column 3 and cell (10, 0) both give null, which makes their objects answer as gone.
const ui::AccessibleNode* AccessibleArea::Node(const DrawnAddress& address) const {
    const ui::AccessibleNode* node = window_.FindAccessible(address.key);
    if (node == nullptr || address.kind == DrawnAddress::Kind::kControl) {
        return node;
    }
    if (!node->table || address.column < 0 || address.column >= node->table->ColumnCount()) {
        return nullptr;
    }
    const bool cell = address.kind == DrawnAddress::Kind::kCell;
    return !cell || (address.row >= 0 && address.row < node->table->rowCount) ? node : nullptr;
}

AtkObject* AccessibleArea::ObjectOf(std::uint64_t key) const {
    auto found = objects_.find(key);
    return found != objects_.end() ? found->second : nullptr;
}

// A linear scan of the node list; -1 when the key is absent.
int AccessibleArea::IndexOf(std::uint64_t key) const {
    const std::vector<ui::AccessibleNode>& nodes = window_.accessibleNodes;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].key == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Always returns the same header object for a given key and column until it is dropped. The map
// keeps one reference and the caller gets another. The role passed is ignored for headers, since
// the header kind decides the type and role.
AtkObject* AccessibleArea::RefHeader(std::uint64_t key, int column) {
    const DrawnAddress address{.kind = DrawnAddress::Kind::kHeader, .key = key, .row = -1, .column = column};
    if (Node(address) == nullptr) {
        return nullptr;
    }
    // operator[] inserts an empty slot on the first request, which is filled just below.
    AtkObject*& header = headers_[{key, column}];
    if (header == nullptr) {
        header = NewDrawnAccessible(*this, address, ui::AccessibleRole::kUnknown);
    }
    return ATK_OBJECT(g_object_ref(header));
}

// As with headers: one object per (key, row, column) until its row or table objects are dropped,
// with the map holding one reference and the caller getting a new one.
AtkObject* AccessibleArea::RefCell(std::uint64_t key, int row, int column) {
    const DrawnAddress address{.kind = DrawnAddress::Kind::kCell, .key = key, .row = row, .column = column};
    if (Node(address) == nullptr) {
        return nullptr;
    }
    AtkObject*& cell = cells_[{key, row, column}];
    if (cell == nullptr) {
        cell = NewDrawnAccessible(*this, address, ui::AccessibleRole::kUnknown);
    }
    return ATK_OBJECT(g_object_ref(cell));
}

bool AccessibleArea::Shown() const {
    // True only when the program shows the window and GTK has mapped the drawing area.
    return window_.visible && gtk_widget_get_mapped(window_.area);
}

std::optional<ui::Rect> AccessibleArea::ToAtkCoordinates(const ui::Rect& client, AtkCoordType type,
                                                         const ui::Rect& parent) const {
    GdkWindow* surface = gtk_widget_get_window(window_.area);
    if (!Shown() || surface == nullptr) {
        return std::nullopt;
    }
    int dx = 0;
    int dy = 0;
    if (type == ATK_XY_SCREEN) {
        gdk_window_get_origin(surface, &dx, &dy);
    } else if (type == ATK_XY_WINDOW) {
        gtk_widget_translate_coordinates(window_.area, window_.toplevel, 0, 0, &dx, &dy);
    } else {
        dx = -parent.left;
        dy = -parent.top;
    }
    return ui::RectFromXYWH(client.left + dx, client.top + dy, client.Width(), client.Height());
}

// As input: the program hears it in its turn, never inside the screen reader's call.
void AccessibleArea::Request(const ui::AccessibleRequest& request) {
    // Captures the window system and the hwnd rather than this or the window record. The window is
    // looked up again when the event runs, so a window closed in between is skipped. The request
    // is copied into the closure.
    GtkWindowSystem& system = window_.system;
    const ui::Hwnd hwnd = window_.hwnd;
    system.RaiseWidgetEvent(this, [&system, hwnd, request] {
        const HostWindow* window = system.Find(hwnd);
        if (window != nullptr && window->accessibleSource != nullptr) {
            window->accessibleSource->PerformAccessible(request);
        }
    });
}

void AccessibleArea::Apply(const ui::AccessibleEvent& event) {
    // Additions and removals are handled before the object lookup, because an added key has no
    // object yet and a removed one must be found and erased here.
    if (event.kind == Kind::kRemoved) {
        RemoveObject(event.key, event.index);
        return;
    }
    if (event.kind == Kind::kAdded) {
        AddObject(event.key, event.index);
        return;
    }
    AtkObject* object = ObjectOf(event.key);
    const ui::AccessibleNode* node = window_.FindAccessible(event.key);
    // Events for a key that has no object, or no node any more, are dropped silently.
    if (object == nullptr || node == nullptr) {
        return;
    }
    switch (event.kind) {
        case Kind::kName:
            g_object_notify(G_OBJECT(object), "accessible-name");
            break;
        case Kind::kDescription:
            g_object_notify(G_OBJECT(object), "accessible-description");
            break;
        case Kind::kStates:
            NotifyStates(object, event.changedStates, node->states);
            // Only a focus gain counts: the focused bit must have changed and be set now. Losing
            // focus only sends the state change above.
            if ((event.changedStates & node->states & ui::kAccessibleFocused) != 0) {
                TrackFocus(object);
                AnnounceActiveRow(object, *node);
            }
            break;
        case Kind::kValue:
            g_object_notify(G_OBJECT(object), "accessible-value");
            break;
        case Kind::kColumns:
            // A column change invalidates every header and every cell, since their column numbers
            // may now mean other columns.
            DropTableObjects(event.key, 0, true);
            g_signal_emit_by_name(object, "model-changed");
            break;
        case Kind::kRowsRemoved:
            // Drops every cell from the first removed row on, including rows below the removed
            // ones whose numbers shift up.
            DropTableObjects(event.key, event.index, false);
            g_signal_emit_by_name(object, "row-deleted", event.index, event.count);
            break;
        case Kind::kRowsAdded:
            g_signal_emit_by_name(object, "row-inserted", event.index, event.count);
            break;
        case Kind::kCell: {
            // The cell event's index is flat, row * columns + column. With 3 columns, index 7 is
            // row 2, column 1. Only a cell object that already exists is notified.
            const int columns = node->table->ColumnCount();
            auto cell = cells_.find({event.key, event.index / columns, event.index % columns});
            if (cell != cells_.end()) {
                g_object_notify(G_OBJECT(cell->second), "accessible-name");
            }
            break;
        }
        case Kind::kSelection:
            // For selection events, event.index holds the previously selected row; the current row
            // comes from the description.
            NotifySelection(event.key, event.index);
            g_signal_emit_by_name(object, "selection-changed");
            if (node->Has(ui::kAccessibleFocused)) {
                AnnounceActiveRow(object, *node);
            }
            break;
        default:
            break;
    }
}

void AccessibleArea::AddObject(std::uint64_t key, int index) {
    const ui::AccessibleNode* node = window_.FindAccessible(key);
    // New control objects get the area's reference in objects_ and are announced at the given
    // child index.
    AtkObject* object = NewDrawnAccessible(*this, {.key = key}, node->role);
    objects_[key] = object;
    g_signal_emit_by_name(areaObject_, "children-changed::add", index, object);
}

void AccessibleArea::RemoveObject(std::uint64_t key, int index) {
    auto found = objects_.find(key);
    if (found == objects_.end()) {
        return;
    }
    AtkObject* object = found->second;
    // The object is taken out of the map and its table objects are dropped before anyone is told.
    // It is made defunct before children-changed::remove, so listeners see it as defunct. The last
    // reference is released only after the signal, so the object stays alive while the signal is
    // emitted.
    objects_.erase(found);
    DropTableObjects(key, 0, true);
    MakeDefunct(object);
    g_signal_emit_by_name(areaObject_, "children-changed::remove", index, object);
    g_object_unref(object);
}

void AccessibleArea::NotifyStates(AtkObject* object, std::uint32_t changed, std::uint32_t states) {
    // Only the bits set in changed are reported, each with its new value taken from states;
    // kAtkStateMappings pairs each node bit with an ATK state.
    for (const AtkStateMapping& mapping : kAtkStateMappings) {
        if ((changed & mapping.bit) != 0) {
            atk_object_notify_state_change(object, mapping.state, (states & mapping.bit) != 0);
        }
    }
}

// A table with the keyboard: its selected row is where the keyboard is, told through its first
// cell as GTK's tree view tells its cursor.
void AccessibleArea::AnnounceActiveRow(AtkObject* object, const ui::AccessibleNode& node) {
    // Needs a table with a selected row. RefCell returns null when that row is out of range, and
    // then nothing is sent.
    if (!node.table || node.table->selectedRow < 0) {
        return;
    }
    AtkObject* cell = RefCell(node.key, node.table->selectedRow, 0);
    if (cell != nullptr) {
        g_signal_emit_by_name(object, "active-descendant-changed", cell);
        // Releases only the extra reference: the cell stays alive in cells_.
        g_object_unref(cell);
    }
}

void AccessibleArea::NotifySelection(std::uint64_t key, int before) {
    // Only cells already made are told. Example: before 2, now 5: cells of row 2 lose SELECTED and
    // cells of row 5 gain it. When before equals now, that row's cells are told they are selected.
    const int now = window_.FindAccessible(key)->table->selectedRow;
    for (auto& [cell, object] : cells_) {
        const auto& [cellKey, row, column] = cell;
        if (cellKey == key && (row == before || row == now)) {
            atk_object_notify_state_change(object, ATK_STATE_SELECTED, row == now);
        }
    }
}

void AccessibleArea::DropTableObjects(std::uint64_t key, int fromRow, bool headers) {
    // Each matching entry is made defunct and unreferenced inside the predicate before the entry
    // is erased. Cells above fromRow and other tables' entries are kept.
    std::erase_if(cells_, [&](const auto& entry) {
        const auto& [cellKey, row, column] = entry.first;
        if (cellKey != key || row < fromRow) {
            return false;
        }
        Drop(entry.second);
        return true;
    });
    if (headers) {
        // Headers are keyed by (control key, column), so all of a table's headers match on the
        // first element.
        std::erase_if(headers_, [&](const auto& entry) {
            if (entry.first.first != key) {
                return false;
            }
            Drop(entry.second);
            return true;
        });
    }
}

}  // namespace platform::gtk
