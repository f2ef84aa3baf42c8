// The fixture of the GTK tests: the GTK window system on a real X server (Xvfb with openbox),
// driven with xdotool, with a window whose procedure records what it receives.
//
// GTK opens its display once per process and keeps it, so one X server serves every test of the
// program. Every wait has a deadline: a lost event fails the test instead of hanging it.
#pragma once

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/gtk/GtkWindowSystem.h"
#include "tests/platform/gtk/Pump.h"
#include "tests/platform/gtk/SharedDisplay.h"

namespace platform::gtk::gtk_test {

using ui::Hwnd;
using ui::LParam;
using ui::Message;
using ui::WParam;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kDeadline{5};
// Posted behind the input a test waits for: when it arrives, the input before it has been handled.
constexpr Message kSettled = 0x401;

struct Received {
    Message message;
    WParam wParam;
    LParam lParam;
};

// Called on another thread while the main thread turns the loop: whether the loop reaches its idle
// priority before the deadline. By then it has dispatched everything more urgent, the X events it
// had already received among them.
inline bool LoopReachedIdle() {
    auto reached = std::make_shared<std::atomic<bool>>(false);
    g_idle_add_full(
        G_PRIORITY_LOW,
        [](gpointer flag) {
            (*static_cast<std::shared_ptr<std::atomic<bool>>*>(flag))->store(true);
            return G_SOURCE_REMOVE;
        },
        new std::shared_ptr<std::atomic<bool>>(reached),
        [](gpointer flag) { delete static_cast<std::shared_ptr<std::atomic<bool>>*>(flag); });
    const auto deadline = Clock::now() + kDeadline;
    while (!*reached && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return *reached;
}

// The popup menu being shown, if any.
inline GtkMenuShell* ShownMenu() {
    GList* toplevels = gtk_window_list_toplevels();
    GtkMenuShell* shown = nullptr;
    for (GList* item = toplevels; item != nullptr && shown == nullptr; item = item->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(item->data));
        if (child != nullptr && GTK_IS_MENU(child) && gtk_widget_get_mapped(GTK_WIDGET(item->data))) {
            shown = GTK_MENU_SHELL(child);
        }
    }
    g_list_free(toplevels);
    return shown;
}

class GtkWindowSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testsupport::VirtualDisplay::Available()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        display = &SharedDisplay::Get();
        ASSERT_FALSE(display->Name().empty()) << "Xvfb did not start";
        // Where a fresh display has the pointer: outside every test window.
        Xdotool("mousemove 640 400");
        system = SharedDisplay::StartWindowSystem();
        ui::SetWindowSystem(system.get());
    }

    void TearDown() override {
        ui::SetWindowSystem(nullptr);
        system.reset();
        // The windows are gone from the screen before the next test looks at it.
        if (GdkDisplay* gdk = gdk_display_get_default()) {
            gdk_display_sync(gdk);
        }
    }

    // A shown window at (100, 100) whose procedure records every message, then passes it on.
    Hwnd ShowRecordedWindow(int width = 300, int height = 200) {
        const Hwnd hwnd = system->CreateWindow({ui::RectFromXYWH(100, 100, width, height), "test", true});
        system->SetWindowProc(hwnd, [this](Hwnd h, Message m, WParam w, LParam l) {
            received.push_back({m, w, l});
            if (handler) {
                handler(h, m, w, l);
            }
            return system->DefWindowProc(h, m, w, l);
        });
        system->ShowWindow(hwnd, ui::ShowCommand::kShow);
        EXPECT_TRUE(PumpUntil([&] { return Count(ui::kWmPaint) > 0 && Mapped(hwnd); }));
        EXPECT_TRUE(Settle(hwnd));  // the window manager's configure and expose
        return hwnd;
    }

    bool Mapped(Hwnd hwnd) {
        return display->Run("xdotool search --onlyvisible --name '^" + system->GetWindowText(hwnd) + "$'")
                   .status == 0;
    }

    bool PumpUntil(const std::function<bool()>& condition) { return gtk::PumpUntil(*system, condition); }

    // Turns the loop until the layer has handled everything the X server sent so far (xdotool has
    // delivered its input when it exits): an X round trip, GDK's queue emptied, then a message
    // posted behind the input that came of it.
    bool Settle(Hwnd hwnd) {
        gdk_display_sync(gdk_display_get_default());
        const int before = Count(kSettled);
        return PumpUntil([] { return !gdk_events_pending(); }) && system->PostMessage(hwnd, kSettled, 0, 0) &&
               PumpUntil([&] { return Count(kSettled) > before; });
    }

    // Turns the loop until a press would start a new click, not complete a double-click.
    void OutwaitTheDoubleClickTime() {
        const auto end = Clock::now() + std::chrono::milliseconds(ui::DoubleClickRule::kTimeMs + 100);
        PumpUntil([&] { return Clock::now() > end; });
    }

    // While a popup menu is shown, sends it the keys once `ticks` ticks of a running timer have come
    // (ticks go on while it is shown); a menu still shown after the deadline is dismissed, so that a
    // lost key fails the test instead of hanging it.
    void AnswerMenuAfterTicks(int ticks, const std::string& keys) {
        const auto deadline = Clock::now() + kDeadline;
        handler = [this, ticks, keys, deadline, seen = 0](Hwnd, Message m, WParam, LParam) mutable {
            GtkMenuShell* menu = ShownMenu();
            if (m != ui::kWmTimer || menu == nullptr) {
                return;
            }
            if (++seen == ticks) {
                Xdotool("key " + keys);
            } else if (Clock::now() > deadline) {
                ADD_FAILURE() << "the menu was still shown at the deadline";
                gtk_menu_shell_cancel(menu);
            }
        };
    }

    int Count(Message message) const {
        return static_cast<int>(std::count_if(received.begin(), received.end(),
                                              [&](const Received& r) { return r.message == message; }));
    }

    std::vector<Message> MouseButtons() const {
        std::vector<Message> buttons;
        for (const Received& r : received) {
            if (r.message >= ui::kWmLButtonDown && r.message <= ui::kWmRButtonDblClk) {
                buttons.push_back(r.message);
            }
        }
        return buttons;
    }

    // The screen's pixel once it has the colour, or as it is at the deadline; without turning the
    // loop, so that a worker can wait for what the loop draws.
    std::string PixelOnceItIs(int x, int y, const std::string& colour) const {
        const auto deadline = Clock::now() + kDeadline;
        std::string shown;
        while ((shown = display->PixelAt(x, y)) != colour && Clock::now() < deadline) {
        }
        return shown;
    }

    void Xdotool(const std::string& arguments) { display->Run("xdotool " + arguments); }

    testsupport::VirtualDisplay* display = nullptr;
    std::unique_ptr<GtkWindowSystem> system;
    std::vector<Received> received;
    std::function<void(Hwnd, Message, WParam, LParam)> handler;
};

}  // namespace platform::gtk::gtk_test
