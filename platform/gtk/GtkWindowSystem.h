// The window system on GTK3: real windows on an X11 (or Wayland) desktop.
//
// Each window is an undecorated GtkWindow holding an overlay: at the bottom a drawing area that only
// shows the window surface and takes mouse and keyboard input, above it the native widgets. The
// layer keeps its own message queue and runs it from the GLib main loop: posted messages and input
// (mouse, keys, native widget events) in arrival order, then WM_PAINT, and window timers from a
// source below GTK's drawing priority, so ticks rank after everything else. While the program waits
// in RunBlocking the loop turns for drawing only and holds input and ticks, except what the base
// takes itself (Escape, a close, a press on the frame), and the window manager moves and sizes the
// windows; during popup menus and modal dialogs posted messages, painting and ticks go on and input
// waits. Procedures are never entered from inside another procedure by the layer itself.
//
// Moves and sizes go through the window manager; the layer detects double-clicks itself with the
// rule both window systems share, and starts a background move only past the drag threshold, so a
// double-click in the caption band reaches the program as WM_LBUTTONDBLCLK.
//
// What every window system does alike comes from WindowSystemBase; this backend supplies its hooks
// with GTK calls. GtkWindowSystem.cpp has the start-up, the queue and the loops, timers, the hooks
// and the screen facts; GtkWindowInput.cpp the input, moves and sizes; GtkWindowModal.cpp the
// native widgets, modal calls, clipboard and shell.
//
// GTK types are only declared here: code outside platform/gtk never sees GTK.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/backend/DoubleClickRule.h"
#include "platform/ui/backend/WindowSystemBase.h"

typedef union _GdkEvent GdkEvent;
typedef struct _GdkWindow GdkWindow;
typedef struct _GSource GSource;
typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;

namespace platform::gtk {

class HostWindow;
class NativeWidget;
class TooltipWindow;

class GtkWindowSystem final : public ui::WindowSystemBase {
  public:
    // Starts GTK with the program's arguments; ends the program with a message when there is no display.
    GtkWindowSystem(int& argc, char**& argv);
    ~GtkWindowSystem() override;
    GtkWindowSystem(const GtkWindowSystem&) = delete;
    GtkWindowSystem& operator=(const GtkWindowSystem&) = delete;

    // --- the window system, beside what the base does ---
    bool PostMessage(ui::Hwnd hwnd, ui::Message message, ui::WParam wParam, ui::LParam lParam) override;
    void PostQuitMessage(int exitCode) override;
    int RunMessageLoop() override;
    void ProcessPendingMessages() override;
    ui::Point GetCursorPos() const override;
    void SetCursor(ui::CursorId cursor) override;
    void UpdateLayeredWindow(ui::Hwnd hwnd, const gfx::Surface& source, ui::Size size) override;
    ui::Rect WorkArea() const override;
    ui::Size MaxTrackSize() const override;
    std::string DefaultUiFontFace() const override;
    bool IsCtrlDown() const override;
    bool IsShiftDown() const override;
    bool IsAltDown() const override;
    std::unique_ptr<ui::EditBox> CreateEditBox(ui::Hwnd parent, const ui::EditBoxOptions& options) override;
    std::unique_ptr<ui::ListBox> CreateListBox(ui::Hwnd parent, const ui::ListBoxOptions& options) override;
    std::unique_ptr<ui::BrowserPane> CreateBrowserPane(ui::Hwnd parent, const ui::Rect& rect) override;
    std::unique_ptr<ui::TooltipControl> CreateTooltip() override;
    int TrackPopupMenu(ui::Hwnd owner, const ui::Menu& menu, ui::Point screen) override;
    std::optional<std::string> ShowSaveDialog(ui::Hwnd owner, const ui::SaveDialogOptions& options) override;
    int ShowMessageBox(ui::Hwnd owner, const std::string& text, const std::string& caption,
                       std::uint32_t style) override;
    bool SetClipboardText(const std::string& text) override;
    ui::OpenResult OpenWithDefaultProgram(const std::string& path) override;
    bool OpenInBrowser(const std::string& address) override;

    // --- for the layer's own parts (native widgets, the tooltip, event handlers) ---
    // A native widget's event for the program: raised at once when the program itself caused it
    // (inside one of its calls), otherwise queued as input, so it never enters the program from
    // inside a nested loop. owner tags it, so that a widget being destroyed can drop its events.
    // The GDK event that caused it travels with it: the modifiers held are those of that event.
    void RaiseWidgetEvent(const void* owner, std::function<void()> event);
    void ForgetWidgetEvents(const void* owner);
    void AddWidget(ui::Hwnd parent, NativeWidget* widget);
    void RemoveWidget(NativeWidget* widget);
    void RemoveTooltip(TooltipWindow* tooltip);
    HostWindow* Find(ui::Hwnd hwnd) const;
    // Milliseconds on the monotonic clock.
    static std::int64_t Now();

    // Called from the GDK event handlers of a window's widgets.
    void OnPointerMotion(HostWindow& window, const GdkEvent* event);
    void OnButton(HostWindow& window, const GdkEvent* event);
    void OnScroll(HostWindow& window, const GdkEvent* event);
    void OnCrossing(HostWindow& window, const GdkEvent* event);
    void OnKey(HostWindow& window, const GdkEvent* event);
    void OnFocusChange(HostWindow& window);
    void OnImeCommit(HostWindow& window, const std::string& text);
    void OnConfigure(HostWindow& window, const GdkEvent* event);
    void OnWindowState(HostWindow& window, const GdkEvent* event);
    void OnCloseRequest(HostWindow& window);
    void OnScaleFactor(HostWindow& window);
    void OnGdkExpose(const GdkEvent* event);
    // A key pressed while the program waits, before GTK sees it: true when the layer took it.
    bool TakeKeyDuringWait(const GdkEvent* event);
    bool OnMessageSourceReady() const;
    void OnMessageSourceDispatch();
    bool OnTimerSourceReady(int* timeoutMs) const;
    void OnTimerSourceDispatch();
    bool OnDragPoll();

  private:
    struct Queued;
    struct ProgramScope;
    struct LoopScope;

    // The base's hooks.
    std::unique_ptr<ui::WindowRecord> NewRecord(ui::Hwnd hwnd, const ui::WindowOptions& options) override;
    void ForgetWindow(ui::Hwnd hwnd) override;
    ui::LResult CallProcedure(const ui::WindowProc& proc, ui::Hwnd hwnd, ui::Message message,
                              ui::WParam wParam, ui::LParam lParam) override;
    std::int64_t ClockNow() const override { return Now(); }
    int DeviceScale(ui::Hwnd hwnd) const override;
    bool PointerOver(ui::Hwnd hwnd) const override;
    void PostSystemInput(ui::Hwnd hwnd, ui::Message message) override;
    void Wait(const ui::BlockingWork& work, std::stop_token stop) override;
    void BeginMoveDrag(ui::Hwnd hwnd) override;
    void BeginSizeDrag(ui::Hwnd hwnd, int edge) override;
    void ApplyMaximize(ui::Hwnd hwnd) override;
    void ApplyUnmaximize(ui::Hwnd hwnd) override;
    void ApplyMinimize(ui::Hwnd hwnd) override;
    void ApplyDeiconify(ui::Hwnd hwnd) override;
    void ApplyShow(ui::Hwnd hwnd, bool first) override;
    void ApplyHide(ui::Hwnd hwnd) override;
    void ApplyBounds(ui::Hwnd hwnd) override;
    void ApplyTitle(ui::Hwnd hwnd) override;
    void ApplyIcon(ui::Hwnd hwnd) override;
    void ApplyRegion(ui::Hwnd hwnd) override;
    void ApplyExStyle(ui::Hwnd hwnd) override;
    void ApplyFocus(ui::Hwnd hwnd) override;
    void ApplyAccessibleChange(ui::Hwnd hwnd) override;

    HostWindow& Get(ui::Hwnd hwnd) const;
    // The window whose toplevel holds the GDK window, or nothing.
    HostWindow* WindowOf(GdkWindow* gdkWindow) const;
    // Puts an entry at the end of the layer's queue.
    void Enqueue(Queued item);
    void PostInput(HostWindow& window, ui::Message message, ui::WParam wParam, ui::LParam lParam,
                   const GdkEvent* event);
    bool TakeDuringWait(HostWindow& window, const Queued& item);
    void Deliver(Queued& item);
    bool Allowed(const Queued& item) const;
    void Iterate(bool mayBlock);
    void RunModal(const std::function<bool()>& finished);
    int RunDialog(GtkWidget* dialog);
    // The question before a file is replaced, in the program's words; true for yes.
    bool AskToReplace(ui::Hwnd owner, const std::string& path);
    GtkWindow* DialogParent(ui::Hwnd owner) const;
    void QueueDrawAll();
    ui::WParam KeyState(const GdkEvent* event) const;
    unsigned HeldModifiers() const;
    void QueueGeometryReport(HostWindow& window);
    void FollowOrigin(HostWindow& window, const GdkEvent* event);
    bool StartArmedMove(HostWindow& window, const GdkEvent* motion);
    void WatchDrag(ui::Hwnd hwnd);

    std::deque<std::unique_ptr<Queued>> queue_;
    const Queued* current_ = nullptr;  // the input being handled, for moves, sizes and menus
    std::optional<int> quitCode_;
    GSource* messageSource_ = nullptr;
    GSource* timerSource_ = nullptr;

    // Who runs now: the program (inside a procedure or a call it made) or a loop turned by the layer.
    bool programRunning_ = true;
    int modalDepth_ = 0;  // menus and dialogs: input waits
    bool drawPending_ = false;

    ui::Hwnd pointerWindow_ = ui::kNoWindow;  // the window the pointer was last seen over
    ui::Point pointer_;                       // client coordinates in pointerWindow_
    bool leftDown_ = false;
    bool rightDown_ = false;
    ui::DoubleClickRule doubleClick_;
    std::optional<ui::Hwnd> armedMove_;
    ui::Point armedAt_;  // client coordinates of the press that armed the move
    ui::Hwnd dragging_ = ui::kNoWindow;
    unsigned dragPoll_ = 0;

    std::vector<NativeWidget*> widgets_;
    std::vector<TooltipWindow*> tooltips_;
};

}  // namespace platform::gtk
