#include "toolkit/window/SystemButton.h"

#include <gtest/gtest.h>

#include "SkinnedWindowFixture.h"
#include "toolkit/art/ToolkitArt.h"
#include "toolkit/core/ControlPaint.h"

namespace toolkit::testing {
namespace {

class SystemButtonTest : public SkinnedWindowTest {
  protected:
    SystemButton& Button(int kind) const {
        for (const auto& button : skinned->CaptionButtons()) {
            if (button->Kind() == kind) {
                return *button;
            }
        }
        ADD_FAILURE() << "no button of kind " << kind;
        return *skinned->CaptionButtons().front();
    }

    ui::Point Centre(const SystemButton& button) const {
        return At(static_cast<int>(button.GetLeft() + button.GetWidth() / 2), 10);
    }

    // Whether the button's inside on the screen shows the strip picture at sourceX over the
    // background colour (the rows and columns next to the window frame left out).
    ::testing::AssertionResult Shows(const SystemButton& button, int sourceX) const {
        const int w = static_cast<int>(button.GetWidth());
        const int h = SystemButton::kHeight;
        gfx::Surface expected(w, h);
        expected.Fill(kProgramArgb);
        gfx::Graphics g(expected);
        g.DrawImage(*strip, {0, 0, static_cast<float>(w), static_cast<float>(h)},
                    {static_cast<float>(sourceX), 2, static_cast<float>(w), static_cast<float>(h)});
        const gfx::Surface screen = system.ScreenImage(hwnd);
        const int left = static_cast<int>(button.GetLeft());
        const int top = static_cast<int>(button.GetTop());
        for (int y = 2; y < h - 2; ++y) {
            for (int x = 2; x < w - 2; ++x) {
                if (screen.Pixel(left + x, top + y) != expected.Pixel(x, y)) {
                    return ::testing::AssertionFailure() << "differs at " << x << "," << y;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    void RecordClicks() {
        skinned->SetCaptionButtonTexts(std::nullopt, [this](int window, int kind, int, int) {
            EXPECT_EQ(window, hwnd);
            clicked.push_back({kind, system.IsZoomed(hwnd), system.IsIconic(hwnd)});
        });
    }

    struct Clicked {
        int kind;
        bool zoomed;
        bool iconic;
        friend bool operator==(const Clicked&, const Clicked&) = default;
    };

    std::unique_ptr<gfx::Image> strip = gfx::Image::Decode(CaptionButtonStripPng());
    std::vector<Clicked> clicked;
};

TEST_F(SystemButtonTest, TheProgramsButtonsSitAtTheRightWithTheirTips) {
    AttachAsProgram();
    const auto& buttons = skinned->CaptionButtons();
    ASSERT_EQ(buttons.size(), 3u);
    struct Expected {
        int kind;
        float left;
        float width;
        const char* tip;
    };
    const Expected expected[] = {{kButtonClose, 758, 39, "退出"},
                                 {kButtonMaximize, 730, 28, "最大化"},
                                 {kButtonMinimize, 702, 28, "最小化"}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->Kind(), expected[i].kind);
        EXPECT_EQ(buttons[i]->GetLeft(), expected[i].left);
        EXPECT_EQ(buttons[i]->GetWidth(), expected[i].width);
        EXPECT_EQ(buttons[i]->GetTop(), 1);
        EXPECT_EQ(buttons[i]->GetHeight(), 19);
        EXPECT_EQ(buttons[i]->TooltipText(), expected[i].tip);
        EXPECT_EQ(buttons[i]->CursorId(), 0);
        EXPECT_EQ(Controls().At(static_cast<int>(i) + 1).kind, kKindSystemButton);
        EXPECT_EQ(Controls().At(static_cast<int>(i) + 1).focusable, 0);
    }
    EXPECT_TRUE(Shows(*buttons[0], 0));
    EXPECT_TRUE(Shows(*buttons[1], 120));
    EXPECT_TRUE(Shows(*buttons[2], 294));
}

TEST_F(SystemButtonTest, ALoneMenuButtonSitsThirtyOnePixelsFromTheRight) {
    AttachAsProgram({.backgroundColour = kProgramColour, .options = kOptionMenu});
    ASSERT_EQ(skinned->CaptionButtons().size(), 1u);
    EXPECT_EQ(Button(kButtonMenu).GetLeft(), kWidth - 31);
    EXPECT_EQ(Button(kButtonMenu).TooltipText(), "菜单");
}

TEST_F(SystemButtonTest, HoverPressAndReleaseShowTheirPicturesAndTheClickIsReported) {
    AttachAsProgram({.backgroundColour = kProgramColour, .options = kDefaultOptions | kOptionMenu});
    RecordClicks();
    const SystemButton& menu = Button(kButtonMenu);
    EXPECT_EQ(menu.GetLeft(), 674);
    EXPECT_TRUE(Shows(menu, 381));
    system.MouseMove(Centre(menu));
    EXPECT_TRUE(Shows(menu, 410));
    system.MouseDown(Centre(menu));
    EXPECT_TRUE(Shows(menu, 439));
    system.MouseUp(Centre(menu));
    EXPECT_TRUE(Shows(menu, 410));
    EXPECT_EQ(clicked, (std::vector<Clicked>{{kButtonMenu, false, false}}));
    system.MouseMove(At(400, 300));
    EXPECT_TRUE(Shows(menu, 381));
}

TEST_F(SystemButtonTest, MovingWithinAButtonDrawsItOnce) {
    AttachAsProgram({.backgroundColour = kProgramColour});
    const SystemButton& close = Button(kButtonClose);
    system.MouseMove(Centre(close));
    gfx::Surface& surface = system.WindowSurface(hwnd);
    const ui::Point inside{static_cast<int>(close.GetLeft()) + 10, 10};
    surface.Pixels()[inside.y * surface.Width() + inside.x] = 0xFF123456;
    system.MouseMove({Centre(close).x + 3, Centre(close).y});
    EXPECT_EQ(surface.Pixel(inside.x, inside.y), 0xFF123456u);
    EXPECT_EQ(close.VisualState(), ui::kWmMouseMove);
}

TEST_F(SystemButtonTest, MaximiseAndRestoreFollowTheZoomedState) {
    AttachAsProgram({.backgroundColour = kProgramColour});
    RecordClicks();
    system.Click(Centre(Button(kButtonMaximize)));
    EXPECT_TRUE(system.IsZoomed(hwnd));
    // The command was posted: the routine ran before it took effect.
    EXPECT_EQ(clicked, (std::vector<Clicked>{{kButtonMaximize, false, false}}));
    const SystemButton& restore = Button(kButtonMaximize);
    EXPECT_EQ(restore.GetLeft(), 1280 - 70);
    system.MouseMove(At(600, 300));
    EXPECT_TRUE(Shows(restore, 207));
    system.Click(Centre(restore));
    EXPECT_FALSE(system.IsZoomed(hwnd));
    EXPECT_EQ(clicked.back(), (Clicked{kButtonMaximize, true, false}));
}

TEST_F(SystemButtonTest, MinimiseAndCloseRunTheirCommands) {
    AttachAsProgram({.backgroundColour = kProgramColour});
    RecordClicks();
    system.Click(Centre(Button(kButtonMinimize)));
    EXPECT_TRUE(system.IsIconic(hwnd));
    system.ShowWindow(hwnd, ui::ShowCommand::kRestore);
    system.AdvanceClock(1000);
    system.Click(Centre(Button(kButtonClose)));
    EXPECT_FALSE(system.IsWindow(hwnd));
    EXPECT_EQ(HostWindows().Size(), 0);
    EXPECT_EQ(Controls().Size(), 0);
    EXPECT_EQ(clicked, (std::vector<Clicked>{{kButtonMinimize, false, false}, {kButtonClose, false, false}}));
}

TEST_F(SystemButtonTest, ADisabledButtonIgnoresClicks) {
    AttachAsProgram({.backgroundColour = kProgramColour});
    RecordClicks();
    Button(kButtonClose).Disabled(1);
    system.Click(Centre(Button(kButtonClose)));
    EXPECT_TRUE(system.IsWindow(hwnd));
    EXPECT_TRUE(clicked.empty());
}

TEST_F(SystemButtonTest, HoverFadesInOverThreeTicksAndTheTimerEndsOnTheFourth) {
    AttachAsProgram();
    system.AdvanceClock(1000);  // the fades of the first drawing are over
    const SystemButton& close = Button(kButtonClose);
    const ui::TimerId timer = FadeTimerId(close.GetId(), kKindSystemButton);
    system.MouseMove(Centre(close));
    system.AdvanceClock(300);
    std::vector<ui::TimerId> timers = system.Timers(hwnd);
    EXPECT_EQ(std::count(timers.begin(), timers.end(), timer), 1);
    EXPECT_TRUE(Shows(close, 40));
    system.AdvanceClock(100);
    timers = system.Timers(hwnd);
    EXPECT_EQ(std::count(timers.begin(), timers.end(), timer), 0);
}

}  // namespace
}  // namespace toolkit::testing
