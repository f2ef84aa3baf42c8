#include "toolkit/controls/ListView.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ControlHost.h"
#include "platform/gfx/Blit.h"
#include "toolkit/core/ControlTable.h"
#include "toolkit/core/ToolkitStartup.h"

namespace toolkit::testing {
namespace {

constexpr std::uint32_t kHoverTop = 0x140088FF;
constexpr std::uint32_t kPressedFill = 0x320088FF;
constexpr std::uint32_t kSelectedFill = 0x3C0088FF;

// Draws image n as a square of the n-th colour and counts how often it is released.
class SquareImages final : public ListImageProvider {
  public:
    static constexpr std::uint32_t kColours[] = {0, 0xFFFF0000, 0xFF00C000};

    explicit SquareImages(int size) : size_(size) {}

    int ImageWidth() override { return size_; }
    int ImageHeight() override { return size_; }
    void Draw(int index, gfx::Surface& target, int x, int y) override {
        for (int dy = 0; dy < size_; ++dy) {
            for (int dx = 0; dx < size_; ++dx) {
                if (x + dx >= 0 && x + dx < target.Width() && y + dy >= 0 && y + dy < target.Height()) {
                    target.Pixels()[(y + dy) * target.Width() + x + dx] = kColours[index];
                }
            }
        }
    }
    void Release() override { ++releases; }

    int releases = 0;

  private:
    int size_;
};

struct ClickSeen {
    char button;
    int row;
    int selectionInside;

    bool operator==(const ClickSeen&) const = default;
};

// A list view at (10, 5, 220, 110) with the columns "Name" (120) and "Size" (80); rows "row 1"..
// have text in the first column only, so the second column shows the row's look alone.
class ListViewTest : public ControlHostTest {
  protected:
    static constexpr int kLeft = 10;
    static constexpr int kTop = 5;

    static ListColumnsOptions Columns(int keepSelection = 1) {
        ListColumnsOptions columns;
        columns.titles = {"Name", "Size"};
        columns.widths = {120, 80};
        columns.keepSelection = keepSelection;
        return columns;
    }

    void Make(int rows, ListColumnsOptions columns = Columns(), int height = 110) {
        list.Create(hwnd, kLeft, kTop, 220, height);
        list.SetColumns(columns);
        for (int i = 1; i <= rows; ++i) {
            list.AddRow({"row " + std::to_string(i)});
        }
        list.SetLeftClickHandler([this](std::int32_t row, std::int32_t, std::int32_t, std::int32_t) {
            clicks.push_back({'L', row, list.Selection()});
        });
        list.SetRightClickHandler([this](std::int32_t row, std::int32_t, std::int32_t, std::int32_t) {
            clicks.push_back({'R', row, list.Selection()});
        });
        list.Refresh();
    }

    RectF Item(int position) { return list.VisibleRows().at(position - 1).rect; }

    // A point in the second column of a laid-out row, clear of text.
    ui::Point RowPoint(int position) {
        const RectF item = Item(position);
        return {static_cast<int>(item.left) + 150, static_cast<int>(item.top + item.height / 2)};
    }

    void MoveTo(ui::Point p, ui::WParam wParam = 0) {
        PointAt(p.x, p.y);
        Send(1, ui::kWmMouseMove, wParam);
    }
    void Hover(int position) { MoveTo(RowPoint(position)); }
    void Press(bool right = false) { Send(1, right ? ui::kWmRButtonDown : ui::kWmLButtonDown); }
    // The left button is captured by the list view, so its release carries the id.
    void Release(bool right = false) {
        Send(1, right ? ui::kWmRButtonUp : ui::kWmLButtonUp,
             right ? 0 : static_cast<ui::WParam>(list.GetId()));
    }
    void ClickRow(int position, bool right = false) {
        Hover(position);
        Press(right);
        Release(right);
    }
    void ClickAt(ui::Point p) {
        MoveTo(p);
        Press();
        Release();
    }
    void Wheel(int delta) {
        Send(1, ui::kWmMouseWheel, static_cast<ui::WParam>(static_cast<std::uint16_t>(delta)) << 16);
    }

    std::uint32_t Probe(int position) {
        const ui::Point p = RowPoint(position);
        return Screen(p.x, p.y);
    }
    // Whether a row shows the flat fill of the pressed or the selected look.
    bool ShowsFill(int position, std::uint32_t fill) { return Near(Probe(position), Over(kPage, fill), 1); }
    int Offset() { return list.Scroll().Offset(list.ContentRect()); }
    ui::Point OnThumb() {
        return {list.Scroll().track.left + 8, static_cast<int>(list.Scroll().thumbTop) + 6};
    }

    // Whether the screen shows the same pixels in two rows' item rectangles.
    bool SameRows(int a, int b) {
        const RectF first = Item(a);
        const RectF second = Item(b);
        for (int y = 0; y < static_cast<int>(first.height); ++y) {
            for (int x = 0; x < static_cast<int>(first.width); ++x) {
                if (Screen(static_cast<int>(first.left) + x, static_cast<int>(first.top) + y) !=
                    Screen(static_cast<int>(second.left) + x, static_cast<int>(second.top) + y)) {
                    return false;
                }
            }
        }
        return true;
    }

    // The ink of a row's cells, against the plain page.
    InkBox RowInk(int position) {
        const RectF item = Item(position);
        gfx::Surface page(kWidth, kHeight);
        page.Fill(kPage);
        return Differences(page, TruncatedRect(item));
    }

    ListView list;
    std::vector<ClickSeen> clicks;
};

TEST_F(ListViewTest, HeaderAndRowsAreLaidOutFromTheFontHeight) {
    Make(3);
    const int line = list.ItemSize().height;
    EXPECT_EQ(line, static_cast<int>(g_defaultFont->Height() + 6));
    EXPECT_EQ(line, static_cast<int>(list.ContentRect().top) - kTop);  // the header is as high as a line
    EXPECT_EQ(list.ContentRect().height, 110 - line);
    ASSERT_EQ(list.VisibleRows().size(), 3u);
    for (int position = 1; position <= 3; ++position) {
        const RectF item = Item(position);
        EXPECT_EQ(list.VisibleRows()[position - 1].row, position);
        EXPECT_EQ(item.left, kLeft + 1);
        EXPECT_EQ(item.top, list.ContentRect().top + (position - 1) * line + 1);
        EXPECT_EQ(item.width, 218);
        EXPECT_EQ(item.height, line - 2);
        const InkBox ink = RowInk(position);
        ASSERT_FALSE(ink.Empty());
        EXPECT_GE(ink.left, kLeft + 1 + 2);
        EXPECT_LT(ink.right, kLeft + 1 + 2 + 114);
    }
    gfx::Surface page(kWidth, kHeight);
    page.Fill(kPage);
    const InkBox header = Differences(page, {kLeft, kTop, kLeft + 220, kTop + line});
    EXPECT_EQ(header.left, kLeft);
    EXPECT_EQ(header.top, kTop);
    EXPECT_EQ(Screen(kLeft + 150, kTop + line + 3 * line + 4), kPage);  // below the last row
}

TEST_F(ListViewTest, EachLookHasItsOwnColours) {
    Make(4);
    EXPECT_EQ(Probe(2), kPage);
    Hover(2);
    const std::uint32_t hover = Probe(2);
    EXPECT_GT(hover & 0xFF, (hover >> 16) & 0xFF);  // bluish
    EXPECT_TRUE(Near(Screen(RowPoint(2).x, static_cast<int>(Item(2).top) + 2), Over(kPage, kHoverTop), 2));
    Press();
    EXPECT_TRUE(ShowsFill(2, kPressedFill));
    Release();
    EXPECT_TRUE(ShowsFill(2, kSelectedFill));
    Hover(3);
    EXPECT_EQ(Probe(3), hover);
    EXPECT_TRUE(ShowsFill(2, kSelectedFill));
    Leave(1);
    EXPECT_EQ(Probe(3), kPage);
    EXPECT_TRUE(ShowsFill(2, kSelectedFill));
}

// The host's leave paint keeps the hover position, so the same row shows no hover when the
// mouse comes back onto it.
TEST_F(ListViewTest, ComingBackToTheRowLeftLastShowsNoHover) {
    Make(4);
    Hover(3);
    Leave(1);
    Hover(3);
    EXPECT_EQ(Probe(3), kPage);
    Hover(4);
    EXPECT_NE(Probe(4), kPage);
}

TEST_F(ListViewTest, AClickOnARowSelectsItAndReportsIt) {
    Make(5);
    ClickRow(2);
    ClickRow(3);
    EXPECT_EQ(clicks, (std::vector<ClickSeen>{{'L', 2, 2}, {'L', 3, 3}}));
    EXPECT_EQ(list.Selection(), 3);
    EXPECT_EQ(Probe(2), kPage);
    EXPECT_TRUE(ShowsFill(3, kSelectedFill));
}

TEST_F(ListViewTest, AReleaseOnAnotherRowIsNoClick) {
    Make(5);
    ClickRow(1);
    Hover(2);
    Press();
    Hover(4);
    Release();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(list.Selection(), 1);
    EXPECT_EQ(Probe(2), kPage);
    EXPECT_NE(Probe(4), kPage);
    EXPECT_TRUE(ShowsFill(1, kSelectedFill));
}

TEST_F(ListViewTest, AClickOutsideEveryRowClearsTheSelectionAndReportsZero) {
    Make(2);
    const ui::Point header{kLeft + 50, kTop + 3};
    const ui::Point belowRows{kLeft + 50, kTop + 100};
    for (ui::Point outside : {header, belowRows}) {
        ClickRow(2);
        ClickAt(outside);
        EXPECT_EQ(list.Selection(), 0);
        EXPECT_EQ(clicks.back(), (ClickSeen{'L', 0, 0}));
        EXPECT_EQ(Probe(2), kPage);
    }
    ClickAt(belowRows);  // nothing selected: no event
    EXPECT_EQ(clicks.size(), 4u);
}

// A list that keeps no selection still tells its right-click routine the row, which it can read
// back; the next paint forgets it.
TEST_F(ListViewTest, ARightClickWithoutKeptSelectionReportsTheRowUntilTheNextPaint) {
    Make(4, Columns(0));
    ClickRow(3, true);
    EXPECT_EQ(clicks, (std::vector<ClickSeen>{{'R', 3, 3}}));
    EXPECT_NE(Probe(3), kPage);
    EXPECT_FALSE(ShowsFill(3, kSelectedFill));  // the hover look
    list.Refresh();
    EXPECT_EQ(list.Selection(), 0);
    EXPECT_EQ(Probe(3), kPage);
}

TEST_F(ListViewTest, ADisabledListIgnoresTheMouseButStillPaints) {
    Make(3);
    list.Disabled(1);
    ClickRow(2);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Probe(2), kPage);
    list.SetCell(2, 2, {"x"});
    EXPECT_EQ(list.Refresh(), 1);
}

struct WidthCase {
    std::vector<int> widths;
    int fourthColumnLeft;  // from the item's left
};

class ListColumnWidthTest : public ListViewTest, public ::testing::WithParamInterface<WidthCase> {};

// A column of width 0 or less shows nothing, and the next column starts where the widths so far add
// up to.
TEST_P(ListColumnWidthTest, ColumnsStartAtTheSumOfTheWidthsBeforeThem) {
    ListColumnsOptions columns;
    columns.titles = {"A", "B", "C", "D"};
    columns.widths = GetParam().widths;
    Make(0, columns);
    list.AddRow({""});
    list.SetCell(1, 2, {"hidden"});
    list.SetCell(1, 3, {"hidden"});
    list.SetCell(1, 4, {"DDD"});
    list.Refresh();
    const InkBox ink = RowInk(1);
    ASSERT_FALSE(ink.Empty());
    const int textLeft = kLeft + 1 + GetParam().fourthColumnLeft + 2;
    EXPECT_GE(ink.left, textLeft);
    EXPECT_LE(ink.left, textLeft + 3);
    EXPECT_EQ(list.GetCellText(1, 2), "hidden");
}

INSTANTIATE_TEST_SUITE_P(Widths, ListColumnWidthTest,
                         ::testing::Values(WidthCase{{60, 0, 0, 80}, 60}, WidthCase{{60, -30, 0, 80}, 30},
                                           WidthCase{{60, 0, -20, 80}, 40}, WidthCase{{0, 0, 0, 80}, 0}));

TEST_F(ListViewTest, ChangingAColumnWidthRepaintsAndOutsideColumnsAreIgnored) {
    ListColumnsOptions columns;
    columns.titles = {"A", "B"};
    columns.widths = {40};  // the missing width takes 50
    Make(0, columns);
    list.AddRow({""});
    list.SetCell(1, 2, {"BBB"});
    list.Refresh();
    EXPECT_EQ(list.GetColumnWidth(2), 50);
    EXPECT_EQ(RowInk(1).left - (kLeft + 1), 42);
    list.SetColumnWidth(1, 100);
    EXPECT_EQ(list.GetColumnWidth(1), 100);
    EXPECT_EQ(RowInk(1).left - (kLeft + 1), 102);
    list.SetColumnWidth(0, 7);
    list.SetColumnWidth(3, 7);
    EXPECT_EQ(list.GetColumnWidth(0), 0);
    EXPECT_EQ(list.GetColumnWidth(3), 0);
}

TEST_F(ListViewTest, ATextTooLongForItsColumnIsCutInsideIt) {
    ListColumnsOptions columns;
    columns.titles = {"A", "B"};
    columns.widths = {60, 100};
    Make(0, columns);
    list.AddRow({"WWWWWWWWWWWWWWWWWWWWWWWW"});
    list.AddRow({"WWW"});
    list.Refresh();
    const InkBox cut = RowInk(1);
    ASSERT_FALSE(cut.Empty());
    EXPECT_LE(cut.right, kLeft + 1 + 2 + 54);
    EXPECT_GT(cut.right, RowInk(2).right);
    EXPECT_LE(cut.Height(), static_cast<int>(Item(1).height));
}

TEST_F(ListViewTest, TheScrollBarShowsOnlyWhenTheRowsOverflow) {
    const int fitting = 4;  // the content is 110 - line high and a line is at least 22
    Make(fitting);
    ASSERT_EQ(list.Scroll().shown, 0);
    const int trackX = kLeft + 220 - 17 + 8;
    EXPECT_EQ(Screen(trackX, static_cast<int>(list.ContentRect().top) + 10), kPage);
    list.ClearRows();
    for (int i = 1; i <= 30; ++i) {
        list.AddRow({"row"});
    }
    list.Refresh();
    ASSERT_EQ(list.Scroll().shown, 1);
    const ui::Point thumb = OnThumb();
    EXPECT_LT(Screen(thumb.x, thumb.y) & 0xFF, 0x30);  // dark: the theme colour here is black
    EXPECT_LE(list.VisibleRows().size(),
              static_cast<std::size_t>(list.ContentRect().height) / list.ItemSize().height + 1);
    list.ClearRows();
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(list.Selection(), 0);
    EXPECT_EQ(list.Scroll().shown, 0);
    EXPECT_EQ(Screen(thumb.x, thumb.y), kPage);
}

// A list filled with AppendRow while hidden (the episode list before its first listing) has its
// scroll bar measured by the Refresh that follows, though nothing is painted.
TEST_F(ListViewTest, RowsAppendedWholeAreMeasuredByRefreshEvenWhenHidden) {
    Make(0);
    list.Visible(0);
    for (int i = 1; i <= 30; ++i) {
        EXPECT_EQ(list.AppendRow({"row " + std::to_string(i), "1 MB"}), i);
    }
    EXPECT_EQ(list.GetCellText(30, 2), "1 MB");
    EXPECT_EQ(list.Refresh(), 0);
    EXPECT_EQ(list.Scroll().shown, 1);
    list.Visible(1);
    const ui::Point thumb = OnThumb();
    EXPECT_LT(Screen(thumb.x, thumb.y) & 0xFF, 0x30);
}

TEST_F(ListViewTest, ExactlyAsManyRowsAsFitShowNoScrollBarAndIgnoreTheWheel) {
    ListView probe;
    probe.Create(hwnd, 0, 0, 10, 10, {.visible = 0});
    probe.SetColumns(Columns());
    const int line = probe.ItemSize().height;
    const int rows = 4;
    Make(rows, Columns(), line + rows * line);
    EXPECT_EQ(list.Scroll().shown, 0);
    Wheel(-120);
    EXPECT_EQ(list.VisibleRows().size(), 4u);
    EXPECT_EQ(list.VisibleRows()[0].row, 1);
}

TEST_F(ListViewTest, TheWheelScrollsByTwoRowsWithinTheRange) {
    Make(30);
    const int line = list.ItemSize().height;
    Wheel(-120);
    EXPECT_NEAR(Offset(), 2 * line, 1);
    Wheel(-360);  // a bigger delta moves by the same step
    EXPECT_NEAR(Offset(), 4 * line, 1);
    Wheel(120);
    Wheel(120);
    Wheel(120);
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(list.VisibleRows()[0].row, 1);
    for (int i = 0; i < 20; ++i) {
        Wheel(-120);
    }
    EXPECT_EQ(list.Scroll().thumbTop, list.Scroll().LowestThumbTop(list.ContentRect()));
    EXPECT_EQ(list.VisibleRows().back().row, 30);
    // The thumb's shortest length leaves the last row at most one pixel short of its end: the row
    // (its item and the line below it) ends on the content bottom or one pixel below.
    const double lastEnd = list.VisibleRows().back().rect.Bottom() + 1;
    EXPECT_GE(lastEnd, list.ContentRect().Bottom());
    EXPECT_LE(lastEnd, list.ContentRect().Bottom() + 1);
}

// A row cut by the content top is drawn only below it: the header above stays as it was.
TEST_F(ListViewTest, ARowPartlyAboveTheContentTopIsClippedThere) {
    Make(30);
    const int headerBottom = static_cast<int>(list.ContentRect().top) - 1;
    const std::uint32_t header = Screen(kLeft + 150, headerBottom - 3);
    const ui::Point start = OnThumb();
    MoveTo(start);
    Press();
    MoveTo(start, static_cast<ui::WParam>(list.GetId()));
    MoveTo({start.x, start.y + 1}, static_cast<ui::WParam>(list.GetId()));
    Release();
    ASSERT_LT(Item(1).top, list.ContentRect().top);
    Hover(1);
    Press();
    EXPECT_TRUE(ShowsFill(1, kPressedFill));
    EXPECT_EQ(Screen(kLeft + 150, headerBottom - 3), header);
    EXPECT_EQ(Screen(kLeft + 150, headerBottom), Screen(kLeft + 100, headerBottom));
}

TEST_F(ListViewTest, DraggingTheThumbScrollsByTheCursorsTravelAndStopsAtTheEnds) {
    Make(30);
    const ui::Point start = OnThumb();
    MoveTo(start);
    Press();
    const auto id = static_cast<ui::WParam>(list.GetId());
    MoveTo({start.x, start.y + 1}, id);  // the first captured move grabs the thumb
    MoveTo({start.x, start.y + 11}, id);
    EXPECT_EQ(list.Scroll().thumbTop, list.ContentRect().top + 10);
    MoveTo({start.x + 40, start.y + 500}, id);
    EXPECT_EQ(list.Scroll().thumbTop, list.Scroll().LowestThumbTop(list.ContentRect()));
    EXPECT_EQ(list.VisibleRows().back().row, 30);
    MoveTo({start.x, start.y - 500}, id);
    EXPECT_EQ(list.Scroll().thumbTop, list.ContentRect().top);
    EXPECT_EQ(list.VisibleRows()[0].row, 1);
    Release();
    EXPECT_TRUE(clicks.empty());
}

// Once the thumb has been held at an end twice in a row, further moves past it draw nothing.
TEST_F(ListViewTest, DraggingPastAnEndStopsRepainting) {
    Make(30);
    const ui::Point start = OnThumb();
    MoveTo(start);
    Press();
    const auto id = static_cast<ui::WParam>(list.GetId());
    MoveTo(start, id);
    MoveTo({start.x, start.y + 500}, id);
    ScreenSurface().Fill(kPage);
    MoveTo({start.x, start.y + 501}, id);
    MoveTo({start.x, start.y + 502}, id);
    EXPECT_EQ(Screen(RowPoint(1).x - 100, RowPoint(1).y), kPage);
    MoveTo({start.x, start.y}, id);
    EXPECT_NE(Screen(OnThumb().x, OnThumb().y), kPage);
}

TEST_F(ListViewTest, ReleasingAThumbDragKeepsTheSelectionAndReportsIt) {
    Make(30);
    ClickRow(2);
    const ui::Point start = OnThumb();
    MoveTo(start);
    Press();
    const auto id = static_cast<ui::WParam>(list.GetId());
    MoveTo(start, id);
    MoveTo({start.x, start.y + 20}, id);
    Release();
    EXPECT_EQ(list.Selection(), 2);
    EXPECT_EQ(clicks.back(), (ClickSeen{'L', 2, 2}));
}

// A press and release on the scroll bar without dragging the thumb, on the thumb or on the track
// below it, is no click outside the rows.
TEST_F(ListViewTest, APlainClickOnTheScrollBarKeepsTheSelectionAndRaisesNoEvent) {
    Make(30);
    ClickRow(2);
    const ui::Point belowThumb{list.Scroll().track.left + 8, list.Scroll().track.bottom - 5};
    for (ui::Point p : {OnThumb(), belowThumb}) {
        ClickAt(p);
        EXPECT_EQ(list.Selection(), 2);
        EXPECT_EQ(clicks, (std::vector<ClickSeen>{{'L', 2, 2}}));
        EXPECT_TRUE(ShowsFill(2, kSelectedFill));
        EXPECT_EQ(Offset(), 0);
    }
}

// Only a press on the scroll bar grabs the thumb: a press on a row dragged onto the bar scrolls nothing.
TEST_F(ListViewTest, APressOnARowDraggedOntoTheScrollBarMovesNoThumb) {
    Make(30);
    Hover(1);
    Press();
    const auto id = static_cast<ui::WParam>(list.GetId());
    const ui::Point thumb = OnThumb();
    MoveTo(thumb, id);
    MoveTo({thumb.x, thumb.y + 40}, id);
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(list.VisibleRows()[0].row, 1);
    Release();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ListViewTest, AChangedCellOnScreenIsRedrawnAtOnce) {
    Make(3);
    ASSERT_FALSE(SameRows(2, 3));
    EXPECT_EQ(list.SetCell(2, 1, {"row 3"}), 1);
    EXPECT_TRUE(SameRows(2, 3));
    EXPECT_EQ(list.SetCell(4, 1, {"x"}), 0);
    EXPECT_EQ(list.SetCell(1, 3, {"x"}), 0);
}

TEST_F(ListViewTest, DeletingARowOnScreenRepaintsTheList) {
    Make(3);
    list.AddRow({"row 2"});
    list.Refresh();
    ASSERT_FALSE(SameRows(1, 4));
    list.DeleteRow(1);
    EXPECT_EQ(list.RowCount(), 3);
    EXPECT_TRUE(SameRows(1, 3));
    list.DeleteRow(9);
    EXPECT_EQ(list.RowCount(), 3);
}

// Rows deleted while they were off screen leave stale entries behind until the next paint; the
// mouse on such an entry finds no row.
TEST_F(ListViewTest, EntriesOfRowsDeletedOffScreenAreNoRows) {
    Make(12);
    for (int i = 0; i < 10; ++i) {
        Wheel(-120);
    }
    const int last = static_cast<int>(list.VisibleRows().size());
    ASSERT_EQ(list.VisibleRows().back().row, 12);
    list.DeleteRow(1);
    list.DeleteRow(1);
    ClickRow(last);
    EXPECT_TRUE(clicks.empty());
    Press();
    Release();
    list.Refresh();
    EXPECT_EQ(list.VisibleRows().back().row, 10);
}

TEST_F(ListViewTest, SettingTheSelectionScrollsOnlyWithAutoScroll) {
    Make(30);
    const std::uint32_t before = Probe(1);
    EXPECT_EQ(list.Selection(20), 20);
    EXPECT_EQ(list.VisibleRows()[0].row, 1);
    EXPECT_EQ(Probe(1), before);
    ListColumnsOptions columns = Columns();
    columns.autoScrollToSelection = 1;
    list.SetColumns(columns);
    EXPECT_EQ(list.Selection(10), 10);
    const int line = list.ItemSize().height;
    EXPECT_NEAR(Offset(), 9 * line, 1);
    const bool firstIsTen = list.VisibleRows()[0].row == 10;
    EXPECT_TRUE(ShowsFill(firstIsTen ? 1 : 2, kSelectedFill));
    list.Selection(30);
    EXPECT_EQ(list.Scroll().thumbTop, list.Scroll().LowestThumbTop(list.ContentRect()));
    list.Selection(99);  // not a row: stored, nothing scrolls
    EXPECT_EQ(list.Selection(), 99);
    EXPECT_EQ(list.AutoScrollToSelection(0), 0);
}

// A list without room for its rows, or without columns, paints and takes the mouse without fault.
TEST_F(ListViewTest, DegenerateListsPaintAndTakeTheMouse) {
    for (int height : {0, 10, 30}) {
        ListView low;
        low.Create(hwnd, kLeft, kTop, 220, height);
        low.SetColumns(Columns());
        for (int i = 0; i < 20; ++i) {
            low.AddRow({"row"});
        }
        EXPECT_EQ(low.Refresh(), 1);
        const int position = FindControlPosition(low.GetId());
        PointAt(kLeft + 100, kTop + height / 2);
        for (ui::Message m : {ui::kWmMouseMove, ui::kWmLButtonDown, ui::kWmLButtonUp, ui::kWmMouseWheel}) {
            SendControlMessage(position, m, 0, 0, 0);
            SendControlMessage(position, m, static_cast<ui::WParam>(low.GetId()), 0, 0);
        }
        // Too low for the shortest thumb: no scroll bar, and the rows stay inside the list.
        EXPECT_EQ(low.Scroll().shown, 0);
        EXPECT_EQ(Screen(kLeft + 100, kTop + height), kPage);
    }
    // Without columns a row still takes the mouse: with room it shows the hover look, without room
    // nothing is drawn.
    for (int width : {0, 220}) {
        ListView bare;
        bare.Create(hwnd, kLeft, kTop, width, 50);
        bare.SetColumns({});
        bare.AddRow({"no columns"});
        EXPECT_EQ(bare.GetCellText(1), "no columns");
        EXPECT_EQ(bare.Refresh(), 1);
        const RectF row = bare.VisibleRows().at(0).rect;
        const ui::Point p{kLeft + 150, static_cast<int>(row.top + row.height / 2)};
        const std::uint32_t before = Screen(p.x, p.y);
        PointAt(p.x, p.y);
        SendControlMessage(FindControlPosition(bare.GetId()), ui::kWmMouseMove, 0, 0, 0);
        const std::uint32_t after = Screen(p.x, p.y);
        if (width == 0) {
            EXPECT_EQ(after, before);
        } else {
            EXPECT_EQ(before, kPage);
            EXPECT_GT(after & 0xFF, (after >> 16) & 0xFF);  // the bluish hover look
        }
    }
}

TEST_F(ListViewTest, AHiddenOrRemovedListDoesNotPaint) {
    ListView hidden;
    EXPECT_EQ(hidden.Refresh(), 0);
    EXPECT_EQ(hidden.SetCell(1, 1, {"x"}), 0);
    hidden.Create(hwnd, kLeft, kTop, 220, 110, {.visible = 0});
    hidden.SetColumns(Columns());
    hidden.AddRow({"row"});
    EXPECT_EQ(hidden.Refresh(), 0);
    EXPECT_EQ(Screen(kLeft + 5, kTop + 5), kPage);
    hidden.Remove();
    EXPECT_EQ(hidden.RowCount(), 0);
    EXPECT_EQ(hidden.Refresh(), 0);
}

TEST_F(ListViewTest, AKeyOverTheScrollBarGrabsNoThumb) {
    Make(30);
    const ui::Point start = OnThumb();
    MoveTo(start);
    Send(1, ui::kWmKeyDown, ui::kVkDown);
    MoveTo({start.x, start.y + 10}, static_cast<ui::WParam>(list.GetId()));
    EXPECT_EQ(Offset(), 0);
}

// The border takes one pixel on each side; without a header the rows start at the top.
TEST_F(ListViewTest, BorderAndHiddenHeaderShapeTheContentRectangle) {
    ListColumnsOptions columns = Columns();
    columns.hideHeader = 1;
    list.Create(hwnd, kLeft, kTop, 220, 110, {.border = 0xFF000000});
    list.SetColumns(columns);
    EXPECT_EQ(list.ContentRect().left, kLeft + 1);
    EXPECT_EQ(list.ContentRect().top, kTop + 1);
    EXPECT_EQ(list.ContentRect().width, 218);
    EXPECT_EQ(list.ContentRect().height, 108);
    list.AddRow({"row"});
    list.Refresh();
    EXPECT_EQ(Item(1).top, kTop + 2);
    EXPECT_NE(Screen(kLeft + 100, kTop), kPage);  // the border
}

TEST_F(ListViewTest, TheBackgroundColourFillsTheContentAndRowLinesSeparateTheRows) {
    ListColumnsOptions columns = Columns();
    columns.rowLines = 1;
    list.Create(hwnd, kLeft, kTop, 220, 110, {.backgroundColour = 0xFFFFFFFF});
    list.SetColumns(columns);
    list.AddRow({"row 1"});
    list.AddRow({"row 2"});
    list.Refresh();
    EXPECT_EQ(Probe(1), 0xFFFFFFFF);
    const int lineY = static_cast<int>(Item(1).Bottom()) - 1;
    EXPECT_TRUE(Near(Screen(RowPoint(1).x, lineY), Over(0xFFFFFFFF, 0x3C000000), 2));
    EXPECT_EQ(Screen(RowPoint(1).x, lineY - 1), 0xFFFFFFFF);
}

// Tiles of 70 x 60 flow from left to right, three to a line of 220 pixels, without a header.
TEST_F(ListViewTest, TilesFlowAndWrapWithoutAHeader) {
    ListColumnsOptions columns;
    columns.viewMode = kViewTiles;
    columns.titles = {"Name"};
    list.Create(hwnd, kLeft, kTop, 220, 110);
    list.SetColumns(columns);
    for (int i = 1; i <= 5; ++i) {
        list.AddRow({std::string("t").append(std::to_string(i))});
    }
    list.SetLeftClickHandler([this](std::int32_t row, std::int32_t, std::int32_t, std::int32_t) {
        clicks.push_back({'L', row, list.Selection()});
    });
    list.Refresh();
    EXPECT_EQ(list.ContentRect().top, kTop);
    ASSERT_EQ(list.VisibleRows().size(), 5u);
    EXPECT_EQ(Item(2).left, kLeft + 71);
    EXPECT_EQ(Item(3).left, kLeft + 141);
    EXPECT_EQ(Item(4).left, kLeft + 1);
    EXPECT_EQ(Item(4).top, kTop + 61);
    EXPECT_EQ(list.Scroll().contentHeight, 120);
    EXPECT_EQ(list.Scroll().shown, 1);
    ClickAt({kLeft + 100, kTop + 30});
    EXPECT_EQ(clicks, (std::vector<ClickSeen>{{'L', 2, 2}}));
}

// The header and the rows are raised to hold their providers' images, which are drawn before the
// texts; a cell without an image draws none, and each provider is released when the list goes.
TEST_F(ListViewTest, ImageProvidersDrawHeaderAndCellImagesAndAreReleasedOnce) {
    SquareImages headerImages(20);
    SquareImages cellImages(16);
    ListColumnsOptions columns = Columns();
    columns.headerImages = {1, 0};
    columns.headerImageProvider = &headerImages;
    columns.rowImageProvider = &cellImages;
    list.Create(hwnd, kLeft, kTop, 220, 110);
    list.SetColumns(columns);
    list.AddRow({"pictured", 2});
    list.AddRow({"plain"});
    list.Refresh();
    const int fontLine = static_cast<int>(g_defaultFont->Height() + 6);
    const int header = std::max(20 + 10, fontLine);
    EXPECT_EQ(list.ContentRect().top, kTop + header);
    EXPECT_EQ(list.ItemSize().height, std::max(16 + 8, fontLine));

    const int headerImageTop = kTop + (header - 20) / 2;
    EXPECT_EQ(Screen(kLeft + 2, headerImageTop), SquareImages::kColours[1]);
    EXPECT_EQ(Screen(kLeft + 21, headerImageTop + 19), SquareImages::kColours[1]);
    EXPECT_NE(Screen(kLeft + 120 + 2, headerImageTop), SquareImages::kColours[1]);  // header image 0

    for (int position : {1, 2}) {
        const RectF item = Item(position);
        const int left = static_cast<int>(item.left) + 2;
        const int top = static_cast<int>(item.top + (item.height - 16) / 2 - 1);
        const std::uint32_t expected = position == 1 ? SquareImages::kColours[2] : kPage;
        EXPECT_EQ(Screen(left, top), expected) << position;
        EXPECT_EQ(Screen(left + 15, top + 15), expected) << position;
        EXPECT_GE(RowInk(position).left, position == 1 ? left : left + 16 + 2) << position;  // text after it
    }
    list.Remove();
    EXPECT_EQ(headerImages.releases, 1);
    EXPECT_EQ(cellImages.releases, 1);
}

// The selected number stays when rows move, so the selection passes to the row that moved up.
TEST_F(ListViewTest, DeletingARowAboveTheSelectionKeepsTheSelectedNumber) {
    Make(4);
    ClickRow(3);
    list.DeleteRow(1);
    EXPECT_EQ(list.Selection(), 3);
    EXPECT_EQ(list.GetCellText(list.Selection()), "row 4");
    EXPECT_TRUE(ShowsFill(3, kSelectedFill));
}

TEST_F(ListViewTest, ARowsColourRecoloursAllItsCellsAtOnce) {
    ListColumnsOptions columns = Columns();
    Make(1, columns);
    list.SetCell(1, 2, {"cell"});
    list.Refresh();
    list.SetCell(1, 2, {std::nullopt, std::nullopt, 0xFFFF0000});
    const RectF item = Item(1);
    for (int left : {0, 120}) {
        bool red = false;
        for (int x = left; x < left + 60; ++x) {
            for (int y = 0; y < static_cast<int>(item.height); ++y) {
                const std::uint32_t p =
                    Screen(static_cast<int>(item.left) + x, static_cast<int>(item.top) + y);
                red = red || (((p >> 16) & 0xFF) > 0xC0 && (p & 0xFF) < 0x60);
            }
        }
        EXPECT_TRUE(red) << left;
    }
}

}  // namespace
}  // namespace toolkit::testing

namespace toolkit::testing {
namespace {

// The list has the keyboard and its host shows marks.
class ListViewKeysTest : public ListViewTest {
  protected:
    void Focus() {
        host.focused = 1;
        host.marks = true;
        list.Refresh();
    }
    bool Key(int virtualKey) { return list.HandleKey(virtualKey); }
    // The position the row was laid out at by the last paint.
    int PositionOf(int row) {
        const std::vector<VisibleRow>& rows = list.VisibleRows();
        const auto found =
            std::find_if(rows.begin(), rows.end(), [row](const VisibleRow& r) { return r.row == row; });
        return static_cast<int>(found - rows.begin()) + 1;
    }
    // Whether the selected row lies wholly inside the content rectangle.
    bool SelectionInView() {
        const RectF row = list.RowRect(list.Selection());
        const RectF content = list.ContentRect();
        return row.height > 0 && row.top >= content.top && row.Bottom() <= content.Bottom() + 1;
    }
};

TEST_F(ListViewKeysTest, ArrowsPagesAndEndsMoveTheSelectionIntoViewWithoutAnEvent) {
    Make(30);
    Focus();
    const int page = list.Scroll().visibleHeight / list.ItemSize().height;
    const struct {
        int key;
        int selected;
    } steps[] = {
        {ui::kVkDown, 1},                                          // nothing selected: the row the mark is on
        {ui::kVkDown, 2},      {ui::kVkUp, 1},    {ui::kVkUp, 1},  // at the top already
        {ui::kVkEnd, 30},      {ui::kVkDown, 30}, {ui::kVkPageUp, 30 - page},
        {ui::kVkPageDown, 30}, {ui::kVkHome, 1},  {ui::kVkPageDown, 1 + page},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(Key(step.key));
        EXPECT_EQ(list.Selection(), step.selected) << step.key;
        EXPECT_TRUE(SelectionInView()) << step.key;
        EXPECT_TRUE(ShowsFill(PositionOf(step.selected), kSelectedFill)) << step.key;
    }
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(Key('C'));  // left to the host
    Key(ui::kVkHome);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ListViewKeysTest, EnterRaisesTheLeftClickEventForTheSelectedRowOnly) {
    Make(5);
    Focus();
    EXPECT_TRUE(Key(ui::kVkReturn));  // nothing selected: nothing raised
    Key(ui::kVkDown);
    Key(ui::kVkDown);
    Key(ui::kVkReturn);
    EXPECT_EQ(clicks, (std::vector<ClickSeen>{{'L', 2, 2}}));
    list.ClearRows();
    EXPECT_TRUE(Key(ui::kVkDown));  // an empty list takes the keys and does nothing
    EXPECT_EQ(list.Selection(), 0);
}

// A list that keeps no selection shows the one the keyboard made while it shows the focus, and
// forgets it, as it always did, once it no longer does.
TEST_F(ListViewKeysTest, AListThatKeepsNoSelectionShowsTheKeyboardsWhileItHasTheFocus) {
    Make(4, Columns(0));
    Focus();
    Key(ui::kVkDown);
    Key(ui::kVkDown);
    list.Refresh();
    EXPECT_EQ(list.Selection(), 2);
    EXPECT_TRUE(ShowsFill(2, kSelectedFill));
    host.focused = 0;
    list.Refresh();
    EXPECT_EQ(list.Selection(), 0);
    EXPECT_EQ(Probe(2), kPage);
}

// The mark: a dotted line one pixel inside the highlight, on the selected row, or with none on the
// first row on screen; it moves with the selection.
TEST_F(ListViewKeysTest, TheFocusMarkIsOnTheRowTheKeysWouldMove) {
    Make(4);
    const gfx::Surface unfocused = ScreenSurface();
    Focus();
    const InkBox first = Differences(unfocused, TruncatedRect(Item(1)));
    EXPECT_EQ(first.left, static_cast<int>(Item(1).left) + 1);
    EXPECT_EQ(first.top, static_cast<int>(Item(1).top) + 1);
    EXPECT_TRUE(Differences(unfocused, TruncatedRect(Item(2))).Empty());
    EXPECT_NE(Screen(first.left, first.top), Screen(first.left + 1, first.top));
    ClickRow(3);
    EXPECT_TRUE(Differences(unfocused, TruncatedRect(Item(1))).Empty());
    Key(ui::kVkUp);
    EXPECT_TRUE(ShowsFill(2, kSelectedFill));
    const int markTop = static_cast<int>(Item(2).top) + 1;
    for (int x = RowPoint(2).x; x < RowPoint(2).x + 6; ++x) {  // dot, gap, dot ...
        EXPECT_NE(Screen(x, markTop), Screen(x + 1, markTop)) << x;
        EXPECT_EQ(Screen(x, markTop), Screen(x + 2, markTop)) << x;
    }
    EXPECT_EQ(Probe(3), kPage);
    EXPECT_TRUE(Differences(unfocused, TruncatedRect(Item(3))).Empty());
}

}  // namespace
}  // namespace toolkit::testing
