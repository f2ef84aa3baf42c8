// The skinned window: takes over a top-level window and makes it the host of the drawn controls.
//
// It replaces the window's procedure, keeps the window's host record and its three off-screen
// buffers (background, composition, presentation, each of the largest tracking size at the window
// surface's scale, made anew when the window moves to a screen of another scale), draws the
// whole window itself (background colour or picture, caption icon and title, caption buttons, the
// controls and the frame outline, the rounded region), fades it in on request, and routes mouse,
// wheel, keyboard, input-method and timer messages to the controls of the control table. Control
// events and size changes reach the application through the routines it registers. It describes its
// controls to assistive technologies and carries out what they ask.
//
// The keyboard focus: the host's focused control (FocusedPosition) is the one pressed last or the
// one the keyboard moved to. It has the keyboard (FocusedControl) while it is shown and the window
// itself has the keyboard, not a native widget over it nor another program. Tab and Shift+Tab go
// round the window's Tab order; the control with the keyboard takes the keys it uses (a list's
// arrows, a radio group's arrows), Space and Enter click any other, and the keys left over go to the
// application's key routine. Focus marks show from the first key that moves the focus on, so a
// window used with the mouse alone keeps the looks it always had.
//
// The work is split over five sources: set-up, teardown and the message dispatch
// (SkinnedWindow.cpp), painting and composition (SkinnedWindowPaint.cpp), mouse and timer routing
// (SkinnedWindowInput.cpp), the keyboard focus and keys (SkinnedWindowFocus.cpp) and the accessible
// description (SkinnedWindowAccessible.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/Surface.h"
#include "platform/ui/AccessibleSource.h"
#include "platform/ui/Types.h"
#include "toolkit/core/ControlTable.h"
#include "toolkit/core/HostWindowTable.h"
#include "toolkit/core/ImageObject.h"
#include "toolkit/core/Routine.h"
#include "toolkit/window/BorderCode.h"
#include "toolkit/window/SystemButton.h"
#include "toolkit/window/TabOrder.h"

namespace toolkit {

// Option bits: which caption buttons exist, and whether the caption shows the window icon.
inline constexpr int kOptionClose = 2;
inline constexpr int kOptionMaximize = 4;
inline constexpr int kOptionMinimize = 8;
inline constexpr int kOptionMenu = 16;
inline constexpr int kOptionSkin = 32;
inline constexpr int kOptionIcon = 64;
inline constexpr int kDefaultOptions = kOptionClose | kOptionMaximize | kOptionMinimize | kOptionIcon;

// The window timer of the fade-in.
inline constexpr platform::ui::TimerId kWindowFadeTimer = 444660;
inline constexpr int kWindowFadePeriodMs = 100;

// How the background picture is drawn.
inline constexpr int kBackgroundNatural = 0;
inline constexpr int kBackgroundStretched = 1;

// What Attach takes besides the window; every member has its default.
struct AttachOptions {
    std::vector<std::uint8_t> backgroundImage;  // image file bytes; empty = no picture
    int backgroundColour = -1;                  // 0x00BBGGRR; -1 = none
    int options = kDefaultOptions;
    int opacity = -1;  // -1 = an ordinary window; 0..255 = layered at that opacity
    int backgroundMode = kBackgroundNatural;
    int animateControls = 0;
    int noResize = 0;
    int noDrag = 0;  // bit 0: pressing the background does not drag the window
};

// Called during every full redraw, after the background and before the caption and the controls,
// with the background graphics, the background buffer and the window size.
using PaintBackgroundRoutine =
    std::function<void(platform::gfx::Graphics&, platform::gfx::Surface&, int width, int height)>;

class SkinnedWindow final : public HostObject, public platform::ui::AccessibleSource {
  public:
    static constexpr int kCaptionBandHeight = 20;
    static constexpr std::size_t kTitleLimitBytes = 255;

    SkinnedWindow();
    SkinnedWindow(const SkinnedWindow&) = delete;
    SkinnedWindow& operator=(const SkinnedWindow&) = delete;
    // Tears the window's state down first (as its WM_DESTROY would), so the window keeps no
    // procedure, record or control that refers to the object.
    ~SkinnedWindow() override;

    void Attach(platform::ui::Hwnd window, const AttachOptions& attach = {});

    // HostObject.
    platform::ui::LResult WindowProc(platform::ui::Hwnd hwnd, platform::ui::Message message,
                                     platform::ui::WParam wParam, platform::ui::LParam lParam) override;
    int WindowFadeRunning() const override { return windowFadeRunning; }
    int FocusedPosition() const override { return FindControlPosition(focusedId); }
    int FocusedControl() const override;
    bool FocusMarksShown() const override { return focusMarks == 1; }
    void FocusControl(int id) override;
    const Routine& CaptionButtonRoutine() const override { return captionButtonRoutine; }
    void HostRecordMoved(int newIndex) override;

    // AccessibleSource: the window's controls, and what assistive technologies ask of them. The
    // action of a shown, enabled control is a click, as a press and release of the left button over
    // it; the control's class carries out its other requests.
    std::vector<platform::ui::AccessibleNode> DescribeAccessible() const override;
    void PerformAccessible(const platform::ui::AccessibleRequest& request) override;

    // Replaces the tip texts (close, maximise, minimise, menu, skin) when given; always replaces the
    // caption button routine, which is called with (window, button kind) after a button's action.
    const Routine& SetCaptionButtonTexts(std::optional<std::vector<std::string>> tips, Routine routine);

    // The full redraw. A given picture replaces the background picture, a given colour the
    // background colour; a fade starts the fade-in instead of presenting at once. 0 before set-up.
    int Redraw(std::optional<std::span<const std::uint8_t>> picture = std::nullopt,
               std::optional<int> colour = std::nullopt, int fade = 0);
    void ApplyWindowRegion();
    void LayoutCaptionButtons();
    // Paint requests (message 15, lParam = flag) to one control by id, or to every visible control
    // of this window that overlaps it.
    void RepaintControls(std::optional<int> controlId = std::nullopt, int flag = 0);
    void CopyPresentation(platform::gfx::Surface& target, int x, int y, int width, int height, int sourceX,
                          int sourceY) const;
    void ShowTip(const std::string& text, const std::string& title, int icon);

    // Properties: a given value is stored; each returns the current value.
    int Opacity(std::optional<int> value = std::nullopt);
    int BackgroundMode(std::optional<int> value = std::nullopt, std::span<const std::uint8_t> picture = {});
    int AnimateControls(std::optional<int> value = std::nullopt);
    // 1 locks: the borders do not resize / the background does not drag the window.
    int ResizeLock(std::optional<int> value = std::nullopt);
    int DragLock(std::optional<int> value = std::nullopt);

    // Event routines; each returns the stored routine.
    const Routine& SetMouseEnterHandler(Routine routine) { return mouseEnterRoutine = std::move(routine); }
    const Routine& SetMouseLeaveHandler(Routine routine) { return mouseLeaveRoutine = std::move(routine); }
    const Routine& SetLeftDownHandler(Routine routine) { return leftDownRoutine = std::move(routine); }
    const Routine& SetLeftUpHandler(Routine routine) { return leftUpRoutine = std::move(routine); }
    const Routine& SetClickHandler(Routine routine) { return clickRoutine = std::move(routine); }
    const Routine& SetRightDownHandler(Routine routine) { return rightDownRoutine = std::move(routine); }
    const Routine& SetRightUpHandler(Routine routine) { return rightUpRoutine = std::move(routine); }
    const Routine& SetDoubleClickHandler(Routine routine) { return doubleClickRoutine = std::move(routine); }
    const Routine& SetResizeHandler(Routine routine) { return resizeRoutine = std::move(routine); }
    const PaintBackgroundRoutine& SetPaintBackgroundHandler(PaintBackgroundRoutine routine) {
        return paintBackgroundRoutine = std::move(routine);
    }
    // Called as (window, id of the control that now has the keyboard, id of the one that had it, 0)
    // whenever FocusedControl changes; either id may be 0.
    const Routine& SetFocusChangeHandler(Routine routine) { return focusChangeRoutine = std::move(routine); }
    // Keys the window and the control with the keyboard leave over (WM_KEYDOWN and WM_SYSKEYDOWN):
    // (window, id of the control with the keyboard or 0, virtual key, that control's kind or 0).
    const Routine& SetKeyDownHandler(Routine routine) { return keyDownRoutine = std::move(routine); }

    // The Tab order, and a step through it from the stop at that index (-1: from none): the keyboard
    // goes to the next stop that can take it (backward: the one before), around the ends. A control
    // can take it while it is registered on this window, shown, enabled and focusable.
    void SetTabOrder(std::vector<TabStop> stops) { tabOrder = std::move(stops); }
    void TabFrom(int stop, bool backward);

    // Read by tests and the application.
    int GetHostIndex() const { return hostIndex; }
    int HoveredPosition() const { return FindControlPosition(hoveredId); }
    int CapturedPosition() const { return FindControlPosition(capturedId); }
    int Options() const { return options; }
    platform::ui::Size GetSize() const { return size; }
    const std::vector<std::unique_ptr<SystemButton>>& CaptionButtons() const { return captionButtons; }
    const std::vector<std::string>& CaptionButtonTips() const { return captionButtonTips; }

    // The process-wide state shared by all skinned windows: the hover tracking flag and the fade level.
    static int HoverTracking() { return hoverTracking; }
    static int FadeLevel() { return fadeLevel; }
    static void ResetSharedState();

  private:
    struct Buffers;

    // Set-up and teardown.
    void Setup(platform::ui::Hwnd window, int mode, int animate, int opacity);
    void CreateBuffers(HostWindowRecord& record);
    void CreateCaptionButtons(platform::ui::Hwnd window);
    void OnDestroy(platform::ui::Hwnd window);
    void RemoveControlsOf(platform::ui::Hwnd window);
    HostWindowRecord& Host() const;
    platform::ui::Hwnd Window() const;
    // The window was destroyed (its WM_DESTROY tore the object's state down).
    bool WindowClosed() const { return hostIndex == 0; }
    platform::ui::LResult PassOn(platform::ui::Hwnd hwnd, platform::ui::Message message,
                                 platform::ui::WParam wParam, platform::ui::LParam lParam);
    void OnGetMinMaxInfo(platform::ui::LParam lParam);
    void OnMouseMessage(platform::ui::Hwnd window, platform::ui::Message message,
                        platform::ui::LParam lParam);
    void OnCaptionDoubleClick(platform::ui::Hwnd window, platform::ui::LParam lParam);
    void OnMouseLeave();

    // Painting.
    std::uint32_t PaintBackground();
    void PaintPicture(ARGB fill);
    void PaintSoftEdges(ARGB fill, int w, int h);
    void PaintIcon(platform::ui::Hwnd window);
    void PaintTitle(platform::ui::Hwnd window, std::uint32_t titleColour);
    void ComposeControlsAndFrame();
    void PresentRedraw();
    void OnSize(platform::ui::Hwnd window, int width, int height);
    void OnScaleChanged();
    void OnPaint(platform::ui::Hwnd window);
    void OnFadeTick(platform::ui::Hwnd window);
    int DrawingOpacity() const;

    // The keyboard focus and keys.
    void OnKeyDown(platform::ui::Hwnd window, platform::ui::Message message, platform::ui::WParam key);
    void OnFocusMessage();
    void ClickByKeyboard(platform::ui::Hwnd window, int position);
    int TabStopOf(int id) const;
    bool CanTakeFocus(const TabStop& stop) const;
    void ShowFocusMarks();
    // Repaints and reports a change of FocusedControl since it was last reported.
    void ReportFocus();

    // Input routing.
    int OnMouse(platform::ui::Hwnd window, platform::ui::Message message, platform::ui::LParam lParam);
    bool SizeFromBorder(platform::ui::Hwnd window, platform::ui::Message message, platform::ui::Point point);
    BorderHit SizingBorderAt(platform::ui::Point point) const;
    platform::ui::WParam FrameHitAt(platform::ui::Point point) const;
    int RouteCaptured(platform::ui::Hwnd window, platform::ui::Message message, platform::ui::Point point,
                      int pressed);
    void PressControl(platform::ui::Hwnd window, int hit);
    // What a press and release of the left button over the control does: MSG_CLICK, then the click
    // routine unless the message closed the window.
    void ClickControl(platform::ui::Hwnd window, int position);
    int HitTest(platform::ui::Point point) const;
    void OnMouseWheel(platform::ui::Hwnd window, platform::ui::WParam wParam, platform::ui::LParam lParam);
    void OnChar(platform::ui::Hwnd window, platform::ui::WParam wParam, platform::ui::LParam lParam);
    bool SendToKeyboardTarget(platform::ui::WParam key, platform::ui::LParam lParam);
    void OnImeComposition(platform::ui::Hwnd window, platform::ui::LParam lParam);
    void OnControlTick(platform::ui::Hwnd window, platform::ui::TimerId timer);
    static int IdAt(int position);
    int KeyboardTarget() const;
    void FireControlEvent(const Routine& routine, platform::ui::Hwnd window, int position) const;

    inline static int hoverTracking = 0;
    inline static int fadeLevel = 0;

    platform::ui::WindowProc oldWindowProc;
    int hostIndex = 0;
    // The focused, hovered and pressed controls are kept by id, so that a control removed or moved in
    // the table is never mistaken for the one that took its position; each is 0 for none.
    int focusedId = 0;
    int hoveredId = 0;
    Routine captionButtonRoutine;
    int windowFadeRunning = 0;
    std::unique_ptr<Buffers> buffers;
    int capturing = 0;
    int capturedId = 0;
    ImageObject captionButtonImage;
    ImageObject backgroundImage;
    // A picture at its natural size is drawn once; it is kept here while it shows, so that a change
    // of the screen's scale can draw it again.
    ImageObject shownPicture;
    std::vector<std::string> captionButtonTips;
    std::vector<std::unique_ptr<SystemButton>> captionButtons;
    int options = 0;
    platform::ui::Size size;
    int backgroundColour = 0;
    int noResize = 0;
    int noDrag = 0;
    Routine mouseEnterRoutine;
    Routine mouseLeaveRoutine;
    Routine leftDownRoutine;
    Routine leftUpRoutine;
    Routine clickRoutine;
    Routine rightDownRoutine;
    Routine rightUpRoutine;
    Routine doubleClickRoutine;
    Routine resizeRoutine;
    PaintBackgroundRoutine paintBackgroundRoutine;
    Routine focusChangeRoutine;
    Routine keyDownRoutine;
    std::vector<TabStop> tabOrder;
    int focusMarks = 0;
    // FocusedControl as last reported.
    int reportedFocus = 0;
};

}  // namespace toolkit
