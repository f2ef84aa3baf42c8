// The GTK window system: start-up, the message queue and the loops, timers, the base's hooks by
// which the GTK windows follow the state the base keeps, drawing, and the screen facts. Input is in
// GtkWindowInput.cpp, native widgets, modal calls, clipboard and shell in GtkWindowModal.cpp.
#include "platform/gtk/GtkWindowSystem.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>
#include <utility>

#include "platform/gfx/Blit.h"
#include "platform/gtk/GtkQueued.h"
#include "platform/gtk/HostWindow.h"
#include "platform/gtk/RegionRows.h"
#include "platform/gtk/WebBrowserPane.h"

namespace platform::gtk {

using ui::Hwnd;
using ui::LParam;
using ui::LResult;
using ui::Message;
using ui::Rect;
using ui::WParam;

namespace {

// A GLib source that asks the window system whether it has work.
struct SystemSource {
    GSource base;
    GtkWindowSystem* system;
};

GtkWindowSystem& SystemOf(GSource* source) {
    return *reinterpret_cast<SystemSource*>(source)->system;
}

gboolean MessagePrepare(GSource* source, gint* timeout) {
    *timeout = -1;
    return SystemOf(source).OnMessageSourceReady();
}

gboolean MessageCheck(GSource* source) {
    return SystemOf(source).OnMessageSourceReady();
}

gboolean MessageDispatch(GSource* source, GSourceFunc, gpointer) {
    SystemOf(source).OnMessageSourceDispatch();
    return G_SOURCE_CONTINUE;
}

gboolean TimerPrepare(GSource* source, gint* timeout) {
    return SystemOf(source).OnTimerSourceReady(timeout);
}

gboolean TimerCheck(GSource* source) {
    int timeout = -1;
    return SystemOf(source).OnTimerSourceReady(&timeout);
}

gboolean TimerDispatch(GSource* source, GSourceFunc, gpointer) {
    SystemOf(source).OnTimerSourceDispatch();
    return G_SOURCE_CONTINUE;
}

GSourceFuncs messageFuncs = {MessagePrepare, MessageCheck, MessageDispatch, nullptr, nullptr, nullptr};
GSourceFuncs timerFuncs = {TimerPrepare, TimerCheck, TimerDispatch, nullptr, nullptr, nullptr};

GSource* AttachSource(GSourceFuncs* funcs, GtkWindowSystem* system, int priority, const char* name) {
    GSource* source = g_source_new(funcs, sizeof(SystemSource));
    reinterpret_cast<SystemSource*>(source)->system = system;
    g_source_set_priority(source, priority);
    g_source_set_name(source, name);
    g_source_attach(source, nullptr);
    return source;
}

// Exposes reach the program as WM_PAINT of the exposed part; every event then goes on to GTK, but a
// key the layer takes while the program waits (Escape, wherever the keyboard focus is).
void FilterEvent(GdkEvent* event, gpointer data) {
    auto* system = static_cast<GtkWindowSystem*>(data);
    if (event->type == GDK_EXPOSE) {
        system->OnGdkExpose(event);
    }
    if (event->type == GDK_KEY_PRESS && system->TakeKeyDuringWait(event)) {
        return;
    }
    gtk_main_do_event(event);
}

}  // namespace

// Marks the program as running for as long as it lives: what a native widget raises meanwhile was
// caused by the program and is delivered at once.
struct GtkWindowSystem::ProgramScope {
    explicit ProgramScope(GtkWindowSystem& s) : system(s), before(std::exchange(s.programRunning_, true)) {
        s.drawPending_ = true;
    }
    ~ProgramScope() { system.programRunning_ = before; }
    GtkWindowSystem& system;
    bool before;
};

// Marks a loop turned by the layer: what happens meanwhile comes from the user.
struct GtkWindowSystem::LoopScope {
    explicit LoopScope(GtkWindowSystem& s) : system(s), before(std::exchange(s.programRunning_, false)) {}
    ~LoopScope() { system.programRunning_ = before; }
    GtkWindowSystem& system;
    bool before;
};

GtkWindowSystem::GtkWindowSystem(int& argc, char**& argv) {
    WebBrowserPane::PrepareEnvironment();
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "searcher: cannot open the display (is DISPLAY set?)\n");
        std::exit(1);
    }
    gdk_event_handler_set(FilterEvent, this, nullptr);
    messageSource_ = AttachSource(&messageFuncs, this, G_PRIORITY_DEFAULT, "searcher messages");
    // Below GTK's drawing (GDK_PRIORITY_REDRAW): ticks come after posted messages, input and painting.
    timerSource_ = AttachSource(&timerFuncs, this, G_PRIORITY_DEFAULT_IDLE, "searcher timers");
}

GtkWindowSystem::~GtkWindowSystem() {
    if (dragPoll_ != 0) {
        g_source_remove(dragPoll_);
    }
    queue_.clear();
    ClearWindows();
    for (GSource* source : {messageSource_, timerSource_}) {
        g_source_destroy(source);
        g_source_unref(source);
    }
    gdk_event_handler_set([](GdkEvent* event, gpointer) { gtk_main_do_event(event); }, nullptr, nullptr);
    // Leaves the clipboard's text with the desktop's clipboard manager, where there is one.
    gtk_clipboard_store(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
}

std::int64_t GtkWindowSystem::Now() {
    return g_get_monotonic_time() / 1000;
}

HostWindow* GtkWindowSystem::Find(Hwnd hwnd) const {
    return static_cast<HostWindow*>(FindRecord(hwnd));
}

HostWindow& GtkWindowSystem::Get(Hwnd hwnd) const {
    return static_cast<HostWindow&>(Record(hwnd));
}

HostWindow* GtkWindowSystem::WindowOf(GdkWindow* gdkWindow) const {
    for (const auto& [hwnd, record] : Windows()) {
        auto& window = static_cast<HostWindow&>(*record);
        if (gtk_widget_get_window(window.toplevel) == gdkWindow) {
            return &window;
        }
    }
    return nullptr;
}

// --- windows ---

std::unique_ptr<ui::WindowRecord> GtkWindowSystem::NewRecord(Hwnd hwnd, const ui::WindowOptions& options) {
    return std::make_unique<HostWindow>(*this, hwnd, options);
}

void GtkWindowSystem::ForgetWindow(Hwnd hwnd) {
    std::erase_if(queue_, [hwnd](const std::unique_ptr<Queued>& q) { return q->hwnd == hwnd; });
    for (Hwnd* held : {&pointerWindow_, &dragging_}) {
        if (*held == hwnd) {
            *held = ui::kNoWindow;
        }
    }
    if (armedMove_ == hwnd) {
        armedMove_.reset();
    }
}

// Whatever the program does meanwhile, a native widget's event it causes is delivered at once.
LResult GtkWindowSystem::CallProcedure(const ui::WindowProc& proc, Hwnd hwnd, Message message, WParam wParam,
                                       LParam lParam) {
    ProgramScope scope(*this);
    return proc(hwnd, message, wParam, lParam);
}

// --- messages and the loops ---

bool GtkWindowSystem::PostMessage(Hwnd hwnd, Message message, WParam wParam, LParam lParam) {
    if (Find(hwnd) == nullptr) {
        return false;
    }
    Enqueue({.hwnd = hwnd, .message = message, .wParam = wParam, .lParam = lParam});
    return true;
}

void GtkWindowSystem::PostQuitMessage(int exitCode) {
    quitCode_ = exitCode;
    g_main_context_wakeup(nullptr);
}

int GtkWindowSystem::RunMessageLoop() {
    for (;;) {
        const bool posted = std::any_of(queue_.begin(), queue_.end(),
                                        [](const std::unique_ptr<Queued>& q) { return !q->input; });
        if (quitCode_ && !posted) {
            return *std::exchange(quitCode_, std::nullopt);
        }
        Iterate(true);
    }
}

void GtkWindowSystem::ProcessPendingMessages() {
    // Bounded, so that a timer of the shortest period cannot keep the caller here.
    constexpr int kMostSteps = 1000;
    for (int step = 0; step < kMostSteps && g_main_context_pending(nullptr); ++step) {
        Iterate(false);
    }
}

void GtkWindowSystem::Iterate(bool mayBlock) {
    if (std::exchange(drawPending_, false)) {
        QueueDrawAll();
    }
    LoopScope scope(*this);
    g_main_context_iteration(nullptr, mayBlock ? TRUE : FALSE);
}

// The work runs on a worker thread; this thread turns the loop for drawing only until it is done.
void GtkWindowSystem::Wait(const ui::BlockingWork& work, std::stop_token stop) {
    QueueDrawAll();
    std::atomic<bool> done{false};
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work(stop);
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        g_main_context_wakeup(nullptr);
    });
    {
        LoopScope scope(*this);
        while (!done) {
            g_main_context_iteration(nullptr, TRUE);
        }
    }
    worker.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// A popup menu or a modal dialog: posted messages, painting and ticks go on, input waits.
void GtkWindowSystem::RunModal(const std::function<bool()>& finished) {
    ++modalDepth_;
    while (!finished()) {
        Iterate(true);
    }
    --modalDepth_;
}

bool GtkWindowSystem::Allowed(const Queued& item) const {
    return !Waiting() && (!item.input || modalDepth_ == 0);
}

bool GtkWindowSystem::OnMessageSourceReady() const {
    if (Waiting()) {
        return false;
    }
    return std::any_of(queue_.begin(), queue_.end(),
                       [this](const std::unique_ptr<Queued>& q) { return Allowed(*q); }) ||
           WindowNeedingPaint() != ui::kNoWindow;
}

void GtkWindowSystem::OnMessageSourceDispatch() {
    auto next = std::find_if(queue_.begin(), queue_.end(),
                             [this](const std::unique_ptr<Queued>& q) { return Allowed(*q); });
    if (next != queue_.end()) {
        std::unique_ptr<Queued> item = std::move(*next);
        queue_.erase(next);
        Deliver(*item);
    } else if (const Hwnd painter = WindowNeedingPaint(); painter != ui::kNoWindow) {
        SendPaint(painter);
    }
    QueueDrawAll();
}

void GtkWindowSystem::Deliver(Queued& item) {
    const Queued* before = std::exchange(current_, &item);
    if (item.event) {
        ProgramScope scope(*this);
        item.event();
    } else {
        HostWindow* window = Find(item.hwnd);
        const bool moved = window != nullptr && item.message == ui::kWmMouseMove && item.gdkEvent &&
                           StartArmedMove(*window, item.gdkEvent.get());
        if (!moved) {
            Dispatch(item.hwnd, item.message, item.wParam, item.lParam);
        }
    }
    current_ = before;
}

void GtkWindowSystem::QueueDrawAll() {
    for (const auto& [hwnd, record] : Windows()) {
        static_cast<const HostWindow&>(*record).QueueDraw();
    }
}

void GtkWindowSystem::RaiseWidgetEvent(const void* owner, std::function<void()> event) {
    Queued item{.input = true,
                .owner = owner,
                .event = std::move(event),
                .gdkEvent = QueuedGdkEvent(gtk_get_current_event())};
    if (programRunning_) {
        Deliver(item);
        return;
    }
    Enqueue(std::move(item));
}

void GtkWindowSystem::Enqueue(Queued item) {
    queue_.push_back(std::make_unique<Queued>(std::move(item)));
}

void GtkWindowSystem::ForgetWidgetEvents(const void* owner) {
    std::erase_if(queue_, [owner](const std::unique_ptr<Queued>& q) { return q->owner == owner; });
}

// --- timers ---

bool GtkWindowSystem::OnTimerSourceReady(int* timeoutMs) const {
    *timeoutMs = -1;
    const std::optional<std::int64_t> due = WindowTimers().NextDue();
    if (Waiting() || !due) {
        return false;
    }
    const std::int64_t wait = *due - Now();
    if (wait > 0) {
        *timeoutMs = static_cast<int>(std::min<std::int64_t>(wait, 60'000));
        return false;
    }
    return true;
}

void GtkWindowSystem::OnTimerSourceDispatch() {
    if (const auto tick = WindowTimers().TakeDue(Now())) {
        Dispatch(tick->hwnd, ui::kWmTimer, tick->id, 0);
        QueueDrawAll();
    }
}

// --- the native windows follow the base ---

// The program moved or sized the window: the window manager is asked to follow.
void GtkWindowSystem::ApplyBounds(Hwnd hwnd) {
    const HostWindow& window = Get(hwnd);
    gtk_window_move(GTK_WINDOW(window.toplevel), window.rect.left, window.rect.top);
    gtk_window_resize(GTK_WINDOW(window.toplevel), std::max(window.rect.Width(), 1),
                      std::max(window.rect.Height(), 1));
}

// The window manager maximises, restores and minimises.
void GtkWindowSystem::ApplyMaximize(Hwnd hwnd) {
    const HostWindow& window = Get(hwnd);
    gtk_window_maximize(GTK_WINDOW(window.toplevel));
    gtk_widget_show(window.toplevel);
}

void GtkWindowSystem::ApplyUnmaximize(Hwnd hwnd) {
    gtk_window_unmaximize(GTK_WINDOW(Get(hwnd).toplevel));
}

void GtkWindowSystem::ApplyMinimize(Hwnd hwnd) {
    gtk_window_iconify(GTK_WINDOW(Get(hwnd).toplevel));
}

void GtkWindowSystem::ApplyDeiconify(Hwnd hwnd) {
    gtk_window_deiconify(GTK_WINDOW(Get(hwnd).toplevel));
}

void GtkWindowSystem::ApplyShow(Hwnd hwnd, bool first) {
    const HostWindow& window = Get(hwnd);
    // The window starts with the keyboard on its drawing, as the system leaves a new window: GTK
    // would otherwise give it to the first entry, whose focus handler may change its text.
    if (first) {
        gtk_window_set_focus(GTK_WINDOW(window.toplevel), window.area);
    }
    gtk_window_present(GTK_WINDOW(window.toplevel));
}

void GtkWindowSystem::ApplyHide(Hwnd hwnd) {
    HostWindow& window = Get(hwnd);
    gtk_widget_hide(window.toplevel);
    window.pointerInside = false;
}

void GtkWindowSystem::ApplyTitle(Hwnd hwnd) {
    const HostWindow& window = Get(hwnd);
    gtk_window_set_title(GTK_WINDOW(window.toplevel), window.text.c_str());
}

namespace {

// The picture the bytes hold, or null; the caller owns it.
GdkPixbuf* PixbufOf(const std::vector<std::uint8_t>& bytes) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    const bool read = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr) &&
                      gdk_pixbuf_loader_close(loader, nullptr);
    GdkPixbuf* pixbuf = read ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (pixbuf != nullptr) {
        g_object_ref(pixbuf);
    }
    g_object_unref(loader);
    return pixbuf;
}

}  // namespace

// Every size of the icon goes to the window's icon list; the desktop picks what it shows.
void GtkWindowSystem::ApplyIcon(Hwnd hwnd) {
    const HostWindow& window = Get(hwnd);
    GList* sizes = nullptr;
    for (const std::vector<std::uint8_t>& picture : window.icon) {
        if (GdkPixbuf* pixbuf = PixbufOf(picture)) {
            sizes = g_list_append(sizes, pixbuf);
        }
    }
    gtk_window_set_icon_list(GTK_WINDOW(window.toplevel), sizes);
    g_list_free_full(sizes, g_object_unref);
}

void GtkWindowSystem::ApplyFocus(Hwnd hwnd) {
    gtk_widget_grab_focus(Get(hwnd).area);
}

// A layered window shows its own image instead of the surface.
void GtkWindowSystem::ApplyExStyle(Hwnd hwnd) {
    Get(hwnd).QueueDraw();
}

void GtkWindowSystem::ApplyAccessibleChange(Hwnd hwnd) {
    Get(hwnd).accessible->ScheduleRefresh();
}

// The X11 shape extension cuts the window (bounding and input shape); without it the draw handler
// paints the corners transparent and the input shape alone leaves them out.
void GtkWindowSystem::ApplyRegion(Hwnd hwnd) {
    const HostWindow& window = Get(hwnd);
    cairo_region_t* shape = nullptr;
    if (window.region) {
        shape = cairo_region_create();
        for (const Rect& row : RegionRows(*window.region)) {
            const cairo_rectangle_int_t part{row.left, row.top, row.Width(), row.Height()};
            cairo_region_union_rectangle(shape, &part);
        }
    }
    if (gdk_display_supports_shapes(gtk_widget_get_display(window.toplevel))) {
        gtk_widget_shape_combine_region(window.toplevel, shape);
    }
    gtk_widget_input_shape_combine_region(window.toplevel, shape);
    if (shape != nullptr) {
        cairo_region_destroy(shape);
    }
    window.QueueDraw();
}

// --- drawing ---

void GtkWindowSystem::UpdateLayeredWindow(Hwnd hwnd, const gfx::Surface& source, ui::Size size) {
    HostWindow& window = Get(hwnd);
    if (!window.layered || window.layered->Width() != size.width || window.layered->Height() != size.height ||
        window.layered->Scale() != source.Scale()) {
        window.layered = std::make_unique<gfx::Surface>(size.width, size.height, source.Scale());
    }
    gfx::BitBlt(*window.layered, 0, 0, size.width, size.height, source, 0, 0);
    window.QueueDraw();
}

int GtkWindowSystem::DeviceScale(Hwnd hwnd) const {
    return gtk_widget_get_scale_factor(Get(hwnd).toplevel);
}

// The window moved to a monitor of another scale, or the desktop's scale changed: the program
// hears it from the queue, never from inside one of its own calls.
void GtkWindowSystem::OnScaleFactor(HostWindow& window) {
    auto item = std::make_unique<Queued>();
    item->hwnd = window.hwnd;
    item->event = [this, hwnd = window.hwnd] { ChangeScale(hwnd); };
    queue_.push_back(std::move(item));
    g_main_context_wakeup(nullptr);
}

void GtkWindowSystem::OnGdkExpose(const GdkEvent* event) {
    const HostWindow* window = WindowOf(event->expose.window);
    if (window != nullptr && window->visible) {
        const GdkRectangle& area = event->expose.area;
        InvalidateRect(window->hwnd, ui::RectFromXYWH(area.x, area.y, area.width, area.height));
    }
}

// --- screen facts ---

namespace {

GdkMonitor* PrimaryMonitor() {
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* primary = gdk_display_get_primary_monitor(display);
    return primary != nullptr ? primary : gdk_display_get_monitor(display, 0);
}

}  // namespace

Rect GtkWindowSystem::WorkArea() const {
    GdkRectangle area{0, 0, 1024, 768};
    if (GdkMonitor* monitor = PrimaryMonitor()) {
        gdk_monitor_get_workarea(monitor, &area);
    }
    return ui::RectFromXYWH(area.x, area.y, area.width, area.height);
}

// The largest monitor: no window grows past it.
ui::Size GtkWindowSystem::MaxTrackSize() const {
    GdkDisplay* display = gdk_display_get_default();
    ui::Size largest{1024, 768};
    for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
        GdkRectangle geometry;
        gdk_monitor_get_geometry(gdk_display_get_monitor(display, i), &geometry);
        if (i == 0 || geometry.width * geometry.height > largest.width * largest.height) {
            largest = {geometry.width, geometry.height};
        }
    }
    return largest;
}

std::string GtkWindowSystem::DefaultUiFontFace() const {
    gchar* name = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-font-name", &name, nullptr);
    PangoFontDescription* description = pango_font_description_from_string(name != nullptr ? name : "Sans");
    const char* family = pango_font_description_get_family(description);
    std::string face = family != nullptr ? family : "Sans";
    pango_font_description_free(description);
    g_free(name);
    return face;
}

// The modifiers of the input being handled, as they were when it happened; without one, as they are.
unsigned GtkWindowSystem::HeldModifiers() const {
    GdkModifierType state{};
    const GdkEvent* event = current_ != nullptr ? current_->gdkEvent.get() : nullptr;
    if (event != nullptr && gdk_event_get_state(event, &state)) {
        return state;
    }
    return gdk_keymap_get_modifier_state(gdk_keymap_get_for_display(gdk_display_get_default()));
}

bool GtkWindowSystem::IsCtrlDown() const {
    return (HeldModifiers() & GDK_CONTROL_MASK) != 0;
}

bool GtkWindowSystem::IsShiftDown() const {
    return (HeldModifiers() & GDK_SHIFT_MASK) != 0;
}

bool GtkWindowSystem::IsAltDown() const {
    return (HeldModifiers() & GDK_MOD1_MASK) != 0;
}

}  // namespace platform::gtk
