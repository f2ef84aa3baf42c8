// An entry of the GTK window system's own queue: a posted message, an input message with the GDK
// event it came from (its position, button and time start moves, sizes and menus), or a native
// widget's event for the program.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <memory>

#include "platform/gtk/GtkWindowSystem.h"

namespace platform::gtk {

struct GdkEventFree {
    void operator()(GdkEvent* event) const { gdk_event_free(event); }
};
using QueuedGdkEvent = std::unique_ptr<GdkEvent, GdkEventFree>;

struct GtkWindowSystem::Queued {
    ui::Hwnd hwnd = ui::kNoWindow;
    ui::Message message = 0;
    ui::WParam wParam = 0;
    ui::LParam lParam = 0;
    bool input = false;  // held while the program waits and during menus and dialogs
    const void* owner = nullptr;
    std::function<void()> event;
    QueuedGdkEvent gdkEvent;
};

}  // namespace platform::gtk
