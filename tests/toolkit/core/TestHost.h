// A host window for toolkit tests: a headless window with the three buffers of a skinned window in
// the host window table, and a small control that fills its rectangle with one colour.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gfx/Blit.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Surface.h"
#include "platform/headless/HeadlessWindowSystem.h"
#include "toolkit/core/Control.h"
#include "toolkit/core/HostWindowTable.h"

namespace toolkit::testing {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

// Answers the HostObject queries from the public fields below, which tests set directly.
// WindowProc handles nothing and returns 0.
class FakeHost final : public HostObject {
  public:
    ui::LResult WindowProc(ui::Hwnd, ui::Message, ui::WParam, ui::LParam) override { return 0; }
    int WindowFadeRunning() const override { return fadeRunning; }
    int FocusedPosition() const override { return focused; }
    // focused is a control table position, with 0 meaning none. The id is only looked up when a
    // position is set, so an empty focus returns 0.
    int FocusedControl() const override { return focused != 0 ? Controls().At(focused).id : 0; }
    bool FocusMarksShown() const override { return marks; }
    // Stores the position found for the id, not the id itself.
    void FocusControl(int id) override { focused = FindControlPosition(id); }
    const Routine& CaptionButtonRoutine() const override { return routine; }
    void HostRecordMoved(int) override {}

    int fadeRunning = 0;
    int focused = 0;  // a table position
    bool marks = false;
    Routine routine;
};

struct Paint {
    ui::Message message;
    ui::LParam lParam;
    int extra;
};

// The host window's client size is a template argument; HostTest is the small one.
template <int Width, int Height>
class SizedHostTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = Width;
    static constexpr int kHeight = Height;
    // SetUp copies this colour into the background, composition, presentation and window surfaces,
    // so all four start equal.
    static constexpr std::uint32_t kBackground = 0xFF203040;

    void SetUp() override {
        // Both tables are process-wide. Clearing them first keeps records from earlier tests from
        // shifting this host's position.
        Controls().Clear();
        HostWindows().Clear();
        // The window system must be installed before the window is created and before the record
        // is filled from it.
        ui::SetWindowSystem(&system);
        hwnd = system.CreateWindow({ui::RectFromXYWH(50, 40, kWidth, kHeight), "host", true});
        system.ShowWindow(hwnd, ui::ShowCommand::kShow);
        system.ProcessPendingMessages();
        background.Fill(kBackground);
        gfx::BitBlt(composition, 0, 0, kWidth, kHeight, background, 0, 0);
        gfx::BitBlt(presentation, 0, 0, kWidth, kHeight, background, 0, 0);
        gfx::BitBlt(system.WindowSurface(hwnd), 0, 0, kWidth, kHeight, background, 0, 0);
        HostWindowRecord record;
        record.windowRect = system.GetWindowRect(hwnd);
        record.hostObject = &host;
        record.hwnd = hwnd;
        record.windowDc = &system.WindowSurface(hwnd);
        record.presentationDc = &presentation;
        record.backgroundDc = &background;
        record.compositionDc = &composition;
        record.compositionGraphics = &compositionGraphics;
        // Append returns the record's position, which Record() and tests such as
        // PresentLayeredWindow use.
        hostIndex = HostWindows().Append(record);
    }

    void TearDown() override {
        Controls().Clear();
        HostWindows().Clear();
        // The system pointer is cleared because system is destroyed with the fixture.
        ui::SetWindowSystem(nullptr);
    }

    HostWindowRecord& Record() { return HostWindows().At(hostIndex); }
    std::uint32_t Screen(int x, int y) { return system.WindowSurface(hwnd).Pixel(x, y); }

    platform::headless::HeadlessWindowSystem system{{ui::Rect{0, 0, 400, 300}, ui::Rect{0, 0, 400, 280}}};
    ui::Hwnd hwnd = ui::kNoWindow;
    FakeHost host;
    gfx::Surface background{kWidth, kHeight};
    gfx::Surface composition{kWidth, kHeight};
    gfx::Surface presentation{kWidth, kHeight};
    // Declared after composition, so it is constructed after the surface it draws on.
    gfx::Graphics compositionGraphics{composition};
    int hostIndex = 0;
};

using HostTest = SizedHostTest<100, 60>;

}  // namespace toolkit::testing
