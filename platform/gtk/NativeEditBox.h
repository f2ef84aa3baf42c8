// The keyword box on GTK: a GtkEntry without a frame, in the program's colours and font height.
// Chinese text comes through the desktop's input method as in any GTK entry, which sees every key
// first: while it composes (a preedit shows) each key is its own. Enter is raised from the entry's
// activate signal, after the input method has committed its text; other keys after the entry has
// seen them; Down and Tab are raised and go no further, so the program moves the focus itself and
// GTK's focus chain does not.
#pragma once

#include "platform/gtk/NativeWidget.h"
#include "platform/ui/EditBox.h"

namespace platform::gtk {

class NativeEditBox final : public ui::EditBox, public NativeWidget {
  public:
    NativeEditBox(GtkWindowSystem& system, ui::Hwnd parent, const ui::EditBoxOptions& options);

    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetEvents(ui::EditBoxEvents events) override { events_ = std::move(events); }
    void Move(const ui::Rect& rect) override { MoveTo(rect); }
    void Show(bool visible) override { SetShown(visible); }
    bool Visible() const override { return Shown(); }
    void Focus() override;

  private:
    static void OnChanged(GtkEditable*, gpointer self);
    static void OnActivate(GtkEntry*, gpointer self);
    static gboolean OnKeyPress(GtkWidget* widget, GdkEventKey* event, gpointer self);
    static gboolean OnFocusIn(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean OnFocusOut(GtkWidget*, GdkEvent*, gpointer self);
    void RaiseKey(int key);

    ui::EditBoxEvents events_;
};

}  // namespace platform::gtk
