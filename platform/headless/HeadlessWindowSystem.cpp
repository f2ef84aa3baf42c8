// The headless window system: its windows' records, the message queue and the loop, the waits of
// RunBlocking, the virtual clock with the timers and tooltips it fires, how windows are maximised and
// restored on its screen, what the screen shows and the accessible tree. Input and drags are in
// HeadlessWindowInput.cpp, native widgets, modal calls, clipboard and shell in HeadlessWindowModal.cpp.
#include "platform/headless/HeadlessWindowSystem.h"

#include <algorithm>
#include <utility>

#include "platform/gfx/Blit.h"

namespace platform::headless {

using ui::Hwnd;
using ui::LParam;
using ui::Message;
using ui::Rect;
using ui::WParam;

HeadlessWindowSystem::HeadlessWindowSystem(ScreenConfig config) : config_(std::move(config)) {}

HeadlessWindowSystem::~HeadlessWindowSystem() = default;

HeadlessWindowSystem::Window* HeadlessWindowSystem::Find(Hwnd hwnd) const {
    return static_cast<Window*>(FindRecord(hwnd));
}

HeadlessWindowSystem::Window& HeadlessWindowSystem::Get(Hwnd hwnd) const {
    return static_cast<Window&>(Record(hwnd));
}

// --- windows ---

// The first window made is the active one until another is shown.
std::unique_ptr<ui::WindowRecord> HeadlessWindowSystem::NewRecord(Hwnd hwnd, const ui::WindowOptions&) {
    if (active_ == ui::kNoWindow) {
        active_ = hwnd;
    }
    return std::make_unique<Window>();
}

void HeadlessWindowSystem::ForgetWindow(Hwnd hwnd) {
    std::erase_if(queue_, [hwnd](const Queued& q) { return q.hwnd == hwnd; });
    if (active_ == hwnd) {
        active_ = ui::kNoWindow;
    }
    if (pendingDrag_ && pendingDrag_->hwnd == hwnd) {
        pendingDrag_.reset();
    }
}

// The system asks the program where a maximised window goes, then puts it there.
void HeadlessWindowSystem::ApplyMaximize(Hwnd hwnd) {
    ui::MinMaxInfo info;
    DefWindowProc(hwnd, ui::kWmGetMinMaxInfo, 0, reinterpret_cast<LParam>(&info));
    Dispatch(hwnd, ui::kWmGetMinMaxInfo, 0, reinterpret_cast<LParam>(&info));
    SetWindowBounds(hwnd,
                    ui::RectFromXYWH(info.maxPosition.x, info.maxPosition.y, info.maxSize.x, info.maxSize.y));
}

void HeadlessWindowSystem::ApplyUnmaximize(Hwnd hwnd) {
    SetWindowBounds(hwnd, Get(hwnd).restoreRect);
}

// A window shown for the first time is activated with the keyboard on its own drawing, unless the
// program gave it to a native widget before.
void HeadlessWindowSystem::ApplyShow(Hwnd hwnd, bool first) {
    active_ = hwnd;
    if (first && nativeFocus_ == nullptr) {
        FocusMoved(hwnd);
    }
}

// --- messages and the loop ---

bool HeadlessWindowSystem::PostMessage(Hwnd hwnd, Message message, WParam wParam, LParam lParam) {
    if (Find(hwnd) == nullptr) {
        return false;
    }
    queue_.push_back({hwnd, message, wParam, lParam, {}});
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

// Nothing is handled while the program waits.
void HeadlessWindowSystem::Drain() {
    while (!Waiting()) {
        if (!queue_.empty()) {
            Queued next = std::move(queue_.front());
            queue_.pop_front();
            if (next.action) {
                next.action();
            } else {
                Dispatch(next.hwnd, next.message, next.wParam, next.lParam);
            }
            continue;
        }
        const Hwnd painter = WindowNeedingPaint();
        if (painter == ui::kNoWindow) {
            return;
        }
        SendPaint(painter);
    }
}

// The input given for this wait arrives first; the work then runs on this thread.
void HeadlessWindowSystem::Wait(const ui::BlockingWork& work, std::stop_token stop) {
    for (const std::function<void()>& input : std::exchange(whileWaiting_, {})) {
        input();
    }
    work(stop);
}

// --- the clock ---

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
    const std::optional<std::int64_t> timerDue = WindowTimers().NextDue();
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
    const ui::TimerTable::Tick tick = *WindowTimers().TakeDue(now_);
    Dispatch(tick.hwnd, ui::kWmTimer, tick.id, 0);
    return true;
}

// --- what the screen shows ---

void HeadlessWindowSystem::UpdateLayeredWindow(Hwnd hwnd, const gfx::Surface& source, ui::Size size) {
    gfx::Surface& surface = WindowSurface(hwnd);
    gfx::BitBlt(surface, 0, 0, size.width, size.height, source, 0, 0);
    ++Get(hwnd).layeredUpdates;
}

int HeadlessWindowSystem::LayeredUpdateCount(Hwnd hwnd) const {
    return Get(hwnd).layeredUpdates;
}

std::optional<ui::RoundRectRegion> HeadlessWindowSystem::WindowRegion(Hwnd hwnd) const {
    return Get(hwnd).region;
}

// --- the accessible tree ---

const std::vector<ui::AccessibleNode>& HeadlessWindowSystem::AccessibleTree(Hwnd hwnd) {
    Window& window = Get(hwnd);
    std::vector<ui::AccessibleEvent> events = window.RefreshAccessible();
    window.accessibleEvents.insert(window.accessibleEvents.end(), events.begin(), events.end());
    return window.accessibleNodes;
}

std::vector<ui::AccessibleEvent> HeadlessWindowSystem::TakeAccessibleEvents(Hwnd hwnd) {
    AccessibleTree(hwnd);
    return std::exchange(Get(hwnd).accessibleEvents, {});
}

void HeadlessWindowSystem::RequestAccessible(Hwnd hwnd, const ui::AccessibleRequest& request) {
    if (ui::AccessibleSource* source = Get(hwnd).accessibleSource) {
        source->PerformAccessible(request);
    }
    Drain();
}

gfx::Surface HeadlessWindowSystem::ScreenImage(Hwnd hwnd) const {
    const Window& window = Get(hwnd);
    gfx::Surface image(window.rect.Width(), window.rect.Height(), window.scale);
    if (window.surface) {
        gfx::BitBlt(image, 0, 0, image.Width(), image.Height(), *window.surface, 0, 0);
    }
    if (window.region) {
        const int s = image.Scale();
        for (int y = 0; y < image.DeviceHeight(); ++y) {
            for (int x = 0; x < image.DeviceWidth(); ++x) {
                if (!window.region->Contains({x / s, y / s})) {
                    image.Pixels()[y * image.DeviceWidth() + x] = 0;
                }
            }
        }
    }
    return image;
}

void HeadlessWindowSystem::SetScale(int scale) {
    config_.scale = scale;
    std::vector<Hwnd> windows;
    for (const auto& [hwnd, window] : Windows()) {
        windows.push_back(hwnd);
    }
    for (const Hwnd hwnd : windows) {
        if (Find(hwnd) != nullptr) {
            ChangeScale(hwnd);
        }
    }
}

}  // namespace platform::headless
