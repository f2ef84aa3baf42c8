// The drawn controls as ATK objects, read through ATK itself as AT-SPI's bridge reads them (no bus
// needed): the drawing area's children with their roles, names, states, places, actions and values,
// a table's headers and cells, one object per control for its whole life, the signals of a change, the
// focus as screen readers follow it, their requests arriving as input, and the native widgets' names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/gtk/GtkWindowSystem.h"
#include "platform/gtk/HostWindow.h"
#include "platform/gtk/NativeWidget.h"
#include "tests/platform/gtk/Pump.h"
#include "tests/platform/gtk/SharedDisplay.h"

namespace platform::gtk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Request = ui::AccessibleRequest;

// Keys that tie each node to its ATK object across changes. The tests look nodes up and match
// requests by these keys.
constexpr std::uint64_t kSearch = 10;
constexpr std::uint64_t kQvod = 11;
constexpr std::uint64_t kProgress = 12;
constexpr std::uint64_t kFilms = 13;
constexpr std::uint64_t kStatus = 14;

// Describes the nodes a test gives it and records the requests that reach it.
class FakeSource final : public ui::AccessibleSource {
  public:
    // Returns a copy, so changes made to nodes show up only when the next description is read.
    std::vector<ui::AccessibleNode> DescribeAccessible() const override { return nodes; }
    void PerformAccessible(const Request& request) override { requests.push_back(request); }

    // The key must be present. There is no check for a missing one.
    ui::AccessibleNode& Node(std::uint64_t key) {
        return *std::find_if(nodes.begin(), nodes.end(), [key](const auto& n) { return n.key == key; });
    }

    std::vector<ui::AccessibleNode> nodes;
    std::vector<Request> requests;
};

// The state set every node in this program starts from.
constexpr std::uint32_t kShown = ui::kAccessibleShowing | ui::kAccessibleEnabled;

std::vector<ui::AccessibleNode> ProgramNodes() {
    ui::AccessibleNode films{.key = kFilms,
                             .role = ui::AccessibleRole::kTable,
                             .bounds = ui::RectFromXYWH(2, 101, 250, 200),
                             .states = kShown | ui::kAccessibleFocusable};
    // Two columns, each given with a header name, a left edge and a width, and three rows. The
    // cells are listed row by row, so row 1, column 0 is "寒江列车". Only rows 0 and 1 have shown
    // rectangles, so row 2 counts as scrolled out of view.
    films.table = ui::AccessibleTable{
        .columns = {{"影片名称", 0, 170}, {"大小", 170, 80}},
        .rowCount = 3,
        .cells = {"寒江兄弟", "1MB", "寒江列车", "2MB", "寒江奇缘", "3MB"},
        .selectedRow = 1,
        .shownRows = {{0, ui::RectFromXYWH(3, 122, 248, 21)}, {1, ui::RectFromXYWH(3, 143, 248, 21)}}};
    // The order of this list is the children's order in the area. Index 0 is the push button and
    // index 3 is the table.
    return {{.key = kSearch,
             .role = ui::AccessibleRole::kPushButton,
             .name = "搜索",
             .description = "开始搜索",
             .bounds = ui::RectFromXYWH(200, 35, 120, 32),
             .states = kShown | ui::kAccessibleFocusable,
             .action = "click"},
            {.key = kQvod,
             .role = ui::AccessibleRole::kRadioButton,
             .name = "快播资源",
             .bounds = ui::RectFromXYWH(20, 75, 90, 20),
             .states = kShown | ui::kAccessibleCheckable | ui::kAccessibleChecked,
             .action = "click"},
            {.key = kProgress,
             .role = ui::AccessibleRole::kProgressBar,
             .states = kShown,
             .value = ui::AccessibleValue{.current = 50}},
            films,
            {.key = kStatus, .role = ui::AccessibleRole::kLabel, .name = "免责声明", .states = kShown}};
}

std::string Name(AtkObject* object) {
    const char* name = atk_object_get_name(object);
    // Defunct or unnamed objects return null, and this turns that into "". The expected signal
    // lines rely on that empty name.
    return name != nullptr ? name : "";
}

bool HasState(AtkObject* object, AtkStateType state) {
    // The state set is a new reference and is released after the check.
    AtkStateSet* set = atk_object_ref_state_set(object);
    const bool has = atk_state_set_contains_state(set, state);
    g_object_unref(set);
    return has;
}

// What the objects' signals told, one line each. It holds the objects it listens to until it goes.
struct Heard {
    std::vector<std::string> lines;
    // Strong references, so the objects outlive every signal they can send to this.
    std::vector<AtkObject*> objects;

    Heard() = default;
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;
    ~Heard() {
        for (AtkObject* object : objects) {
            // Handlers are removed before the reference is dropped. A signal sent later therefore
            // cannot reach a destroyed Heard.
            g_signal_handlers_disconnect_by_data(object, this);
            g_object_unref(object);
        }
    }

    static void OnChildren(AtkObject*, guint index, gpointer child, Heard* self) {
        // The name is read when the signal arrives. For a removed child that is already "".
        self->lines.push_back("children " + std::to_string(index) + " " + Name(ATK_OBJECT(child)));
    }
    static void OnState(AtkObject* object, const gchar* state, gboolean on, Heard* self) {
        self->lines.push_back(Name(object) + " " + state + (on ? " on" : " off"));
    }
    static void OnProperty(AtkObject* object, AtkPropertyValues* values, Heard* self) {
        self->lines.push_back(Name(object) + " " + values->property_name);
    }
    static void OnRows(AtkObject*, gint first, gint count, Heard* self, const char* what) {
        self->lines.push_back(std::string(what) + " " + std::to_string(first) + " " + std::to_string(count));
    }

    static void OnActiveDescendant(AtkObject*, gpointer child, Heard* self) {
        self->lines.push_back("active " + Name(ATK_OBJECT(child)));
    }

    void Hold(AtkObject* object) {
        // Only the first call for an object takes a reference. The destructor then releases each
        // object exactly once, even for a table passed to both Listen and ListenToRows.
        if (std::find(objects.begin(), objects.end(), object) == objects.end()) {
            objects.push_back(ATK_OBJECT(g_object_ref(object)));
        }
    }
    void ListenToChildren(AtkObject* object) {
        Hold(object);
        g_signal_connect(object, "children-changed", G_CALLBACK(OnChildren), this);
    }
    void Listen(AtkObject* object) {
        Hold(object);
        g_signal_connect(object, "state-change", G_CALLBACK(OnState), this);
        g_signal_connect(object, "property-change", G_CALLBACK(OnProperty), this);
    }
    void ListenToRows(AtkObject* table) {
        Hold(table);
        g_signal_connect(table, "active-descendant-changed", G_CALLBACK(OnActiveDescendant), this);
        // The unary + turns the captureless lambda into a plain function pointer for G_CALLBACK.
        // Each lambda passes its own word to OnRows, which tells inserted rows from deleted ones.
        g_signal_connect(table, "row-inserted", G_CALLBACK(+[](AtkObject* o, gint f, gint c, Heard* h) {
                             OnRows(o, f, c, h, "inserted");
                         }),
                         this);
        g_signal_connect(
            table, "row-deleted",
            G_CALLBACK(+[](AtkObject* o, gint f, gint c, Heard* h) { OnRows(o, f, c, h, "deleted"); }), this);
    }
};

class GtkAccessibleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipped when no virtual X server exists. A server that exists but failed to start is a
        // failure instead.
        if (!testsupport::VirtualDisplay::Available()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        ASSERT_FALSE(SharedDisplay::Get().Name().empty()) << "Xvfb did not start";
        system = SharedDisplay::StartWindowSystem();
        // Set as the process-wide window system before any window is created, and cleared again in
        // TearDown.
        ui::SetWindowSystem(system.get());
        hwnd = system->CreateWindow({ui::RectFromXYWH(100, 100, 400, 320), "霁桐", true});
        source.nodes = ProgramNodes();
        // The source must be set before the window shows, so the area's first reading already sees
        // the five nodes.
        system->SetAccessibleSource(hwnd, &source);
        system->ShowWindow(hwnd, ui::ShowCommand::kShow);
        // Waits until the drawing area is mapped before its accessible object is taken.
        ASSERT_TRUE(PumpUntil([&] { return gtk_widget_get_mapped(system->Find(hwnd)->area); }));
        area = gtk_widget_get_accessible(system->Find(hwnd)->area);
    }

    void TearDown() override {
        // The global pointer is cleared before the system it points to is destroyed.
        ui::SetWindowSystem(nullptr);
        system.reset();
    }

    bool PumpUntil(const std::function<bool()>& condition) { return gtk::PumpUntil(*system, condition); }

    // The program's description changed: the area reads it again from the loop.
    void Change() {
        system->AccessibleChanged(hwnd);
        // Processing the queued messages makes the area re-read the description. Signals for the
        // change are sent during this call.
        system->ProcessPendingMessages();
    }

    // The area's child (the area keeps its reference).
    AtkObject* Child(int index) {
        AtkObject* child = atk_object_ref_accessible_child(area, index);
        // The new reference is dropped at once, and the pointer stays valid because the area holds
        // its own.
        g_object_unref(child);
        return child;
    }

    std::unique_ptr<GtkWindowSystem> system;
    ui::Hwnd hwnd = ui::kNoWindow;
    FakeSource source;
    // Borrowed from GTK, with no reference taken here.
    AtkObject* area = nullptr;
};

TEST_F(GtkAccessibleTest, TheDrawingAreaIsAPanelOfTheDrawnControls) {
    EXPECT_EQ(atk_object_get_role(area), ATK_ROLE_PANEL);
    EXPECT_EQ(Name(area), "霁桐");
    // One child for each of the five nodes, in the source's order.
    ASSERT_EQ(atk_object_get_n_accessible_children(area), 5);
    const AtkRole roles[] = {ATK_ROLE_PUSH_BUTTON, ATK_ROLE_RADIO_BUTTON, ATK_ROLE_PROGRESS_BAR,
                             ATK_ROLE_TABLE, ATK_ROLE_LABEL};
    for (int i = 0; i < 5; ++i) {
        AtkObject* child = Child(i);
        EXPECT_EQ(atk_object_get_role(child), roles[i]) << i;
        EXPECT_EQ(atk_object_get_parent(child), area);
        EXPECT_EQ(atk_object_get_index_in_parent(child), i);
        // A second request must return the identical object, not a fresh wrapper.
        EXPECT_EQ(Child(i), child) << "one object per control";
    }
    AtkObject* search = Child(0);
    EXPECT_EQ(Name(search), "搜索");
    EXPECT_STREQ(atk_object_get_description(search), "开始搜索");
    EXPECT_TRUE(HasState(search, ATK_STATE_SHOWING) && HasState(search, ATK_STATE_SENSITIVE) &&
                HasState(search, ATK_STATE_FOCUSABLE));
    EXPECT_FALSE(HasState(search, ATK_STATE_CHECKED));
    EXPECT_TRUE(HasState(Child(1), ATK_STATE_CHECKED));
    gint x, y, width, height;
    atk_component_get_extents(ATK_COMPONENT(search), &x, &y, &width, &height, ATK_XY_WINDOW);
    // ATK gives x, y, width and height. They are turned into edges so they can be compared with
    // the node's bounds.
    EXPECT_EQ((ui::Rect{x, y, x + width, y + height}), ui::RectFromXYWH(200, 35, 120, 32));
    // On the screen: the window's place on it added, as the X server tells it at that moment. The
    // window manager may still be placing the window, so both are read until they agree.
    gint originX = 0, originY = 0;
    EXPECT_TRUE(PumpUntil([&] {
        gdk_window_get_origin(gtk_widget_get_window(system->Find(hwnd)->area), &originX, &originY);
        atk_component_get_extents(ATK_COMPONENT(search), &x, &y, &width, &height, ATK_XY_SCREEN);
        return x == originX + 200 && y == originY + 35;
    })) << "on the screen at "
        << x << ", " << y << "; the area at " << originX << ", " << originY;

    ASSERT_TRUE(ATK_IS_ACTION(search));
    EXPECT_EQ(atk_action_get_n_actions(ATK_ACTION(search)), 1);
    EXPECT_STREQ(atk_action_get_name(ATK_ACTION(search), 0), "click");
    EXPECT_FALSE(ATK_IS_ACTION(Child(4))) << "a label has no action";
    ASSERT_TRUE(ATK_IS_VALUE(Child(2)));
    gdouble value = 0;
    atk_value_get_value_and_text(ATK_VALUE(Child(2)), &value, nullptr);
    // The progress node's current value, 50, is read back as a double.
    EXPECT_EQ(value, 50);
}

TEST_F(GtkAccessibleTest, ATableHasItsHeadersFirstThenItsCells) {
    AtkObject* films = Child(3);
    AtkTable* table = ATK_TABLE(films);
    EXPECT_TRUE(HasState(films, ATK_STATE_MANAGES_DESCENDANTS));
    EXPECT_EQ(atk_table_get_n_rows(table), 3);
    EXPECT_EQ(atk_table_get_n_columns(table), 2);
    // Two header objects come first, then six cells. A cell's child index is therefore 2 + row * 2
    // + column, so row 1, column 0 is index 4.
    EXPECT_EQ(atk_object_get_n_accessible_children(films), 8);
    EXPECT_EQ(Name(atk_table_get_column_header(table, 1)), "大小");

    AtkObject* cell = atk_table_ref_at(table, 1, 0);
    EXPECT_EQ(Name(cell), "寒江列车");
    EXPECT_EQ(atk_object_get_role(cell), ATK_ROLE_TABLE_CELL);
    EXPECT_EQ(atk_object_get_parent(cell), films);
    EXPECT_EQ(atk_object_get_index_in_parent(cell), 4);
    AtkObject* again = atk_object_ref_accessible_child(films, 4);
    EXPECT_EQ(again, cell) << "one object per cell";
    EXPECT_TRUE(HasState(cell, ATK_STATE_SELECTED) && HasState(cell, ATK_STATE_SHOWING));
    gint row = -1, column = -1;
    ASSERT_TRUE(atk_table_cell_get_position(ATK_TABLE_CELL(cell), &row, &column));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 0);
    GPtrArray* headers = atk_table_cell_get_column_header_cells(ATK_TABLE_CELL(cell));
    ASSERT_EQ(headers->len, 1u);
    EXPECT_EQ(Name(ATK_OBJECT(g_ptr_array_index(headers, 0))), "影片名称");
    g_ptr_array_unref(headers);
    gint x, y, width, height;
    atk_component_get_extents(ATK_COMPONENT(cell), &x, &y, &width, &height, ATK_XY_PARENT);
    // Row 1's shown rectangle starts at (3, 143). Minus the table's origin (2, 101), that gives
    // (1, 42). The width is 170, the first column's width.
    EXPECT_EQ((ui::Rect{x, y, x + width, y + height}), ui::RectFromXYWH(1, 42, 170, 21))
        << "within the table";

    AtkObject* below = atk_table_ref_at(table, 2, 1);
    EXPECT_EQ(Name(below), "3MB");
    EXPECT_FALSE(HasState(below, ATK_STATE_SHOWING)) << "its row is below the view";
    EXPECT_FALSE(HasState(below, ATK_STATE_SELECTED));
    // Row 3 is one past the last of the three rows, so no object comes back.
    EXPECT_EQ(atk_table_ref_at(table, 3, 0), nullptr);

    gint* selected = nullptr;
    ASSERT_EQ(atk_table_get_selected_rows(table, &selected), 1);
    EXPECT_EQ(selected[0], 1);
    g_free(selected);
    // atk_table_ref_at and ref_accessible_child each return a new reference, which is dropped
    // here.
    for (AtkObject* object : {cell, again, below}) {
        g_object_unref(object);
    }
}

TEST_F(GtkAccessibleTest, AChangeIsSignalledAndTheObjectsOfWhatWentAreDefunct) {
    Heard heard;
    heard.ListenToChildren(area);
    AtkObject* search = Child(0);
    AtkObject* qvod = Child(1);
    AtkObject* films = Child(3);
    AtkObject* status = Child(4);
    for (AtkObject* object : {search, qvod, films, status}) {
        heard.Listen(object);
    }
    heard.ListenToRows(films);
    // Row 0 keeps its content through the change, while row 2's content is replaced. The cells are
    // taken before the change so their objects can be checked after it.
    AtkObject* kept = atk_table_ref_at(ATK_TABLE(films), 0, 0);
    AtkObject* replaced = atk_table_ref_at(ATK_TABLE(films), 2, 0);

    // Removing the first node removes the search button.
    source.nodes.erase(source.nodes.begin());
    source.Node(kQvod).states &= ~ui::kAccessibleChecked;
    source.Node(kStatus).name = "一共搜索到3条";
    ui::AccessibleTable& table = *source.Node(kFilms).table;
    // Row 2 changes from "寒江奇缘" to "别的", and a fourth row is added.
    table.rowCount = 4;
    table.cells = {"寒江兄弟", "1MB", "寒江列车", "2MB", "别的", "4MB", "又一个", "5MB"};
    // A new link node is added at the end, so it becomes child 4 once the search button is gone.
    source.nodes.push_back(
        {.key = 20, .role = ui::AccessibleRole::kLink, .name = "检查更新", .states = kShown});
    Change();

    // A defunct object has no name any more.
    EXPECT_THAT(heard.lines,
                ElementsAre(" defunct on", "children 0 ", "children 4 检查更新", "快播资源 checked off",
                            "deleted 2 1", "inserted 2 2", "一共搜索到3条 accessible-name"));
    EXPECT_EQ(Name(Child(0)), "快播资源");
    EXPECT_EQ(atk_object_get_n_accessible_children(area), 5);
    EXPECT_TRUE(HasState(search, ATK_STATE_DEFUNCT));
    EXPECT_TRUE(HasState(replaced, ATK_STATE_DEFUNCT)) << "a cell of a row that went";
    EXPECT_FALSE(HasState(kept, ATK_STATE_DEFUNCT));
    AtkObject* now = atk_table_ref_at(ATK_TABLE(films), 2, 0);
    // The new cell at row 2 is a different object from the defunct one that held the old content.
    EXPECT_NE(now, replaced) << "never given to another row";
    EXPECT_EQ(Name(now), "别的");

    heard.lines.clear();
    // The description is the same as the last one read, so no signal may be sent.
    Change();
    EXPECT_THAT(heard.lines, IsEmpty()) << "nothing changed";
    for (AtkObject* object : {kept, replaced, now}) {
        g_object_unref(object);
    }
}

// ATK's focus tracker, as screen readers that follow it hear it: the names of what it was told of.
class FocusTracker {
  public:
    FocusTracker() {
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        id_ = atk_add_focus_tracker(&FocusTracker::OnFocus);
        G_GNUC_END_IGNORE_DEPRECATIONS
    }
    ~FocusTracker() {
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        atk_remove_focus_tracker(id_);
        G_GNUC_END_IGNORE_DEPRECATIONS
        told_.clear();
    }
    FocusTracker(const FocusTracker&) = delete;
    FocusTracker& operator=(const FocusTracker&) = delete;

    // What it was told of among these objects (GTK tells it of its own widgets as well).
    static std::vector<std::string> Told(std::initializer_list<AtkObject*> among) {
        std::vector<std::string> names;
        for (AtkObject* object : told_) {
            // Keeps the order in which the tracker reported the objects, filtered to the objects
            // given.
            if (std::find(among.begin(), among.end(), object) != among.end()) {
                names.push_back(Name(object));
            }
        }
        return names;
    }

  private:
    static void OnFocus(AtkObject* object) { told_.push_back(object); }

    static inline std::vector<AtkObject*> told_;
    guint id_ = 0;
};

// The control with the keyboard is focused and told to the focus tracker; a table with it makes its
// selected row, and each row the selection moves to, its active descendant.
TEST_F(GtkAccessibleTest, TheControlWithTheKeyboardIsFocusedAndTracked) {
    // GTK tells the tracked object again when the window becomes active: that comes first.
    GtkWindow* toplevel = GTK_WINDOW(system->Find(hwnd)->toplevel);
    // Waits until the window is active and the loop is idle. GTK's own report on activation then
    // happens before the tracker is installed.
    ASSERT_TRUE(
        PumpUntil([&] { return gtk_window_is_active(toplevel) && !g_main_context_pending(nullptr); }));
    FocusTracker tracker;
    Heard heard;
    AtkObject* search = Child(0);
    AtkObject* films = Child(3);
    heard.Listen(search);
    heard.Listen(films);
    heard.ListenToRows(films);

    source.Node(kSearch).states |= ui::kAccessibleFocused;
    Change();
    EXPECT_TRUE(HasState(search, ATK_STATE_FOCUSED));
    // Focus moves to the table in one change, so the button loses it and the table gains it
    // together.
    source.Node(kSearch).states &= ~ui::kAccessibleFocused;
    source.Node(kFilms).states |= ui::kAccessibleFocused;
    Change();
    // The selected row moves while the table has focus. The active descendant then follows to row
    // 2's first cell.
    source.Node(kFilms).table->selectedRow = 2;
    Change();
    // Focus leaves the table and the selection moves in the same change. This new selection must
    // not be announced as active.
    source.Node(kFilms).states &= ~ui::kAccessibleFocused;
    source.Node(kFilms).table->selectedRow = 0;
    Change();

    EXPECT_THAT(heard.lines, ElementsAre("搜索 focused on", "搜索 focused off", " focused on",
                                         "active 寒江列车", "active 寒江奇缘", " focused off"))
        << "no active row once the table has let the keyboard go";
    // The table has no name, so it is reported as "".
    EXPECT_THAT(FocusTracker::Told({search, films}), ElementsAre("搜索", ""));
    EXPECT_FALSE(HasState(films, ATK_STATE_FOCUSED));
}

// A screen reader's request reaches the program from the loop, as input does, never inside its call
// (the bridge calls from the loop: so does the test).
TEST_F(GtkAccessibleTest, RequestsReachTheProgramAsInput) {
    AtkObject* films = Child(3);
    AtkObject* cell = atk_table_ref_at(ATK_TABLE(films), 2, 1);
    // A cell's single action is "activate", which becomes a row activation request.
    EXPECT_STREQ(atk_action_get_name(ATK_ACTION(cell), 0), "activate");
    std::function<void()> screenReader = [&] {
        EXPECT_TRUE(atk_action_do_action(ATK_ACTION(Child(0)), 0));
        EXPECT_TRUE(atk_action_do_action(ATK_ACTION(cell), 0));
        // Selecting row 0 is accepted. Row 7 does not exist, so it is refused and sends no
        // request.
        EXPECT_TRUE(atk_table_add_row_selection(ATK_TABLE(films), 0));
        EXPECT_FALSE(atk_table_add_row_selection(ATK_TABLE(films), 7));
        // All the calls have returned, but none has reached the source yet. The requests are
        // queued for the loop.
        EXPECT_THAT(source.requests, IsEmpty());
    };
    // The calls run from an idle callback, so they come from inside the main loop the way the
    // bridge's calls do. The function object is a local, and it stays alive while PumpUntil below
    // runs the loop.
    g_idle_add(
        [](gpointer calls) {
            (*static_cast<std::function<void()>*>(calls))();
            return G_SOURCE_REMOVE;
        },
        &screenReader);
    ASSERT_TRUE(PumpUntil([&] { return source.requests.size() == 3; }));
    // The push button's action carries -1 as its row. The cell's activation and the table's
    // selection carry the row they name.
    EXPECT_THAT(source.requests, ElementsAre(Request{kSearch, Request::Kind::kAction, -1},
                                             Request{kFilms, Request::Kind::kActivateRow, 2},
                                             Request{kFilms, Request::Kind::kSelectRow, 0}));
    g_object_unref(cell);
}

TEST_F(GtkAccessibleTest, TheNativeWidgetsCarryTheirNames) {
    std::unique_ptr<ui::EditBox> box = system->CreateEditBox(hwnd, {.accessibleName = "关键词"});
    std::unique_ptr<ui::ListBox> list = system->CreateListBox(hwnd, {.accessibleName = "关键词提示"});
    GtkWidget* entry = dynamic_cast<NativeWidget&>(*box).Widget();
    // The list's widget wraps the view in a bin. The accessible name sits on the child view, not
    // on the wrapper.
    GtkWidget* view = gtk_bin_get_child(GTK_BIN(dynamic_cast<NativeWidget&>(*list).Widget()));
    EXPECT_EQ(Name(gtk_widget_get_accessible(entry)), "关键词");
    EXPECT_EQ(Name(gtk_widget_get_accessible(view)), "关键词提示");
}

}  // namespace
}  // namespace platform::gtk
