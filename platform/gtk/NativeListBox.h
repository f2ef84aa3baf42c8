// The suggestion list on GTK: a one-column tree view without headers in a scrolled window with a
// one-pixel border, in the program's colours (the selected row in the theme's), its rows two pixels
// taller than GTK's default. Only what the user does is raised: selecting (inside the view's own
// handling of a key or a press), double-clicking and keys, each item event with the chosen item's
// text as it was then. The program's filling and selecting raises nothing, nor does the selection
// GTK makes when the view takes the focus, which Focus undoes; Down or Up with nothing selected
// chooses the first row. Tab is raised and goes no further, so the program moves the focus.
#pragma once

#include "platform/gtk/NativeWidget.h"
#include "platform/ui/ListBox.h"

namespace platform::gtk {

class NativeListBox final : public ui::ListBox, public NativeWidget {
  public:
    NativeListBox(GtkWindowSystem& system, ui::Hwnd parent, const ui::ListBoxOptions& options);

    void AddItem(const std::string& text) override;
    void Clear() override;
    int Count() const override;
    std::string Item(int position) const override;
    int Selected() const override;
    void Select(int position) override;
    void SetEvents(ui::ListBoxEvents events) override { events_ = std::move(events); }
    void Move(const ui::Rect& rect) override { MoveTo(rect); }
    void Show(bool visible) override { SetShown(visible); }
    bool Visible() const override { return Shown(); }
    void Focus() override;
    bool HasFocus() const override;

  private:
    static void OnSelectionChanged(GtkTreeSelection*, gpointer self);
    static gboolean OnButtonPress(GtkWidget* widget, GdkEventButton* event, gpointer self);
    static gboolean OnKeyPress(GtkWidget* widget, GdkEventKey* event, gpointer self);
    // The text of the row at a point of the view, empty when there is none.
    std::string ItemAt(double x, double y) const;

    GtkWidget* view_;
    GtkListStore* store_;
    ui::ListBoxEvents events_;
    bool userAction_ = false;  // the view is handling the user's key or press
};

}  // namespace platform::gtk
