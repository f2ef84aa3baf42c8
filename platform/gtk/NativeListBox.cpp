/*
 * Shows a list of strings as a one-column tree view over a list store inside a scrolled window.
 * Positions are 1-based and 0 means none, in Item, Selected, Select and every conversion from a
 * tree path. The click and key handlers run the view's own handling with userAction_ set, and only
 * selection changes made while it is set are raised as itemSelected. Double-clicks and known keys
 * are raised after that handling.
 */
#include "platform/gtk/NativeListBox.h"

#include "platform/gtk/KeyCodes.h"
#include "platform/gtk/WidgetStyle.h"
#include "platform/ui/Messages.h"

namespace platform::gtk {
namespace {

NativeListBox& Self(gpointer self) {
    return *static_cast<NativeListBox*>(self);
}

// Rows two pixels taller than GTK's default: one more pixel of padding above and below.
void MakeRowsTaller(GtkCellRenderer* renderer) {
    gint xpad = 0;
    gint ypad = 0;
    gtk_cell_renderer_get_padding(renderer, &xpad, &ypad);
    gtk_cell_renderer_set_padding(renderer, xpad, ypad + 1);
}

}  // namespace

NativeListBox::NativeListBox(GtkWindowSystem& system, ui::Hwnd parent, const ui::ListBoxOptions& options)
    : NativeWidget(system, parent, gtk_scrolled_window_new(nullptr, nullptr), options.rect,
                   WidgetRank::kListBox, options.visible),
      store_(gtk_list_store_new(1, G_TYPE_STRING)) {
    view_ = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store_));
    // The view holds its own reference, which keeps store_ alive as long as the view.
    g_object_unref(store_);  // the view keeps it
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view_), FALSE);
    gtk_tree_view_set_enable_search(GTK_TREE_VIEW(view_), FALSE);
    atk_object_set_name(gtk_widget_get_accessible(view_), options.accessibleName.c_str());
    GtkCellRenderer* renderer = gtk_cell_renderer_text_new();
    MakeRowsTaller(renderer);
    // -1 appends the column, and its text comes from the store's column 0.
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(view_), -1, "", renderer, "text", 0, nullptr);
    // There is no horizontal scrollbar, and the vertical one shows only when the rows overflow.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(Widget()), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    gtk_container_add(GTK_CONTAINER(Widget()), view_);
    gtk_widget_show(view_);
    const std::string background = CssColour(options.backgroundColour);
    ApplyCss(Widget(), "scrolledwindow { border: 1px solid #000000; background: " + background + "; }");
    // The selected row keeps the theme's colours, so the user sees the choice.
    ApplyCss(view_, "treeview:not(:selected) { background: " + background +
                        "; color: " + CssColour(options.textColour) + "; }");
    g_signal_connect(gtk_tree_view_get_selection(GTK_TREE_VIEW(view_)), "changed",
                     G_CALLBACK(OnSelectionChanged), this);
    g_signal_connect(view_, "button-press-event", G_CALLBACK(OnButtonPress), this);
    g_signal_connect(view_, "key-press-event", G_CALLBACK(OnKeyPress), this);
}

void NativeListBox::AddItem(const std::string& text) {
    gtk_list_store_insert_with_values(store_, nullptr, -1, 0, text.c_str(), -1);
}

void NativeListBox::Clear() {
    gtk_list_store_clear(store_);
}

int NativeListBox::Count() const {
    return gtk_tree_model_iter_n_children(GTK_TREE_MODEL(store_), nullptr);
}

std::string NativeListBox::Item(int position) const {
    GtkTreeIter iter;
    // Position 3 reads row index 2; a position below 1 or past the last row gives an empty string.
    if (position < 1 ||
        !gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(store_), &iter, nullptr, position - 1)) {
        return {};
    }
    gchar* text = nullptr;
    gtk_tree_model_get(GTK_TREE_MODEL(store_), &iter, 0, &text, -1);
    // A row with no text reads as empty.
    std::string item = text != nullptr ? text : "";
    g_free(text);
    return item;
}

int NativeListBox::Selected() const {
    GtkTreeModel* model = nullptr;
    GtkTreeIter iter;
    if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(GTK_TREE_VIEW(view_)), &model, &iter)) {
        return 0;
    }
    GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
    // Row index 0 is position 1.
    const int position = gtk_tree_path_get_indices(path)[0] + 1;
    gtk_tree_path_free(path);
    return position;
}

void NativeListBox::Select(int position) {
    GtkTreeSelection* selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(view_));
    GtkTreeIter iter;
    if (position >= 1 &&
        gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(store_), &iter, nullptr, position - 1)) {
        GtkTreePath* path = gtk_tree_model_get_path(GTK_TREE_MODEL(store_), &iter);
        // Moving the cursor also selects the row; the scroll then brings it into view.
        gtk_tree_view_set_cursor(GTK_TREE_VIEW(view_), path, nullptr, FALSE);
        gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(view_), path, nullptr, FALSE, 0, 0);
        gtk_tree_path_free(path);
    } else {
        gtk_tree_selection_unselect_all(selection);
    }
}

// GTK puts its cursor on the first row and selects it when the view takes the focus.
void NativeListBox::Focus() {
    // Read before the grab, so a selection GTK makes on focus can be undone.
    const bool noneSelected = Selected() == 0;
    gtk_widget_grab_focus(view_);
    if (noneSelected) {
        gtk_tree_selection_unselect_all(gtk_tree_view_get_selection(GTK_TREE_VIEW(view_)));
    }
}

bool NativeListBox::HasFocus() const {
    return gtk_widget_is_focus(view_);
}

std::string NativeListBox::ItemAt(double x, double y) const {
    GtkTreePath* path = nullptr;
    if (!gtk_tree_view_get_path_at_pos(GTK_TREE_VIEW(view_), static_cast<gint>(x), static_cast<gint>(y),
                                       &path, nullptr, nullptr, nullptr)) {
        return {};
    }
    const int position = gtk_tree_path_get_indices(path)[0] + 1;
    gtk_tree_path_free(path);
    return Item(position);
}

void NativeListBox::OnSelectionChanged(GtkTreeSelection*, gpointer self) {
    NativeListBox& list = Self(self);
    const std::string item = list.Item(list.Selected());
    // Changes the user did not make, and the empty item of an unselection, raise nothing.
    if (!list.userAction_ || item.empty()) {
        return;
    }
    // item is copied, so the lambda does not read the selection again.
    list.Raise([&list, item] {
        if (list.events_.itemSelected) {
            list.events_.itemSelected(item);
        }
    });
}

// The view's own handling runs here, marked as the user's; the signal stops so that it does not
// run twice.
gboolean NativeListBox::OnButtonPress(GtkWidget* widget, GdkEventButton* event, gpointer self) {
    NativeListBox& list = Self(self);
    list.userAction_ = true;
    GTK_WIDGET_GET_CLASS(widget)->button_press_event(widget, event);
    list.userAction_ = false;
    // GTK reports the second press of a double-click as GDK_2BUTTON_PRESS; the item comes from the
    // click's point, so a double-click below the last row raises nothing.
    if (event->type == GDK_2BUTTON_PRESS && event->button == 1) {
        if (const std::string item = list.ItemAt(event->x, event->y); !item.empty()) {
            list.Raise([&list, item] {
                if (list.events_.doubleClicked) {
                    list.events_.doubleClicked(item);
                }
            });
        }
    }
    return TRUE;
}

gboolean NativeListBox::OnKeyPress(GtkWidget* widget, GdkEventKey* event, gpointer self) {
    NativeListBox& list = Self(self);
    const int key = VirtualKeyOf(event->keyval);
    list.userAction_ = true;
    // With rows present but none selected, Up or Down selects the first row instead of moving:
    // with five rows and none selected, Down selects position 1.
    if ((key == ui::kVkDown || key == ui::kVkUp) && list.Selected() == 0 && list.Count() > 0) {
        GtkTreePath* first = gtk_tree_path_new_first();
        gtk_tree_view_set_cursor(GTK_TREE_VIEW(widget), first, nullptr, FALSE);
        gtk_tree_path_free(first);
    } else if (key != ui::kVkTab) {
        GTK_WIDGET_GET_CLASS(widget)->key_press_event(widget, event);
    }
    list.userAction_ = false;
    // Every known key is raised after the view has handled it, Tab included.
    if (key != 0) {
        list.Raise([&list, key] {
            if (list.events_.keyPressed) {
                list.events_.keyPressed(key);
            }
        });
    }
    return TRUE;
}

}  // namespace platform::gtk
