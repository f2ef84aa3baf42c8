// The in-memory window system: no display, fully deterministic.
//
// Windows live at screen positions on a screen with a work area and a scale; each window's surface is
// readable (ScreenImage masks it with the window region). The test may change the screen's scale, as
// when a window moves to a screen of another density. A virtual clock moves only when a test advances it,
// and then fires due timers in order through the message loop, one tick per period, each only when
// the queue is empty. Input is injected as the system would produce it: the pointer moves before a
// press, a quick second press near the first becomes a double-click, a pointer that leaves a tracked
// window brings one WM_MOUSELEAVE (held back while the capture is set), and every injection is
// handled before the call returns. While the program waits in RunBlocking, the input a test gave for
// that wait arrives first, under the base's rule (Escape and a close stop the work, a press on the
// frame moves, sizes or closes; everything else is held until the wait ends), then the work runs on
// the calling thread. Move and size drags that the program starts are completed by the test. Menus,
// save dialogs and message boxes take scripted answers; they and the clipboard and shell calls are
// recorded, and the clipboard and shell can be made to fail. The accessible tree of each window's
// drawn controls is data that tests read, with the changes each read announces.
//
// What every window system does alike comes from WindowSystemBase. HeadlessWindowSystem.cpp has the
// queue, the loop and the clock, the base's hooks and the screen; HeadlessWindowInput.cpp the
// injected input and the drags; HeadlessWindowModal.cpp the native widgets, menus, dialogs,
// clipboard and shell.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Surface.h"
#include "platform/headless/HeadlessBrowserPane.h"
#include "platform/headless/HeadlessEditBox.h"
#include "platform/headless/HeadlessListBox.h"
#include "platform/ui/backend/DoubleClickRule.h"
#include "platform/ui/backend/TimerTable.h"
#include "platform/ui/backend/TooltipModel.h"
#include "platform/ui/backend/WindowSystemBase.h"

namespace platform::headless {

struct ScreenConfig {
    ui::Rect screen{0, 0, 1024, 768};
    ui::Rect workArea{0, 0, 1024, 728};
    std::string uiFontFace = "WenQuanYi Zen Hei";
    int scale = 1;  // device pixels per logical pixel
};

enum class MouseButton { kLeft, kRight };

struct DragRequest {
    ui::Hwnd hwnd = ui::kNoWindow;
    bool sizing = false;  // false: a move
    int edge = 0;         // sizing edge 1..8
};

struct MenuCall {
    ui::Hwnd owner;
    ui::Menu menu;
    ui::Point at;
    int chosen;
};

struct SaveDialogCall {
    ui::SaveDialogOptions options;
    std::optional<std::string> answer;
};

struct MessageBoxCall {
    ui::Hwnd owner;
    std::string text;
    std::string caption;
    std::uint32_t style;
};

struct ShellCall {
    enum class Kind { kOpenFile, kOpenAddress } kind;
    std::string target;
    ui::OpenResult result;
};

class HeadlessWindowSystem final : public ui::WindowSystemBase {
  public:
    // The double-click rule: the same button on the same window within this time and distance.
    static constexpr int kDoubleClickTimeMs = ui::DoubleClickRule::kTimeMs;
    static constexpr int kDoubleClickDistance = ui::DoubleClickRule::kDistance;
    static constexpr int kMinimumTimerPeriodMs = ui::TimerTable::kMinimumPeriodMs;
    // RunMessageLoop's result when everything is handled, no quit came and no idle step is left.
    static constexpr int kLoopIdle = -1;

    explicit HeadlessWindowSystem(ScreenConfig config = {});
    ~HeadlessWindowSystem() override;

    // --- the window system, beside what the base does ---
    bool PostMessage(ui::Hwnd hwnd, ui::Message message, ui::WParam wParam, ui::LParam lParam) override;
    void PostQuitMessage(int exitCode) override;
    int RunMessageLoop() override;
    void ProcessPendingMessages() override { Drain(); }
    ui::Point GetCursorPos() const override { return cursor_; }
    void SetCursor(ui::CursorId cursor) override { cursorShape_ = cursor; }
    void UpdateLayeredWindow(ui::Hwnd hwnd, const gfx::Surface& source, ui::Size size) override;
    ui::Rect WorkArea() const override { return config_.workArea; }
    ui::Size MaxTrackSize() const override { return {config_.screen.Width(), config_.screen.Height()}; }
    std::string DefaultUiFontFace() const override { return config_.uiFontFace; }
    bool IsCtrlDown() const override { return ctrlDown_; }
    bool IsShiftDown() const override { return shiftDown_; }
    bool IsAltDown() const override { return altDown_; }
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

    // --- the virtual clock ---
    std::int64_t Now() const { return now_; }
    // Moves the clock forward, firing every timer and tooltip due on the way, in time order.
    void AdvanceClock(int milliseconds);
    // Called by RunMessageLoop whenever everything is handled; returning false ends the loop.
    void SetIdleStep(std::function<bool()> step) { idleStep_ = std::move(step); }

    // --- input ---
    void MouseMove(ui::Point screen);
    void MouseDown(ui::Point screen, MouseButton button = MouseButton::kLeft);
    void MouseUp(ui::Point screen, MouseButton button = MouseButton::kLeft);
    void Click(ui::Point screen, MouseButton button = MouseButton::kLeft);
    void Wheel(ui::Point screen, int delta);
    // A key goes to the native widget with the keyboard focus, else to the window that has it (the
    // active window when none has), as WM_KEYDOWN, or WM_SYSKEYDOWN while Alt is held.
    void KeyDown(int virtualKey);
    void Char(int code);
    void SetCtrlDown(bool down) { ctrlDown_ = down; }
    void SetShiftDown(bool down) { shiftDown_ = down; }
    void SetAltDown(bool down) { altDown_ = down; }
    void CommitImeText(const std::string& text);
    // The user closes the window from the window manager (its close button, Alt+F4).
    void CloseWindow(ui::Hwnd hwnd);
    // The user's action on a native widget of the window (key: the key pressed, or 0): it runs at
    // once; while the program waits a key is offered to the layer first, and what the layer does not
    // take is held until the wait ends.
    void WidgetInput(ui::Hwnd hwnd, int key, std::function<void()> action);
    // Input the user gives while the program waits on its next request: it arrives as the wait begins.
    void WhileWaiting(std::function<void()> input) { whileWaiting_.push_back(std::move(input)); }
    // The native widget with the keyboard focus, or nothing; the user moves the focus away from it
    // (to another program: no window of this one has it then).
    HeadlessWidget* NativeFocus() const { return nativeFocus_; }
    void ClearNativeFocus() { TakeNativeFocus(nullptr); }
    // The screen point of a window's client point.
    ui::Point ScreenPoint(ui::Hwnd hwnd, ui::Point client) const;

    // --- the screen's density ---
    // Every window now shows at this scale: each is told with WM_DPICHANGED when it changes.
    void SetScale(int scale);

    // --- drags the program started ---
    std::optional<DragRequest> PendingDrag() const { return pendingDrag_; }
    // Ends the pending drag with the window at rect (WM_WINDOWPOSCHANGED, WM_SIZE, WM_EXITSIZEMOVE).
    void CompleteDrag(const ui::Rect& rect);

    // --- what the screen shows ---
    // The window's visible image: its client-sized part of the surface (at the surface's scale), zero
    // outside its region.
    gfx::Surface ScreenImage(ui::Hwnd hwnd) const;
    ui::CursorId Cursor() const { return cursorShape_; }
    int LayeredUpdateCount(ui::Hwnd hwnd) const;
    std::optional<ui::RoundRectRegion> WindowRegion(ui::Hwnd hwnd) const;
    std::vector<ui::TimerId> Timers(ui::Hwnd hwnd) const { return WindowTimers().Ids(hwnd); }
    ui::TooltipModel* Tooltip() const { return tooltips_.empty() ? nullptr : tooltips_.front(); }
    std::vector<HeadlessEditBox*> EditBoxes() const;
    std::vector<HeadlessListBox*> ListBoxes() const;
    std::vector<HeadlessBrowserPane*> BrowserPanes() const;

    // --- the accessible tree ---
    // The window's drawn controls as assistive technologies see them, read again when stale.
    const std::vector<ui::AccessibleNode>& AccessibleTree(ui::Hwnd hwnd);
    // What the reads of the tree announced since the last call, the tree read again first.
    std::vector<ui::AccessibleEvent> TakeAccessibleEvents(ui::Hwnd hwnd);
    // An assistive technology's request, handled before the call returns.
    void RequestAccessible(ui::Hwnd hwnd, const ui::AccessibleRequest& request);

    // --- scripted answers and records ---
    // The next menu picks the item with this text; an empty text (or no script) dismisses it.
    void AnswerNextMenu(const std::string& itemText) { menuAnswers_.push_back(itemText); }
    // The next save dialog returns this path, or is cancelled (nothing, or no script).
    void AnswerNextSaveDialog(std::optional<std::string> path) { saveAnswers_.push_back(std::move(path)); }
    void SetClipboardFails(bool fails) { clipboardFails_ = fails; }
    // What every later shell call meets; OpenInBrowser reports success only for kOpened.
    void SetShellAnswer(ui::OpenResult answer) { shellAnswer_ = answer; }
    const std::vector<MenuCall>& MenuCalls() const { return menuCalls_; }
    const std::vector<SaveDialogCall>& SaveDialogCalls() const { return saveCalls_; }
    const std::vector<MessageBoxCall>& MessageBoxCalls() const { return messageBoxCalls_; }
    const std::vector<ShellCall>& ShellCalls() const { return shellCalls_; }
    const std::string& ClipboardText() const { return clipboard_; }

  private:
    struct Window : ui::WindowRecord {
        int layeredUpdates = 0;
        std::vector<ui::AccessibleEvent> accessibleEvents;
    };
    // A posted message, or a widget's input held while the program waited.
    struct Queued {
        ui::Hwnd hwnd;
        ui::Message message;
        ui::WParam wParam;
        ui::LParam lParam;
        std::function<void()> action;
    };

    // The base's hooks.
    std::unique_ptr<ui::WindowRecord> NewRecord(ui::Hwnd hwnd, const ui::WindowOptions& options) override;
    void ForgetWindow(ui::Hwnd hwnd) override;
    std::int64_t ClockNow() const override { return now_; }
    int DeviceScale(ui::Hwnd) const override { return std::max(config_.scale, 1); }
    bool PointerOver(ui::Hwnd hwnd) const override { return WindowAt(cursor_) == hwnd; }
    void PostSystemInput(ui::Hwnd hwnd, ui::Message message) override;
    void Wait(const ui::BlockingWork& work, std::stop_token stop) override;
    void BeginMoveDrag(ui::Hwnd hwnd) override;
    void BeginSizeDrag(ui::Hwnd hwnd, int edge) override;
    void ApplyMaximize(ui::Hwnd hwnd) override;
    void ApplyUnmaximize(ui::Hwnd hwnd) override;
    void ApplyShow(ui::Hwnd hwnd, bool first) override;
    void ApplyFocus(ui::Hwnd) override { TakeNativeFocus(nullptr); }

    Window* Find(ui::Hwnd hwnd) const;
    Window& Get(ui::Hwnd hwnd) const;
    void Drain();
    bool FireNextDue(std::int64_t until);
    ui::Hwnd WindowAt(ui::Point screen) const;
    bool OverNativeWidget(ui::Hwnd hwnd, ui::Point client) const;
    ui::Hwnd PointerTarget() const;
    void PostMouse(ui::Message message);
    // Posts input, unless the layer takes it while the program waits.
    void PostInput(ui::Hwnd hwnd, ui::Message message, ui::WParam wParam, ui::LParam lParam);
    ui::WParam KeyState() const;
    void SetNativeFocus(HeadlessWidget* widget);
    void TakeNativeFocus(HeadlessWidget* widget);
    void Unregister(HeadlessWidget* widget);

    ScreenConfig config_;
    ui::Hwnd active_ = ui::kNoWindow;
    std::deque<Queued> queue_;
    std::int64_t now_ = 0;
    std::optional<int> quitCode_;
    std::function<bool()> idleStep_;
    std::vector<std::function<void()>> whileWaiting_;

    ui::Point cursor_{-1, -1};
    ui::CursorId cursorShape_ = ui::kCursorArrow;
    bool leftDown_ = false;
    bool rightDown_ = false;
    bool ctrlDown_ = false;
    bool shiftDown_ = false;
    bool altDown_ = false;
    ui::DoubleClickRule doubleClick_;
    std::optional<DragRequest> pendingDrag_;

    std::vector<ui::TooltipModel*> tooltips_;
    std::vector<HeadlessWidget*> widgets_;
    HeadlessWidget* nativeFocus_ = nullptr;

    std::deque<std::string> menuAnswers_;
    std::deque<std::optional<std::string>> saveAnswers_;
    std::vector<MenuCall> menuCalls_;
    std::vector<SaveDialogCall> saveCalls_;
    std::vector<MessageBoxCall> messageBoxCalls_;
    std::vector<ShellCall> shellCalls_;
    std::string clipboard_;
    bool clipboardFails_ = false;
    ui::OpenResult shellAnswer_ = ui::OpenResult::kOpened;
};

}  // namespace platform::headless
