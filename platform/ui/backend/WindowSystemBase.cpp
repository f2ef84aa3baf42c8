/*
 * Keeps the window records in a map keyed by increasing handles and carries out what every backend
 * shares, leaving the native side to the private virtual hooks. A change lands in the record
 * first, then a hook such as ApplyMaximize or ApplyBounds makes the native window follow, and only
 * then do the messages that report it reach the window's procedure. Every message goes through
 * Dispatch, which copies the procedure and hands it to the CallProcedure hook. Painting collects
 * in each record's update rectangle until SendPaint moves it into painting and dispatches
 * WM_PAINT. RunBlocking publishes a stop source in waitStop_ so that TakeInputDuringWait can stop
 * the work from input.
 */
#include "platform/ui/backend/WindowSystemBase.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/gfx/Image.h"

namespace platform::ui {
namespace {

// WM_WINDOWPOSCHANGED's record for a window whose rectangle went from before to now: the new place
// and size, with SWP_NOSIZE and SWP_NOMOVE for what stayed.
WindowPos PositionChange(Hwnd hwnd, const Rect& before, const Rect& now) {
    // Flags start at 0, and each of SWP_NOSIZE and SWP_NOMOVE is added only for the part that
    // stayed. For example, going from left 10, width 100 to left 20, width 100 at the same top and
    // height gives SWP_NOSIZE only, so the default procedure sends no WM_SIZE.
    WindowPos pos{hwnd, now.left, now.top, now.Width(), now.Height(), 0};
    if (now.Width() == before.Width() && now.Height() == before.Height()) {
        pos.flags |= kSwpNoSize;
    }
    if (now.left == before.left && now.top == before.top) {
        pos.flags |= kSwpNoMove;
    }
    return pos;
}

// The icon sizes WM_GETICON asks for, in pixels.
constexpr int kSmallIconSize = 16;
constexpr int kBigIconSize = 32;
// A window keeps at most this many icon pictures: an icon handle holds the window and the picture.
constexpr std::size_t kMostIconPictures = 255;

// The window handle goes in the bits above the low byte and picture + 1 in the low byte, so 0
// never names a picture. The 255-picture cap keeps picture + 1 within one byte. For example,
// window 0x100 with picture 0 gives 0x10001, and IconBytes takes it apart again.
LResult IconHandle(Hwnd hwnd, std::size_t picture) {
    return static_cast<LResult>(hwnd) << 8 | static_cast<LResult>(picture + 1);
}

// The picture whose width is nearest the size (the first of equals); one that is no picture counts
// as no width.
std::size_t NearestPicture(const std::vector<std::vector<std::uint8_t>>& pictures, int size) {
    // A distance of -1 means nothing has been compared yet, and the strict < keeps the first of
    // equal distances. For widths 48, 16, 16 and size 16, the distances are 32, 0 and 0, so index
    // 1 wins. An empty list gives 0, and a picture that does not decode counts as width 0.
    std::size_t nearest = 0;
    int distance = -1;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::unique_ptr<gfx::Image> image = gfx::Image::Decode(pictures[i]);
        const int d = std::abs((image ? image->Width() : 0) - size);
        if (distance < 0 || d < distance) {
            nearest = i;
            distance = d;
        }
    }
    return nearest;
}

}  // namespace

WindowRecord* WindowSystemBase::FindRecord(Hwnd hwnd) const {
    auto found = windows_.find(hwnd);
    return found == windows_.end() ? nullptr : found->second.get();
}

// Methods built on Record end the program on an unknown handle, while those built on FindRecord
// answer 0, an empty value or false, or do nothing.
WindowRecord& WindowSystemBase::Record(Hwnd hwnd) const {
    WindowRecord* window = FindRecord(hwnd);
    if (window == nullptr) {
        std::fprintf(stderr, "window system: no window %d\n", hwnd);
        std::abort();
    }
    return *window;
}

// Left and top stay, while width and height are clamped into 0..largest tracking size. With a
// largest size of 1920 x 1080, a width of 3000 becomes 1920 and a width of -5 becomes 0.
Rect WindowSystemBase::CappedToLargest(const Rect& rect) const {
    const Size max = MaxTrackSize();
    return RectFromXYWH(rect.left, rect.top, std::clamp(rect.Width(), 0, max.width),
                        std::clamp(rect.Height(), 0, max.height));
}

// --- windows and procedures ---

Hwnd WindowSystemBase::CreateWindow(const WindowOptions& options) {
    // Handles start at 0x100 and only grow, so a handle is not given out again by this object.
    const Hwnd hwnd = nextHandle_++;
    std::unique_ptr<WindowRecord> window = NewRecord(hwnd, options);
    window->text = options.text;
    window->mainWindow = options.mainWindow;
    // Until the program sets its own procedure, every message gets the default handling, and
    // SetWindowProc hands this lambda back so the program can chain to it.
    window->proc = [this](Hwnd h, Message m, WParam w, LParam l) { return DefWindowProc(h, m, w, l); };
    window->rect = CappedToLargest(options.rect);
    // Setting reportedRect equal to rect means ReportBounds tells nothing until the rectangle
    // actually changes.
    window->reportedRect = window->rect;
    window->restoreRect = window->rect;
    // The record goes into the map before DeviceScale and ApplyBounds run, because those hooks get
    // only the handle and must be able to look the window up.
    windows_[hwnd] = std::move(window);
    windows_[hwnd]->scale = DeviceScale(hwnd);
    ApplyBounds(hwnd);
    return hwnd;
}

bool WindowSystemBase::DestroyWindow(Hwnd hwnd) {
    if (FindRecord(hwnd) == nullptr) {
        return false;
    }
    // WM_DESTROY is dispatched while the record still exists, so the procedure can still read the
    // window, and a main window's default ends the loop.
    Dispatch(hwnd, kWmDestroy, 0, 0);
    timers_.KillAll(hwnd);
    ForgetWindow(hwnd);
    // Capture, leave tracking and focus are cleared without WM_KILLFOCUS, so none of them keeps a
    // handle that is gone.
    for (Hwnd* held : {&capture_, &tracking_, &focus_}) {
        if (*held == hwnd) {
            *held = kNoWindow;
        }
    }
    windows_.erase(hwnd);
    return true;
}

WindowProc WindowSystemBase::SetWindowProc(Hwnd hwnd, WindowProc proc) {
    // The previous procedure is returned so the caller can chain to it.
    return std::exchange(Record(hwnd).proc, std::move(proc));
}

LResult WindowSystemBase::DefWindowProc(Hwnd hwnd, Message message, WParam wParam, LParam lParam) {
    const WindowRecord* window = FindRecord(hwnd);
    if (window == nullptr) {
        return 0;
    }
    if (message == kWmSysCommand) {
        SysCommand(hwnd, wParam);
        return 0;
    }
    if (message == kWmNcLButtonDown) {
        // Only a press on the caption starts a move; any other non-client press does nothing here.
        if (wParam == kHtCaption) {
            BeginMoveDrag(hwnd);
        }
        return 0;
    }
    // Alt+F4 closes the window, as the window menu's close item does.
    if (message == kWmSysKeyDown) {
        // Alt+F4 is sent as SC_CLOSE, which SysCommand turns into WM_CLOSE for the procedure; only
        // the default handling destroys the window.
        if (wParam == static_cast<WParam>(kVkF4)) {
            SendMessage(hwnd, kWmSysCommand, kScClose, 0);
        }
        return 0;
    }
    return DefaultProcedure(*window, hwnd, message, wParam, lParam);
}

// What the system does with a message no procedure handled: WM_CLOSE destroys the window, the main
// window's WM_DESTROY ends the loop, a size change in WM_WINDOWPOSCHANGED becomes WM_SIZE,
// WM_GETMINMAXINFO tells the work area and the largest size, WM_GETICON answers the icon's handle,
// WM_PAINT validates. Everything else gives 0.
LResult WindowSystemBase::DefaultProcedure(const WindowRecord& window, Hwnd hwnd, Message message,
                                           WParam wParam, LParam lParam) {
    switch (message) {
        case kWmClose:
            // The window is destroyed here, so a procedure that handles WM_CLOSE itself and does
            // not pass it on keeps its window.
            DestroyWindow(hwnd);
            return 0;
        case kWmDestroy:
            if (window.mainWindow) {
                PostQuitMessage(0);
            }
            return 0;
        case kWmWindowPosChanged: {
            // lParam carries the WindowPos that ReportBounds passes by address; a move alone
            // brings no WM_SIZE.
            const auto* pos = reinterpret_cast<const WindowPos*>(lParam);
            if (pos != nullptr && (pos->flags & kSwpNoSize) == 0) {
                SendSize(hwnd);
            }
            return 0;
        }
        case kWmGetMinMaxInfo: {
            auto* info = reinterpret_cast<MinMaxInfo*>(lParam);
            if (info != nullptr) {
                const Rect work = WorkArea();
                const Size largest = MaxTrackSize();
                info->maxSize = {work.Width(), work.Height()};
                info->maxPosition = {work.left, work.top};
                info->maxTrackSize = {largest.width, largest.height};
            }
            return 0;
        }
        case kWmGetIcon:
            if (window.icon.empty()) {
                return 0;
            }
            // Any wParam other than kIconSmall gets the big picture.
            return IconHandle(hwnd, wParam == kIconSmall ? window.smallIcon : window.bigIcon);
        case kWmPaint:
            // BeginPaint takes the paint rectangle, so a procedure that leaves WM_PAINT to the
            // default still has what waited cleared.
            BeginPaint(hwnd);
            EndPaint(hwnd);
            return 0;
        default:
            return 0;
    }
}

void WindowSystemBase::SysCommand(Hwnd hwnd, WParam command) {
    // The low four bits are masked off before matching; for SC_SIZE they carry the edge, so
    // kScSize | 3 sizes from edge 3.
    switch (command & 0xFFF0) {
        case kScMaximize:
            Maximize(hwnd);
            break;
        case kScRestore:
            Restore(hwnd);
            break;
        case kScMinimize:
            Minimize(hwnd);
            break;
        case kScClose:
            Dispatch(hwnd, kWmClose, 0, 0);
            break;
        case kScMove:
            BeginMoveDrag(hwnd);
            break;
        case kScSize:
            BeginSizeDrag(hwnd, static_cast<int>(command & 0xF));
            break;
        default:
            break;
    }
}

LResult WindowSystemBase::CallProcedure(const WindowProc& proc, Hwnd hwnd, Message message, WParam wParam,
                                        LParam lParam) {
    return proc(hwnd, message, wParam, lParam);
}

LResult WindowSystemBase::Dispatch(Hwnd hwnd, Message message, WParam wParam, LParam lParam) {
    const WindowRecord* window = FindRecord(hwnd);
    if (window == nullptr) {
        return 0;
    }
    // A copy, because the procedure may replace itself or destroy its window.
    const WindowProc proc = window->proc;
    return CallProcedure(proc, hwnd, message, wParam, lParam);
}

LResult WindowSystemBase::SendMessage(Hwnd hwnd, Message message, WParam wParam, LParam lParam) {
    return Dispatch(hwnd, message, wParam, lParam);
}

// --- waits ---

bool WindowSystemBase::RunBlocking(const BlockingWork& work) {
    // The stop source lives on this frame, and the WaitEnds destructor clears waitStop_ even when
    // Wait throws, so the pointer never outlives it.
    std::stop_source stop;
    waitStop_ = &stop;
    struct WaitEnds {
        std::stop_source*& stop;
        ~WaitEnds() { stop = nullptr; }
    } waitEnds{waitStop_};
    Wait(work, stop.get_token());
    // The result is true only when nothing asked the work to stop (Escape, WM_CLOSE or the close
    // button).
    return !stop.stop_requested();
}

bool WindowSystemBase::TakeInputDuringWait(Hwnd hwnd, Message message, WParam wParam, LParam lParam) {
    if (waitStop_ == nullptr) {
        return false;
    }
    switch (message) {
        case kWmKeyDown:
            // Keys other than Escape are held for later.
            if (wParam != static_cast<WParam>(kVkEscape)) {
                return false;
            }
            waitStop_->request_stop();
            return true;
        case kWmClose:
            // WM_CLOSE stops the work but still returns false, so the backend holds it and the
            // procedure gets it afterwards.
            waitStop_->request_stop();
            return false;
        case kWmLButtonDown:
            return TakeFramePress(hwnd, PointFromLParam(lParam));
        default:
            return false;
    }
}

// What the window's procedure would do with the press, done by the layer from the frame hit test.
bool WindowSystemBase::TakeFramePress(Hwnd hwnd, Point client) {
    const WindowRecord* window = FindRecord(hwnd);
    // Without a record or a hit test the press counts as client area and is held.
    const WParam hit = window != nullptr && window->frameHitTest ? window->frameHitTest(client) : kHtClient;
    if (hit == kHtCaption) {
        BeginMoveDrag(hwnd);
    } else if (hit >= kHtLeft && hit <= kHtBottomRight) {
        // Hit codes kHtLeft..kHtBottomRight map to edges 1..8 by their offset, so kHtLeft gives
        // edge 1.
        BeginSizeDrag(hwnd, static_cast<int>(hit - kHtLeft) + 1);
    } else if (hit == kHtClose) {
        // waitStop_ is used here unchecked; this is reached only from TakeInputDuringWait after
        // its null check.
        waitStop_->request_stop();
        PostSystemInput(hwnd, kWmClose);
    } else {
        return false;
    }
    return true;
}

// --- timers ---

bool WindowSystemBase::SetTimer(Hwnd hwnd, TimerId id, int periodMs) {
    // A timer is recorded only for a live window, starting from the backend's clock now.
    if (FindRecord(hwnd) == nullptr) {
        return false;
    }
    timers_.Set(hwnd, id, periodMs, ClockNow());
    return true;
}

bool WindowSystemBase::KillTimer(Hwnd hwnd, TimerId id) {
    // Killing a timer does not check that the window still exists.
    return timers_.Kill(hwnd, id);
}

// --- the keyboard focus ---

void WindowSystemBase::SetFocus(Hwnd hwnd) {
    if (FindRecord(hwnd) == nullptr) {
        return;
    }
    // ApplyFocus runs first so the native widget gives up the keyboard; FocusMoved then sends the
    // messages.
    ApplyFocus(hwnd);
    FocusMoved(hwnd);
}

void WindowSystemBase::FocusMoved(Hwnd now) {
    // Nothing is sent when focus stays put or the new window is unknown.
    if (now == focus_ || (now != kNoWindow && FindRecord(now) == nullptr)) {
        return;
    }
    // focus_ changes before either message, so GetFocus inside WM_KILLFOCUS and WM_SETFOCUS
    // already answers the new window. Each message's wParam names the other window.
    const Hwnd before = std::exchange(focus_, now);
    if (before != kNoWindow) {
        Dispatch(before, kWmKillFocus, static_cast<WParam>(now), 0);
    }
    if (now != kNoWindow) {
        Dispatch(now, kWmSetFocus, static_cast<WParam>(before), 0);
    }
}

// --- capture and leave ---

void WindowSystemBase::SetCapture(Hwnd hwnd) {
    // An unknown handle releases the capture instead of setting it.
    capture_ = FindRecord(hwnd) != nullptr ? hwnd : kNoWindow;
}

void WindowSystemBase::ReleaseCapture() {
    capture_ = kNoWindow;
    // Releasing can let a leave that the capture held back fire now.
    CheckLeave();
}

void WindowSystemBase::TrackMouseLeave(Hwnd hwnd) {
    // The check runs at once, so if the pointer is already outside, the leave is posted right
    // away.
    tracking_ = hwnd;
    CheckLeave();
}

void WindowSystemBase::CheckLeave() {
    // While anything holds the capture, no leave fires.
    if (tracking_ == kNoWindow || capture_ != kNoWindow || PointerOver(tracking_)) {
        return;
    }
    // Tracking is cleared before posting, so each TrackMouseLeave call yields at most one
    // WM_MOUSELEAVE.
    const Hwnd left = std::exchange(tracking_, kNoWindow);
    if (FindRecord(left) != nullptr) {
        PostSystemInput(left, kWmMouseLeave);
    }
}

// --- geometry and state ---

Rect WindowSystemBase::GetWindowRect(Hwnd hwnd) const {
    const WindowRecord* window = FindRecord(hwnd);
    // An unknown window gives an empty Rect.
    return window != nullptr ? window->rect : Rect{};
}

Rect WindowSystemBase::GetClientRect(Hwnd hwnd) const {
    const Rect rect = GetWindowRect(hwnd);
    // The client rectangle is the window's size at origin 0, 0; no frame is taken off.
    return {0, 0, rect.Width(), rect.Height()};
}

void WindowSystemBase::MoveWindow(Hwnd hwnd, const Rect& rect) {
    // Unlike SetWindowBounds, an unknown handle is ignored here.
    if (FindRecord(hwnd) != nullptr) {
        SetWindowBounds(hwnd, rect);
    }
}

void WindowSystemBase::SetWindowBounds(Hwnd hwnd, const Rect& rect) {
    // The order is record, native window, then report, so the procedure sees bounds the native
    // window already has.
    Record(hwnd).rect = CappedToLargest(rect);
    ApplyBounds(hwnd);
    ReportBounds(hwnd);
}

void WindowSystemBase::ReportBounds(Hwnd hwnd) {
    WindowRecord* window = FindRecord(hwnd);
    if (window == nullptr || window->rect == window->reportedRect) {
        return;
    }
    // reportedRect is updated before the dispatch, so a bounds change made inside the procedure
    // compares against the new value.
    const Rect before = std::exchange(window->reportedRect, window->rect);
    WindowPos pos = PositionChange(hwnd, before, window->rect);
    Dispatch(hwnd, kWmWindowPosChanged, 0, reinterpret_cast<LParam>(&pos));
    // The whole window is repainted only when its size changed.
    if ((pos.flags & kSwpNoSize) == 0) {
        InvalidateRect(hwnd, std::nullopt);
    }
}

void WindowSystemBase::SendSize(Hwnd hwnd) {
    const WindowRecord& window = Record(hwnd);
    Dispatch(hwnd, kWmSize, window.SizeKind(), window.SizeParam());
}

// The zoomed state is set first, so that the WM_SIZE of the new size already says maximised.
void WindowSystemBase::Maximize(Hwnd hwnd) {
    WindowRecord& window = Record(hwnd);
    if (window.zoomed && !window.iconic) {
        return;
    }
    // restoreRect is saved only when not already zoomed, so a maximised window that was minimised
    // keeps its earlier restore rectangle.
    if (!window.zoomed) {
        window.restoreRect = window.rect;
    }
    window.zoomed = true;
    // A minimised window leaves the minimised state before the native maximise.
    if (std::exchange(window.iconic, false)) {
        ApplyDeiconify(hwnd);
    }
    window.visible = true;
    ApplyMaximize(hwnd);
}

void WindowSystemBase::Restore(Hwnd hwnd) {
    WindowRecord& window = Record(hwnd);
    // Leaving the minimised state keeps zoomed as it was, so a window minimised from maximised
    // comes back maximised, with a WM_SIZE for that state and a full repaint.
    if (window.iconic) {
        window.iconic = false;
        ApplyDeiconify(hwnd);
        SendSize(hwnd);
        InvalidateRect(hwnd, std::nullopt);
        return;
    }
    // ApplyUnmaximize puts the window back at restoreRect.
    if (window.zoomed) {
        window.zoomed = false;
        ApplyUnmaximize(hwnd);
    }
}

// WM_SIZE 0 x 0 comes before the window goes.
void WindowSystemBase::Minimize(Hwnd hwnd) {
    WindowRecord& window = Record(hwnd);
    if (window.iconic) {
        return;
    }
    // iconic is set before SendSize, so the WM_SIZE says minimised with 0 x 0.
    window.iconic = true;
    SendSize(hwnd);
    ApplyMinimize(hwnd);
}

void WindowSystemBase::ShowWindow(Hwnd hwnd, ShowCommand command) {
    WindowRecord* window = FindRecord(hwnd);
    if (window == nullptr) {
        return;
    }
    switch (command) {
        // The pointer can no longer be over a hidden window, so a tracked leave may fire.
        case ShowCommand::kHide:
            window->visible = false;
            ApplyHide(hwnd);
            CheckLeave();
            return;
        case ShowCommand::kMaximize:
            Maximize(hwnd);
            return;
        case ShowCommand::kMinimize:
            Minimize(hwnd);
            return;
        case ShowCommand::kRestore:
            Restore(hwnd);
            break;
        case ShowCommand::kShow:
            break;
    }
    // One WM_SIZE reaches the window before it is first shown.
    const bool first = !std::exchange(window->shownOnce, true);
    // The first kShow or kRestore sends WM_SIZE before ApplyShow; later ones do not. The kMaximize
    // and kMinimize cases return above this point and skip it.
    if (first) {
        SendSize(hwnd);
    }
    window->visible = true;
    ApplyShow(hwnd, first);
    InvalidateRect(hwnd, std::nullopt);
}

bool WindowSystemBase::IsVisible(Hwnd hwnd) const {
    const WindowRecord* window = FindRecord(hwnd);
    return window != nullptr && window->visible;
}

bool WindowSystemBase::IsZoomed(Hwnd hwnd) const {
    const WindowRecord* window = FindRecord(hwnd);
    return window != nullptr && window->zoomed;
}

bool WindowSystemBase::IsIconic(Hwnd hwnd) const {
    const WindowRecord* window = FindRecord(hwnd);
    return window != nullptr && window->iconic;
}

// --- texts, icons, styles, properties, regions ---

std::string WindowSystemBase::GetWindowText(Hwnd hwnd) const {
    const WindowRecord* window = FindRecord(hwnd);
    return window != nullptr ? window->text : std::string();
}

void WindowSystemBase::SetWindowText(Hwnd hwnd, const std::string& text) {
    Record(hwnd).text = text;
    ApplyTitle(hwnd);
}

void WindowSystemBase::SetWindowIcon(Hwnd hwnd, std::vector<std::vector<std::uint8_t>> pictures) {
    WindowRecord& window = Record(hwnd);
    // Pictures past 255 are dropped so every index fits the handle's low byte. An empty list makes
    // WM_GETICON answer 0.
    if (pictures.size() > kMostIconPictures) {
        pictures.resize(kMostIconPictures);
    }
    window.icon = std::move(pictures);
    window.smallIcon = NearestPicture(window.icon, kSmallIconSize);
    window.bigIcon = NearestPicture(window.icon, kBigIconSize);
    ApplyIcon(hwnd);
}

const std::vector<std::uint8_t>* WindowSystemBase::IconBytes(LResult iconHandle) const {
    // Handle 0x10002 names window 0x100 and picture index 1. A low byte of 0, or one past the
    // list, gives nullptr.
    const WindowRecord* window = FindRecord(static_cast<Hwnd>(iconHandle >> 8));
    const auto picture = static_cast<std::size_t>(iconHandle & 0xFF);
    if (window == nullptr || picture == 0 || picture > window->icon.size()) {
        return nullptr;
    }
    // The pointer points into the record's list, so it holds only until the icon is set again or
    // the window is destroyed.
    return &window->icon[picture - 1];
}

std::uint32_t WindowSystemBase::GetStyle(Hwnd hwnd) const {
    return Record(hwnd).style;
}

void WindowSystemBase::SetStyle(Hwnd hwnd, std::uint32_t style) {
    // Unlike SetExStyle, no hook follows a style change.
    Record(hwnd).style = style;
}

std::uint32_t WindowSystemBase::GetExStyle(Hwnd hwnd) const {
    return Record(hwnd).exStyle;
}

void WindowSystemBase::SetExStyle(Hwnd hwnd, std::uint32_t exStyle) {
    Record(hwnd).exStyle = exStyle;
    ApplyExStyle(hwnd);
}

void WindowSystemBase::SetProp(Hwnd hwnd, const std::string& name, std::intptr_t value) {
    Record(hwnd).props[name] = value;
}

std::intptr_t WindowSystemBase::GetProp(Hwnd hwnd, const std::string& name) const {
    const WindowRecord* window = FindRecord(hwnd);
    return window != nullptr ? window->Prop(name) : 0;
}

void WindowSystemBase::SetWindowRegion(Hwnd hwnd, std::optional<RoundRectRegion> region) {
    Record(hwnd).region = region;
    ApplyRegion(hwnd);
}

void WindowSystemBase::SetFrameHitTest(Hwnd hwnd, FrameHitTest test) {
    Record(hwnd).frameHitTest = std::move(test);
}

// --- accessibility ---

// A window already gone has nothing to describe.
void WindowSystemBase::SetAccessibleSource(Hwnd hwnd, AccessibleSource* source) {
    if (WindowRecord* window = FindRecord(hwnd)) {
        window->accessibleSource = source;
        AccessibleChanged(hwnd);
    }
}

void WindowSystemBase::AccessibleChanged(Hwnd hwnd) {
    WindowRecord* window = FindRecord(hwnd);
    // Only the first change after the stale flag was last cleared reaches ApplyAccessibleChange;
    // later calls are merged into it.
    if (window == nullptr || std::exchange(window->accessibleStale, true)) {
        return;
    }
    ApplyAccessibleChange(hwnd);
}

std::string WindowSystemBase::ImeResultString(Hwnd hwnd) const {
    const WindowRecord* window = FindRecord(hwnd);
    return window != nullptr ? window->imeResult : std::string();
}

// --- drawing ---

gfx::Surface& WindowSystemBase::WindowSurface(Hwnd hwnd) {
    WindowRecord& window = Record(hwnd);
    // The surface is made once at the largest tracking size, so resizing the window never replaces
    // it.
    if (!window.surface) {
        const Size max = MaxTrackSize();
        window.surface = std::make_unique<gfx::Surface>(max.width, max.height, window.scale);
    }
    return *window.surface;
}

void WindowSystemBase::ChangeScale(Hwnd hwnd) {
    WindowRecord& window = Record(hwnd);
    const int scale = DeviceScale(hwnd);
    if (scale == window.scale) {
        return;
    }
    window.scale = scale;
    // The surface is assigned in place, so references earlier taken from WindowSurface still name
    // it.
    if (window.surface) {
        const Size max = MaxTrackSize();
        *window.surface = gfx::Surface(max.width, max.height, scale);
    }
    Rect rect = window.rect;
    // At scale 2 the dpi is twice kDpiAtScale1, and it is packed into both halves of wParam.
    const int dpi = kDpiAtScale1 * scale;
    // The procedure gets a copy of the rectangle, so writing to it does not change the record.
    Dispatch(hwnd, kWmDpiChanged, static_cast<WParam>(MakeLParam(dpi, dpi)), reinterpret_cast<LParam>(&rect));
    InvalidateRect(hwnd, std::nullopt);
}

void WindowSystemBase::InvalidateRect(Hwnd hwnd, std::optional<Rect> rect) {
    if (WindowRecord* window = FindRecord(hwnd)) {
        window->Invalidate(rect);
    }
}

Rect WindowSystemBase::BeginPaint(Hwnd hwnd) {
    return Record(hwnd).TakePaint();
}

Hwnd WindowSystemBase::WindowNeedingPaint() const {
    // The map is ordered by handle and handles only grow, so the earliest made window is painted
    // first. Hidden and minimised windows keep their update for later.
    for (const auto& [hwnd, window] : windows_) {
        if (window->visible && !window->iconic && !window->update.Empty()) {
            return hwnd;
        }
    }
    return kNoWindow;
}

void WindowSystemBase::SendPaint(Hwnd hwnd) {
    WindowRecord& window = Record(hwnd);
    // The update rectangle is cleared before the dispatch, so anything invalidated during WM_PAINT
    // collects for the next paint.
    window.painting = std::exchange(window.update, Rect{});
    Dispatch(hwnd, kWmPaint, 0, 0);
}

}  // namespace platform::ui
