/*
 * Builds one GTK window and wires its signals back to the window system. The toplevel holds an
 * overlay whose main child is the drawing area and whose overlay children are native widgets
 * ordered by rank. Every handler receives the HostWindow as data and forwards to the matching
 * GtkWindowSystem method; only drawing is answered here, by copying the surface or layered image
 * to the screen. Each handler dereferences this, so the destructor disconnects them before it
 * destroys the widgets.
 */
#include "platform/gtk/HostWindow.h"

#include "platform/gtk/DrawingArea.h"
#include "platform/gtk/GtkWindowSystem.h"
#include "platform/gtk/NativeWidget.h"
#include "platform/gtk/RegionRows.h"

namespace platform::gtk {
namespace {

// Key under which each overlay child's rank plus one is stored, so a child without it reads back
// as 0 and ranks below all.
constexpr const char* kRankKey = "searcher-rank";

HostWindow& Of(gpointer data) {
    return *static_cast<HostWindow*>(data);
}

gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
    Of(data).Draw(cr);
    return TRUE;
}

gboolean OnMotion(GtkWidget*, GdkEvent* event, gpointer data) {
    Of(data).system.OnPointerMotion(Of(data), event);
    return TRUE;
}

gboolean OnButton(GtkWidget*, GdkEvent* event, gpointer data) {
    Of(data).system.OnButton(Of(data), event);
    return TRUE;
}

gboolean OnScroll(GtkWidget*, GdkEvent* event, gpointer data) {
    Of(data).system.OnScroll(Of(data), event);
    return TRUE;
}

gboolean OnCrossing(GtkWidget*, GdkEvent* event, gpointer data) {
    Of(data).system.OnCrossing(Of(data), event);
    // Crossing, focus, configure and window-state handlers return FALSE so GTK's own handlers run
    // after the window system's; the input handlers return TRUE and end the event there.
    return FALSE;
}

gboolean OnKey(GtkWidget*, GdkEvent* event, gpointer data) {
    Of(data).system.OnKey(Of(data), event);
    return TRUE;
}

gboolean OnFocus(GtkWidget*, GdkEvent*, gpointer data) {
    Of(data).system.OnFocusChange(Of(data));
    return FALSE;
}

void OnCommit(GtkIMContext*, gchar* text, gpointer data) {
    Of(data).system.OnImeCommit(Of(data), text);
}

gboolean OnConfigure(GtkWidget*, GdkEvent* event, gpointer data) {
    Of(data).system.OnConfigure(Of(data), event);
    return FALSE;
}

gboolean OnWindowState(GtkWidget*, GdkEvent* event, gpointer data) {
    Of(data).system.OnWindowState(Of(data), event);
    return FALSE;
}

gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
    Of(data).system.OnCloseRequest(Of(data));
    // TRUE keeps GTK from destroying the toplevel; the window system decides what a close does.
    return TRUE;
}

void OnScaleFactor(GObject*, GParamSpec*, gpointer data) {
    Of(data).system.OnScaleFactor(Of(data));
}

void OnRealize(GtkWidget*, gpointer data) {
    // The input method needs the area's GdkWindow, which exists only after realize.
    gtk_im_context_set_client_window(Of(data).im, gtk_widget_get_window(Of(data).area));
}

gboolean OnChildPosition(GtkOverlay*, GtkWidget* child, GdkRectangle* allocation, gpointer) {
    // TRUE tells the overlay that allocation has been set; FALSE leaves the child to the overlay's
    // default placement.
    return NativeWidget::Place(child, allocation) ? TRUE : FALSE;
}

}  // namespace

HostWindow::HostWindow(GtkWindowSystem& owner, ui::Hwnd handle, const ui::WindowOptions& options)
    : system(owner), hwnd(handle) {
    toplevel = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // A reference of this object's own, released after gtk_widget_destroy in the destructor, so
    // toplevel stays a valid pointer until then.
    g_object_ref_sink(toplevel);
    gtk_window_set_decorated(GTK_WINDOW(toplevel), FALSE);
    gtk_window_set_title(GTK_WINDOW(toplevel), options.text.c_str());
    // An RGBA visual lets layered windows and, without the shape extension, the rounded corners be
    // transparent; opaque windows are painted without their alpha.
    if (GdkVisual* rgba = gdk_screen_get_rgba_visual(gtk_widget_get_screen(toplevel))) {
        gtk_widget_set_visual(toplevel, rgba);
    }
    gtk_widget_set_app_paintable(toplevel, TRUE);

    overlay = gtk_overlay_new();
    accessible = std::make_unique<AccessibleArea>(*this);
    area = NewDrawingArea(*accessible);
    gtk_widget_set_can_focus(area, TRUE);
    // A drawing area gets none of these events unless asked, and can_focus lets key presses reach
    // it.
    gtk_widget_add_events(area, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                    GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK | GDK_ENTER_NOTIFY_MASK |
                                    GDK_LEAVE_NOTIFY_MASK | GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK);
    gtk_container_add(GTK_CONTAINER(overlay), area);
    gtk_container_add(GTK_CONTAINER(toplevel), overlay);
    gtk_widget_show(area);
    gtk_widget_show(overlay);
    im = gtk_im_multicontext_new();

    g_signal_connect(area, "draw", G_CALLBACK(gtk::OnDraw), this);
    g_signal_connect(area, "motion-notify-event", G_CALLBACK(gtk::OnMotion), this);
    g_signal_connect(area, "button-press-event", G_CALLBACK(gtk::OnButton), this);
    g_signal_connect(area, "button-release-event", G_CALLBACK(gtk::OnButton), this);
    g_signal_connect(area, "scroll-event", G_CALLBACK(gtk::OnScroll), this);
    g_signal_connect(area, "enter-notify-event", G_CALLBACK(gtk::OnCrossing), this);
    g_signal_connect(area, "leave-notify-event", G_CALLBACK(gtk::OnCrossing), this);
    g_signal_connect(area, "key-press-event", G_CALLBACK(gtk::OnKey), this);
    g_signal_connect(area, "focus-in-event", G_CALLBACK(OnFocus), this);
    g_signal_connect(area, "focus-out-event", G_CALLBACK(OnFocus), this);
    g_signal_connect(area, "realize", G_CALLBACK(OnRealize), this);
    g_signal_connect(im, "commit", G_CALLBACK(OnCommit), this);
    g_signal_connect(toplevel, "configure-event", G_CALLBACK(gtk::OnConfigure), this);
    g_signal_connect(toplevel, "window-state-event", G_CALLBACK(gtk::OnWindowState), this);
    g_signal_connect(toplevel, "delete-event", G_CALLBACK(OnDelete), this);
    g_signal_connect(toplevel, "notify::scale-factor", G_CALLBACK(gtk::OnScaleFactor), this);
    g_signal_connect(overlay, "get-child-position", G_CALLBACK(OnChildPosition), nullptr);
}

HostWindow::~HostWindow() {
    // First the queued widget events are dropped and every handler carrying this is cut, so
    // nothing GTK emits during teardown reaches a half-destroyed object.
    system.ForgetWidgetEvents(this);
    g_signal_handlers_disconnect_by_data(im, this);
    g_object_unref(im);
    for (GtkWidget* widget : {area, toplevel}) {
        g_signal_handlers_disconnect_by_data(widget, this);
    }
    gtk_widget_destroy(toplevel);
    g_object_unref(toplevel);
}

void HostWindow::Draw(cairo_t* cr) const {
    // The layered image is used only when the window has the layered style and an image is
    // present; otherwise the ordinary surface is used, or black when there is none.
    const gfx::Surface* shown = (exStyle & ui::kWsExLayered) != 0 && layered ? layered.get() : surface.get();
    // SOURCE replaces pixels instead of blending, so a layered image's alpha and the transparent
    // clear below reach the screen unchanged.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    if (shown == nullptr) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        return;
    }
    const bool alpha = shown == layered.get();
    // A window without per-pixel alpha is opaque whatever its surface's alpha bytes say. The device
    // scale puts the surface's device pixels one to one on the window's when both have one scale.
    cairo_surface_t* image = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(shown->Pixels())),
        alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, shown->DeviceWidth(), shown->DeviceHeight(),
        shown->DeviceWidth() * 4);
    // The image wraps the pixels without copying, four bytes a pixel with unpadded rows; at scale
    // 2 a surface of 400 by 200 device pixels covers 200 by 100 window units.
    cairo_surface_set_device_scale(image, shown->Scale(), shown->Scale());
    // Without the shape extension the region cannot cut the window, so everything is cleared to
    // transparent and the copy is clipped to the region's rows, leaving the rest see-through.
    if (region && !gdk_display_supports_shapes(gtk_widget_get_display(area))) {
        cairo_set_source_rgba(cr, 0, 0, 0, 0);
        cairo_paint(cr);
        for (const ui::Rect& row : RegionRows(*region)) {
            cairo_rectangle(cr, row.left, row.top, row.Width(), row.Height());
        }
        cairo_clip(cr);
    }
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_surface_destroy(image);
}

void HostWindow::QueueDraw() const {
    if (visible) {
        gtk_widget_queue_draw(area);
    }
}

void HostWindow::AddChild(GtkWidget* child, int rank) {
    g_object_set_data(G_OBJECT(child), kRankKey, GINT_TO_POINTER(rank + 1));
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), child);
    // Overlay children stack in the order of the overlay's list: keep those of one rank together,
    // above every lower rank.
    GList* children = gtk_container_get_children(GTK_CONTAINER(overlay));
    int position = 0;
    for (GList* item = children; item != nullptr; item = item->next) {
        auto* other = static_cast<GtkWidget*>(item->data);
        // The area is the main child, outside the list that reorder_overlay indexes, and the new
        // child must not count itself.
        if (other == area || other == child) {
            continue;
        }
        // The position counts the other overlay children of equal or lower rank: with ranks 0, 1
        // and 2 present, a new rank 1 child goes to position 2, above the older rank 1 child and
        // below the rank 2 one.
        if (GPOINTER_TO_INT(g_object_get_data(G_OBJECT(other), kRankKey)) <= rank + 1) {
            ++position;
        }
    }
    g_list_free(children);
    gtk_overlay_reorder_overlay(GTK_OVERLAY(overlay), child, position);
}

}  // namespace platform::gtk
