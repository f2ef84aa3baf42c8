// A host window for control tests: the toolkit started, a plain grey page as the window's
// background, anti-aliased composition as on a skinned window, the host's fade timer routing, the
// host's side of a click, and pixel helpers for reading what the controls drew.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "tests/toolkit/core/TestHost.h"
#include "toolkit/core/ControlTable.h"
#include "toolkit/core/ToolkitMessages.h"
#include "toolkit/core/ToolkitStartup.h"

namespace toolkit::testing {

// An opaque premultiplied pixel with a straight colour drawn over it.
inline std::uint32_t Over(std::uint32_t page, std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    std::uint32_t out = 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t d = (page >> shift) & 0xFF;
        const std::uint32_t s = (argb >> shift) & 0xFF;
        out |= ((s * a + d * (255 - a) + 127) / 255) << shift;
    }
    return out;
}

// Whether two opaque pixels differ by at most the tolerance in every channel.
inline bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int da = static_cast<int>((a >> shift) & 0xFF);
        const int db = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(da - db) > tolerance) {
            return false;
        }
    }
    return true;
}

struct InkBox {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;  // inclusive
    int bottom = -1;

    bool Empty() const { return right < left; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

class ControlHostTest : public SizedHostTest<320, 120> {
  protected:
    static constexpr std::uint32_t kPage = 0xFF808080;

    void SetUp() override {
        SizedHostTest::SetUp();
        ToolkitStartup();
        compositionGraphics.SetSmoothingMode(gfx::SmoothingMode::AntiAlias);
        for (gfx::Surface* s : {&background, &composition, &presentation, &system.WindowSurface(hwnd)}) {
            s->Fill(kPage);
        }
        system.SetWindowProc(hwnd, [this](ui::Hwnd h, ui::Message m, ui::WParam w, ui::LParam l) {
            if (m == ui::kWmTimer) {
                // In these tests no control is removed, so a control's position is its id.
                SendControlMessage(static_cast<int>(w >> 16), MSG_FADE_TICK, 0, static_cast<ui::LParam>(w),
                                   0);
            }
            return system.DefWindowProc(h, m, w, l);
        });
    }

    void TearDown() override {
        Controls().Clear();
        ResetToolkitGlobals();
        SizedHostTest::TearDown();
    }

    void Send(int position, ui::Message message, ui::WParam wParam = 0) {
        SendControlMessage(position, message, wParam, 0, 0);
    }

    // What the host does for a click on a focusable control: hover, focus, press, release under
    // the mouse (captured, so wParam is the id), then MSG_CLICK.
    void Click(int position) {
        Send(position, ui::kWmMouseMove);
        host.focused = position;
        Send(position, ui::kWmLButtonDown);
        Send(position, ui::kWmLButtonUp, static_cast<ui::WParam>(Controls().At(position).id));
        Send(position, MSG_CLICK);
    }

    // The mouse leaves: the host takes the hover away with a plain paint request.
    void Leave(int position) { Send(position, ui::kWmPaint); }

    // Puts the cursor on a client point of the host window.
    void PointAt(int x, int y) { system.MouseMove(system.ScreenPoint(hwnd, {x, y})); }

    gfx::Surface& ScreenSurface() { return system.WindowSurface(hwnd); }

    // The box of the screen pixels in the area that differ from the reference surface.
    InkBox Differences(const gfx::Surface& reference, const ui::Rect& area) {
        InkBox box;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (Screen(x, y) != reference.Pixel(x, y)) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y);
                }
            }
        }
        return box;
    }

    // The alpha of black ink over the reference: the strongest darkening of the green channel in the
    // area (fully covered glyph pixels give the ink's own alpha).
    int BlackInkAlpha(const gfx::Surface& reference, const ui::Rect& area) {
        double strongest = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const double under = (reference.Pixel(x, y) >> 8) & 0xFF;
                const double now = (Screen(x, y) >> 8) & 0xFF;
                if (under > 0) {
                    strongest = std::max(strongest, 1 - now / under);
                }
            }
        }
        return static_cast<int>(std::lround(strongest * 255));
    }

    // How many fade ticks of 100 ms the screen needs to show the presentation buffer's image of
    // the area; then one more tick must end the fade. 0 when it shows at once without a timer.
    int TicksToShow(const ui::Rect& area) {
        int ticks = 0;
        while (!Differences(presentation, area).Empty() && ticks < 10) {
            system.AdvanceClock(100);
            ++ticks;
        }
        if (ticks > 0) {
            EXPECT_FALSE(system.Timers(hwnd).empty());
            system.AdvanceClock(100);
        }
        EXPECT_TRUE(system.Timers(hwnd).empty());
        return ticks;
    }

    // Whether some screen pixel in the area has exactly this opaque colour.
    bool Shows(std::uint32_t colour, const ui::Rect& area) {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (Screen(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }
};

}  // namespace toolkit::testing
