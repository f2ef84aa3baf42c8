// A headless main window taken over by a skinned window, and a probe control that records what it
// receives and fills its rectangle with one colour. DenseSkinnedWindowTest puts the window on a
// screen of scale 2.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Blit.h"
#include "platform/headless/HeadlessWindowSystem.h"
#include "resources/AppIcon.h"
#include "toolkit/core/Control.h"
#include "toolkit/core/HostWindowTable.h"
#include "toolkit/core/ToolkitStartup.h"
#include "toolkit/window/SkinnedWindow.h"

namespace toolkit::testing {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

// One message as a probe received it, with both parameters, compared as a whole.
struct Received {
    ui::Message message;
    ui::WParam wParam;
    ui::LParam lParam;
    friend bool operator==(const Received&, const Received&) = default;
};

class ProbeControl : public Control {
  public:
    // The colour is the ARGB value the probe fills its rectangle with when painting.
    explicit ProbeControl(std::uint32_t colour = 0xFF00FF00) : colour_(colour) {}

    // The fourth argument to Control::Create is always 1; only the kind and focusable vary.
    void Create(ui::Hwnd host, RectF place, int kind = kKindTextButton, int focusable = 1) {
        Control::Create(host, place, kind, 1, focusable);
    }

    // Each message is recorded before onMessage runs, so a handler that closes the window still
    // leaves the message in received.
    void HandleMessage(ui::Hwnd, ui::Message message, ui::WParam wParam, ui::LParam lParam,
                       int extra) override {
        received.push_back({message, wParam, lParam});
        if (onMessage) {
            onMessage(message);
        }
        // A kWmChar whose lParam is 10086 carries a pointer to text in wParam, and that text is
        // copied into imeText here.
        if (message == ui::kWmChar && lParam == 10086) {
            imeText = reinterpret_cast<const char*>(wParam);
        }
        if (message == ui::kWmPaint) {
            Paint(lParam, extra);
        }
    }

    // Message kinds only, in arrival order, for tests that ignore the parameters.
    std::vector<ui::Message> Messages() const {
        std::vector<ui::Message> messages;
        for (const Received& r : received) {
            messages.push_back(r.message);
        }
        return messages;
    }

    std::vector<Received> received;
    std::string imeText;
    // Runs for every message, after it is recorded (as the application's code behind a control).
    std::function<void(ui::Message)> onMessage;

  private:
    // Fills the control's rectangle, truncated to whole pixels, with one colour block made at the
    // composition surface's scale, so on a scale 2 screen it covers twice the pixels in each
    // direction.
    void Paint(ui::LParam lParam, int extra) {
        HostWindowRecord& host = HostWindows().At(hostIndex);
        const ui::Rect r = TruncatedRect(rect);
        gfx::Surface block(r.Width(), r.Height(), host.compositionDc->Scale());
        block.Fill(colour_);
        gfx::BitBlt(*host.compositionDc, r.left, r.top, r.Width(), r.Height(), block, 0, 0);
        // The block goes straight to the presentation and window surfaces only for a plain paint,
        // with extra and lParam both zero and no window fade running; otherwise only the
        // composition surface gets it.
        if (extra == 0 && lParam == 0 && host.hostObject->WindowFadeRunning() == 0) {
            gfx::BitBlt(*host.presentationDc, r.left, r.top, r.Width(), r.Height(), block, 0, 0);
            gfx::BitBlt(*host.windowDc, r.left, r.top, r.Width(), r.Height(), block, 0, 0);
        }
    }

    std::uint32_t colour_;
};

class SkinnedWindowTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 500;
    static constexpr int kProgramColour = 0xDE9C43;
    static constexpr std::uint32_t kProgramArgb = 0xFF439CDE;

    // Clears the control and host tables and the shared skinned state first so nothing carries
    // over between tests, then installs this test's headless system before ToolkitStartup runs.
    void SetUp() override {
        Controls().Clear();
        HostWindows().Clear();
        SkinnedWindow::ResetSharedState();
        ui::SetWindowSystem(&system);
        ToolkitStartup();
        hwnd = system.CreateWindow(
            {ui::RectFromXYWH(100, 80, kWidth, kHeight), "霁桐影视资源搜索器 Beta2", true});
        std::vector<std::vector<std::uint8_t>> icon;
        // Copies the bytes of each PNG size of the app icon into vectors the window keeps.
        for (const std::span<const std::uint8_t> size : resources::AppIconPngs()) {
            icon.emplace_back(size.begin(), size.end());
        }
        system.SetWindowIcon(hwnd, std::move(icon));
        // What reaches the window's own procedure once the skinned window has taken it over.
        system.SetWindowProc(hwnd, [this](ui::Hwnd h, ui::Message m, ui::WParam w, ui::LParam l) {
            // Every message is noted before default handling, and PassedOn searches these notes.
            passedOn.push_back(m);
            return system.DefWindowProc(h, m, w, l);
        });
        system.ShowWindow(hwnd, ui::ShowCommand::kShow);
        // Lets the show messages run before any test attaches.
        system.ProcessPendingMessages();
    }

    void TearDown() override {
        // The skinned window goes first, while the window system is still installed; the system is
        // uninstalled last.
        skinned.reset();
        ResetToolkitGlobals();
        Controls().Clear();
        HostWindows().Clear();
        SkinnedWindow::ResetSharedState();
        ui::SetWindowSystem(nullptr);
    }

    // Attaches as the program does: colour 0xDE9C43, animated controls.
    void AttachAsProgram(AttachOptions options = {.backgroundColour = kProgramColour, .animateControls = 1}) {
        skinned = std::make_unique<SkinnedWindow>();
        skinned->Attach(hwnd, options);
        system.ProcessPendingMessages();
        // Drops the messages from attaching so PassedOn sees only what a test itself causes.
        passedOn.clear();
    }

    bool PassedOn(ui::Message message) const {
        return std::find(passedOn.begin(), passedOn.end(), message) != passedOn.end();
    }

    ui::Point At(int x, int y) const { return system.ScreenPoint(hwnd, {x, y}); }
    std::uint32_t Screen(int x, int y) const { return system.ScreenImage(hwnd).Pixel(x, y); }
    HostWindowRecord& Host() const { return HostWindows().At(skinned->GetHostIndex()); }

    // A 1280 by 800 screen whose second rectangle, 1280 by 760, is the size a maximised window
    // takes in these tests.
    platform::headless::HeadlessWindowSystem system{{ui::Rect{0, 0, 1280, 800}, ui::Rect{0, 0, 1280, 760}}};
    ui::Hwnd hwnd = ui::kNoWindow;
    std::vector<ui::Message> passedOn;
    std::unique_ptr<SkinnedWindow> skinned;
};

class DenseSkinnedWindowTest : public SkinnedWindowTest {
  protected:
    void SetUp() override {
        // Sets the scale before the base SetUp so the window and its surfaces are made at scale 2.
        system.SetScale(2);
        SkinnedWindowTest::SetUp();
    }
};

}  // namespace toolkit::testing
