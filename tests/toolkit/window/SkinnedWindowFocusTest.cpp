// The keyboard focus of the skinned window: the Tab order over drawn controls and a native widget,
// the keys the control with the keyboard takes, clicks by keyboard, the keys left to the
// application, and every change of the focus reported once.
#include <gtest/gtest.h>

#include <string>

#include "SkinnedWindowFixture.h"
#include "toolkit/core/ToolkitMessages.h"

namespace toolkit::testing {
namespace {

// A probe that uses the arrow keys, as a list does.
class ArrowProbe final : public ProbeControl {
  public:
    bool HandleKey(int virtualKey) override {
        if (virtualKey != ui::kVkUp && virtualKey != ui::kVkDown) {
            return false;
        }
        keys.push_back(virtualKey);
        return true;
    }
    std::vector<int> keys;
};

struct Change {
    int now;
    int before;
    friend bool operator==(const Change&, const Change&) = default;
};

// Stops in order: the keyword box (a native edit box), a, d (not focusable), b, c (hidden), list.
class SkinnedWindowFocusTest : public SkinnedWindowTest {
  protected:
    void SetUp() override {
        SkinnedWindowTest::SetUp();
        AttachAsProgram({.backgroundColour = kProgramColour, .animateControls = 0});
        box = system.CreateEditBox(hwnd, {ui::RectFromXYWH(10, 30, 200, 24)});
        box->SetEvents({.keyPressed = [this](int key) {
            if (key == ui::kVkTab) {
                skinned->TabFrom(0, system.IsShiftDown());
            }
        }});
        a.Create(hwnd, {100, 100, 100, 50});
        d.Create(hwnd, {100, 200, 100, 50}, kKindPicture, 0);
        b.Create(hwnd, {300, 100, 100, 50});
        c.Create(hwnd, {300, 200, 100, 50});
        c.Visible(0);
        list.Create(hwnd, {500, 100, 100, 200}, kKindListView);
        skinned->SetTabOrder({{.focusNative = [this] { box->Focus(); }},
                              {a.GetId()},
                              {d.GetId()},
                              {b.GetId()},
                              {c.GetId()},
                              {list.GetId()}});
        skinned->SetFocusChangeHandler([this](int window, int now, int before, int) {
            EXPECT_EQ(window, hwnd);
            changes.push_back({now, before});
        });
        skinned->SetClickHandler([this](int, int id, int, int) { clicks.push_back(id); });
        skinned->SetKeyDownHandler([this](int, int id, int key, int kind) {
            leftOver.push_back(std::to_string(id) + ":" + std::to_string(key) + ":" + std::to_string(kind));
        });
    }

    std::unique_ptr<ui::EditBox> box;
    ProbeControl a;
    ProbeControl d;
    ProbeControl b;
    ProbeControl c;
    ArrowProbe list;
    std::vector<Change> changes;
    std::vector<int> clicks;
    std::vector<std::string> leftOver;
};

TEST_F(SkinnedWindowFocusTest, TabGoesRoundTheStopsThatCanTakeTheKeyboard) {
    EXPECT_EQ(system.GetFocus(), hwnd);
    EXPECT_EQ(skinned->FocusedControl(), 0);
    system.KeyDown(ui::kVkTab);  // from the window itself to the first stop
    EXPECT_NE(system.NativeFocus(), nullptr);
    system.KeyDown(ui::kVkTab);
    EXPECT_EQ(skinned->FocusedControl(), a.GetId());
    EXPECT_EQ(system.GetFocus(), hwnd);
    system.KeyDown(ui::kVkTab);  // d cannot take the focus
    EXPECT_EQ(skinned->FocusedControl(), b.GetId());
    system.KeyDown(ui::kVkTab);  // nor can the hidden c
    EXPECT_EQ(skinned->FocusedControl(), list.GetId());
    b.Disabled(1);
    system.SetShiftDown(true);
    system.KeyDown(ui::kVkTab);  // back past the disabled b
    EXPECT_EQ(skinned->FocusedControl(), a.GetId());
    system.KeyDown(ui::kVkTab);
    EXPECT_NE(system.NativeFocus(), nullptr);
    EXPECT_EQ(skinned->FocusedControl(), 0);
    system.KeyDown(ui::kVkTab);  // around the start
    EXPECT_EQ(skinned->FocusedControl(), list.GetId());
    EXPECT_EQ(changes, (std::vector<Change>{{a.GetId(), 0},
                                            {b.GetId(), a.GetId()},
                                            {list.GetId(), b.GetId()},
                                            {a.GetId(), list.GetId()},
                                            {0, a.GetId()},
                                            {list.GetId(), 0}}));
    EXPECT_TRUE(skinned->FocusMarksShown());
}

TEST_F(SkinnedWindowFocusTest, TheControlWithTheKeyboardTakesItsKeysSpaceAndEnterClickTheRestIsLeftOver) {
    skinned->FocusControl(list.GetId());
    system.KeyDown(ui::kVkDown);
    system.KeyDown(ui::kVkReturn);  // the list does not take Enter, so Enter clicks it
    skinned->FocusControl(a.GetId());
    a.received.clear();
    system.KeyDown(ui::kVkSpace);
    system.KeyDown(ui::kVkReturn);
    system.KeyDown(ui::kVkDown);  // a takes no arrows
    system.SetAltDown(true);
    system.KeyDown('D');  // with Alt: straight to the application
    EXPECT_EQ(list.keys, (std::vector<int>{ui::kVkDown}));
    EXPECT_EQ(clicks, (std::vector<int>{list.GetId(), a.GetId(), a.GetId()}));
    EXPECT_EQ(a.Messages(), (std::vector<ui::Message>{MSG_CLICK, MSG_CLICK}));
    const std::string aId = std::to_string(a.GetId());
    EXPECT_EQ(leftOver, (std::vector<std::string>{aId + ":40:2", aId + ":68:2"}));

    // A disabled control with the keyboard is clicked by nothing; with nothing focused every key is left
    // over.
    a.Disabled(1);
    system.SetAltDown(false);
    system.KeyDown(ui::kVkSpace);
    skinned->FocusControl(0);
    system.KeyDown(ui::kVkReturn);
    EXPECT_EQ(clicks.size(), 3u);
    EXPECT_EQ(leftOver.back(), "0:13:0");
}

// A press moves the host's focus as it always did; the control has the keyboard only while the
// window has it, and marks show only once a key has moved the focus.
TEST_F(SkinnedWindowFocusTest, TheKeyboardFollowsTheWindowAndAHiddenControlLetsGo) {
    system.Click(At(120, 120));
    EXPECT_EQ(skinned->FocusedControl(), a.GetId());
    EXPECT_FALSE(skinned->FocusMarksShown());
    box->Focus();
    EXPECT_EQ(skinned->FocusedPosition(), FindControlPosition(a.GetId()));
    EXPECT_EQ(skinned->FocusedControl(), 0);
    system.Click(At(320, 120));  // a press does not take the keyboard from the box
    EXPECT_EQ(skinned->FocusedControl(), 0);
    system.SetFocus(hwnd);
    EXPECT_EQ(skinned->FocusedControl(), b.GetId());
    b.Visible(0);
    EXPECT_EQ(skinned->FocusedPosition(), 0);
    EXPECT_EQ(changes, (std::vector<Change>{{a.GetId(), 0}, {0, a.GetId()}, {b.GetId(), 0}, {0, b.GetId()}}));
}

}  // namespace
}  // namespace toolkit::testing
