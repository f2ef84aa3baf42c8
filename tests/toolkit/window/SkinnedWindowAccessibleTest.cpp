// The skinned window's controls as the headless window system exposes them to assistive
// technologies: the tree, the changes each read announces, and the actions they ask for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SkinnedWindowFixture.h"
#include "toolkit/core/ToolkitMessages.h"

namespace toolkit::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Event = ui::AccessibleEvent;
using Request = ui::AccessibleRequest;

// A probe that describes itself as a push button named after its caption, or as a label.
class DescribedProbe final : public Control {
  public:
    // Takes the caption by value and moves it into the member.
    DescribedProbe(std::string caption, bool button) : caption_(std::move(caption)), button_(button) {}

    // Always created as a focusable text button; whether the node is a button or a label comes
    // from button_ in DescribeAccessible.
    void Create(ui::Hwnd host, RectF place) { Control::Create(host, place, kKindTextButton, 1, 1); }
    // Records every message so a test can see MSG_CLICK arrive from an accessible action.
    void HandleMessage(ui::Hwnd, ui::Message message, ui::WParam, ui::LParam, int) override {
        received.push_back(message);
    }

    std::vector<ui::Message> received;

  private:
    // Buttons get the click action and labels an empty one, and the action tests rely on that to
    // refuse a label.
    void DescribeAccessible(ui::AccessibleNode& node) const override {
        node.role = button_ ? ui::AccessibleRole::kPushButton : ui::AccessibleRole::kLabel;
        node.name = caption_;
        node.action = button_ ? std::string(ui::kAccessibleClick) : std::string();
    }

    std::string caption_;
    bool button_;
};

class SkinnedWindowAccessibleTest : public SkinnedWindowTest {
  protected:
    void SetUp() override {
        SkinnedWindowTest::SetUp();
        AttachAsProgram();
        // Records the id each click event names, so a test can check that an action reaches the
        // program.
        skinned->SetClickHandler([this](int, int id, int, int) { clicks.push_back(id); });
    }

    // Node names of hwnd's accessible tree, in the tree's order.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const ui::AccessibleNode& node : system.AccessibleTree(hwnd)) {
            names.push_back(node.name);
        }
        return names;
    }

    // Asks for the action of the control's node as a screen reader would, naming the node by its
    // accessible key.
    void Act(const Control& control) {
        system.RequestAccessible(hwnd, {.key = control.AccessibleKey(), .kind = Request::Kind::kAction});
    }

    std::vector<int> clicks;
};

TEST_F(SkinnedWindowAccessibleTest, TheWindowsControlsInTheOrderTheyWereMade) {
    DescribedProbe search("搜索", true);
    DescribedProbe status("状态", false);
    search.Create(hwnd, {400, 100, 50, 24});
    status.Create(hwnd, {10, 400, 200, 20});
    // A control on another window must not appear in hwnd's tree.
    const ui::Hwnd other = system.CreateWindow({ui::RectFromXYWH(0, 0, 200, 100), "other", false});
    DescribedProbe elsewhere("别处", true);
    elsewhere.Create(other, {0, 0, 10, 10});
    // Raising search's z order does not move it; the tree keeps creation order after the caption
    // buttons.
    search.SetZOrder(1);

    // The three caption buttons come first, with the close button at index 0.
    EXPECT_THAT(Names(), ElementsAre("退出", "最大化", "最小化", "搜索", "状态"));
    const ui::AccessibleNode& close = system.AccessibleTree(hwnd)[0];
    EXPECT_EQ(close.role, ui::AccessibleRole::kPushButton);
    EXPECT_EQ(close.action, ui::kAccessibleClick);
    // The close button is 39 by 19, 3 pixels in from the right edge and 1 down; with kWidth 800
    // its left is 758.
    EXPECT_EQ(close.bounds, ui::RectFromXYWH(kWidth - 3 - 39, 1, 39, 19));
}

TEST_F(SkinnedWindowAccessibleTest, EachReadAnnouncesWhatChangedSinceTheLast) {
    DescribedProbe search("搜索", true);
    search.Create(hwnd, {400, 100, 50, 24});
    // Drains the events from search's creation so that only the later changes are checked.
    system.TakeAccessibleEvents(hwnd);
    DescribedProbe status("状态", false);
    status.Create(hwnd, {10, 400, 200, 20});
    search.SetTooltipText("开始搜索");
    search.Visible(0);
    const std::uint64_t key = search.AccessibleKey();
    // One read returns, in order: status added at index 4 (after the three caption buttons and
    // search), search's description changed by its tip text, and its showing state flipped by
    // hiding it.
    EXPECT_THAT(
        system.TakeAccessibleEvents(hwnd),
        ElementsAre(
            Event{Event::Kind::kAdded, status.AccessibleKey(), 4}, Event{Event::Kind::kDescription, key},
            Event{.kind = Event::Kind::kStates, .key = key, .changedStates = ui::kAccessibleShowing}));
    // With nothing changed since the last read, the next read returns no events.
    EXPECT_THAT(system.TakeAccessibleEvents(hwnd), IsEmpty());

    search.Remove();
    // The removal reports the index search held, 3.
    EXPECT_THAT(system.TakeAccessibleEvents(hwnd), ElementsAre(Event{Event::Kind::kRemoved, key, 3}));
    EXPECT_THAT(Names(), ElementsAre("退出", "最大化", "最小化", "状态"));
}

// Screen readers follow the keyboard: the control with it is focused, and every move is announced
// as the two controls' focused states, also when a press moves it and no focus mark is drawn.
TEST_F(SkinnedWindowAccessibleTest, TheControlWithTheKeyboardIsFocusedAndEveryMoveIsAnnounced) {
    DescribedProbe search("搜索", true);
    DescribedProbe link("检查更新", true);
    search.Create(hwnd, {400, 100, 50, 24});
    link.Create(hwnd, {10, 400, 200, 20});
    const std::unique_ptr<ui::EditBox> box = system.CreateEditBox(hwnd, {ui::RectFromXYWH(10, 30, 200, 24)});
    // Drains creation events so the focus moves are read alone.
    system.TakeAccessibleEvents(hwnd);
    // A focus move shows as a kStates event flipping the focused bit: one for the control losing
    // focus and one for the control gaining it.
    const auto focusedMoves = [](std::uint64_t key) {
        return Event{.kind = Event::Kind::kStates, .key = key, .changedStates = ui::kAccessibleFocused};
    };
    const auto focused = [this] {
        std::vector<std::string> names;
        for (const ui::AccessibleNode& node : system.AccessibleTree(hwnd)) {
            if (node.Has(ui::kAccessibleFocused)) {
                names.push_back(node.name);
            }
        }
        return names;
    };

    skinned->FocusControl(search.GetId());
    // Nothing was focused before, so only search's flip is announced.
    EXPECT_THAT(system.TakeAccessibleEvents(hwnd), ElementsAre(focusedMoves(search.AccessibleKey())));
    EXPECT_THAT(focused(), ElementsAre("搜索"));

    system.Click(At(20, 410));  // a press: no mark drawn, nothing repainted for the focus
    ASSERT_FALSE(skinned->FocusMarksShown());
    // Both sides of the move are announced, the losing control first.
    EXPECT_THAT(system.TakeAccessibleEvents(hwnd),
                ElementsAre(focusedMoves(search.AccessibleKey()), focusedMoves(link.AccessibleKey())));
    EXPECT_THAT(focused(), ElementsAre("检查更新"));

    box->Focus();  // the native keyword box takes the keyboard from the drawn controls
    // Only the drawn control's loss is announced, and afterwards no node in hwnd's tree is
    // focused.
    EXPECT_THAT(system.TakeAccessibleEvents(hwnd), ElementsAre(focusedMoves(link.AccessibleKey())));
    EXPECT_THAT(focused(), IsEmpty());
}

// An action is what a click does: the control hears MSG_CLICK and the program its click event.
TEST_F(SkinnedWindowAccessibleTest, AnActionClicksAShownEnabledControlThatHasOne) {
    DescribedProbe search("搜索", true);
    DescribedProbe status("状态", false);
    search.Create(hwnd, {400, 100, 50, 24});
    status.Create(hwnd, {10, 400, 200, 20});

    // An action on a shown, enabled button reaches both the control, as MSG_CLICK, and the click
    // handler.
    Act(search);
    EXPECT_THAT(clicks, ElementsAre(search.GetId()));
    EXPECT_THAT(search.received, Contains(MSG_CLICK));

    // None of the four requests below clicks anything: a label with no action, a disabled button,
    // a hidden button, and a key no control has.
    Act(status);
    search.Disabled(1);
    Act(search);
    search.Disabled(0);
    search.Visible(0);
    Act(search);
    system.RequestAccessible(hwnd, {.key = 999999, .kind = Request::Kind::kAction});
    EXPECT_THAT(clicks, ElementsAre(search.GetId())) << "a label, a disabled or hidden button, no control";
}

TEST_F(SkinnedWindowAccessibleTest, TheCaptionButtonsActionsAreTheWindowCommands) {
    const std::vector<ui::AccessibleNode> tree = system.AccessibleTree(hwnd);
    // Index 2 is the third caption button, and its action minimises the window.
    system.RequestAccessible(hwnd, {.key = tree[2].key, .kind = Request::Kind::kAction});
    EXPECT_TRUE(system.IsIconic(hwnd)) << tree[2].name;
}

TEST_F(SkinnedWindowAccessibleTest, AWindowLetGoOfDescribesNothing) {
    ASSERT_FALSE(system.AccessibleTree(hwnd).empty());
    // Destroying the SkinnedWindow takes all of its nodes out of hwnd's tree.
    skinned.reset();
    EXPECT_THAT(system.AccessibleTree(hwnd), IsEmpty());
}

}  // namespace
}  // namespace toolkit::testing
