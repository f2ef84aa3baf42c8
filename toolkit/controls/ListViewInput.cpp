// The list view's message method, its mouse handling and its keys.
//
// | Mouse state   | Members                        | Look of the row under the mouse          |
// |---------------|--------------------------------|------------------------------------------|
// | idle          | hover 0, not dragging          | -                                        |
// | hovering      | hover p > 0                    | hover, or selected for the selected row  |
// | pressed       | pressed = hover at the press   | pressed                                  |
// | on scroll bar | hover 0                        | -                                        |
// | dragging      | dragging thumb 1               | - (the list repaints as the thumb moves) |
//
// A release on the pressed row is a click: it selects the row and raises the event of its button.
// A release on another row only moves the hover; a release outside every row clears the selection
// and raises the event with 0, unless it ends a thumb drag, which raises the event with the kept
// selection. A plain press and release on the scroll bar is neither: it changes nothing.
#include <algorithm>
#include <utility>

#include "toolkit/controls/ListView.h"
#include "toolkit/core/ControlTable.h"

namespace toolkit {

namespace ui = platform::ui;

void ListView::HandleMessage(ui::Hwnd, ui::Message message, ui::WParam wParam, ui::LParam lParam, int) {
    if (message == ui::kWmDestroy) {
        Destroy();
        return;
    }
    if (message == ui::kWmMouseWheel) {
        Wheel(wParam);
        return;
    }
    if (DisabledIgnores(message, lParam)) {
        return;
    }
    // While the list view holds the capture, mouse messages carry its id in wParam. Only a mouse
    // move drags the thumb; a key's code in wParam never does.
    const bool captured = wParam != 0;
    switch (message) {
        case ui::kWmPaint:
            Paint(lParam);
            return;
        case ui::kWmLButtonUp:
        case ui::kWmRButtonUp:
            Release(message);
            return;
        case ui::kWmMouseMove:
            captured ? DragThumb() : TrackHover();
            return;
        case ui::kWmLButtonDown:
        case ui::kWmRButtonDown:
            if (!captured) {
                Press();
            }
            return;
        default:
            return;
    }
}

bool ListView::OnScrollBar(ui::Point p) const {
    return scroll.shown == 1 && scroll.track.Contains(p);
}

// The scroll bar lies over the rows' right ends; a row is only under the cursor beside it. An entry
// whose row has been deleted since the last paint is no row.
int ListView::RowUnderCursor() const {
    const ui::Point p = CursorInHost();
    if (!TruncatedRect(contentRect).Contains(p) || OnScrollBar(p)) {
        return 0;
    }
    for (int position = static_cast<int>(visibleRows.size()); position >= 1; --position) {
        const VisibleRow& entry = visibleRows[position - 1];
        if (model.IsValidRow(entry.row) && TruncatedRect(entry.rect).Contains(p)) {
            return position;
        }
    }
    return 0;
}

void ListView::TrackHover() {
    if (OnScrollBar(CursorInHost())) {
        if (hoverPosition > 0) {
            Unhover(hoverPosition);
        }
        hoverPosition = 0;
        return;
    }
    const int position = RowUnderCursor();
    if (position == hoverPosition) {
        return;
    }
    if (hoverPosition > 0) {
        Unhover(hoverPosition);
    }
    if (position != 0) {
        DrawRow(position, RowAt(position) == selectedRow ? kRowSelected : kRowHover, 1);
    }
    hoverPosition = position;
}

void ListView::Unhover(int position) {
    DrawRow(position, RestingState(position), 1);
}

void ListView::Press() {
    if (hoverPosition != 0) {
        DrawRow(hoverPosition, kRowPressed, 1);
    }
    pressedPosition = hoverPosition;
}

void ListView::Release(ui::Message message) {
    const int position = RowUnderCursor();
    hoverPosition = position;
    if (position != 0 && position == pressedPosition) {
        const int marked = ShowsFocusMark() ? FocusRow() : 0;
        const int previous = std::exchange(selectedRow, RowAt(position));
        for (const int row : {previous, marked}) {
            if (row != 0 && row != selectedRow) {
                DrawRow(PositionOf(row), kRowNormal, 1);
            }
        }
        DrawRow(position, ShowsSelection() ? kRowSelected : kRowHover, 1);
        RaiseClick(message);
    } else if (pressedPosition != 0) {
        DrawRow(pressedPosition, RestingState(pressedPosition), 1);
        if (position != 0) {
            DrawRow(position, kRowHover, 1);
        }
    } else if (position != 0) {
        DrawRow(position, kRowHover, 1);
    } else if (selectedRow != 0 && (draggingThumb == 1 || !OnScrollBar(CursorInHost()))) {
        if (draggingThumb == 0) {
            DrawRow(PositionOf(selectedRow), kRowNormal, 1);
            selectedRow = 0;
        }
        RaiseClick(message);
    }
    draggingThumb = 0;
    grabOffset = 0;
}

void ListView::RaiseClick(ui::Message message) const {
    CallRoutine(message == ui::kWmLButtonUp ? leftClick : rightClick, selectedRow);
}

int ListView::FocusRow() const {
    if (model.IsValidRow(selectedRow)) {
        return selectedRow;
    }
    return visibleRows.empty() ? 0 : visibleRows.front().row;
}

bool ListView::HandleKey(int virtualKey) {
    if (virtualKey == ui::kVkReturn) {
        if (model.IsValidRow(selectedRow)) {
            RaiseClick(ui::kWmLButtonUp);
        }
        return true;
    }
    const int perLine = ListScrollState::ItemsPerLine(contentRect, itemSize.width);
    const int page = std::max(itemSize.height > 0 ? scroll.visibleHeight / itemSize.height : 1, 1) * perLine;
    const int current = model.IsValidRow(selectedRow) ? selectedRow : 0;
    int row = 0;
    switch (virtualKey) {
        case ui::kVkDown:
            row = current == 0 ? FocusRow() : current + perLine;
            break;
        case ui::kVkUp:
            row = current == 0 ? FocusRow() : current - perLine;
            break;
        case ui::kVkPageDown:
            row = (current == 0 ? FocusRow() : current) + page;
            break;
        case ui::kVkPageUp:
            row = (current == 0 ? FocusRow() : current) - page;
            break;
        case ui::kVkHome:
            row = 1;
            break;
        case ui::kVkEnd:
            row = model.RowCount();
            break;
        default:
            return false;
    }
    if (model.RowCount() > 0) {
        MoveSelection(std::clamp(row, 1, model.RowCount()));
    }
    return true;
}

// The rows that lose the selection or the focus mark and the row that gets them are redrawn, or
// the whole list when it scrolls.
void ListView::MoveSelection(int row) {
    const int marked = FocusRow();
    const int previous = std::exchange(selectedRow, row);
    if (ScrollIntoView(row)) {
        hoverPosition = 0;
        Paint(0);
        return;
    }
    for (const int other : {previous, marked}) {
        if (other != 0 && other != row) {
            const int position = PositionOf(other);
            DrawRow(position, RestingState(position), 1);
        }
    }
    const int position = PositionOf(row);
    DrawRow(position, RestingState(position), 1);
}

bool ListView::ScrollIntoView(int row) {
    if (scroll.shown == 0 || itemSize.height <= 0) {
        return false;
    }
    const int perLine = ListScrollState::ItemsPerLine(contentRect, itemSize.width);
    const int top = (row - 1) / perLine * itemSize.height;
    const int offset = scroll.Offset(contentRect);
    int wanted = offset;
    if (top < offset) {
        wanted = top;
    } else if (top + itemSize.height > offset + scroll.visibleHeight) {
        wanted = top + itemSize.height - scroll.visibleHeight;
    }
    if (wanted == offset) {
        return false;
    }
    // Half a content pixel on, so that the offset read back from the thumb is the one wanted.
    scroll.thumbTop = contentRect.top + (wanted + 0.5) / scroll.ratio;
    scroll.thumbTop =
        std::clamp(scroll.thumbTop, static_cast<double>(contentRect.top), scroll.LowestThumbTop(contentRect));
    return true;
}

// Repaints stop once the thumb has been held at the same end twice in a row; a thumb thrown from
// one end to the other is drawn there.
void ListView::DragThumb() {
    const ui::Point p = CursorInHost();
    if (draggingThumb == 0) {
        if (pressedPosition == 0 && OnScrollBar(p)) {
            draggingThumb = 1;
            grabOffset = p.y - scroll.thumbTop;
            clampCounter = 0;
            clampedEnd = 0;
        }
        return;
    }
    scroll.thumbTop = p.y - grabOffset;
    int end = 0;
    if (scroll.thumbTop < contentRect.top) {
        scroll.thumbTop = contentRect.top;
        end = -1;
    } else if (scroll.thumbTop + scroll.thumbLength > contentRect.top + contentRect.height) {
        scroll.thumbTop = scroll.LowestThumbTop(contentRect);
        end = 1;
    }
    clampCounter = end == 0 ? 0 : static_cast<std::int16_t>(end == clampedEnd ? clampCounter + 1 : 1);
    clampedEnd = end;
    if (clampCounter < 2) {
        hoverPosition = 0;
        Paint(0);
    }
}

// Every wheel message moves the view by the wheel rows, whatever the size of its delta.
void ListView::Wheel(ui::WParam wParam) {
    if (scroll.shown == 0) {
        return;
    }
    const auto delta = static_cast<std::int16_t>((wParam >> 16) & 0xFFFF);
    const double step = wheelRows / scroll.ratio * itemSize.height;
    scroll.thumbTop += delta < 1 ? step : -step;
    if (scroll.thumbTop < contentRect.top) {
        scroll.thumbTop = contentRect.top;
    }
    if (scroll.thumbTop + scroll.thumbLength > contentRect.top + contentRect.height) {
        scroll.thumbTop = scroll.LowestThumbTop(contentRect);
    }
    hoverPosition = 0;
    Paint(0);
}

void ListView::Destroy() {
    ReleaseControlFont(font);
    laidOutTexts.Clear();
    backgroundImage.Release();
    for (ListImageProvider* provider :
         {std::exchange(headerImageProvider, nullptr), std::exchange(rowImageProvider, nullptr)}) {
        if (provider != nullptr) {
            provider->Release();
        }
    }
    model.ClearRows();
    model.SetColumns({});
    visibleRows.clear();
    bufferGraphics.reset();
    buffer.reset();
    selectedRow = 0;
    hoverPosition = 0;
    pressedPosition = 0;
}

}  // namespace toolkit
