/*
 * Ties each native widget's GTK widget to its owning object and to its window. The constructor
 * sinks a reference, tags the widget with its owner, adds it to the parent's overlay at its rank
 * and registers it with the window system; the destructor undoes these steps. The overlay asks
 * Place for each tagged child's allocation, which comes from the rectangle that MoveTo keeps.
 */
#include "platform/gtk/NativeWidget.h"

#include <algorithm>

#include "platform/gtk/GtkWindowSystem.h"
#include "platform/gtk/HostWindow.h"

namespace platform::gtk {
namespace {

// Key under which each GTK widget carries a pointer to its NativeWidget, read back by Place.
constexpr const char* kWidgetKey = "searcher-native-widget";

}  // namespace

NativeWidget::NativeWidget(GtkWindowSystem& system, ui::Hwnd parent, GtkWidget* widget, const ui::Rect& rect,
                           WidgetRank rank, bool visible)
    : system_(system), parent_(parent), widget_(widget), rect_(rect) {
    // Sinking the floating reference gives this object one reference of its own, which the
    // destructor drops after destroying the widget.
    g_object_ref_sink(widget_);
    g_object_set_data(G_OBJECT(widget_), kWidgetKey, this);
    gtk_widget_set_visible(widget_, visible);
    if (HostWindow* window = system_.Find(parent)) {
        window->AddChild(widget_, static_cast<int>(rank));
    }
    system_.AddWidget(parent, this);
}

NativeWidget::~NativeWidget() {
    system_.RemoveWidget(this);
    system_.ForgetWidgetEvents(this);
    // Cleared before the widget is destroyed, so a Place call made during destruction finds no
    // owner and returns false.
    g_object_set_data(G_OBJECT(widget_), kWidgetKey, nullptr);
    gtk_widget_destroy(widget_);
    g_object_unref(widget_);
}

bool NativeWidget::Place(GtkWidget* child, GdkRectangle* allocation) {
    auto* self = static_cast<NativeWidget*>(g_object_get_data(G_OBJECT(child), kWidgetKey));
    if (self == nullptr) {
        return false;
    }
    *allocation = {self->rect_.left, self->rect_.top, std::max(self->rect_.Width(), 1),
                   std::max(self->rect_.Height(), 1)};
    return true;
}

void NativeWidget::MoveTo(const ui::Rect& rect) {
    // An unchanged rectangle queues no resize.
    if (rect == rect_) {
        return;
    }
    rect_ = rect;
    gtk_widget_queue_resize(widget_);
}

void NativeWidget::Raise(std::function<void()> event) {
    system_.RaiseWidgetEvent(this, std::move(event));
}

void NativeWidget::SetShown(bool visible) {
    gtk_widget_set_visible(widget_, visible);
}

}  // namespace platform::gtk
