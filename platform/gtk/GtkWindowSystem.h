// The window system on GTK3: real windows on an X11 (or Wayland) desktop.
//
// Each window is an undecorated GtkWindow holding an overlay: at the bottom a drawing area that only
// shows the window surface and takes mouse and keyboard input, above it the native widgets. The
// layer keeps its own message queue and runs it from the GLib main loop: posted messages and input
// (mouse, keys, native widget events) in arrival order, then WM_PAINT, and window timers from a
// source below GTK's drawing priority, so ticks rank after everything else. While the program waits
// in RunBlocking the loop turns for drawing only and holds input and ticks; during popup menus and
// modal dialogs posted messages, painting and ticks go on and input waits. Procedures are never
// entered from inside another procedure by the layer itself.
//
// Moves and sizes go through the window manager; the layer detects double-clicks itself with the
// rule both window systems share, and starts a background move only past the drag threshold, so a
// double-click in the caption band reaches the program as WM_LBUTTONDBLCLK.
//
// GTK types are only declared here: code outside platform/gtk never sees GTK.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/WindowSystem.h"
#include "platform/ui/backend/DoubleClickRule.h"
#include "platform/ui/backend/TimerTable.h"

typedef union _GdkEvent GdkEvent;
typedef struct _GSource GSource;
typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;

namespace platform::gtk {

class HostWindow;
class NativeWidget;
class TooltipWindow;

class GtkWindowSystem final : public ui::WindowSystem {
  public:
    // Starts GTK with the program's arguments; ends the program with a message when there is no display.
    GtkWindowSystem(int& argc, char**& argv);
    ~GtkWindowSystem() override;
    GtkWindowSystem(const GtkWindowSystem&) = delete;
    GtkWindowSystem& operator=(const GtkWindowSystem&) = delete;

    // --- the window system ---
    ui::Hwnd CreateWindow(const ui::WindowOptions& options) override;
    bool DestroyWindow(ui::Hwnd hwnd) override;
    bool IsWindow(ui::Hwnd hwnd) const override { return windows_.count(hwnd) != 0; }
    ui::WindowProc SetWindowProc(ui::Hwnd hwnd, ui::WindowProc proc) override;
    ui::LResult DefWindowProc(ui::Hwnd hwnd, ui::Message message, ui::WParam wParam,
                              ui::LParam lParam) override;
    ui::LResult SendMessage(ui::Hwnd hwnd, ui::Message message, ui::WParam wParam,
                            ui::LParam lParam) override;
    bool PostMessage(ui::Hwnd hwnd, ui::Message message, ui::WParam wParam, ui::LParam lParam) override;
    void PostQuitMessage(int exitCode) override;
    int RunMessageLoop() override;
    void ProcessPendingMessages() override;
    void RunBlocking(const std::function<void()>& work) override;
    bool SetTimer(ui::Hwnd hwnd, ui::TimerId id, int periodMs) override;
    bool KillTimer(ui::Hwnd hwnd, ui::TimerId id) override;
    void SetCapture(ui::Hwnd hwnd) override;
    void ReleaseCapture() override;
    ui::Hwnd GetCapture() const override { return capture_; }
    void TrackMouseLeave(ui::Hwnd hwnd) override;
    ui::Point GetCursorPos() const override;
    void SetCursor(ui::CursorId cursor) override;
    ui::Rect GetWindowRect(ui::Hwnd hwnd) const override;
    ui::Rect GetClientRect(ui::Hwnd hwnd) const override;
    void MoveWindow(ui::Hwnd hwnd, const ui::Rect& rect) override;
    void ShowWindow(ui::Hwnd hwnd, ui::ShowCommand command) override;
    bool IsVisible(ui::Hwnd hwnd) const override;
    bool IsZoomed(ui::Hwnd hwnd) const override;
    bool IsIconic(ui::Hwnd hwnd) const override;
    std::string GetWindowText(ui::Hwnd hwnd) const override;
    void SetWindowText(ui::Hwnd hwnd, const std::string& text) override;
    void SetWindowIcon(ui::Hwnd hwnd, std::vector<std::uint8_t> imageBytes) override;
    const std::vector<std::uint8_t>* IconBytes(ui::LResult iconHandle) const override;
    std::uint32_t GetStyle(ui::Hwnd hwnd) const override;
    void SetStyle(ui::Hwnd hwnd, std::uint32_t style) override;
    std::uint32_t GetExStyle(ui::Hwnd hwnd) const override;
    void SetExStyle(ui::Hwnd hwnd, std::uint32_t exStyle) override;
    void SetProp(ui::Hwnd hwnd, const std::string& name, std::intptr_t value) override;
    std::intptr_t GetProp(ui::Hwnd hwnd, const std::string& name) const override;
    void SetWindowRegion(ui::Hwnd hwnd, std::optional<ui::RoundRectRegion> region) override;
    gfx::Surface& WindowSurface(ui::Hwnd hwnd) override;
    void UpdateLayeredWindow(ui::Hwnd hwnd, const gfx::Surface& source, ui::Size size) override;
    void InvalidateRect(ui::Hwnd hwnd, std::optional<ui::Rect> rect) override;
    ui::Rect BeginPaint(ui::Hwnd hwnd) override;
    void EndPaint(ui::Hwnd) override {}
    ui::Rect WorkArea() const override;
    ui::Size MaxTrackSize() const override;
    std::string DefaultUiFontFace() const override;
    bool IsCtrlDown() const override;
    std::string ImeResultString(ui::Hwnd hwnd) const override;
    int OsMajorVersion() const override { return 5; }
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
    void OnImeCommit(HostWindow& window, const std::string& text);
    void OnConfigure(HostWindow& window, const GdkEvent* event);
    void OnWindowState(HostWindow& window, const GdkEvent* event);
    void OnCloseRequest(HostWindow& window);
    void OnGdkExpose(const GdkEvent* event);
    bool OnMessageSourceReady() const;
    void OnMessageSourceDispatch();
    bool OnTimerSourceReady(int* timeoutMs) const;
    void OnTimerSourceDispatch();
    bool OnDragPoll();

  private:
    struct Queued;
    struct ProgramScope;
    struct LoopScope;

    HostWindow& Get(ui::Hwnd hwnd) const;
    ui::LResult Dispatch(ui::Hwnd hwnd, ui::Message message, ui::WParam wParam, ui::LParam lParam);
    void PostInput(HostWindow& window, ui::Message message, ui::WParam wParam, ui::LParam lParam,
                   const GdkEvent* event);
    void Deliver(Queued& item);
    bool Allowed(const Queued& item) const;
    ui::Hwnd WindowNeedingPaint() const;
    void Iterate(bool mayBlock);
    void RunModal(const std::function<bool()>& finished);
    int RunDialog(GtkWidget* dialog);
    GtkWindow* DialogParent(ui::Hwnd owner) const;
    void QueueDrawAll();
    void CheckLeave();
    ui::WParam KeyState(const GdkEvent* event) const;
    void ReportGeometry(ui::Hwnd hwnd);
    void QueueGeometryReport(HostWindow& window);
    void FollowOrigin(HostWindow& window, const GdkEvent* event);
    void SetWindowBounds(ui::Hwnd hwnd, const ui::Rect& rect);
    void SendSize(ui::Hwnd hwnd);
    void SysCommand(ui::Hwnd hwnd, ui::WParam command);
    void Maximize(ui::Hwnd hwnd);
    void Restore(ui::Hwnd hwnd);
    void Minimize(ui::Hwnd hwnd);
    void ArmMove(ui::Hwnd hwnd);
    bool StartArmedMove(HostWindow& window, const GdkEvent* motion);
    void StartSizeDrag(ui::Hwnd hwnd, int edge);
    void WatchDrag(ui::Hwnd hwnd);
    void ApplyRegion(HostWindow& window);

    std::map<ui::Hwnd, std::unique_ptr<HostWindow>> windows_;
    ui::Hwnd nextHandle_ = 0x100;
    std::deque<std::unique_ptr<Queued>> queue_;
    const Queued* current_ = nullptr;  // the input being handled, for moves, sizes and menus
    ui::TimerTable timers_;
    std::optional<int> quitCode_;
    GSource* messageSource_ = nullptr;
    GSource* timerSource_ = nullptr;

    // Who runs now: the program (inside a procedure or a call it made) or a loop turned by the layer.
    bool programRunning_ = true;
    bool blocked_ = false;  // RunBlocking: no procedure is entered
    int modalDepth_ = 0;    // menus and dialogs: input waits
    bool drawPending_ = false;

    ui::Hwnd capture_ = ui::kNoWindow;
    ui::Hwnd tracking_ = ui::kNoWindow;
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
