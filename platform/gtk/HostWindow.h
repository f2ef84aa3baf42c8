// One window of the GTK window system: the undecorated GtkWindow, the overlay that stacks the
// native widgets over the drawing area, and beside the record every window system keeps (rectangle,
// state, procedure, properties, region, surface, update rectangle, accessible description) what only
// GTK needs: where the pointer is, the layered image, the wheel's notches, the ATK objects of the
// drawn controls.
//
// The drawing area's draw handler only copies the window surface (or the layered image) to the
// screen; every GDK event, and a change of the window's scale factor, is handed to the window system,
// which turns it into messages.
#pragma once

#include <gtk/gtk.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Surface.h"
#include "platform/gtk/AccessibleArea.h"
#include "platform/gtk/WheelNotches.h"
#include "platform/ui/backend/WindowRecord.h"

namespace platform::gtk {

class GtkWindowSystem;

class HostWindow : public ui::WindowRecord {
  public:
    HostWindow(GtkWindowSystem& system, ui::Hwnd hwnd, const ui::WindowOptions& options);
    ~HostWindow() override;
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    GtkWindowSystem& system;
    const ui::Hwnd hwnd;
    GtkWidget* toplevel = nullptr;
    GtkWidget* overlay = nullptr;
    GtkWidget* area = nullptr;
    GtkIMContext* im = nullptr;

    bool pointerInside = false;
    bool geometryQueued = false;
    std::unique_ptr<gfx::Surface> layered;
    WheelNotches wheel;
    // The drawn controls as ATK objects; kept until the widgets are gone.
    std::unique_ptr<AccessibleArea> accessible;

    // Shows the window surface (or the layered image) in the drawing area.
    void Draw(cairo_t* cr) const;
    void QueueDraw() const;
    // Places a native widget's overlay child at rect (client coordinates), above those of lower rank.
    void AddChild(GtkWidget* child, int rank);
};

}  // namespace platform::gtk
