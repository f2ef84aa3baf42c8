// The window system the toolkit and the application run on: windows with message procedures,
// send and post, the message loop, timers, capture and mouse-leave tracking, cursors, geometry and
// state, window properties, regions, layered windows, each window's own drawing surface and
// WM_PAINT, screen facts, the native widgets and modal dialogs of the main window form, and the
// accessible tree of each window's drawn controls.
//
// Messages use the system's numbers and parameter packing (Messages.h). Timer ticks (WM_TIMER with
// the timer id in wParam) rank after posted messages, input and painting; at most one tick per timer
// is pending; setting a live timer again restarts its period; ticks due together come in the order
// the timers were set. Popup menus, save dialogs and message boxes are modal: the call returns the
// user's answer.
//
// One implementation is installed for the process (SetWindowSystem) and reached with Ui().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/ui/AccessibleSource.h"
#include "platform/ui/BrowserPane.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TooltipControl.h"
#include "platform/ui/Types.h"

namespace platform::gfx {
class Surface;
}

namespace platform::ui {

enum class ShowCommand { kHide, kShow, kMaximize, kMinimize, kRestore };

// What became of a file or an address handed to the desktop to open.
enum class OpenResult {
    kOpened,
    kNoProgram,  // no program is registered for the file's type or the address's scheme
    kFailed,     // the file is not there, or the registered program did not start
};

struct WindowOptions {
    Rect rect;  // screen coordinates; the size is capped to the largest tracking size
    std::string text;
    // Destroying the main window ends the message loop.
    bool mainWindow = false;
};

// A rounded-rectangle window region: the pixels of bounds, less its right column and bottom row,
// with corners rounded by an ellipse of the given size.
struct RoundRectRegion {
    Rect bounds;
    int ellipseWidth = 0;
    int ellipseHeight = 0;

    bool Contains(Point p) const;
};

// A piece of work the program waits for (a network request); it should end soon after its stop
// token is asked to stop.
using BlockingWork = std::function<void(std::stop_token)>;

// What a press at a client point of a window means to the system: kHtCaption moves the window,
// kHtLeft ... kHtBottomRight size it from that border, kHtClose closes it, kHtClient is the
// program's. The layer asks it only while the program waits in RunBlocking, where no procedure may
// be entered, so it must only read.
using FrameHitTest = std::function<WParam(Point client)>;

class WindowSystem {
  public:
    virtual ~WindowSystem() = default;

    // Windows and procedures. A new window's procedure is the default procedure.
    virtual Hwnd CreateWindow(const WindowOptions& options) = 0;
    virtual bool DestroyWindow(Hwnd hwnd) = 0;
    virtual bool IsWindow(Hwnd hwnd) const = 0;
    // Installs a new procedure and returns the previous one, to be called for what it does not handle.
    virtual WindowProc SetWindowProc(Hwnd hwnd, WindowProc proc) = 0;
    // What the system does with a message no procedure handled.
    virtual LResult DefWindowProc(Hwnd hwnd, Message message, WParam wParam, LParam lParam) = 0;

    // Messages.
    virtual LResult SendMessage(Hwnd hwnd, Message message, WParam wParam, LParam lParam) = 0;
    virtual bool PostMessage(Hwnd hwnd, Message message, WParam wParam, LParam lParam) = 0;
    virtual void PostQuitMessage(int exitCode) = 0;
    // Runs until the quit message; returns its exit code.
    virtual int RunMessageLoop() = 0;
    // Handles what is pending now (including painting), then returns.
    virtual void ProcessPendingMessages() = 0;
    // Runs a blocking piece of work (a network request) and returns when it is done. The windows
    // keep showing what was drawn while it runs and the window manager may move and size them;
    // input and timer ticks that arrive meanwhile are held and delivered afterwards, so no procedure
    // is entered during the work. Some input the layer takes itself meanwhile: Escape pressed in a
    // window of the program asks the work to stop, and so does a close asked for (the close itself
    // is delivered afterwards); a press where a window's frame hit test answers a caption, a border
    // or the close button moves, sizes or closes the window. The work may run on another thread: it
    // must not touch windows or the toolkit. False when the work was asked to stop: whatever it
    // brought is to be dropped.
    [[nodiscard]] virtual bool RunBlocking(const BlockingWork& work) = 0;

    // Timers.
    virtual bool SetTimer(Hwnd hwnd, TimerId id, int periodMs) = 0;
    virtual bool KillTimer(Hwnd hwnd, TimerId id) = 0;

    // The keyboard focus. GetFocus is the window whose own drawing has it (not a native widget over
    // it), or kNoWindow. SetFocus gives it to the window, taking it from the native widget that had
    // it. The window that loses it gets WM_KILLFOCUS (wParam: the window that gains it), the one that
    // gains it WM_SETFOCUS (wParam: the window that lost it); a native widget that takes it, or the
    // desktop giving it to another program, takes it from the window the same way.
    virtual void SetFocus(Hwnd hwnd) = 0;
    virtual Hwnd GetFocus() const = 0;

    // Mouse.
    virtual void SetCapture(Hwnd hwnd) = 0;
    virtual void ReleaseCapture() = 0;
    virtual Hwnd GetCapture() const = 0;
    // One WM_MOUSELEAVE when the pointer leaves the window (at once if it is outside already).
    virtual void TrackMouseLeave(Hwnd hwnd) = 0;
    virtual Point GetCursorPos() const = 0;  // screen coordinates
    virtual void SetCursor(CursorId cursor) = 0;

    // Geometry and state.
    virtual Rect GetWindowRect(Hwnd hwnd) const = 0;  // screen coordinates
    virtual Rect GetClientRect(Hwnd hwnd) const = 0;  // (0, 0, width, height)
    virtual void MoveWindow(Hwnd hwnd, const Rect& rect) = 0;
    virtual void ShowWindow(Hwnd hwnd, ShowCommand command) = 0;
    virtual bool IsVisible(Hwnd hwnd) const = 0;
    virtual bool IsZoomed(Hwnd hwnd) const = 0;
    virtual bool IsIconic(Hwnd hwnd) const = 0;
    virtual std::string GetWindowText(Hwnd hwnd) const = 0;
    virtual void SetWindowText(Hwnd hwnd, const std::string& text) = 0;
    // The window's icon: the same picture at several sizes, image file bytes each, from which the
    // desktop shows the size it needs. The default procedure answers WM_GETICON with a handle that
    // IconBytes turns back into the picture of the size asked for: the one nearest 16 pixels wide
    // for the small icon, nearest 32 for the big one.
    virtual void SetWindowIcon(Hwnd hwnd, std::vector<std::vector<std::uint8_t>> pictures) = 0;
    virtual const std::vector<std::uint8_t>* IconBytes(LResult iconHandle) const = 0;
    virtual std::uint32_t GetStyle(Hwnd hwnd) const = 0;
    virtual void SetStyle(Hwnd hwnd, std::uint32_t style) = 0;
    virtual std::uint32_t GetExStyle(Hwnd hwnd) const = 0;
    virtual void SetExStyle(Hwnd hwnd, std::uint32_t exStyle) = 0;

    // Window properties by name; 0 when not set.
    virtual void SetProp(Hwnd hwnd, const std::string& name, std::intptr_t value) = 0;
    virtual std::intptr_t GetProp(Hwnd hwnd, const std::string& name) const = 0;

    // The window's shape; nothing means the whole rectangle.
    virtual void SetWindowRegion(Hwnd hwnd, std::optional<RoundRectRegion> region) = 0;
    // How the layer tells the window's caption, borders and close button while the program waits;
    // without one the whole window is the program's.
    virtual void SetFrameHitTest(Hwnd hwnd, FrameHitTest test) = 0;

    // Drawing. The window surface is the window's own device context, as large as the largest
    // tracking size, its top-left part shown, at the scale of the screen the window is on (device
    // pixels per logical pixel; buffers copied to it are made at its scale). When the window moves to
    // a screen of another scale, the surface is made anew at that scale, keeping its address, and
    // WM_DPICHANGED follows. A layered window (WS_EX_LAYERED) shows instead the image last given to
    // UpdateLayeredWindow, with per-pixel alpha.
    virtual gfx::Surface& WindowSurface(Hwnd hwnd) = 0;
    virtual void UpdateLayeredWindow(Hwnd hwnd, const gfx::Surface& source, Size size) = 0;
    // Adds to the update rectangle (the whole client area when nothing is given); WM_PAINT follows.
    virtual void InvalidateRect(Hwnd hwnd, std::optional<Rect> rect) = 0;
    // Returns the update rectangle and clears it; EndPaint closes the paint.
    virtual Rect BeginPaint(Hwnd hwnd) = 0;
    virtual void EndPaint(Hwnd hwnd) = 0;

    // Screen facts.
    virtual Rect WorkArea() const = 0;
    virtual Size MaxTrackSize() const = 0;
    virtual std::string DefaultUiFontFace() const = 0;
    // Whether a modifier was held when the key (or other input) being handled was pressed.
    virtual bool IsCtrlDown() const = 0;
    virtual bool IsShiftDown() const = 0;
    virtual bool IsAltDown() const = 0;
    // The text the input method committed last to the window.
    virtual std::string ImeResultString(Hwnd hwnd) const = 0;
    virtual int OsMajorVersion() const = 0;

    // Native widgets placed over a window (stacking, bottom to top: the drawing area, the browser
    // pane, list boxes, edit boxes) and the one tooltip control.
    virtual std::unique_ptr<EditBox> CreateEditBox(Hwnd parent, const EditBoxOptions& options) = 0;
    virtual std::unique_ptr<ListBox> CreateListBox(Hwnd parent, const ListBoxOptions& options) = 0;
    virtual std::unique_ptr<BrowserPane> CreateBrowserPane(Hwnd parent, const Rect& rect) = 0;
    virtual std::unique_ptr<TooltipControl> CreateTooltip() = 0;

    // Modal: the chosen item's id, or 0 when the menu was dismissed.
    virtual int TrackPopupMenu(Hwnd owner, const Menu& menu, Point screen) = 0;
    // The chosen full path, or nothing when cancelled.
    virtual std::optional<std::string> ShowSaveDialog(Hwnd owner, const SaveDialogOptions& options) = 0;
    // The id of the button pressed (kIdOk ...).
    virtual int ShowMessageBox(Hwnd owner, const std::string& text, const std::string& caption,
                               std::uint32_t style) = 0;

    // Accessibility: the drawn controls of a window as assistive technologies see them. The source
    // (nothing: none) describes them; after AccessibleChanged the system reads it again, once, when
    // someone listens, and tells the listeners what changed. What they ask reaches the source as
    // input does: never from inside a call of the program, held while it waits on a request.
    virtual void SetAccessibleSource(Hwnd hwnd, AccessibleSource* source) = 0;
    virtual void AccessibleChanged(Hwnd hwnd) = 0;

    // Clipboard and shell; false when the system refused.
    virtual bool SetClipboardText(const std::string& text) = 0;
    // Opens a file or an address with the program the desktop associates with its type or scheme.
    virtual OpenResult OpenWithDefaultProgram(const std::string& path) = 0;
    virtual bool OpenInBrowser(const std::string& address) = 0;
};

// The installed window system; the caller keeps ownership. Ui() ends the program when none is.
void SetWindowSystem(WindowSystem* system);
WindowSystem& Ui();

}  // namespace platform::ui
