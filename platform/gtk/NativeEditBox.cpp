/*
 * Builds the entry through NativeWidget, styles it with CSS and connects its signals. Each handler
 * turns a GTK signal into a call of the matching EditBoxEvents member, wrapped in a lambda handed
 * to Raise. The key handler keeps a fixed order: the input method first, then Return, Down and
 * Tab, then the entry's own handling, then the raised key.
 */
#include "platform/gtk/NativeEditBox.h"

#include "platform/gtk/GtkWindowSystem.h"
#include "platform/gtk/KeyCodes.h"
#include "platform/gtk/WidgetStyle.h"

namespace platform::gtk {
namespace {

NativeEditBox& Self(gpointer self) {
    return *static_cast<NativeEditBox*>(self);
}

}  // namespace

NativeEditBox::NativeEditBox(GtkWindowSystem& system, ui::Hwnd parent, const ui::EditBoxOptions& options)
    : NativeWidget(system, parent, gtk_entry_new(), options.rect, WidgetRank::kEditBox, options.visible) {
    GtkWidget* entry = Widget();
    gtk_entry_set_has_frame(GTK_ENTRY(entry), FALSE);
    // Strips the theme's frame, shadow and rounding so the entry fills its rectangle; the font
    // size is fontHeight in pixels.
    ApplyCss(entry,
             "entry { border: none; box-shadow: none; border-radius: 0; padding: 0 2px; min-height: 0;"
             " background: " +
                 CssColour(options.backgroundColour) + "; color: " + CssColour(options.textColour) +
                 "; font-size: " + std::to_string(options.fontHeight) + "px; }");
    atk_object_set_name(gtk_widget_get_accessible(entry), options.accessibleName.c_str());
    g_signal_connect(entry, "changed", G_CALLBACK(OnChanged), this);
    g_signal_connect(entry, "activate", G_CALLBACK(OnActivate), this);
    g_signal_connect(entry, "key-press-event", G_CALLBACK(OnKeyPress), this);
    g_signal_connect(entry, "focus-in-event", G_CALLBACK(OnFocusIn), this);
    g_signal_connect(entry, "focus-out-event", G_CALLBACK(OnFocusOut), this);
}

std::string NativeEditBox::Text() const {
    return gtk_entry_get_text(GTK_ENTRY(Widget()));
}

// GTK raises "changed" only when the text differs, as typing does.
void NativeEditBox::SetText(const std::string& text) {
    gtk_entry_set_text(GTK_ENTRY(Widget()), text.c_str());
}

void NativeEditBox::Focus() {
    gtk_widget_grab_focus(Widget());
    // Selects the whole text (0 to -1, the end), so typing replaces it.
    gtk_editable_select_region(GTK_EDITABLE(Widget()), 0, -1);
}

void NativeEditBox::RaiseKey(int key) {
    Raise([this, key] {
        if (events_.keyPressed) {
            events_.keyPressed(key);
        }
    });
}

void NativeEditBox::OnChanged(GtkEditable*, gpointer self) {
    NativeEditBox& box = Self(self);
    // events_ is read when the lambda runs, so handlers set later by SetEvents still apply, and
    // unset ones are skipped.
    box.Raise([&box] {
        if (box.events_.textChanged) {
            box.events_.textChanged();
        }
    });
}

void NativeEditBox::OnActivate(GtkEntry*, gpointer self) {
    Self(self).RaiseKey(ui::kVkReturn);
}

gboolean NativeEditBox::OnKeyPress(GtkWidget* widget, GdkEventKey* event, gpointer self) {
    // While the input method composes, every key is its own.
    if (gtk_entry_im_context_filter_keypress(GTK_ENTRY(widget), event)) {
        // TRUE when the input method took the key, so nothing else sees it.
        return TRUE;
    }
    const int key = VirtualKeyOf(event->keyval);
    // Returning FALSE lets the entry's default handling emit activate, and OnActivate raises
    // Return from there.
    if (key == ui::kVkReturn) {
        return FALSE;  // raised from activate
    }
    // Returning TRUE before the entry sees these keys keeps its own focus movement from running.
    if (key == ui::kVkDown || key == ui::kVkTab) {
        Self(self).RaiseKey(key);
        return TRUE;
    }
    // The entry's own handling (and its input method) first; the signal stops here so that it does
    // not run twice.
    GTK_WIDGET_GET_CLASS(widget)->key_press_event(widget, event);
    // A typed character is already in the entry at this point, so the program reading Text sees
    // it; keys with code 0 raise nothing.
    if (key != 0) {
        Self(self).RaiseKey(key);
    }
    return TRUE;
}

gboolean NativeEditBox::OnFocusIn(GtkWidget*, GdkEvent*, gpointer self) {
    NativeEditBox& box = Self(self);
    box.Raise([&box] {
        if (box.events_.gotFocus) {
            box.events_.gotFocus();
        }
    });
    // FALSE lets the entry's own focus handling run too.
    return FALSE;
}

gboolean NativeEditBox::OnFocusOut(GtkWidget*, GdkEvent*, gpointer self) {
    NativeEditBox& box = Self(self);
    box.Raise([&box] {
        if (box.events_.lostFocus) {
            box.events_.lostFocus();
        }
    });
    return FALSE;
}

}  // namespace platform::gtk
