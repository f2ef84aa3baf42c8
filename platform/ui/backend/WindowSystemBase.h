// What every window system does alike, written once: the window records and their handles, create
// and destroy, the procedures and the default procedure with the system commands, send, timers,
// capture and mouse-leave tracking, geometry with the one cap to the largest tracking size, the
// show, maximise, minimise and restore states, texts, styles, properties, regions, icons, each
// window's drawing surface at its scale and its update rectangle, the waits of RunBlocking with the
// input the layer takes itself during them, and the accessible description of its drawn controls
// with what changed in it.
//
// A backend derives from it and supplies the hooks below: its own window record, the clock, where
// the pointer is, how input is posted, how it turns its loop while the program waits, and how its
// native windows follow the state the base keeps (bounds, show and hide, maximise, restore,
// minimise, title, icon, region, move and size drags, a stale accessible description). It keeps its
// own message queue and loop, input, native widgets and modal calls.
//
// The state changes in the record first, then the native window follows: the zoomed flag is set
// before the WM_SIZE of a maximised window is dispatched, and one WM_SIZE reaches a window before it
// is first shown.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/ui/WindowSystem.h"
#include "platform/ui/backend/TimerTable.h"
#include "platform/ui/backend/WindowRecord.h"

namespace platform::ui {

class WindowSystemBase : public WindowSystem {
  public:
    Hwnd CreateWindow(const WindowOptions& options) final;
    bool DestroyWindow(Hwnd hwnd) final;
    bool IsWindow(Hwnd hwnd) const final { return windows_.count(hwnd) != 0; }
    WindowProc SetWindowProc(Hwnd hwnd, WindowProc proc) final;
    // The system commands, the caption's move, Alt+F4 and what WindowRecord's default procedure does.
    LResult DefWindowProc(Hwnd hwnd, Message message, WParam wParam, LParam lParam) final;
    LResult SendMessage(Hwnd hwnd, Message message, WParam wParam, LParam lParam) final;
    bool RunBlocking(const BlockingWork& work) final;

    void SetFocus(Hwnd hwnd) final;
    Hwnd GetFocus() const final { return focus_; }

    bool SetTimer(Hwnd hwnd, TimerId id, int periodMs) final;
    bool KillTimer(Hwnd hwnd, TimerId id) final;

    void SetCapture(Hwnd hwnd) final;
    void ReleaseCapture() final;
    Hwnd GetCapture() const final { return capture_; }
    void TrackMouseLeave(Hwnd hwnd) final;

    Rect GetWindowRect(Hwnd hwnd) const final;
    Rect GetClientRect(Hwnd hwnd) const final;
    void MoveWindow(Hwnd hwnd, const Rect& rect) final;
    void ShowWindow(Hwnd hwnd, ShowCommand command) final;
    bool IsVisible(Hwnd hwnd) const final;
    bool IsZoomed(Hwnd hwnd) const final;
    bool IsIconic(Hwnd hwnd) const final;
    std::string GetWindowText(Hwnd hwnd) const final;
    void SetWindowText(Hwnd hwnd, const std::string& text) final;
    void SetWindowIcon(Hwnd hwnd, std::vector<std::vector<std::uint8_t>> pictures) final;
    const std::vector<std::uint8_t>* IconBytes(LResult iconHandle) const final;
    std::uint32_t GetStyle(Hwnd hwnd) const final;
    void SetStyle(Hwnd hwnd, std::uint32_t style) final;
    std::uint32_t GetExStyle(Hwnd hwnd) const final;
    void SetExStyle(Hwnd hwnd, std::uint32_t exStyle) final;
    void SetProp(Hwnd hwnd, const std::string& name, std::intptr_t value) final;
    std::intptr_t GetProp(Hwnd hwnd, const std::string& name) const final;
    void SetWindowRegion(Hwnd hwnd, std::optional<RoundRectRegion> region) final;
    void SetFrameHitTest(Hwnd hwnd, FrameHitTest test) final;

    gfx::Surface& WindowSurface(Hwnd hwnd) final;
    void InvalidateRect(Hwnd hwnd, std::optional<Rect> rect) final;
    Rect BeginPaint(Hwnd hwnd) final;
    void EndPaint(Hwnd) final {}

    void SetAccessibleSource(Hwnd hwnd, AccessibleSource* source) final;
    void AccessibleChanged(Hwnd hwnd) final;

    std::string ImeResultString(Hwnd hwnd) const final;
    int OsMajorVersion() const final { return 5; }

  protected:
    using Records = std::map<Hwnd, std::unique_ptr<WindowRecord>>;

    // The window's record, or nothing; Record ends the program when there is none.
    WindowRecord* FindRecord(Hwnd hwnd) const;
    WindowRecord& Record(Hwnd hwnd) const;
    // Every window, in the order they were made.
    const Records& Windows() const { return windows_; }
    // Drops every record without telling the program, for a backend that goes away.
    void ClearWindows() { windows_.clear(); }
    TimerTable& WindowTimers() { return timers_; }
    const TimerTable& WindowTimers() const { return timers_; }

    // Calls the window's procedure; 0 when the window is gone.
    LResult Dispatch(Hwnd hwnd, Message message, WParam wParam, LParam lParam);
    // WM_SIZE for the window's state and size.
    void SendSize(Hwnd hwnd);
    // The window's rectangle changes (capped to the largest tracking size): the native window
    // follows and the program is told.
    void SetWindowBounds(Hwnd hwnd, const Rect& rect);
    // Tells the program the window's rectangle when it differs from what it was told last:
    // WM_WINDOWPOSCHANGED (whose default turns a size change into WM_SIZE), and a repaint of a new size.
    void ReportBounds(Hwnd hwnd);
    // A tracked window the pointer is no longer over gets its one WM_MOUSELEAVE, unless the capture
    // holds it.
    void CheckLeave();
    // The first shown, unminimised window with something to paint, or kNoWindow.
    Hwnd WindowNeedingPaint() const;
    // Sends WM_PAINT for the window's update rectangle, which BeginPaint then returns.
    void SendPaint(Hwnd hwnd);
    // The keyboard went to the window's own drawing (kNoWindow: to a native widget, or away from the
    // program): WM_KILLFOCUS and WM_SETFOCUS follow when that changes who has it.
    void FocusMoved(Hwnd now);
    // Whether the program waits in RunBlocking.
    bool Waiting() const { return waitStop_ != nullptr; }
    // Input that arrives while the program waits, offered before the backend holds it: true when the
    // layer took it. Escape (WM_KEYDOWN) asks the work to stop and is taken; WM_CLOSE asks it to stop
    // and is held; a left press on the window's caption, a border or its close button starts the
    // system's move or size, or posts WM_CLOSE, and is taken. Everything else is held.
    bool TakeInputDuringWait(Hwnd hwnd, Message message, WParam wParam, LParam lParam);
    // The window's screen has another scale than the program draws at: the surface is made anew at
    // the new scale, the program hears WM_DPICHANGED and the whole window waits for WM_PAINT.
    // Nothing happens when the scale is the same.
    void ChangeScale(Hwnd hwnd);

  private:
    // --- what a backend supplies ---
    // The record of a new window, of the backend's own type; the base fills in the rest.
    virtual std::unique_ptr<WindowRecord> NewRecord(Hwnd hwnd, const WindowOptions& options) = 0;
    // Drops what the backend keeps of a window being destroyed (queued messages, handles).
    virtual void ForgetWindow(Hwnd hwnd) = 0;
    // Runs a procedure for a message; a backend wraps it when it marks the time the program runs.
    virtual LResult CallProcedure(const WindowProc& proc, Hwnd hwnd, Message message, WParam wParam,
                                  LParam lParam);
    // The clock timers run on, in milliseconds.
    virtual std::int64_t ClockNow() const = 0;
    // Device pixels per logical pixel of the screen the window is on now.
    virtual int DeviceScale(Hwnd hwnd) const = 0;
    // Whether the pointer is over the window's drawing area.
    virtual bool PointerOver(Hwnd hwnd) const = 0;
    // Posts a message the system makes itself (WM_MOUSELEAVE, WM_CLOSE) the way the backend posts
    // input.
    virtual void PostSystemInput(Hwnd hwnd, Message message) = 0;
    // Runs the work, on this thread or another, and returns when it is done; meanwhile the backend's
    // loop turns for drawing only, and each input that arrives is offered to TakeInputDuringWait
    // before it is held.
    virtual void Wait(const BlockingWork& work, std::stop_token stop) = 0;
    // The program asked to move the window with the pointer (a caption press, SC_MOVE) or to size
    // it from an edge (SC_SIZE, edge 1..8).
    virtual void BeginMoveDrag(Hwnd hwnd) = 0;
    virtual void BeginSizeDrag(Hwnd hwnd, int edge) = 0;
    // The record holds the new state; the native window follows. Maximising puts the window where
    // the system puts maximised windows; unmaximising puts it back at the record's restoreRect.
    virtual void ApplyMaximize(Hwnd hwnd) = 0;
    virtual void ApplyUnmaximize(Hwnd hwnd) = 0;
    virtual void ApplyMinimize(Hwnd) {}
    virtual void ApplyDeiconify(Hwnd) {}
    // first: the window is shown for the first time.
    virtual void ApplyShow(Hwnd, bool /*first*/) {}
    virtual void ApplyHide(Hwnd) {}
    virtual void ApplyBounds(Hwnd) {}
    virtual void ApplyTitle(Hwnd) {}
    virtual void ApplyIcon(Hwnd) {}
    virtual void ApplyRegion(Hwnd) {}
    virtual void ApplyExStyle(Hwnd) {}
    // The window's own drawing takes the keyboard from the native widget over it that had it.
    virtual void ApplyFocus(Hwnd) {}
    // The window's accessible description is stale: a backend with listeners reads it again soon.
    virtual void ApplyAccessibleChange(Hwnd) {}

    // The system's own steps.
    LResult DefaultProcedure(const WindowRecord& window, Hwnd hwnd, Message message, WParam wParam,
                             LParam lParam);
    void SysCommand(Hwnd hwnd, WParam command);
    void Maximize(Hwnd hwnd);
    void Restore(Hwnd hwnd);
    void Minimize(Hwnd hwnd);
    Rect CappedToLargest(const Rect& rect) const;
    bool TakeFramePress(Hwnd hwnd, Point client);

    Records windows_;
    Hwnd nextHandle_ = 0x100;
    TimerTable timers_;
    Hwnd capture_ = kNoWindow;
    Hwnd tracking_ = kNoWindow;
    Hwnd focus_ = kNoWindow;
    std::stop_source* waitStop_ = nullptr;  // the stop of the work the program waits for
};

}  // namespace platform::ui
