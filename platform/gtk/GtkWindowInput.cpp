// Input of the GTK window system: GDK events of the drawing area turned into mouse, wheel and key
// messages, held while the program waits unless the layer takes them; the double-click rule;
// capture and mouse-leave; cursors; moves and sizes handed to the window manager and WM_EXITSIZEMOVE
// when they end; configure and state events of the window.
#include <gtk/gtk.h>

#include <cmath>
#include <map>
#include <utility>

#include "platform/gtk/GtkQueued.h"
#include "platform/gtk/GtkWindowSystem.h"
#include "platform/gtk/HostWindow.h"
#include "platform/gtk/KeyCodes.h"
#include "platform/gtk/TooltipWindow.h"

namespace platform::gtk {

using ui::Hwnd;
using ui::LParam;
using ui::Message;
using ui::Point;
using ui::WParam;

namespace {

constexpr guint kLeftButton = 1;
constexpr guint kRightButton = 3;
constexpr guint kDragPollMs = 50;

Point ClientPoint(double x, double y) {
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

// The sizing edges of WM_SYSCOMMAND (1 left ... 8 bottom right) as GDK names them.
GdkWindowEdge EdgeOf(int edge) {
    static constexpr GdkWindowEdge kEdges[] = {
        GDK_WINDOW_EDGE_WEST,  GDK_WINDOW_EDGE_WEST,       GDK_WINDOW_EDGE_EAST,
        GDK_WINDOW_EDGE_NORTH, GDK_WINDOW_EDGE_NORTH_WEST, GDK_WINDOW_EDGE_NORTH_EAST,
        GDK_WINDOW_EDGE_SOUTH, GDK_WINDOW_EDGE_SOUTH_WEST, GDK_WINDOW_EDGE_SOUTH_EAST};
    return edge >= 1 && edge <= 8 ? kEdges[edge] : GDK_WINDOW_EDGE_SOUTH_EAST;
}

const char* CursorName(ui::CursorId cursor) {
    switch (cursor) {
        case ui::kCursorHand:
            return "pointer";
        case ui::kCursorSizeNwse:
            return "nwse-resize";
        case ui::kCursorSizeNesw:
            return "nesw-resize";
        case ui::kCursorSizeWe:
            return "ew-resize";
        case ui::kCursorSizeNs:
            return "ns-resize";
        default:
            return "default";
    }
}

gboolean DragPoll(gpointer data) {
    return static_cast<GtkWindowSystem*>(data)->OnDragPoll() ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

}  // namespace

WParam GtkWindowSystem::KeyState(const GdkEvent* event) const {
    GdkModifierType state{};
    const bool ctrl = event != nullptr && gdk_event_get_state(event, &state) && (state & GDK_CONTROL_MASK);
    return (leftDown_ ? ui::kMkLButton : 0) | (rightDown_ ? ui::kMkRButton : 0) | (ctrl ? ui::kMkControl : 0);
}

void GtkWindowSystem::PostInput(HostWindow& window, Message message, WParam wParam, LParam lParam,
                                const GdkEvent* event) {
    const Hwnd target = GetCapture() != ui::kNoWindow ? GetCapture() : window.hwnd;
    // Mouse moves that the program has not taken yet collapse into the newest, as the system does.
    if (message == ui::kWmMouseMove && !queue_.empty()) {
        Queued& last = *queue_.back();
        if (last.input && !last.event && last.message == ui::kWmMouseMove && last.hwnd == target) {
            queue_.pop_back();
        }
    }
    Queued item{.hwnd = target,
                .message = message,
                .wParam = wParam,
                .lParam = lParam,
                .input = true,
                .gdkEvent = QueuedGdkEvent(event != nullptr ? gdk_event_copy(event) : nullptr)};
    if (Waiting() && TakeDuringWait(window, item)) {
        return;
    }
    Enqueue(std::move(item));
}

// While the program waits, a move the frame armed starts past the drag threshold as it does after
// the wait, and the base takes what it takes; the input is the one being handled meanwhile, so that
// moves and sizes start from its press.
bool GtkWindowSystem::TakeDuringWait(HostWindow& window, const Queued& item) {
    const Queued* before = std::exchange(current_, &item);
    const bool taken =
        (item.message == ui::kWmMouseMove && item.gdkEvent && StartArmedMove(window, item.gdkEvent.get())) ||
        TakeInputDuringWait(item.hwnd, item.message, item.wParam, item.lParam);
    current_ = before;
    return taken;
}

bool GtkWindowSystem::TakeKeyDuringWait(const GdkEvent* event) {
    if (!Waiting()) {
        return false;
    }
    const HostWindow* window = WindowOf(gdk_window_get_toplevel(event->key.window));
    return window != nullptr && TakeInputDuringWait(window->hwnd, ui::kWmKeyDown,
                                                    static_cast<WParam>(VirtualKeyOf(event->key.keyval)), 1);
}

void GtkWindowSystem::OnPointerMotion(HostWindow& window, const GdkEvent* event) {
    FollowOrigin(window, event);
    const Point client = ClientPoint(event->motion.x, event->motion.y);
    pointerWindow_ = window.hwnd;
    pointer_ = client;
    for (TooltipWindow* tip : tooltips_) {
        tip->PointerMoved(window.hwnd, client);
    }
    PostInput(window, ui::kWmMouseMove, KeyState(event), ui::MakeLParam(client.x, client.y), event);
}

// Presses and releases of the left and right buttons; GDK's own double-press events are ignored and
// the layer's rule decides which press is a double-click.
void GtkWindowSystem::OnButton(HostWindow& window, const GdkEvent* event) {
    const GdkEventButton& button = event->button;
    const bool left = button.button == kLeftButton;
    if ((!left && button.button != kRightButton) ||
        (button.type != GDK_BUTTON_PRESS && button.type != GDK_BUTTON_RELEASE)) {
        return;
    }
    FollowOrigin(window, event);
    const Point client = ClientPoint(button.x, button.y);
    pointerWindow_ = window.hwnd;
    pointer_ = client;
    const LParam at = ui::MakeLParam(client.x, client.y);
    if (button.type == GDK_BUTTON_RELEASE) {
        (left ? leftDown_ : rightDown_) = false;
        if (left) {
            armedMove_.reset();
        }
        PostInput(window, left ? ui::kWmLButtonUp : ui::kWmRButtonUp, KeyState(event), at, event);
        return;
    }
    (left ? leftDown_ : rightDown_) = true;
    const Point screen{window.rect.left + client.x, window.rect.top + client.y};
    const bool second = doubleClick_.Press(window.hwnd, static_cast<int>(button.button), screen, button.time);
    const Message message = left ? (second ? ui::kWmLButtonDblClk : ui::kWmLButtonDown)
                                 : (second ? ui::kWmRButtonDblClk : ui::kWmRButtonDown);
    PostInput(window, message, KeyState(event), at, event);
}

void GtkWindowSystem::OnScroll(HostWindow& window, const GdkEvent* event) {
    FollowOrigin(window, event);
    const GdkEventScroll& scroll = event->scroll;
    int delta = 0;
    if (scroll.direction == GDK_SCROLL_SMOOTH) {
        delta = window.wheel.AddSmooth(scroll.delta_y);
    } else if (scroll.direction == GDK_SCROLL_UP || scroll.direction == GDK_SCROLL_DOWN) {
        delta = window.wheel.AddStep(scroll.direction == GDK_SCROLL_UP);
    }
    if (delta == 0) {
        return;
    }
    const Point client = ClientPoint(scroll.x, scroll.y);
    const WParam wParam = static_cast<WParam>(ui::MakeLParam(static_cast<int>(KeyState(event)), delta));
    PostInput(window, ui::kWmMouseWheel, wParam,
              ui::MakeLParam(window.rect.left + client.x, window.rect.top + client.y), event);
}

// The pointer leaves the drawing area also when it moves onto a native widget above it.
void GtkWindowSystem::OnCrossing(HostWindow& window, const GdkEvent* event) {
    const GdkEventCrossing& crossing = event->crossing;
    if (crossing.detail == GDK_NOTIFY_INFERIOR) {
        return;
    }
    FollowOrigin(window, event);
    window.pointerInside = crossing.type == GDK_ENTER_NOTIFY;
    if (!window.pointerInside) {
        for (TooltipWindow* tip : tooltips_) {
            tip->PointerMoved(ui::kNoWindow, {});
        }
    }
    CheckLeave();
}

// A key pressed with Alt held comes as WM_SYSKEYDOWN.
void GtkWindowSystem::OnKey(HostWindow& window, const GdkEvent* event) {
    if (const int key = VirtualKeyOf(event->key.keyval); key != 0) {
        const Message message = (event->key.state & GDK_MOD1_MASK) != 0 ? ui::kWmSysKeyDown : ui::kWmKeyDown;
        PostInput(window, message, static_cast<WParam>(key), 1, event);
    }
    gtk_im_context_filter_keypress(window.im, const_cast<GdkEventKey*>(&event->key));
}

// The drawing area took or lost the keyboard (a native widget took it, the window was activated or
// left). The program is told whatever holds when it gets to it, so a change that is undone before
// then tells it nothing.
void GtkWindowSystem::OnFocusChange(HostWindow& window) {
    const Hwnd hwnd = window.hwnd;
    RaiseWidgetEvent(&window, [this, hwnd] {
        const HostWindow* target = Find(hwnd);
        if (target != nullptr && gtk_widget_has_focus(target->area)) {
            FocusMoved(hwnd);
        } else if (GetFocus() == hwnd) {
            FocusMoved(ui::kNoWindow);
        }
    });
}

// A typed character arrives as WM_CHAR; a longer text the input method composed as the
// composition's result string.
void GtkWindowSystem::OnImeCommit(HostWindow& window, const std::string& text) {
    if (text.size() == 1 && static_cast<unsigned char>(text[0]) < 0x80) {
        PostInput(window, ui::kWmChar, static_cast<unsigned char>(text[0]), 1, nullptr);
        return;
    }
    const Hwnd hwnd = window.hwnd;
    RaiseWidgetEvent(&window, [this, hwnd, text] {
        if (HostWindow* target = Find(hwnd)) {
            target->imeResult = text;
            Dispatch(hwnd, ui::kWmImeComposition, 0, ui::kGcsResultStr);
        }
    });
}

void GtkWindowSystem::OnCloseRequest(HostWindow& window) {
    PostInput(window, ui::kWmClose, 0, 0, nullptr);
}

// The window manager moved or sized the window: its rectangle is known at once, and the program is
// told in its turn.
void GtkWindowSystem::OnConfigure(HostWindow& window, const GdkEvent* event) {
    const GdkEventConfigure& configure = event->configure;
    window.rect = ui::RectFromXYWH(configure.x, configure.y, configure.width, configure.height);
    QueueGeometryReport(window);
}

// A window manager may place a new window without telling it; every pointer event knows where the
// window is (on X11: its screen position less its window position).
void GtkWindowSystem::FollowOrigin(HostWindow& window, const GdkEvent* event) {
    double x = 0;
    double y = 0;
    double rootX = 0;
    double rootY = 0;
    if (!gdk_event_get_coords(event, &x, &y) || !gdk_event_get_root_coords(event, &rootX, &rootY)) {
        return;
    }
    const ui::Point origin{static_cast<int>(std::lround(rootX - x)),
                           static_cast<int>(std::lround(rootY - y))};
    if (origin.x == window.rect.left && origin.y == window.rect.top) {
        return;
    }
    window.rect = ui::RectFromXYWH(origin.x, origin.y, window.rect.Width(), window.rect.Height());
    QueueGeometryReport(window);
}

void GtkWindowSystem::QueueGeometryReport(HostWindow& window) {
    if (window.geometryQueued || window.rect == window.reportedRect) {
        return;
    }
    window.geometryQueued = true;
    const Hwnd hwnd = window.hwnd;
    Enqueue({.hwnd = hwnd, .event = [this, hwnd] {
                 if (HostWindow* target = Find(hwnd)) {
                     target->geometryQueued = false;
                     ReportBounds(hwnd);
                 }
             }});
}

// Maximising, restoring and minimising that the window manager did on its own.
void GtkWindowSystem::OnWindowState(HostWindow& window, const GdkEvent* event) {
    const GdkWindowState state = event->window_state.new_window_state;
    const bool zoomed = (state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
    const bool iconic = (state & GDK_WINDOW_STATE_ICONIFIED) != 0;
    if (zoomed == window.zoomed && iconic == window.iconic) {
        return;
    }
    const Hwnd hwnd = window.hwnd;
    Enqueue({.hwnd = hwnd, .event = [this, hwnd, zoomed, iconic] {
                 HostWindow* target = Find(hwnd);
                 if (target == nullptr || (zoomed == target->zoomed && iconic == target->iconic)) {
                     return;
                 }
                 const bool restored = target->iconic && !iconic;
                 target->zoomed = zoomed;
                 target->iconic = iconic;
                 SendSize(hwnd);
                 if (restored) {
                     InvalidateRect(hwnd, std::nullopt);
                 }
             }});
}

// --- leave, cursor ---

bool GtkWindowSystem::PointerOver(Hwnd hwnd) const {
    const HostWindow* window = Find(hwnd);
    return window != nullptr && window->pointerInside && window->visible;
}

void GtkWindowSystem::PostSystemInput(Hwnd hwnd, Message message) {
    PostInput(Get(hwnd), message, 0, 0, nullptr);
}

// The window's origin as the window manager last reported it plus the pointer's last position in it:
// GTK gives no global pointer position on every desktop, nor during a window manager's drag.
Point GtkWindowSystem::GetCursorPos() const {
    if (HostWindow* window = Find(pointerWindow_)) {
        return {window->rect.left + pointer_.x, window->rect.top + pointer_.y};
    }
    int x = 0;
    int y = 0;
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    gdk_device_get_position(pointer, nullptr, &x, &y);
    return {x, y};
}

void GtkWindowSystem::SetCursor(ui::CursorId cursor) {
    HostWindow* window = Find(GetCapture() != ui::kNoWindow ? GetCapture() : pointerWindow_);
    GdkWindow* surface = window != nullptr ? gtk_widget_get_window(window->area) : nullptr;
    if (surface == nullptr) {
        return;
    }
    static std::map<ui::CursorId, GdkCursor*> cursors;
    GdkCursor*& shape = cursors[cursor];
    if (shape == nullptr) {
        shape = gdk_cursor_new_from_name(gdk_window_get_display(surface), CursorName(cursor));
    }
    gdk_window_set_cursor(surface, shape);
}

// --- moves and sizes through the window manager ---

// A press on the caption or the background arms a move; it starts at the first motion past the drag
// threshold while the button is held, so a second press in time is still a double-click.
void GtkWindowSystem::BeginMoveDrag(Hwnd hwnd) {
    const GdkEvent* press = current_ != nullptr ? current_->gdkEvent.get() : nullptr;
    if (press == nullptr || press->type != GDK_BUTTON_PRESS || press->button.button != kLeftButton ||
        !leftDown_) {
        return;
    }
    armedMove_ = hwnd;
    armedAt_ = ClientPoint(press->button.x, press->button.y);
}

bool GtkWindowSystem::StartArmedMove(HostWindow& window, const GdkEvent* motion) {
    if (armedMove_ != window.hwnd || !leftDown_ || motion->type != GDK_MOTION_NOTIFY) {
        return false;
    }
    const Point at = ClientPoint(motion->motion.x, motion->motion.y);
    if (!gtk_drag_check_threshold(window.area, armedAt_.x, armedAt_.y, at.x, at.y)) {
        return false;
    }
    armedMove_.reset();
    // From the press, so that the window keeps its place under the pointer.
    gtk_window_begin_move_drag(GTK_WINDOW(window.toplevel), kLeftButton, window.rect.left + armedAt_.x,
                               window.rect.top + armedAt_.y, motion->motion.time);
    WatchDrag(window.hwnd);
    return true;
}

void GtkWindowSystem::BeginSizeDrag(Hwnd hwnd, int edge) {
    const GdkEvent* press = current_ != nullptr ? current_->gdkEvent.get() : nullptr;
    if (press == nullptr || press->type != GDK_BUTTON_PRESS || !leftDown_) {
        return;
    }
    HostWindow& window = Get(hwnd);
    gtk_window_begin_resize_drag(GTK_WINDOW(window.toplevel), EdgeOf(edge), kLeftButton,
                                 static_cast<gint>(press->button.x_root),
                                 static_cast<gint>(press->button.y_root), press->button.time);
    WatchDrag(hwnd);
}

// The window manager's drag takes the button release; the layer sees the drag end when the button is
// up again, then tells the program the final rectangle and WM_EXITSIZEMOVE.
void GtkWindowSystem::WatchDrag(Hwnd hwnd) {
    dragging_ = hwnd;
    if (dragPoll_ == 0) {
        dragPoll_ = g_timeout_add(kDragPollMs, DragPoll, this);
    }
}

bool GtkWindowSystem::OnDragPoll() {
    HostWindow* window = Find(dragging_);
    GdkWindow* surface = window != nullptr ? gtk_widget_get_window(window->toplevel) : nullptr;
    if (surface != nullptr) {
        GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
        GdkModifierType mask{};
        gdk_window_get_device_position(surface, pointer, nullptr, nullptr, &mask);
        if ((mask & GDK_BUTTON1_MASK) != 0) {
            return true;
        }
    }
    dragPoll_ = 0;
    leftDown_ = false;
    armedMove_.reset();
    const Hwnd hwnd = std::exchange(dragging_, ui::kNoWindow);
    if (window != nullptr) {
        Enqueue({.hwnd = hwnd, .event = [this, hwnd] {
                     ReportBounds(hwnd);
                     Dispatch(hwnd, ui::kWmExitSizeMove, 0, 0);
                 }});
    }
    return false;
}

}  // namespace platform::gtk
