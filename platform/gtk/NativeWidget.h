// What every native widget shares: its GTK widget placed in its window's overlay at a rectangle in
// client coordinates, its place in the stacking order, and its registration with the window system.
#pragma once

#include <gtk/gtk.h>

#include <functional>

#include "platform/ui/Types.h"

namespace platform::gtk {

class GtkWindowSystem;

// Stacking of the native widgets over the drawing area, bottom to top.
enum class WidgetRank { kBrowserPane = 0, kEditBox = 1, kListBox = 2 };

class NativeWidget {
  public:
    // Takes a reference to widget and places it over the parent window's drawing area.
    NativeWidget(GtkWindowSystem& system, ui::Hwnd parent, GtkWidget* widget, const ui::Rect& rect,
                 WidgetRank rank, bool visible);
    virtual ~NativeWidget();
    NativeWidget(const NativeWidget&) = delete;
    NativeWidget& operator=(const NativeWidget&) = delete;

    ui::Hwnd Parent() const { return parent_; }
    ui::Rect Bounds() const { return rect_; }
    GtkWidget* Widget() const { return widget_; }
    // The widget's rectangle as the overlay asks for it.
    static bool Place(GtkWidget* child, GdkRectangle* allocation);

  protected:
    void MoveTo(const ui::Rect& rect);
    void SetShown(bool visible);
    bool Shown() const { return gtk_widget_get_visible(widget_); }
    // Raises an event of this widget to the program (see GtkWindowSystem::RaiseWidgetEvent).
    void Raise(std::function<void()> event);
    GtkWindowSystem& system_;

  private:
    ui::Hwnd parent_;
    GtkWidget* widget_;
    ui::Rect rect_;
};

}  // namespace platform::gtk
