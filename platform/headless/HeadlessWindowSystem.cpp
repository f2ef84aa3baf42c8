#include "platform/headless/HeadlessWindowSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/gfx/Blit.h"

namespace platform::headless {

using ui::Hwnd;
using ui::LParam;
using ui::LResult;
using ui::Message;
using ui::Point;
using ui::Rect;
using ui::WParam;

struct HeadlessWindowSystem::Window : ui::WindowRecord {
    std::unique_ptr<gfx::Surface> surface;
    int layeredUpdates = 0;
};

HeadlessWindowSystem::HeadlessWindowSystem(ScreenConfig config) : config_(std::move(config)) {}

HeadlessWindowSystem::~HeadlessWindowSystem() = default;

HeadlessWindowSystem::Window* HeadlessWindowSystem::Find(Hwnd hwnd) const {
    auto found = windows_.find(hwnd);
    return found == windows_.end() ? nullptr : found->second.get();
}

HeadlessWindowSystem::Window& HeadlessWindowSystem::Get(Hwnd hwnd) const {
    Window* window = Find(hwnd);
    if (window == nullptr) {
        std::fprintf(stderr, "headless window system: no window %d\n", hwnd);
        std::abort();
    }
    return *window;
}

// --- windows and procedures ---

Hwnd HeadlessWindowSystem::CreateWindow(const ui::WindowOptions& options) {
    Hwnd hwnd = nextHandle_++;
    auto window = std::make_unique<Window>();
    window->text = options.text;
    window->mainWindow = options.mainWindow;
    window->proc = [this](Hwnd h, Message m, WParam w, LParam l) { return DefWindowProc(h, m, w, l); };
    ui::Size max = MaxTrackSize();
    window->rect =
        ui::RectFromXYWH(options.rect.left, options.rect.top, std::clamp(options.rect.Width(), 0, max.width),
                         std::clamp(options.rect.Height(), 0, max.height));
    window->restoreRect = window->rect;
    windows_[hwnd] = std::move(window);
    if (active_ == ui::kNoWindow) {
        active_ = hwnd;
    }
    return hwnd;
}

bool HeadlessWindowSystem::DestroyWindow(Hwnd hwnd) {
    if (Find(hwnd) == nullptr) {
        return false;
    }
    Dispatch(hwnd, ui::kWmDestroy, 0, 0);
    timers_.KillAll(hwnd);
    std::erase_if(queue_, [hwnd](const Queued& q) { return q.hwnd == hwnd; });
    for (Hwnd* held : {&capture_, &tracking_, &active_}) {
        if (*held == hwnd) {
            *held = ui::kNoWindow;
        }
    }
    if (pendingDrag_ && pendingDrag_->hwnd == hwnd) {
        pendingDrag_.reset();
    }
    windows_.erase(hwnd);
    return true;
}

ui::WindowProc HeadlessWindowSystem::SetWindowProc(Hwnd hwnd, ui::WindowProc proc) {
    return std::exchange(Get(hwnd).proc, std::move(proc));
}

// What the layer does for itself: the system commands and the caption's move; the rest is common.
LResult HeadlessWindowSystem::DefWindowProc(Hwnd hwnd, Message message, WParam wParam, LParam lParam) {
    Window* window = Find(hwnd);
    if (window == nullptr) {
        return 0;
    }
    if (message == ui::kWmSysCommand) {
        SysCommand(hwnd, wParam);
        return 0;
    }
    if (message == ui::kWmNcLButtonDown) {
        if (wParam == ui::kHtCaption && leftDown_) {
            pendingDrag_ = DragRequest{hwnd, false, 0};
        }
        return 0;
    }
    return ui::DefaultWindowProcedure(*this, *window, hwnd, message, wParam, lParam);
}

LResult HeadlessWindowSystem::Dispatch(Hwnd hwnd, Message message, WParam wParam, LParam lParam) {
    Window* window = Find(hwnd);
    if (window == nullptr) {
        return 0;
    }
    // A copy, because the procedure may replace itself or destroy its window.
    ui::WindowProc proc = window->proc;
    return proc(hwnd, message, wParam, lParam);
}

// --- messages and the loop ---

LResult HeadlessWindowSystem::SendMessage(Hwnd hwnd, Message message, WParam wParam, LParam lParam) {
    return Dispatch(hwnd, message, wParam, lParam);
}

bool HeadlessWindowSystem::PostMessage(Hwnd hwnd, Message message, WParam wParam, LParam lParam) {
    if (Find(hwnd) == nullptr) {
        return false;
    }
    queue_.push_back({hwnd, message, wParam, lParam});
    return true;
}

void HeadlessWindowSystem::PostQuitMessage(int exitCode) {
    quitCode_ = exitCode;
}

int HeadlessWindowSystem::RunMessageLoop() {
    for (;;) {
        Drain();
        if (quitCode_) {
            return *std::exchange(quitCode_, std::nullopt);
        }
        if (!idleStep_ || !idleStep_()) {
            return kLoopIdle;
        }
    }
}

void HeadlessWindowSystem::Drain() {
    for (;;) {
        if (!queue_.empty()) {
            Queued next = queue_.front();
            queue_.pop_front();
            Dispatch(next.hwnd, next.message, next.wParam, next.lParam);
            continue;
        }
        Hwnd painter = WindowNeedingPaint();
        if (painter == ui::kNoWindow) {
            return;
        }
        Window& window = Get(painter);
        window.painting = std::exchange(window.update, Rect{});
        Dispatch(painter, ui::kWmPaint, 0, 0);
    }
}

Hwnd HeadlessWindowSystem::WindowNeedingPaint() const {
    for (const auto& [hwnd, window] : windows_) {
        if (window->visible && !window->iconic && !window->update.Empty()) {
            return hwnd;
        }
    }
    return ui::kNoWindow;
}

// --- timers and the clock ---

bool HeadlessWindowSystem::SetTimer(Hwnd hwnd, ui::TimerId id, int periodMs) {
    if (Find(hwnd) == nullptr) {
        return false;
    }
    timers_.Set(hwnd, id, periodMs, now_);
    return true;
}

bool HeadlessWindowSystem::KillTimer(Hwnd hwnd, ui::TimerId id) {
    return timers_.Kill(hwnd, id);
}

void HeadlessWindowSystem::AdvanceClock(int milliseconds) {
    const std::int64_t until = now_ + std::max(milliseconds, 0);
    Drain();
    while (FireNextDue(until)) {
        Drain();
    }
    now_ = until;
    Drain();
}

// Fires the earliest tooltip or timer due by `until` (timers due together in the order they were
// set); false when none is.
bool HeadlessWindowSystem::FireNextDue(std::int64_t until) {
    ui::TooltipModel* tip = nullptr;
    for (ui::TooltipModel* candidate : tooltips_) {
        auto due = candidate->Deadline();
        if (due && *due <= until && (tip == nullptr || *due < *tip->Deadline())) {
            tip = candidate;
        }
    }
    const std::optional<std::int64_t> timerDue = timers_.NextDue();
    const bool timerFires = timerDue && *timerDue <= until;
    if (tip != nullptr && (!timerFires || *tip->Deadline() <= *timerDue)) {
        now_ = std::max(now_, *tip->Deadline());
        tip->DeadlineReached();
        return true;
    }
    if (!timerFires) {
        return false;
    }
    now_ = std::max(now_, *timerDue);
    const ui::TimerTable::Tick tick = *timers_.TakeDue(now_);
    Dispatch(tick.hwnd, ui::kWmTimer, tick.id, 0);
    return true;
}

// --- mouse ---

void HeadlessWindowSystem::SetCapture(Hwnd hwnd) {
    capture_ = Find(hwnd) != nullptr ? hwnd : ui::kNoWindow;
}

void HeadlessWindowSystem::ReleaseCapture() {
    capture_ = ui::kNoWindow;
    CheckLeave();
}

void HeadlessWindowSystem::TrackMouseLeave(Hwnd hwnd) {
    tracking_ = hwnd;
    CheckLeave();
}

// A tracked window the pointer is no longer over gets its one WM_MOUSELEAVE, unless the capture holds it.
void HeadlessWindowSystem::CheckLeave() {
    if (tracking_ == ui::kNoWindow || capture_ != ui::kNoWindow || WindowAt(cursor_) == tracking_) {
        return;
    }
    PostMessage(std::exchange(tracking_, ui::kNoWindow), ui::kWmMouseLeave, 0, 0);
}

// The window whose drawing area is under the pointer; a native widget over it hides it.
Hwnd HeadlessWindowSystem::WindowAt(Point screen) const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        const Window& window = *it->second;
        if (!window.visible || window.iconic || !window.rect.Contains(screen)) {
            continue;
        }
        Point client{screen.x - window.rect.left, screen.y - window.rect.top};
        if (window.region && !window.region->Contains(client)) {
            continue;
        }
        return OverNativeWidget(it->first, client) ? ui::kNoWindow : it->first;
    }
    return ui::kNoWindow;
}

bool HeadlessWindowSystem::OverNativeWidget(Hwnd hwnd, Point client) const {
    return std::any_of(widgets_.begin(), widgets_.end(), [&](const HeadlessWidget* widget) {
        return widget->Parent() == hwnd && widget->Visible() && widget->Bounds().Contains(client);
    });
}

Hwnd HeadlessWindowSystem::PointerTarget() const {
    return capture_ != ui::kNoWindow ? capture_ : WindowAt(cursor_);
}

Point HeadlessWindowSystem::ScreenPoint(Hwnd hwnd, Point client) const {
    const Rect& rect = Get(hwnd).rect;
    return {rect.left + client.x, rect.top + client.y};
}

WParam HeadlessWindowSystem::KeyState() const {
    return (leftDown_ ? ui::kMkLButton : 0) | (rightDown_ ? ui::kMkRButton : 0) |
           (ctrlDown_ ? ui::kMkControl : 0);
}

void HeadlessWindowSystem::PostMouse(Message message) {
    Hwnd target = PointerTarget();
    if (target == ui::kNoWindow) {
        return;
    }
    const Rect& rect = Get(target).rect;
    PostMessage(target, message, KeyState(), ui::MakeLParam(cursor_.x - rect.left, cursor_.y - rect.top));
}

void HeadlessWindowSystem::MouseMove(Point screen) {
    cursor_ = screen;
    CheckLeave();
    Hwnd under = WindowAt(screen);
    for (ui::TooltipModel* tip : tooltips_) {
        tip->PointerMoved(under, under == ui::kNoWindow ? Point{}
                                                        : Point{screen.x - Get(under).rect.left,
                                                                screen.y - Get(under).rect.top});
    }
    PostMouse(ui::kWmMouseMove);
    Drain();
}

void HeadlessWindowSystem::MouseDown(Point screen, MouseButton button) {
    if (screen != cursor_) {
        MouseMove(screen);
    }
    Hwnd target = PointerTarget();
    bool left = button == MouseButton::kLeft;
    (left ? leftDown_ : rightDown_) = true;
    if (doubleClick_.Press(target, static_cast<int>(button), screen, now_)) {
        PostMouse(left ? ui::kWmLButtonDblClk : ui::kWmRButtonDblClk);
    } else {
        PostMouse(left ? ui::kWmLButtonDown : ui::kWmRButtonDown);
    }
    Drain();
}

void HeadlessWindowSystem::MouseUp(Point screen, MouseButton button) {
    if (screen != cursor_) {
        MouseMove(screen);
    }
    bool left = button == MouseButton::kLeft;
    (left ? leftDown_ : rightDown_) = false;
    if (left) {
        pendingDrag_.reset();
    }
    PostMouse(left ? ui::kWmLButtonUp : ui::kWmRButtonUp);
    Drain();
}

void HeadlessWindowSystem::Click(Point screen, MouseButton button) {
    MouseDown(screen, button);
    MouseUp(screen, button);
}

void HeadlessWindowSystem::Wheel(Point screen, int delta) {
    if (screen != cursor_) {
        MouseMove(screen);
    }
    Hwnd target = PointerTarget();
    if (target == ui::kNoWindow) {
        return;
    }
    WParam wParam = static_cast<WParam>(ui::MakeLParam(static_cast<int>(KeyState()), delta));
    PostMessage(target, ui::kWmMouseWheel, wParam, ui::MakeLParam(screen.x, screen.y));
    Drain();
}

// --- keyboard ---

void HeadlessWindowSystem::KeyDown(int virtualKey) {
    if (active_ != ui::kNoWindow) {
        PostMessage(active_, ui::kWmKeyDown, static_cast<WParam>(virtualKey), 1);
        Drain();
    }
}

void HeadlessWindowSystem::Char(int code) {
    if (active_ != ui::kNoWindow) {
        PostMessage(active_, ui::kWmChar, static_cast<WParam>(code), 1);
        Drain();
    }
}

void HeadlessWindowSystem::CommitImeText(const std::string& text) {
    if (active_ == ui::kNoWindow) {
        return;
    }
    Get(active_).imeResult = text;
    PostMessage(active_, ui::kWmImeComposition, 0, ui::kGcsResultStr);
    Drain();
}

std::string HeadlessWindowSystem::ImeResultString(Hwnd hwnd) const {
    Window* window = Find(hwnd);
    return window != nullptr ? window->imeResult : std::string();
}

// --- geometry and state ---

Rect HeadlessWindowSystem::GetWindowRect(Hwnd hwnd) const {
    Window* window = Find(hwnd);
    return window != nullptr ? window->rect : Rect{};
}

Rect HeadlessWindowSystem::GetClientRect(Hwnd hwnd) const {
    Rect rect = GetWindowRect(hwnd);
    return {0, 0, rect.Width(), rect.Height()};
}

void HeadlessWindowSystem::MoveWindow(Hwnd hwnd, const Rect& rect) {
    if (Find(hwnd) != nullptr) {
        SetWindowBounds(hwnd, rect);
    }
}

void HeadlessWindowSystem::SetWindowBounds(Hwnd hwnd, const Rect& rect) {
    Window& window = Get(hwnd);
    ui::Size max = MaxTrackSize();
    Rect capped = ui::RectFromXYWH(rect.left, rect.top, std::clamp(rect.Width(), 0, max.width),
                                   std::clamp(rect.Height(), 0, max.height));
    ui::WindowPos pos = ui::PositionChange(hwnd, window.rect, capped);
    window.rect = capped;
    Dispatch(hwnd, ui::kWmWindowPosChanged, 0, reinterpret_cast<LParam>(&pos));
    if ((pos.flags & ui::kSwpNoSize) == 0) {
        InvalidateRect(hwnd, std::nullopt);
    }
}

void HeadlessWindowSystem::SendSize(Hwnd hwnd) {
    const Window& window = Get(hwnd);
    Dispatch(hwnd, ui::kWmSize, window.SizeKind(), window.SizeParam());
}

void HeadlessWindowSystem::SysCommand(Hwnd hwnd, WParam command) {
    switch (command & 0xFFF0) {
        case ui::kScMaximize:
            Maximize(hwnd);
            break;
        case ui::kScRestore:
            Restore(hwnd);
            break;
        case ui::kScMinimize:
            Minimize(hwnd);
            break;
        case ui::kScClose:
            Dispatch(hwnd, ui::kWmClose, 0, 0);
            break;
        case ui::kScMove:
            if (leftDown_) {
                pendingDrag_ = DragRequest{hwnd, false, 0};
            }
            break;
        case ui::kScSize:
            if (leftDown_) {
                pendingDrag_ = DragRequest{hwnd, true, static_cast<int>(command & 0xF)};
            }
            break;
        default:
            break;
    }
}

void HeadlessWindowSystem::Maximize(Hwnd hwnd) {
    Window& window = Get(hwnd);
    if (window.zoomed && !window.iconic) {
        return;
    }
    if (!window.zoomed) {
        window.restoreRect = window.rect;
    }
    ui::MinMaxInfo info;
    DefWindowProc(hwnd, ui::kWmGetMinMaxInfo, 0, reinterpret_cast<LParam>(&info));
    Dispatch(hwnd, ui::kWmGetMinMaxInfo, 0, reinterpret_cast<LParam>(&info));
    window.zoomed = true;
    window.iconic = false;
    window.visible = true;
    SetWindowBounds(hwnd,
                    ui::RectFromXYWH(info.maxPosition.x, info.maxPosition.y, info.maxSize.x, info.maxSize.y));
}

void HeadlessWindowSystem::Restore(Hwnd hwnd) {
    Window& window = Get(hwnd);
    if (window.iconic) {
        window.iconic = false;
        SendSize(hwnd);
        InvalidateRect(hwnd, std::nullopt);
        return;
    }
    if (window.zoomed) {
        window.zoomed = false;
        SetWindowBounds(hwnd, window.restoreRect);
    }
}

void HeadlessWindowSystem::Minimize(Hwnd hwnd) {
    Window& window = Get(hwnd);
    if (window.iconic) {
        return;
    }
    window.iconic = true;
    SendSize(hwnd);
}

void HeadlessWindowSystem::CompleteDrag(const Rect& rect) {
    if (!pendingDrag_) {
        return;
    }
    Hwnd hwnd = pendingDrag_->hwnd;
    pendingDrag_.reset();
    leftDown_ = false;  // the system's drag loop takes the release
    SetWindowBounds(hwnd, rect);
    Dispatch(hwnd, ui::kWmExitSizeMove, 0, 0);
    Drain();
}

void HeadlessWindowSystem::ShowWindow(Hwnd hwnd, ui::ShowCommand command) {
    Window* window = Find(hwnd);
    if (window == nullptr) {
        return;
    }
    switch (command) {
        case ui::ShowCommand::kHide:
            window->visible = false;
            CheckLeave();
            return;
        case ui::ShowCommand::kMaximize:
            Maximize(hwnd);
            return;
        case ui::ShowCommand::kMinimize:
            Minimize(hwnd);
            return;
        case ui::ShowCommand::kRestore:
            Restore(hwnd);
            break;
        case ui::ShowCommand::kShow:
            break;
    }
    if (!window->shownOnce) {
        window->shownOnce = true;
        SendSize(hwnd);
    }
    window->visible = true;
    active_ = hwnd;
    InvalidateRect(hwnd, std::nullopt);
}

bool HeadlessWindowSystem::IsVisible(Hwnd hwnd) const {
    Window* window = Find(hwnd);
    return window != nullptr && window->visible;
}

bool HeadlessWindowSystem::IsZoomed(Hwnd hwnd) const {
    Window* window = Find(hwnd);
    return window != nullptr && window->zoomed;
}

bool HeadlessWindowSystem::IsIconic(Hwnd hwnd) const {
    Window* window = Find(hwnd);
    return window != nullptr && window->iconic;
}

std::string HeadlessWindowSystem::GetWindowText(Hwnd hwnd) const {
    Window* window = Find(hwnd);
    return window != nullptr ? window->text : std::string();
}

void HeadlessWindowSystem::SetWindowText(Hwnd hwnd, const std::string& text) {
    Get(hwnd).text = text;
}

void HeadlessWindowSystem::SetWindowIcon(Hwnd hwnd, std::vector<std::uint8_t> imageBytes) {
    Get(hwnd).icon = std::move(imageBytes);
}

const std::vector<std::uint8_t>* HeadlessWindowSystem::IconBytes(LResult iconHandle) const {
    Window* window = Find(static_cast<Hwnd>(iconHandle));
    return window != nullptr && !window->icon.empty() ? &window->icon : nullptr;
}

std::uint32_t HeadlessWindowSystem::GetStyle(Hwnd hwnd) const {
    return Get(hwnd).style;
}
void HeadlessWindowSystem::SetStyle(Hwnd hwnd, std::uint32_t style) {
    Get(hwnd).style = style;
}
std::uint32_t HeadlessWindowSystem::GetExStyle(Hwnd hwnd) const {
    return Get(hwnd).exStyle;
}
void HeadlessWindowSystem::SetExStyle(Hwnd hwnd, std::uint32_t exStyle) {
    Get(hwnd).exStyle = exStyle;
}

void HeadlessWindowSystem::SetProp(Hwnd hwnd, const std::string& name, std::intptr_t value) {
    Get(hwnd).props[name] = value;
}

std::intptr_t HeadlessWindowSystem::GetProp(Hwnd hwnd, const std::string& name) const {
    Window* window = Find(hwnd);
    return window != nullptr ? window->Prop(name) : 0;
}

void HeadlessWindowSystem::SetWindowRegion(Hwnd hwnd, std::optional<ui::RoundRectRegion> region) {
    Get(hwnd).region = region;
}

std::optional<ui::RoundRectRegion> HeadlessWindowSystem::WindowRegion(Hwnd hwnd) const {
    return Get(hwnd).region;
}

// --- drawing ---

gfx::Surface& HeadlessWindowSystem::WindowSurface(Hwnd hwnd) {
    Window& window = Get(hwnd);
    if (!window.surface) {
        ui::Size max = MaxTrackSize();
        window.surface = std::make_unique<gfx::Surface>(max.width, max.height);
    }
    return *window.surface;
}

void HeadlessWindowSystem::UpdateLayeredWindow(Hwnd hwnd, const gfx::Surface& source, ui::Size size) {
    gfx::Surface& surface = WindowSurface(hwnd);
    gfx::BitBlt(surface, 0, 0, size.width, size.height, source, 0, 0);
    ++Get(hwnd).layeredUpdates;
}

int HeadlessWindowSystem::LayeredUpdateCount(Hwnd hwnd) const {
    return Get(hwnd).layeredUpdates;
}

void HeadlessWindowSystem::InvalidateRect(Hwnd hwnd, std::optional<Rect> rect) {
    if (Window* window = Find(hwnd)) {
        window->Invalidate(rect);
    }
}

Rect HeadlessWindowSystem::BeginPaint(Hwnd hwnd) {
    return Get(hwnd).TakePaint();
}

gfx::Surface HeadlessWindowSystem::ScreenImage(Hwnd hwnd) const {
    const Window& window = Get(hwnd);
    gfx::Surface image(window.rect.Width(), window.rect.Height());
    if (window.surface) {
        gfx::BitBlt(image, 0, 0, image.Width(), image.Height(), *window.surface, 0, 0);
    }
    if (window.region) {
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                if (!window.region->Contains({x, y})) {
                    image.Pixels()[y * image.Width() + x] = 0;
                }
            }
        }
    }
    return image;
}

// --- native widgets ---

void HeadlessWindowSystem::SetNativeFocus(HeadlessWidget* widget) {
    HeadlessWidget* before = std::exchange(nativeFocus_, widget);
    if (before == widget) {
        return;
    }
    if (before != nullptr) {
        before->FocusLost();
    }
    if (widget != nullptr) {
        widget->FocusGained();
    }
}

void HeadlessWindowSystem::Unregister(HeadlessWidget* widget) {
    std::erase(widgets_, widget);
    if (nativeFocus_ == widget) {
        nativeFocus_ = nullptr;
    }
}

std::unique_ptr<ui::EditBox> HeadlessWindowSystem::CreateEditBox(Hwnd parent,
                                                                 const ui::EditBoxOptions& options) {
    auto box = std::make_unique<HeadlessEditBox>(
        parent, options, [this](HeadlessWidget* w) { SetNativeFocus(w); },
        [this](HeadlessWidget* w) { Unregister(w); });
    widgets_.push_back(box.get());
    return box;
}

std::unique_ptr<ui::ListBox> HeadlessWindowSystem::CreateListBox(Hwnd parent,
                                                                 const ui::ListBoxOptions& options) {
    auto list = std::make_unique<HeadlessListBox>(
        parent, options, [this](HeadlessWidget* w) { SetNativeFocus(w); },
        [this](HeadlessWidget* w) { Unregister(w); });
    widgets_.push_back(list.get());
    return list;
}

std::unique_ptr<ui::BrowserPane> HeadlessWindowSystem::CreateBrowserPane(Hwnd parent, const Rect& rect) {
    auto pane =
        std::make_unique<HeadlessBrowserPane>(parent, rect, [this](HeadlessWidget* w) { Unregister(w); });
    widgets_.push_back(pane.get());
    return pane;
}

std::unique_ptr<ui::TooltipControl> HeadlessWindowSystem::CreateTooltip() {
    auto tip = std::make_unique<ui::TooltipModel>([this] { return now_; },
                                                  [this](ui::TooltipModel* t) { std::erase(tooltips_, t); });
    tooltips_.push_back(tip.get());
    return tip;
}

template <typename T>
static std::vector<T*> WidgetsOf(const std::vector<HeadlessWidget*>& widgets) {
    std::vector<T*> found;
    for (HeadlessWidget* widget : widgets) {
        if (auto* typed = dynamic_cast<T*>(widget)) {
            found.push_back(typed);
        }
    }
    return found;
}

std::vector<HeadlessEditBox*> HeadlessWindowSystem::EditBoxes() const {
    return WidgetsOf<HeadlessEditBox>(widgets_);
}
std::vector<HeadlessListBox*> HeadlessWindowSystem::ListBoxes() const {
    return WidgetsOf<HeadlessListBox>(widgets_);
}
std::vector<HeadlessBrowserPane*> HeadlessWindowSystem::BrowserPanes() const {
    return WidgetsOf<HeadlessBrowserPane>(widgets_);
}

// --- modal calls, clipboard, shell ---

int HeadlessWindowSystem::TrackPopupMenu(Hwnd owner, const ui::Menu& menu, Point screen) {
    std::string answer;
    if (!menuAnswers_.empty()) {
        answer = menuAnswers_.front();
        menuAnswers_.pop_front();
    }
    int chosen = 0;
    for (const ui::MenuItem& item : menu.items) {
        if (!answer.empty() && !item.Separator() && item.text == answer) {
            chosen = item.id;
            break;
        }
    }
    menuCalls_.push_back({owner, menu, screen, chosen});
    return chosen;
}

std::optional<std::string> HeadlessWindowSystem::ShowSaveDialog(Hwnd, const ui::SaveDialogOptions& options) {
    std::optional<std::string> answer;
    if (!saveAnswers_.empty()) {
        answer = saveAnswers_.front();
        saveAnswers_.pop_front();
    }
    saveCalls_.push_back({options, answer});
    return answer;
}

int HeadlessWindowSystem::ShowMessageBox(Hwnd owner, const std::string& text, const std::string& caption,
                                         std::uint32_t style) {
    messageBoxCalls_.push_back({owner, text, caption, style});
    return ui::kIdOk;
}

bool HeadlessWindowSystem::SetClipboardText(const std::string& text) {
    if (clipboardFails_) {
        return false;
    }
    clipboard_ = text;
    return true;
}

ui::OpenResult HeadlessWindowSystem::OpenWithDefaultProgram(const std::string& path) {
    shellCalls_.push_back({ShellCall::Kind::kOpenFile, path, shellAnswer_});
    return shellAnswer_;
}

bool HeadlessWindowSystem::OpenInBrowser(const std::string& address) {
    shellCalls_.push_back({ShellCall::Kind::kOpenAddress, address, shellAnswer_});
    return shellAnswer_ == ui::OpenResult::kOpened;
}

}  // namespace platform::headless
