/*
 * Defines a GTK drawing area subclass whose accessible is a GtkWidgetAccessible subclass answering
 * from an AccessibleArea. NewDrawingArea stores the AccessibleArea on the widget as object data.
 * When GTK makes the accessible, Initialize reads that data, keeps the pointer and calls Attach.
 * Name, child count and children are then answered from the area until DetachDrawingAreaAccessible
 * clears the pointer. After that the accessible reports no name and no children.
 */
#include "platform/gtk/DrawingArea.h"

#include <gtk/gtk-a11y.h>

namespace platform::gtk {
namespace {

// The widget data key under which NewDrawingArea stores the AccessibleArea and Initialize reads it
// back.
constexpr const char* kAccessibleKey = "searcher-accessible-area";

// The parent struct comes first so GObject casts to the parent types work. area stays null until
// Initialize and again after detaching.
struct DrawingAreaAccessible {
    GtkWidgetAccessible parent;
    AccessibleArea* area;
};

struct DrawingAreaAccessibleClass {
    GtkWidgetAccessibleClass parent_class;
};

struct SearcherDrawingArea {
    GtkDrawingArea parent;
};

struct SearcherDrawingAreaClass {
    GtkDrawingAreaClass parent_class;
};

G_DEFINE_TYPE(DrawingAreaAccessible, drawing_area_accessible, GTK_TYPE_WIDGET_ACCESSIBLE)
G_DEFINE_TYPE(SearcherDrawingArea, searcher_drawing_area, GTK_TYPE_DRAWING_AREA)

AccessibleArea* AreaOf(AtkObject* object) {
    // The cast is valid because this class's virtual functions call it only on its own instances.
    return reinterpret_cast<DrawingAreaAccessible*>(object)->area;
}

void Initialize(AtkObject* object, gpointer widget) {
    // Chains up first so the widget accessible's own setup runs before the role is set to panel.
    ATK_OBJECT_CLASS(drawing_area_accessible_parent_class)->initialize(object, widget);
    object->role = ATK_ROLE_PANEL;
    auto* area = static_cast<AccessibleArea*>(g_object_get_data(G_OBJECT(widget), kAccessibleKey));
    reinterpret_cast<DrawingAreaAccessible*>(object)->area = area;
    if (area != nullptr) {
        area->Attach(object);
    }
}

const gchar* GetName(AtkObject* object) {
    const AccessibleArea* area = AreaOf(object);
    // Returns a pointer into the window's title string, which stays valid only while that string
    // is unchanged.
    return area != nullptr ? area->WindowTitle().c_str() : nullptr;
}

gint GetNChildren(AtkObject* object) {
    const AccessibleArea* area = AreaOf(object);
    return area != nullptr ? area->ChildCount() : 0;
}

AtkObject* RefChild(AtkObject* object, gint index) {
    const AccessibleArea* area = AreaOf(object);
    return area != nullptr ? area->RefChild(index) : nullptr;
}

void drawing_area_accessible_class_init(DrawingAreaAccessibleClass* klass) {
    AtkObjectClass* object = ATK_OBJECT_CLASS(klass);
    object->initialize = Initialize;
    object->get_name = GetName;
    object->get_n_children = GetNChildren;
    object->ref_child = RefChild;
}

void drawing_area_accessible_init(DrawingAreaAccessible*) {}

void searcher_drawing_area_class_init(SearcherDrawingAreaClass* klass) {
    // Makes GTK create a DrawingAreaAccessible for each widget of this class when its accessible
    // is first requested.
    gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(klass), drawing_area_accessible_get_type());
}

void searcher_drawing_area_init(SearcherDrawingArea*) {}

}  // namespace

GtkWidget* NewDrawingArea(AccessibleArea& accessible) {
    auto* widget = static_cast<GtkWidget*>(g_object_new(searcher_drawing_area_get_type(), nullptr));
    // The data must be set before anything asks for the widget's accessible, because Initialize
    // reads it only once.
    g_object_set_data(G_OBJECT(widget), kAccessibleKey, &accessible);
    return widget;
}

void DetachDrawingAreaAccessible(AtkObject* areaObject) {
    // Clears the pointer, so the accessible's callbacks stop using an AccessibleArea that is being
    // destroyed.
    reinterpret_cast<DrawingAreaAccessible*>(areaObject)->area = nullptr;
}

}  // namespace platform::gtk
