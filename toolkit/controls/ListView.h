// The toolkit's grid control: columns of texts under a header, one selected row, a thin scroll
// bar of its own, and left- and right-click events that report the clicked row. Report view shows
// one row per line under the header; tile view flows 70 x 60 items from left to right without a
// header and shows each row's first cell.
//
// The list view paints into its host's buffers and keeps a buffer of its own holding the clean
// background of its content area, so that a single row can be redrawn (hover, press, release,
// a changed cell) without repainting its neighbours. Rows and columns are numbered from 1; the row
// 0 means none. A position is a 1-based index into the rows laid out by the last full paint.
//
// The rows and columns are a ListViewModel; the operations on them live in ListView.cpp, painting in
// ListViewPaint.cpp, the message method and mouse handling in ListViewInput.cpp, what assistive
// technologies read and ask of it in ListViewAccessible.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/Surface.h"
#include "toolkit/controls/ControlFont.h"
#include "toolkit/controls/ListImageProvider.h"
#include "toolkit/controls/ListScrollState.h"
#include "toolkit/controls/ListViewModel.h"
#include "toolkit/core/Control.h"
#include "toolkit/core/ImageObject.h"
#include "toolkit/core/Routine.h"
#include "toolkit/core/TextLayoutCache.h"

namespace toolkit {

// The looks DrawRow accepts, most of them named after the mouse message that shows them; any other
// state (the paint message 15 among them) draws no highlight.
enum ListRowState : int {
    kRowNormal = 0,
    kRowHover = 512,          // mouse move
    kRowPressed = 513,        // button down
    kRowReleased = 514,       // button up: the hover look
    kRowDoubleClicked = 515,  // double click: the hover look
    kRowSelected = 10086
};

enum ListViewMode : int { kViewReport = 0, kViewTiles = 1 };

struct ListViewOptions {
    ARGB backgroundColour = 0;  // 0: none
    // A picture file drawn into the content area; empty for none.
    std::span<const std::uint8_t> backgroundImage;
    int backgroundImageMode = 0;  // 0 scaled whole, 1 scaled from its pixel size, other: not drawn
    FontOptions font;
    int textEffect = 0;
    std::uint32_t border = 0;  // DrawBorder style or colour; 0 none
    int visible = 1;
};

// The column definition. Missing alignments, widths and header images take 3, 50 and 0; an option
// not given keeps the list view's current value. The image providers are borrowed: the header
// provider draws the columns' header images, the row provider the cells' images.
struct ListColumnsOptions {
    int viewMode = kViewReport;
    std::vector<std::string> titles;
    std::vector<int> alignments;
    std::vector<int> widths;
    std::vector<int> headerImages;
    ListImageProvider* headerImageProvider = nullptr;
    ListImageProvider* rowImageProvider = nullptr;
    ARGB headerTopColour = 0x32FFFFFF;
    ARGB headerBottomColour = 0x0AFFFFFF;
    std::optional<int> hideHeader;  // report view only
    std::optional<int> rowLines;    // report view only
    std::optional<int> keepSelection;
    int wheelRows = 2;
    std::optional<int> autoScrollToSelection;
};

// A row laid out by the last full paint: its number and its item rectangle, inset by one pixel.
struct VisibleRow {
    int row = 0;
    RectF rect;
};

class ListView final : public Control {
  public:
    ListView() = default;

    void HandleMessage(platform::ui::Hwnd hostWindow, platform::ui::Message message,
                       platform::ui::WParam wParam, platform::ui::LParam lParam, int extra) override;

    // Registers the list view (kind 8, focusable) without painting it; returns its id. The
    // columns are defined next, before the first row is added.
    int Create(platform::ui::Hwnd parent, int left, int top, int width, int height,
               const ListViewOptions& options = {});
    // 1 when the list view was repainted, 0 when it is hidden or not created. Either way the scroll
    // bar is measured for the rows there are.
    int Refresh();
    void SetColumns(const ListColumnsOptions& options);

    // Returns the new row's number, or the position given (see ListViewModel::AddRow). Nothing
    // is repainted or announced: Refresh follows the rows added.
    int AddRow(const NewRow& row, std::optional<int> position = std::nullopt);
    // Appends a row with these cell texts (see ListViewModel::AppendRow) and returns its number.
    // Made for filling a list with many rows: nothing is repainted and the scroll bar is measured
    // again only by Refresh, which follows the rows added.
    int AppendRow(std::initializer_list<std::string_view> texts);
    void ReserveRows(std::size_t count) { model.ReserveRows(count); }
    // 0 for an invalid row or column; otherwise 1, and a row on screen is redrawn at once.
    int SetCell(int row, int column, const CellChange& change);
    std::string GetCellText(int row, int column = 1) const { return model.CellText(row, column); }
    int GetRowData(int row) const { return model.RowData(row); }
    void SetRowData(int row, int value) { model.SetRowData(row, value); }
    int RowCount() const { return model.RowCount(); }
    int IsValidRow(int row) const { return model.IsValidRow(row) ? 1 : 0; }
    // The selection and the mouse positions keep their numbers. A row that was on screen makes
    // the list view repaint.
    void DeleteRow(int row);
    // 0 for a column outside the columns.
    int GetColumnWidth(int column) const;
    // Repaints; a column outside the columns is ignored.
    void SetColumnWidth(int column, int width);
    // Also clears the selection and scrolls to the top; repaints.
    void ClearRows();
    int AutoScrollToSelection(std::optional<int> flag = std::nullopt);
    // With a row: selects it (not checked), and with auto-scroll on brings a valid row to the top
    // of the view and repaints. Returns the selected row.
    int Selection(std::optional<int> row = std::nullopt);
    // Each routine gets the selected row after a click (0 when the click cleared it).
    void SetLeftClickHandler(Routine routine) { leftClick = std::move(routine); }
    void SetRightClickHandler(Routine routine) { rightClick = std::move(routine); }

    // With the keyboard: Up and Down move the selection a line, Page Up and Page Down a page, Home
    // and End to the first and the last row, each bringing the row into view without raising an
    // event; with nothing selected, Up and Down select the row the focus mark is on. Enter raises
    // the left-click event for the selected row, as a click on it does.
    bool HandleKey(int virtualKey) override;
    // Where the row is drawn (host window coordinates), empty when it is not on screen.
    RectF RowRect(int row) const;
    // A row chosen by an assistive technology: selected as the keyboard selects it, or activated
    // as a click on it is. The list view has no action of its own.
    bool PerformAccessible(const platform::ui::AccessibleRequest& request) override;

    // The layout of the last paint, for the host and for tests.
    RectF ContentRect() const { return contentRect; }
    ListItemSize ItemSize() const { return itemSize; }
    const ListScrollState& Scroll() const { return scroll; }
    const std::vector<VisibleRow>& VisibleRows() const { return visibleRows; }

  private:
    // A table of the columns shown, their cells, the selection and the rows on screen.
    void DescribeAccessible(platform::ui::AccessibleNode& node) const override;

    // Painting (ListViewPaint.cpp).
    void Paint(platform::ui::LParam lParam);
    void RebuildBuffer();
    void Layout();
    void UpdateScrollMetrics() { scroll.Update(contentRect, model.RowCount(), itemSize); }
    int HeaderHeight() const;
    void DrawBackground();
    void DrawHeader();
    void DrawRows();
    void LayOutRow(int row, int x, int y);
    void DrawRow(int position, int state = kRowNormal, int present = 0);
    // The part of an item the highlight covers, with the focus mark one pixel inside it.
    RectF MarkArea(const RectF& item) const;
    void DrawHighlight(const RectF& item, int state);
    void DrawReportCells(const RectF& item, int row);
    void DrawTileCaption(const RectF& item, int row);
    void DrawCellImage(const RectF& place, int row, int column);
    void DrawScrollBar();

    // The keyboard (ListViewInput.cpp).
    // The row the focus mark is on: the selected row, or with none the first row on screen.
    int FocusRow() const;
    void MoveSelection(int row);
    // Scrolls the row's line fully into view; false when it was already.
    bool ScrollIntoView(int row);

    // Mouse handling (ListViewInput.cpp).
    bool OnScrollBar(platform::ui::Point p) const;
    int RowUnderCursor() const;
    void TrackHover();
    void Unhover(int position);
    void Press();
    void Release(platform::ui::Message message);
    void DragThumb();
    void Wheel(platform::ui::WParam wParam);
    void Destroy();

    // Registered and visible.
    bool Shown() const;
    // Selects the row and draws it selected, the row selected before normal.
    void ShowSelection(int row);
    // The row at a position of the last layout, 0 outside it.
    int RowAt(int position) const;
    // The first position that shows the row, 0 when it is not on screen.
    int PositionOf(int row) const;
    // The look of a position without the mouse on it.
    int RestingState(int position) const;
    // Whether the selected row shows the selected look: when the list keeps its selection, and
    // while the list shows the keyboard focus.
    bool ShowsSelection() const { return keepSelection == 1 || ShowsFocusMark(); }
    void RaiseClick(platform::ui::Message message) const;

    RectF contentRect;
    FontHandle font;
    ARGB backgroundColour = 0;
    int textEffect = 0;
    std::uint32_t border = 0;
    ImageObject backgroundImage;
    int hideHeader = 0;
    int rowLines = 0;
    int keepSelection = 0;
    int viewMode = kViewReport;
    ListViewModel model;
    ARGB headerTopColour = 0x32FFFFFF;
    ARGB headerBottomColour = 0x0AFFFFFF;
    ListImageProvider* headerImageProvider = nullptr;
    ListImageProvider* rowImageProvider = nullptr;
    ListItemSize itemSize;
    // The titles' and cells' laid-out texts, for the font above.
    TextLayoutCache laidOutTexts;
    std::unique_ptr<platform::gfx::Surface> buffer;
    std::unique_ptr<platform::gfx::Graphics> bufferGraphics;
    ListScrollState scroll;
    std::vector<VisibleRow> visibleRows;
    int hoverPosition = 0;
    int selectedRow = 0;
    int pressedPosition = 0;
    // Consecutive thumb positions of a drag held at the same end (clampedEnd: -1 top, 1 bottom).
    std::int16_t clampCounter = 0;
    int clampedEnd = 0;
    int draggingThumb = 0;
    // The cursor's distance below the thumb top when the drag began.
    double grabOffset = 0;
    Routine leftClick;
    Routine rightClick;
    int wheelRows = 2;
    int backgroundImageMode = 0;
    int autoScrollToSelection = 0;
};

}  // namespace toolkit
