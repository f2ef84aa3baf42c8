// The suggestion list on GTK: a one-column tree view without headers in a scrolled window with a
// one-pixel border, in the program's colours, its rows two pixels taller than GTK's default. The
// program's own filling and selecting raises nothing; the user's selecting, double-clicking and
// keys are raised.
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

  private:
    static void OnSelectionChanged(GtkTreeSelection*, gpointer self);
    static gboolean OnButtonPress(GtkWidget*, GdkEventButton* event, gpointer self);
    static gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer self);

    GtkWidget* view_;
    GtkListStore* store_;
    ui::ListBoxEvents events_;
    bool quiet_ = false;  // the program itself is changing the list
};

}  // namespace platform::gtk
