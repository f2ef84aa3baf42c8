// Set-up, teardown, the replacement window procedure and the application-facing operations of the
// skinned window.
#include "toolkit/window/SkinnedWindow.h"

#include "platform/gfx/Blit.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowSystem.h"
#include "toolkit/art/ToolkitArt.h"
#include "toolkit/core/ControlTable.h"
#include "toolkit/core/PresentLayeredWindow.h"
#include "toolkit/core/Tooltip.h"

namespace toolkit {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

// The three off-screen buffers of the largest tracking size at the window's scale, with a graphics
// on each: the presentation and composition graphics anti-alias, the background graphics keeps the
// default.
struct SkinnedWindow::Buffers {
    // The surfaces are declared before the graphics, so each surface exists when its graphics is
    // made and outlives it on destruction; reordering these members breaks that.
    Buffers(ui::Size max, int scale)
        : presentation(max.width, max.height, scale),
          background(max.width, max.height, scale),
          composition(max.width, max.height, scale),
          presentationGraphics(presentation),
          backgroundGraphics(background),
          compositionGraphics(composition) {
        presentationGraphics.SetSmoothingMode(gfx::SmoothingMode::AntiAlias);
        compositionGraphics.SetSmoothingMode(gfx::SmoothingMode::AntiAlias);
    }

    gfx::Surface presentation;
    gfx::Surface background;
    gfx::Surface composition;
    gfx::Graphics presentationGraphics;
    gfx::Graphics backgroundGraphics;
    gfx::Graphics compositionGraphics;
};

namespace {

// Indexed like kKinds in CreateCaptionButtons: close, maximise, minimise, menu, skin.
const char* const kDefaultTips[] = {"退出", "最大化", "最小化", "菜单", "皮肤"};

}  // namespace

SkinnedWindow::SkinnedWindow() = default;

SkinnedWindow::~SkinnedWindow() {
    // hostIndex is 0 once WM_DESTROY has torn the state down, so the teardown runs only once
    // either way.
    if (hostIndex != 0) {
        OnDestroy(Window());
    }
}

void SkinnedWindow::ResetSharedState() {
    // Both are static, so this resets them for every skinned window at once.
    hoverTracking = 0;
    fadeLevel = 0;
}

HostWindowRecord& SkinnedWindow::Host() const {
    // The record is looked up by position on each call, because removing another window moves it;
    // this is valid only while hostIndex is not 0.
    return HostWindows().At(hostIndex);
}

ui::Hwnd SkinnedWindow::Window() const {
    return Host().hwnd;
}

void SkinnedWindow::Attach(ui::Hwnd window, const AttachOptions& attach) {
    ToolkitTooltip().AttachToWindow(window);
    // Tips set through SetCaptionButtonTexts before Attach are kept.
    if (captionButtonTips.empty()) {
        captionButtonTips.assign(std::begin(kDefaultTips), std::end(kDefaultTips));
    }
    backgroundImage.LoadFromBytes(attach.backgroundImage);
    noDrag = attach.noDrag;
    options = attach.options;
    backgroundColour = attach.backgroundColour;
    noResize = attach.noResize;
    ui::WindowSystem& system = ui::Ui();
    // The style bits are set before Setup, which replaces the procedure and draws the first frame.
    if (options != 0) {
        system.SetStyle(window, system.GetStyle(window) | ui::kWsSysMenu);
    }
    if (attach.opacity != -1) {
        system.SetExStyle(window, system.GetExStyle(window) | ui::kWsExLayered);
    }
    Setup(window, attach.backgroundMode, attach.animateControls, attach.opacity);
}

void SkinnedWindow::Setup(ui::Hwnd window, int mode, int animate, int opacity) {
    HostWindowRecord record;
    record.hwnd = window;
    record.backgroundMode = mode;
    record.animateControls = animate;
    record.opacity = opacity;
    record.hostObject = this;
    // Host table positions start at 1, so 0 in hostIndex means not attached.
    hostIndex = HostWindows().Append(record);

    ui::WindowSystem& system = ui::Ui();
    // The procedure and the hit test capture this, so the object must stay alive while attached;
    // the destructor removes both.
    oldWindowProc = system.SetWindowProc(window, [this](ui::Hwnd h, ui::Message m, ui::WParam w,
                                                        ui::LParam l) { return WindowProc(h, m, w, l); });
    system.SetFrameHitTest(window, [this](ui::Point point) { return FrameHitAt(point); });
    // size is taken from this rectangle, so it must be read first.
    Host().windowRect = system.GetWindowRect(window);
    system.SetAccessibleSource(window, this);
    size = {Host().windowRect.Width(), Host().windowRect.Height()};
    CreateBuffers(Host());
    if (options != 0) {
        captionButtonImage.LoadFromBytes(CaptionButtonStripPng(), CaptionButtonStrip2xPng());
        // The property holds a raw pointer to the strip image; OnDestroy sets it back to 0 before
        // the image is released.
        system.SetProp(window, kCaptionStripProperty,
                       reinterpret_cast<std::intptr_t>(captionButtonImage.GetImage()));
        CreateCaptionButtons(window);
    }
    Redraw();
}

void SkinnedWindow::CreateBuffers(HostWindowRecord& record) {
    record.windowDc = &ui::Ui().WindowSurface(record.hwnd);
    // Sized to the largest tracking size rather than the window, so a resize needs no new buffers;
    // the window surface's scale is passed on.
    buffers = std::make_unique<Buffers>(ui::Ui().MaxTrackSize(), record.windowDc->Scale());
    // The record keeps raw pointers into buffers, which this object owns; OnDestroy removes the
    // record before resetting buffers.
    record.presentationDc = &buffers->presentation;
    record.backgroundDc = &buffers->background;
    record.compositionDc = &buffers->composition;
    record.presentationGraphics = &buffers->presentationGraphics;
    record.backgroundGraphics = &buffers->backgroundGraphics;
    record.compositionGraphics = &buffers->compositionGraphics;
}

// From right to left: close, maximise, minimise, menu, skin, each with the tip text of its own kind.
void SkinnedWindow::CreateCaptionButtons(ui::Hwnd window) {
    constexpr int kKinds[] = {kButtonClose, kButtonMaximize, kButtonMinimize, kButtonMenu, kButtonSkin};
    constexpr int kRightMargin = 3;
    constexpr int kTop = 1;
    // x is the right edge of the next button, and each width is taken off first: with width 400
    // the close button starts at 397 - kCloseWidth.
    int x = size.width - kRightMargin;
    for (std::size_t i = 0; i < std::size(kKinds); ++i) {
        // A kind whose bit is not in options makes no button and leaves no gap.
        if ((options & kKinds[i]) == 0) {
            continue;
        }
        const int width = kKinds[i] == kButtonClose ? SystemButton::kCloseWidth : SystemButton::kWidth;
        x -= width;
        auto button = std::make_unique<SystemButton>();
        // The tip follows the kind's index, not the number of buttons made, so a skipped kind
        // skips its tip; a short list gives empty tips.
        button->SetTooltipText(i < captionButtonTips.size() ? captionButtonTips[i] : std::string());
        button->Create(window, x, kTop, width, SystemButton::kHeight, kKinds[i]);
        captionButtons.push_back(std::move(button));
    }
}

// Both ends of a window's life come here: its WM_DESTROY and the object's destructor. Either way the
// shared hover tracking flag is cleared, so the next window attached asks for mouse-leave tracking.
void SkinnedWindow::OnDestroy(ui::Hwnd window) {
    hoverTracking = 0;
    // The previous procedure goes back first, so later messages no longer reach this object.
    ui::Ui().SetWindowProc(window, oldWindowProc);
    ui::Ui().SetFrameHitTest(window, {});
    ui::Ui().SetAccessibleSource(window, nullptr);
    // Matches the tool id that PrepareTool set from the window handle.
    ToolkitTooltip().RemoveTool(static_cast<std::uintptr_t>(window));
    RemoveControlsOf(window);
    captionButtons.clear();
    if (captionButtonImage.GetImage() != nullptr) {
        // The strip is released with the object: the property must not keep pointing at it.
        ui::Ui().SetProp(window, kCaptionStripProperty, 0);
    }
    captionButtonImage.Release();
    backgroundImage.Release();
    shownPicture.Release();
    // The record is removed before the buffers are freed, so no record is left pointing into them.
    HostWindows().Remove(FindHostPosition(window));
    buffers.reset();
    hostIndex = 0;
    focusedId = 0;
    reportedFocus = 0;
    focusMarks = 0;
    hoveredId = 0;
    capturing = 0;
    capturedId = 0;
    windowFadeRunning = 0;
    // Each remaining host is given its position again, moved or not, and this also clears its
    // focused and hovered ids.
    for (int position = 1; position <= HostWindows().Size(); ++position) {
        HostWindows().At(position).hostObject->HostRecordMoved(position);
    }
    // Each control's host index is recomputed from its window, since host positions may have
    // changed with the removal.
    for (int position = 1; position <= Controls().Size(); ++position) {
        const ControlRecord& record = Controls().At(position);
        record.control->SetHostIndex(FindHostPosition(record.hostWindow));
    }
}

// Every control of the window hears that it is destroyed and leaves the table, as Remove leaves it:
// a control that kept its id would later find another control's record under it.
void SkinnedWindow::RemoveControlsOf(ui::Hwnd window) {
    int position = 1;
    // Take removes the record, so the next control moves into this position; the position is not
    // advanced, and Size is read anew on each pass.
    while (position <= Controls().Size()) {
        if (Controls().At(position).hostWindow != window) {
            ++position;
            continue;
        }
        SendControlMessage(position, ui::kWmDestroy, 0, 0, 0);
        Controls().Take(position).control->ForgetRegistration();
    }
}

void SkinnedWindow::HostRecordMoved(int newIndex) {
    hostIndex = newIndex;
    // The focused and hovered controls are dropped. ReportFocus then repaints and reports the
    // change if a focused control had been reported.
    focusedId = 0;
    hoveredId = 0;
    ReportFocus();
}

ui::LResult SkinnedWindow::PassOn(ui::Hwnd hwnd, ui::Message message, ui::WParam wParam, ui::LParam lParam) {
    return oldWindowProc(hwnd, message, wParam, lParam);
}

ui::LResult SkinnedWindow::WindowProc(ui::Hwnd hwnd, ui::Message message, ui::WParam wParam,
                                      ui::LParam lParam) {
    switch (message) {
        case ui::kWmDestroy: {
            // Copied before teardown. The message still goes to the previous procedure, so the
            // window's own destroy handling runs.
            ui::WindowProc previous = oldWindowProc;
            OnDestroy(hwnd);
            return previous(hwnd, message, wParam, lParam);
        }
        case ui::kWmSize:
            // The rectangle is refreshed before OnSize. lParam carries the new client width in its
            // low word and the height in its high word.
            Host().windowRect = ui::Ui().GetWindowRect(hwnd);
            OnSize(hwnd, ui::LoWord(static_cast<ui::WParam>(lParam)),
                   ui::HiWord(static_cast<ui::WParam>(lParam)));
            // The tooltip tool follows the new client area.
            ToolkitTooltip().PrepareTool(hwnd);
            return 0;
        case ui::kWmPaint:
            OnPaint(hwnd);
            // After painting, the message still goes to the previous procedure.
            break;
        case ui::kWmGetMinMaxInfo:
            OnGetMinMaxInfo(lParam);
            return 0;
        case ui::kWmWindowPosChanged: {
            const auto* pos = reinterpret_cast<const ui::WindowPos*>(lParam);
            // A position change without a size change is ended here and not passed on.
            if (pos != nullptr && (pos->flags & ui::kSwpNoSize) != 0) {
                return 0;
            }
            break;
        }
        case ui::kWmKeyDown:
            // The control with the keyboard sees the key first; only a key it does not take
            // reaches OnKeyDown.
            if (!SendToKeyboardTarget(wParam, lParam)) {
                OnKeyDown(hwnd, message, wParam);
            }
            break;
        case ui::kWmSysKeyDown:
            OnKeyDown(hwnd, message, wParam);
            break;
        case ui::kWmSetFocus:
        case ui::kWmKillFocus:
            OnFocusMessage();
            break;
        case ui::kWmChar:
            OnChar(hwnd, wParam, lParam);
            return 0;
        case ui::kWmImeComposition:
            OnImeComposition(hwnd, lParam);
            break;
        case ui::kWmTimer:
            // The window fade has its own timer id; every other id is handed to the controls.
            if (wParam == kWindowFadeTimer) {
                OnFadeTick(hwnd);
            } else {
                OnControlTick(hwnd, wParam);
            }
            // A layered window is presented after each tick. hostIndex is checked first, because
            // Host cannot be read without a record.
            if (hostIndex != 0 && Host().Layered()) {
                PresentLayeredWindow(hostIndex);
            }
            break;
        case ui::kWmMouseMove:
        case ui::kWmLButtonDown:
        case ui::kWmLButtonUp:
        case ui::kWmLButtonDblClk:
        case ui::kWmRButtonDown:
        case ui::kWmRButtonUp:
            OnMouseMessage(hwnd, message, lParam);
            break;
        case ui::kWmMouseWheel:
            OnMouseWheel(hwnd, wParam, lParam);
            break;
        case ui::kWmExitSizeMove:
            Host().windowRect = ui::Ui().GetWindowRect(hwnd);
            break;
        case ui::kWmDpiChanged:
            OnScaleChanged();
            return 0;
        case ui::kWmMouseLeave:
            OnMouseLeave();
            break;
        default:
            break;
    }
    return PassOn(hwnd, message, wParam, lParam);
}

// A maximised window fills the work area.
void SkinnedWindow::OnGetMinMaxInfo(ui::LParam lParam) {
    Host().windowRect = ui::Ui().GetWindowRect(Window());
    auto* info = reinterpret_cast<ui::MinMaxInfo*>(lParam);
    // A null lParam leaves nothing to fill, but the rectangle has still been refreshed.
    if (info == nullptr) {
        return;
    }
    const ui::Rect work = ui::Ui().WorkArea();
    // With a work area from (0,0) to (1920,1040), the window maximises to 1920 x 1040 at (0,0).
    info->maxSize = {work.Width(), work.Height()};
    info->maxPosition = {work.left, work.top};
}

void SkinnedWindow::OnMouseMessage(ui::Hwnd window, ui::Message message, ui::LParam lParam) {
    // The tracking flag is shared, so only the first move after a mouse-leave, in any skinned
    // window, re-reads the tool and asks for a leave notice.
    if (message == ui::kWmMouseMove && hoverTracking == 0) {
        ToolkitTooltip().PrepareTool(window);
        hoverTracking = 1;
        ui::Ui().TrackMouseLeave(window);
    }
    // hit is the table position of the control under the pointer, or 0 for none.
    const int hit = OnMouse(window, message, lParam);
    switch (message) {
        case ui::kWmLButtonDown:
            FireControlEvent(leftDownRoutine, window, hit);
            break;
        case ui::kWmRButtonDown:
            FireControlEvent(rightDownRoutine, window, hit);
            break;
        case ui::kWmLButtonUp:
            FireControlEvent(leftUpRoutine, window, hit);
            break;
        case ui::kWmRButtonUp:
            FireControlEvent(rightUpRoutine, window, hit);
            break;
        case ui::kWmLButtonDblClk:
            if (hit != 0) {
                // This event names the control by its table position, not by its id.
                CallRoutine(doubleClickRoutine, window, hit, 0, Controls().At(hit).kind);
            } else {
                OnCaptionDoubleClick(window, lParam);
            }
            break;
        default:
            break;
    }
}

// A double-click in the caption band toggles maximised and restored when the window has a
// maximise button.
void SkinnedWindow::OnCaptionDoubleClick(ui::Hwnd window, ui::LParam lParam) {
    // The high word of lParam is the client y; only rows 0 to 19 are the caption band, so y = 25
    // is ignored.
    if (ui::HiWord(static_cast<ui::WParam>(lParam)) >= kCaptionBandHeight ||
        (options & kOptionMaximize) == 0) {
        return;
    }
    ui::WindowSystem& system = ui::Ui();
    // Posted, so the size change runs after this message returns.
    system.PostMessage(window, ui::kWmSysCommand, system.IsZoomed(window) ? ui::kScRestore : ui::kScMaximize,
                       0);
}

void SkinnedWindow::OnMouseLeave() {
    hoverTracking = 0;
    // The hovered control is sent a paint request so it can redraw without the pointer over it.
    if (const int hovered = HoveredPosition(); hovered != 0) {
        SendControlMessage(hovered, ui::kWmPaint, 0, 0, 0);
    }
    hoveredId = 0;
}

void SkinnedWindow::FireControlEvent(const Routine& routine, ui::Hwnd window, int position) const {
    // With no control or no routine, nothing is called.
    if (position == 0 || !routine) {
        return;
    }
    const ControlRecord& record = Controls().At(position);
    // Routines get the control's id, not its table position.
    CallRoutine(routine, window, record.id, 0, record.kind);
}

const Routine& SkinnedWindow::SetCaptionButtonTexts(std::optional<std::vector<std::string>> tips,
                                                    Routine routine) {
    if (tips) {
        captionButtonTips = std::move(*tips);
    }
    captionButtonRoutine = std::move(routine);
    return captionButtonRoutine;
}

void SkinnedWindow::CopyPresentation(gfx::Surface& target, int x, int y, int width, int height, int sourceX,
                                     int sourceY) const {
    // Valid only while attached: Host and the presentation buffer exist only then.
    gfx::BitBlt(target, x, y, width, height, *Host().presentationDc, sourceX, sourceY);
}

void SkinnedWindow::ShowTip(const std::string& text, const std::string& title, int icon) {
    // Title and text swap places between this call and SetTipText.
    ToolkitTooltip().SetTipText(title, text, icon);
}

// Only a layered window takes a new opacity. Without a background colour the picture is dropped,
// so the redraw shows no stale picture.
int SkinnedWindow::Opacity(std::optional<int> value) {
    if (value && Host().Layered()) {
        Host().opacity = *value;
        if (backgroundColour == -1) {
            // An empty span counts as a given picture with no bytes, unlike no argument, which
            // keeps the picture.
            Redraw(std::span<const std::uint8_t>());
        } else {
            Redraw();
        }
    }
    return Host().opacity;
}

int SkinnedWindow::BackgroundMode(std::optional<int> value, std::span<const std::uint8_t> picture) {
    // An unchanged mode returns at once, without loading the picture or redrawing.
    if (!value || *value == Host().backgroundMode) {
        return Host().backgroundMode;
    }
    Host().backgroundMode = *value;
    // The picture is loaded only for the stretched mode; in natural mode it is ignored.
    if (*value == kBackgroundStretched) {
        backgroundImage.LoadFromBytes(picture);
    }
    Redraw();
    return Host().backgroundMode;
}

int SkinnedWindow::AnimateControls(std::optional<int> value) {
    if (value) {
        Host().animateControls = *value;
    }
    return Host().animateControls;
}

int SkinnedWindow::ResizeLock(std::optional<int> value) {
    if (value) {
        // Only bit 0 is kept: 3 stores 1.
        noResize = *value & 1;
    }
    return noResize;
}

int SkinnedWindow::DragLock(std::optional<int> value) {
    if (value) {
        noDrag = *value & 1;
    }
    // Attach stores noDrag unmasked, so the bit is masked on reading too.
    return noDrag & 1;
}

}  // namespace toolkit
