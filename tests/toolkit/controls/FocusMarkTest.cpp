// The focus mark of the drawn controls: a dotted line inside each control's edge (around a radio
// button's caption, clear of its round mark) while the control has the keyboard and its host shows
// marks; nothing otherwise, so a window used with the mouse alone looks as it always did. And the
// radio group by keyboard: entered at its checked button, the arrows choose within it.
#include <gtest/gtest.h>

#include "ControlHost.h"
#include "toolkit/controls/LinkLabel.h"
#include "toolkit/controls/RadioButton.h"
#include "toolkit/controls/TextButton.h"

namespace toolkit::testing {
namespace {

class FocusMarkTest : public ControlHostTest {
  protected:
    // What painting the control at this position with its mark changes on screen.
    InkBox MarkOf(int position, const ui::Rect& area) {
        host.focused = position;
        host.marks = false;
        Send(position, ui::kWmPaint);
        const gfx::Surface without = ScreenSurface();
        host.marks = true;
        Send(position, ui::kWmPaint);
        const InkBox mark = Differences(without, area);
        dotted = true;
        for (int x = mark.left; x <= mark.right; ++x) {
            const bool changed = Screen(x, mark.top) != without.Pixel(x, mark.top);
            dotted = dotted && changed == ((x - mark.left) % 2 == 0);
        }
        return mark;
    }

    bool dotted = false;
};

TEST_F(FocusMarkTest, EachControlDrawsItsDottedMarkInsideItsEdge) {
    TextButton button;
    button.Create(hwnd, "搜索", 10, 10, 80, 30);
    RadioButton radio;
    radio.Create(hwnd, "快播资源", 100, 10, 90, 20);
    LinkLabel link;
    link.Create(hwnd, "检查更新", 200, 10, 65, 24, "http://127.0.0.1/");
    const struct {
        int position;
        ui::Rect control;
        ui::Rect mark;  // inclusive right and bottom, as InkBox has them
    } cases[] = {
        {1, ui::RectFromXYWH(10, 10, 80, 30), {13, 13, 86, 36}},
        {2, ui::RectFromXYWH(100, 10, 90, 20), {118, 11, 188, 28}},
        {3, ui::RectFromXYWH(200, 10, 65, 24), {201, 11, 263, 32}},
    };
    for (const auto& c : cases) {
        const InkBox mark = MarkOf(c.position, c.control);
        EXPECT_EQ((ui::Rect{mark.left, mark.top, mark.right, mark.bottom}), c.mark) << c.position;
        EXPECT_TRUE(dotted) << c.position;
    }
}

TEST_F(FocusMarkTest, NoMarkWithoutTheKeyboardOrWithoutMarks) {
    TextButton button;
    button.Create(hwnd, "搜索", 10, 10, 80, 30);
    host.focused = 1;
    Send(1, ui::kWmPaint);
    const gfx::Surface focusedByMouse = ScreenSurface();
    host.marks = true;
    host.focused = 0;
    Send(1, ui::kWmPaint);
    host.focused = 1;
    host.marks = false;
    Send(1, ui::kWmPaint);
    EXPECT_TRUE(Differences(focusedByMouse, ui::RectFromXYWH(10, 10, 80, 30)).Empty());
}

TEST_F(FocusMarkTest, TheRadioGroupIsEnteredAtItsCheckedButtonAndTheArrowsChooseAroundIt) {
    RadioButton first;
    RadioButton second;
    RadioButton third;
    first.Create(hwnd, "一", 10, 10, 60, 20);
    second.Create(hwnd, "二", 80, 10, 60, 20, {.checked = 1});
    third.Create(hwnd, "三", 150, 10, 60, 20);
    EXPECT_EQ(first.FocusTarget(), second.GetId());
    EXPECT_EQ(third.FocusTarget(), second.GetId());
    host.focused = 2;
    EXPECT_TRUE(second.HandleKey(ui::kVkRight));
    EXPECT_EQ(host.focused, 3);
    EXPECT_EQ(third.Checked(), 1);
    EXPECT_EQ(second.Checked(), 0);
    EXPECT_TRUE(third.HandleKey(ui::kVkDown));  // around the end
    EXPECT_EQ(first.Checked(), 1);
    EXPECT_TRUE(first.HandleKey(ui::kVkUp));
    EXPECT_TRUE(third.HandleKey(ui::kVkLeft));
    EXPECT_EQ(second.Checked(), 1);
    EXPECT_EQ(host.focused, 2);
    EXPECT_FALSE(second.HandleKey(ui::kVkSpace));  // left to the host, which clicks
    third.Visible(0);                              // a hidden button is no member
    EXPECT_TRUE(second.HandleKey(ui::kVkRight));
    EXPECT_EQ(first.Checked(), 1);
}

}  // namespace
}  // namespace toolkit::testing
