/*
 * Implements the list view's commands on top of its row model. The class also keeps its scroll
 * state, the rows placed on screen at the last paint (visibleRows, 1-based positions) and the
 * selected row. Most changes update the model, recompute the scroll metrics, and then either
 * repaint through Refresh or a single DrawRow, or only tell assistive technologies about the
 * change.
 */
#include "toolkit/controls/ListView.h"

#include <utility>

#include "toolkit/core/ControlTable.h"

namespace toolkit {

namespace ui = platform::ui;

namespace {

int ElementOr(const std::vector<int>& values, std::size_t i, int fallback) {
    // Returns the element when the index is inside the array and the fallback otherwise.
    return i < values.size() ? values[i] : fallback;
}

}  // namespace

int ListView::Create(ui::Hwnd parent, int left, int top, int width, int height,
                     const ListViewOptions& options) {
    font = ControlFont(options.font);
    laidOutTexts.Clear();
    backgroundColour = options.backgroundColour;
    textEffect = options.textEffect;
    border = options.border;
    backgroundImageMode = options.backgroundImageMode;
    // The old background image is released first, so an empty image in the options leaves the view
    // without one.
    backgroundImage.Release();
    if (!options.backgroundImage.empty()) {
        backgroundImage.LoadFromBytes(options.backgroundImage);
    }
    Control::Create(parent,
                    {static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                     static_cast<float>(height)},
                    kKindListView, options.visible, 1);
    return id;
}

bool ListView::Shown() const {
    return OwnPosition() != 0 && Record().visible == 1;
}

// A hidden list view draws nothing, but what assistive technologies read of it may have changed.
int ListView::Refresh() {
    UpdateScrollMetrics();
    if (!Shown()) {
        AccessibleChanged();
        return 0;
    }
    // The repaint goes through the view's own HandleMessage as a paint message with no parameters.
    HandleMessage(Record().hostWindow, ui::kWmPaint, 0, 0, 0);
    return 1;
}

// Missing alignments, widths and header images are filled in, so short arrays never read past
// their end.
void ListView::SetColumns(const ListColumnsOptions& options) {
    viewMode = options.viewMode;
    headerTopColour = options.headerTopColour;
    headerBottomColour = options.headerBottomColour;
    wheelRows = options.wheelRows;
    headerImageProvider = options.headerImageProvider;
    rowImageProvider = options.rowImageProvider;
    // Optional fields that are not given keep their current values.
    autoScrollToSelection = options.autoScrollToSelection.value_or(autoScrollToSelection);
    std::vector<ListColumn> columns;
    for (std::size_t i = 0; i < options.titles.size(); ++i) {
        // Each column takes its alignment, width and header image from the same index. Past the
        // end of a shorter array, the defaults and header image 0 are used.
        columns.push_back({options.titles[i], ElementOr(options.alignments, i, kDefaultColumnAlignment),
                           ElementOr(options.widths, i, kDefaultColumnWidth),
                           ElementOr(options.headerImages, i, 0), 0});
    }
    model.SetColumns(std::move(columns));
    if (viewMode == kViewReport) {
        // The header and row-line settings are taken only in report mode; in other modes they keep
        // their values.
        hideHeader = options.hideHeader.value_or(hideHeader);
        rowLines = options.rowLines.value_or(rowLines);
    }
    keepSelection = options.keepSelection.value_or(keepSelection);
    Layout();
    RebuildBuffer();
    AccessibleChanged();
}

int ListView::AddRow(const NewRow& row, std::optional<int> position) {
    const int result = model.AddRow(position, row);
    UpdateScrollMetrics();
    return result;
}

int ListView::AppendRow(std::initializer_list<std::string_view> texts) {
    return model.AppendRow(texts);
}

int ListView::SetCell(int row, int column, const CellChange& change) {
    if (!model.SetCell(row, column, change)) {
        return 0;
    }
    const int position = PositionOf(row);
    // A position of 0 means the row is not on screen. A row that is on screen is redrawn alone, in
    // its selected or normal state.
    if (position != 0 && Shown()) {
        DrawRow(position, row == selectedRow ? kRowSelected : kRowNormal, 1);
    } else {
        AccessibleChanged();
    }
    return 1;
}

void ListView::DeleteRow(int row) {
    if (!model.DeleteRow(row)) {
        return;
    }
    UpdateScrollMetrics();
    // visibleRows still holds the last paint, so a nonzero position means the deleted row was on
    // screen and the view must be repainted.
    if (PositionOf(row) != 0) {
        Refresh();
    } else {
        AccessibleChanged();
    }
}

int ListView::GetColumnWidth(int column) const {
    const ListColumn* record = model.Column(column);
    return record ? record->width : 0;
}

void ListView::SetColumnWidth(int column, int width) {
    ListColumn* record = model.Column(column);
    if (record == nullptr) {
        return;
    }
    record->width = width;
    Refresh();
}

void ListView::ClearRows() {
    // The selection, hover and thumb are reset before the metrics are recomputed, so the new state
    // starts scrolled to the top.
    selectedRow = 0;
    hoverPosition = 0;
    scroll.thumbTop = 0;
    model.ClearRows();
    visibleRows.clear();
    UpdateScrollMetrics();
    Refresh();
}

int ListView::AutoScrollToSelection(std::optional<int> flag) {
    autoScrollToSelection = flag.value_or(autoScrollToSelection);
    return autoScrollToSelection;
}

// The selected row's line goes to the top of the view, or as far up as the scroll range allows.
int ListView::Selection(std::optional<int> row) {
    if (!row) {
        return selectedRow;
    }
    selectedRow = *row;
    AccessibleChanged();
    if (autoScrollToSelection != 1 || !model.IsValidRow(*row)) {
        return selectedRow;
    }
    if (scroll.shown == 1) {
        const int perLine = ListScrollState::ItemsPerLine(contentRect, itemSize.width);
        const int line = (*row + perLine - 1) / perLine - 1;
        scroll.thumbTop = contentRect.top + static_cast<double>(line) * itemSize.height / scroll.ratio;
        if (scroll.thumbTop + scroll.thumbLength > contentRect.top + contentRect.height) {
            scroll.thumbTop = scroll.LowestThumbTop(contentRect);
        }
    }
    Refresh();
    return selectedRow;
}

void ListView::ShowSelection(int row) {
    const int previous = std::exchange(selectedRow, row);
    // The previous selection is redrawn as normal only if it is on screen and differs from the new
    // row.
    if (const int position = PositionOf(previous); position != 0 && previous != row) {
        DrawRow(position, kRowNormal, 1);
    }
    if (const int position = PositionOf(row); position != 0) {
        DrawRow(position, kRowSelected, 1);
    }
    AccessibleChanged();
}

int ListView::RowAt(int position) const {
    // Positions are 1-based. Position 0 or one past the last shown row gives row 0.
    if (position < 1 || position > static_cast<int>(visibleRows.size())) {
        return 0;
    }
    return visibleRows[position - 1].row;
}

int ListView::PositionOf(int row) const {
    for (std::size_t i = 0; i < visibleRows.size(); ++i) {
        if (visibleRows[i].row == row) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

int ListView::RestingState(int position) const {
    // The selected state applies only when the view shows its selection.
    return ShowsSelection() && RowAt(position) == selectedRow ? kRowSelected : kRowNormal;
}

RectF ListView::RowRect(int row) const {
    const int position = PositionOf(row);
    // An empty rectangle is returned when the row is not on screen.
    return position != 0 ? visibleRows[static_cast<std::size_t>(position - 1)].rect : RectF{};
}

}  // namespace toolkit
