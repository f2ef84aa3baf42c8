// What each control class tells assistive technologies: role, name, states, action, value, and the
// list view's table with the rows it selects and activates for them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ControlHost.h"
#include "TestPictures.h"
#include "toolkit/controls/ImageButton.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/LinkLabel.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/controls/PictureControl.h"
#include "toolkit/controls/ProgressBar.h"
#include "toolkit/controls/RadioButton.h"
#include "toolkit/controls/TextButton.h"

namespace toolkit::testing {
namespace {

using ::testing::ElementsAre;
using Request = ui::AccessibleRequest;

// The states every shown, enabled control reports; focusable controls add kAccessibleFocusable to
// these.
constexpr std::uint32_t kShownEnabled = ui::kAccessibleShowing | ui::kAccessibleEnabled;

class AccessibleDescriptionTest : public ControlHostTest {};

TEST_F(AccessibleDescriptionTest, ButtonsByCaptionOrTipWithAClick) {
    TextButton search;
    search.Create(hwnd, "搜索", 10, 10, 50, 24);
    search.SetTooltipText("开始搜索");
    ImageButton play;
    play.Create(hwnd, 70, 10, 24, 24, SolidPicture(24, 24, 0));
    play.SetTooltipText("开始播放");

    ui::AccessibleNode node = search.Accessible();
    EXPECT_EQ(node.role, ui::AccessibleRole::kPushButton);
    EXPECT_EQ(node.name, "搜索");
    EXPECT_EQ(node.description, "开始搜索");
    EXPECT_EQ(node.action, ui::kAccessibleClick);
    // A button is focusable as well as shown and enabled.
    EXPECT_EQ(node.states, kShownEnabled | ui::kAccessibleFocusable);
    EXPECT_EQ(node.bounds, ui::RectFromXYWH(10, 10, 50, 24));

    node = play.Accessible();
    EXPECT_EQ(node.role, ui::AccessibleRole::kPushButton);
    // The tip stands in for the name only when there is no caption, so the description stays empty
    // rather than repeating it.
    EXPECT_EQ(node.name, "开始播放") << "a button without a caption is named by its tip";
    EXPECT_EQ(node.description, "");
    EXPECT_EQ(node.action, ui::kAccessibleClick);

    // The description is rebuilt on each call, so caption, enabled state and visibility changes
    // show up at once.
    search.Caption("停止");
    search.Disabled(1);
    play.Visible(0);
    EXPECT_EQ(search.Accessible().name, "停止");
    // Disabling drops only kAccessibleEnabled; the button still reports itself focusable.
    EXPECT_EQ(search.Accessible().states, ui::kAccessibleShowing | ui::kAccessibleFocusable);
    EXPECT_FALSE(play.Accessible().Has(ui::kAccessibleShowing));
}

TEST_F(AccessibleDescriptionTest, TextsLinksPicturesAndRadioButtons) {
    Label label;
    label.Create(hwnd, "免责声明", 10, 10, 100, 20);
    LinkLabel link;
    link.Create(hwnd, "检查更新", 10, 40, 80, 20, "http://example.invalid/");
    PictureControl picture;
    picture.Create(hwnd, 120, 10, 16, 16, SolidPicture(16, 16, 1));
    picture.SetTooltipText("查询相关视频资源");
    RadioButton qvod;
    qvod.Create(hwnd, "快播资源", 150, 10, 90, 20, {.checked = 1});

    EXPECT_EQ(label.Accessible().role, ui::AccessibleRole::kLabel);
    EXPECT_EQ(label.Accessible().name, "免责声明");
    EXPECT_EQ(label.Accessible().states, kShownEnabled) << "a label takes no focus";
    EXPECT_EQ(label.Accessible().action, "");
    label.Text("一共搜索到3条");
    EXPECT_EQ(label.Accessible().name, "一共搜索到3条");

    EXPECT_EQ(link.Accessible().role, ui::AccessibleRole::kLink);
    EXPECT_EQ(link.Accessible().action, ui::kAccessibleActivate);
    EXPECT_FALSE(link.Accessible().Has(ui::kAccessibleVisited));
    // Only a real click through the host marks the link visited; creating it with an address does
    // not.
    Click(FindControlPosition(link.GetId()));
    EXPECT_TRUE(link.Accessible().Has(ui::kAccessibleVisited));

    EXPECT_EQ(picture.Accessible().role, ui::AccessibleRole::kImage);
    EXPECT_EQ(picture.Accessible().name, "查询相关视频资源");
    EXPECT_EQ(picture.Accessible().action, "");

    ui::AccessibleNode node = qvod.Accessible();
    EXPECT_EQ(node.role, ui::AccessibleRole::kRadioButton);
    EXPECT_EQ(node.name, "快播资源");
    // Has is given two flags here, and the checked button carries both.
    EXPECT_TRUE(node.Has(ui::kAccessibleCheckable | ui::kAccessibleChecked));
    EXPECT_EQ(node.action, ui::kAccessibleClick);
    qvod.Checked(0);
    EXPECT_FALSE(qvod.Accessible().Has(ui::kAccessibleChecked));
    // Unchecking clears kAccessibleChecked but the button stays checkable.
    EXPECT_TRUE(qvod.Accessible().Has(ui::kAccessibleCheckable));
}

// The program shows a request's progress with the secondary fill: a plain bar reports the larger.
TEST_F(AccessibleDescriptionTest, AProgressBarReportsHowFarItIsFilled) {
    ProgressBar bar;
    bar.Create(hwnd, 10, 10, 200, 15, {.value = 20});
    ProgressBar slider;
    slider.Create(hwnd, 10, 40, 200, 21, {.value = 30, .secondaryValue = 80, .interactive = 1});
    EXPECT_EQ(bar.Accessible().role, ui::AccessibleRole::kProgressBar);
    // Without a secondary value the bar reports its value 20 on a range of 0 to 100.
    EXPECT_EQ(bar.Accessible().value, (ui::AccessibleValue{20, 0, 100}));
    // The secondary value 50 is larger than the value 20, so the plain bar now reports 50.
    bar.SecondaryValue(50);
    EXPECT_EQ(bar.Accessible().value->current, 50);
    // An interactive bar reports its value 30 even though its secondary value 80 is larger.
    EXPECT_EQ(slider.Accessible().value->current, 30) << "a slider reports its thumb";
}

// Keys come from a counter that only grows: each Create takes a new one and Remove sets the key
// back to 0.
TEST_F(AccessibleDescriptionTest, EveryRegistrationHasAKeyOfItsOwn) {
    Label a;
    Label b;
    a.Create(hwnd, "a", 0, 0, 10, 10);
    b.Create(hwnd, "b", 0, 20, 10, 10);
    const std::uint64_t first = a.AccessibleKey();
    EXPECT_NE(first, 0u);
    EXPECT_GT(b.AccessibleKey(), first);
    a.Remove();
    EXPECT_EQ(a.AccessibleKey(), 0u);
    a.Create(hwnd, "a", 0, 0, 10, 10);
    // After the remove and re-create, a's key is larger than b's even when a gets its old id back.
    EXPECT_GT(a.AccessibleKey(), b.AccessibleKey()) << "the id may come back, the key never does";
}

// A list of three columns, the middle one 0 wide (it holds data the list does not show), with the
// clicks it raised.
class ListDescriptionTest : public ControlHostTest {
  protected:
    void SetUp() override {
        ControlHostTest::SetUp();
        list.Create(hwnd, 0, 0, 300, 120);
        // List columns are numbered from 1 here, so cells 2 and 3 below are the hidden code column
        // and the size column.
        list.SetColumns({.titles = {"名称", "代码", "大小"}, .widths = {150, 0, 100}, .keepSelection = 1});
        for (const char* name : {"甲", "乙", "丙", "丁", "戊", "己", "庚"}) {
            // AddRow returns list rows numbered from 1, so the seven rows are 1 to 7 and the sizes
            // read "1MB" to "7MB".
            const int row = list.AddRow({name});
            list.SetCell(row, 2, {.text = "code"});
            list.SetCell(row, 3, {.text = std::to_string(row) + "MB"});
        }
        list.SetLeftClickHandler([this](int row, int, int, int) { clicks.push_back(row); });
        list.Refresh();
    }

    // The node is kept in the fixture because the returned reference points into node.table; each
    // call fetches a fresh description.
    const ui::AccessibleTable& Table() {
        node = list.Accessible();
        return *node.table;
    }

    ListView list;
    ui::AccessibleNode node;
    std::vector<int> clicks;
};

TEST_F(ListDescriptionTest, ATableOfTheColumnsShownWithTheRowsOnScreen) {
    const ui::AccessibleTable& table = Table();
    EXPECT_EQ(node.role, ui::AccessibleRole::kTable);
    EXPECT_EQ(node.action, "") << "rows are activated, the list has no action";
    // The 0-wide column is left out, and the size column starts at x 150 because the name column
    // before it is 150 wide.
    EXPECT_THAT(table.columns,
                ElementsAre(ui::AccessibleColumn{"名称", 0, 150}, ui::AccessibleColumn{"大小", 150, 100}));
    EXPECT_EQ(table.rowCount, 7);
    EXPECT_EQ(table.Cell(0, 0), "甲");
    // Table row 6, column 1 is list row 7's size cell, since the table counts rows and shown
    // columns from 0.
    EXPECT_EQ(table.Cell(6, 1), "7MB");
    EXPECT_EQ(table.selectedRow, -1);
    ASSERT_FALSE(table.shownRows.empty());
    // A list 120 high cannot show all seven rows at once.
    EXPECT_LT(table.shownRows.size(), 7u) << "the last rows lie below the view";
    EXPECT_EQ(table.shownRows[0].row, 0);
    const VisibleRow& first = list.VisibleRows()[0];
    EXPECT_EQ(table.shownRows[0].bounds, TruncatedRect(first.rect));
}

TEST_F(ListDescriptionTest, ARowSelectedRaisesNothingAndARowActivatedRaisesTheClick) {
    // Table row 1 selects list row 2 and raises no click handler.
    list.PerformAccessible({.key = list.AccessibleKey(), .kind = Request::Kind::kSelectRow, .row = 1});
    EXPECT_EQ(list.Selection(), 2);
    EXPECT_EQ(Table().selectedRow, 1);
    EXPECT_TRUE(clicks.empty());

    // Activating table row 2 both selects list row 3 and calls the left-click handler with 3.
    list.PerformAccessible({.key = list.AccessibleKey(), .kind = Request::Kind::kActivateRow, .row = 2});
    EXPECT_EQ(list.Selection(), 3);
    EXPECT_THAT(clicks, ElementsAre(3));

    // -1 and 7 lie outside table rows 0 to 6, so these requests change nothing.
    for (int row : {-1, 7}) {
        list.PerformAccessible(
            {.key = list.AccessibleKey(), .kind = Request::Kind::kActivateRow, .row = row});
    }
    // A hidden list ignores even a row that exists.
    list.Visible(0);
    list.PerformAccessible({.key = list.AccessibleKey(), .kind = Request::Kind::kActivateRow, .row = 0});
    EXPECT_THAT(clicks, ElementsAre(3)) << "no row there, or the list hidden";
    EXPECT_EQ(list.Selection(), 3);
}

TEST_F(ListDescriptionTest, TilesShowTheFirstColumn) {
    // Tiles mode keeps only the first column in the table, though three titles are given.
    list.SetColumns({.viewMode = kViewTiles, .titles = {"名称", "代码", "大小"}, .widths = {150, 0, 100}});
    list.Refresh();
    const ui::AccessibleTable& table = Table();
    ASSERT_EQ(table.ColumnCount(), 1);
    EXPECT_EQ(table.columns[0].title, "名称");
    EXPECT_EQ(table.Cell(3, 0), "丁");
}

}  // namespace
}  // namespace toolkit::testing
