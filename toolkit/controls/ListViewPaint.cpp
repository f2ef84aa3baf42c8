// The list view's full paint and its single-row repaints. The full paint composes the background,
// header, rows and scroll bar on the host's composition buffer; the own buffer keeps the content
// area's clean background, from which a row is redrawn on its own.
#include <algorithm>
#include <cmath>

#include "platform/gfx/Blit.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/core/ControlPaint.h"
#include "toolkit/core/DrawingPrimitives.h"
#include "toolkit/core/HostWindowTable.h"
#include "toolkit/core/RectHelpers.h"
#include "toolkit/core/TextDrawing.h"

namespace toolkit {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// Colour of the header's bottom line, the column separators and the optional row lines.
constexpr ARGB kLineColour = 0x3C000000;
constexpr ARGB kTitleColour = 0xE6000000;
constexpr ARGB kThumbShade = 0x32000000;
constexpr int kTrimEllipsis = 3;
constexpr int kCentredAtTop = 1;
// Item size in every view mode but report; report rows take the content width instead.
constexpr ListItemSize kTileSize{70, 60};
constexpr float kScrollCorner = 12;
// A thumb top closer to 0 than this counts as not yet placed, and DrawRows moves it to the content
// top.
constexpr double kThumbAtZero = 1e-7;

struct HighlightColours {
    ARGB outer;
    ARGB inner;
    ARGB top;
    ARGB bottom;
};
// Each look gives the outer ring, the inner ring and the top and bottom of the gradient that
// DrawHighlight paints.
constexpr HighlightColours kHoverLook{0x3C0088FF, 0x0AFFFFFF, 0x140088FF, 0x320088FF};
constexpr HighlightColours kPressedLook{0x460088FF, 0x140088FF, 0x320088FF, 0x320088FF};
constexpr HighlightColours kSelectedLook{0x500088FF, 0x1E0088FF, 0x3C0088FF, 0x3C0088FF};

// Hover, released and double-clicked rows share the hover look. Any other state gets null, and
// DrawHighlight then draws nothing.
const HighlightColours* LookOf(int state) {
    switch (state) {
        case kRowHover:
        case kRowReleased:
        case kRowDoubleClicked:
            return &kHoverLook;
        case kRowPressed:
            return &kPressedLook;
        case kRowSelected:
            return &kSelectedLook;
        default:
            return nullptr;
    }
}

float HeightOf(const FontHandle& font) {
    // A missing font counts as height 0, so header and row heights then come from the images and
    // padding alone.
    return font ? font->Height() : 0.0f;
}

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The size of a provider's images; none without a provider.
ImageSize SizeOf(ListImageProvider* provider) {
    return provider != nullptr ? ImageSize{provider->ImageWidth(), provider->ImageHeight()} : ImageSize{};
}

// Copies an area of the rectangle's size (truncated) from (sx, sy) to (x, y).
void CopySized(gfx::Surface& to, int x, int y, const RectF& size, const gfx::Surface& from, int sx, int sy) {
    gfx::BitBlt(to, x, y, Trunc(size.width), Trunc(size.height), from, sx, sy);
}

}  // namespace

// The order matters. Layout sets contentRect, itemSize and the scroll metrics before the buffer is
// sized to contentRect. The composition area is reset from the host's background and the control's
// background is drawn. The content area is then copied into the own buffer before the header and
// rows are drawn, so the buffer holds only the background that DrawRow restores from. An lParam of
// 0 also presents the rectangle; any other value only commits it.
void ListView::Paint(ui::LParam lParam) {
    if (!Shown()) {
        return;
    }
    Layout();
    RebuildBuffer();
    HostWindowRecord& host = HostWindows().At(hostIndex);
    CopyRect(*host.compositionDc, *host.backgroundDc, rect);
    DrawBackground();
    CopySized(*buffer, 0, 0, contentRect, *host.compositionDc, Trunc(contentRect.left),
              Trunc(contentRect.top));
    DrawHeader();
    if (!ShowsSelection()) {
        // selectedRow is cleared before the rows are laid out whenever the view does not show a
        // selection.
        selectedRow = 0;
    }
    DrawRows();
    if (border != 0) {
        DrawBorder(*host.compositionGraphics, rect, border);
    }
    CommitRect(hostIndex, rect);
    if (lParam == 0) {
        PresentRect(hostIndex, rect);
    }
}

void ListView::DrawBackground() {
    gfx::Graphics& g = *HostWindows().At(hostIndex).compositionGraphics;
    // A background colour of 0 means no fill.
    if (backgroundColour != 0) {
        FillSolidRect(g, contentRect, backgroundColour);
    }
    // Mode 0 draws the image with an empty source rectangle; mode 1 names the whole image as the
    // source. Any other mode draws only the colour.
    if (backgroundImageMode == 0) {
        DrawImagePart(g, backgroundImage.GetImage(), contentRect, {}, 0);
    } else if (backgroundImageMode == 1) {
        const RectF whole{0, 0, static_cast<float>(backgroundImage.GetWidth()),
                          static_cast<float>(backgroundImage.GetHeight())};
        DrawImagePart(g, backgroundImage.GetImage(), contentRect, whole, 1);
    }
}

// The buffer is made anew only when the content rectangle's size or the host's scale changes: every
// full paint fills the whole of it before it is read.
void ListView::RebuildBuffer() {
    const int width = Trunc(contentRect.width);
    const int height = Trunc(contentRect.height);
    const int scale = HostWindows().At(hostIndex).compositionDc->Scale();
    if (buffer && buffer->Width() == width && buffer->Height() == height && buffer->Scale() == scale) {
        return;
    }
    // The graphics is released before the surface it draws on is replaced.
    bufferGraphics.reset();
    buffer = std::make_unique<gfx::Surface>(width, height, scale);
    bufferGraphics = std::make_unique<gfx::Graphics>(*buffer);
    bufferGraphics->SetSmoothingMode(gfx::SmoothingMode::AntiAlias);
}

// The header and the rows are raised to hold their images.
int ListView::HeaderHeight() const {
    // Example: images 16 high give 26, and a font 15 high gives Trunc(21) = 21, so the header is
    // 26 pixels high.
    return std::max(SizeOf(headerImageProvider).height + 10, Trunc(HeightOf(font) + 6));
}

void ListView::Layout() {
    // A border takes one pixel on each side of the content.
    const float inset = border != 0 ? 1.0f : 0.0f;
    contentRect = {rect.left + inset, rect.top + inset, rect.width - 2 * inset, rect.height - 2 * inset};
    if (viewMode == kViewReport && hideHeader == 0) {
        const auto header = static_cast<float>(HeaderHeight());
        contentRect.top += header;
        contentRect.height -= header;
    }
    // Negative sizes are clamped to 0 for controls smaller than their border and header.
    contentRect.width = std::max(contentRect.width, 0.0f);
    contentRect.height = std::max(contentRect.height, 0.0f);
    // Example: row images 16 high give 24, and a font 14.6 high gives Trunc(20.6) = 20, so rows
    // are 24 high.
    const int itemHeight = std::max(SizeOf(rowImageProvider).height + 8, Trunc(HeightOf(font) + 6));
    itemSize = viewMode == kViewReport ? ListItemSize{Trunc(contentRect.width), itemHeight} : kTileSize;
    // The scroll metrics need itemSize, so they are updated last.
    UpdateScrollMetrics();
}

void ListView::DrawHeader() {
    if (viewMode != kViewReport || hideHeader != 0) {
        return;
    }
    HostWindowRecord& host = HostWindows().At(hostIndex);
    gfx::Graphics& g = *host.compositionGraphics;
    const int hh = HeaderHeight();
    const float inset = border != 0 ? 1.0f : 0.0f;
    const RectF header{rect.left + inset, rect.top + inset, rect.width - 2 * inset, static_cast<float>(hh)};
    // The header strip is reset from the host's background before its line, gradient and titles
    // are drawn.
    CopyRect(*host.compositionDc, *host.backgroundDc, header);
    const gfx::Pen pen = MakePen(kLineColour, 1.0f);
    const float bottomLine = header.top + static_cast<float>(hh) - 1;
    g.DrawLine(pen, {header.left, bottomLine}, {header.left + header.width - 1, bottomLine});
    FillGradientRect(g, header, headerTopColour, headerBottomColour, 1);
    const ImageSize image = SizeOf(headerImageProvider);
    int x = Trunc(header.left);
    // Columns run left to right from the header's left edge, each advancing x by its width, with a
    // separator one pixel before the next column.
    for (const ListColumn& column : model.Columns()) {
        RectF text{static_cast<float>(x + 2), header.top + 2, static_cast<float>(column.width - 5),
                   static_cast<float>(hh - 4)};
        // When the provider has images and the column names one, the title moves right past the
        // image. The image is centred vertically: with hh 26 and an image 16 high it sits at
        // header.top + 5.
        if (image.width != 0 && column.headerImage != 0) {
            text = {static_cast<float>(x + image.width + 4), header.top + 2,
                    static_cast<float>(column.width - image.width - 7), static_cast<float>(hh - 4)};
            headerImageProvider->Draw(column.headerImage, *host.compositionDc, x + 2,
                                      Trunc(header.top + static_cast<float>(hh - image.height) / 2));
        }
        DrawTextInRect(text, g, column.title, font.get(), kTitleColour, column.alignment, kTrimEllipsis, 0, 0,
                       textEffect, &laidOutTexts);
        x = Trunc(static_cast<double>(x) + column.width);
        const auto separator = static_cast<float>(x - 1);
        g.DrawLine(pen, {separator, text.top}, {separator, text.top + static_cast<float>(hh - 5)});
    }
}

// Only the rows that reach into the content rectangle are laid out and drawn.
void ListView::DrawRows() {
    // visibleRows is rebuilt on every full paint. A row's position is its 1-based index in it,
    // which DrawRow uses later.
    visibleRows.clear();
    const int perLine = ListScrollState::ItemsPerLine(contentRect, itemSize.width);
    const double contentBottom = static_cast<double>(contentRect.top) + contentRect.height;
    const double lineEnd = static_cast<double>(contentRect.left) + contentRect.width;
    int i = 0;
    int y = Trunc(contentRect.top);
    // With a scroll bar, drawing starts at the first line the pixel offset reaches, shifted up by
    // the rest of the offset. Example: offset 50 and item height 24 give firstLine 2, i = 2 *
    // perLine and y = top + 48 - 50, so the first drawn line is hidden by 2 pixels.
    if (scroll.shown == 1) {
        if (std::abs(scroll.thumbTop) < kThumbAtZero) {
            scroll.thumbTop = contentRect.top;
        }
        const int offset = scroll.Offset(contentRect);
        const int firstLine = offset / itemSize.height;
        i = firstLine * perLine;
        y = Trunc(contentRect.top + static_cast<double>(firstLine) * itemSize.height - offset);
    }
    int x = Trunc(contentRect.left);
    // i is incremented before use, so row numbers start at 1. The loop ends when the rows run out
    // or y reaches the content bottom.
    while (i <= model.RowCount() - 1 && y < contentBottom) {
        ++i;
        // Rows lying wholly above the content top are not laid out, but they still advance x and
        // y.
        if (scroll.shown == 0 || y + itemSize.height > contentRect.top) {
            LayOutRow(i, x, y);
        }
        // A new line starts when the next item would not fit. In report view the item is as wide
        // as the content, so every row gets its own line. With tiles 70 wide in a content 220
        // wide, x goes 0, 70, 140, and then the line wraps: 3 tiles a line.
        if (x + 2.0 * itemSize.width > lineEnd) {
            y += itemSize.height;
            x = Trunc(contentRect.left);
        } else {
            x += itemSize.width;
        }
    }
    if (scroll.shown == 1) {
        DrawScrollBar();
    }
}

void ListView::LayOutRow(int row, int x, int y) {
    // The item is inset by one pixel on every side of its cell in the grid.
    const RectF item{static_cast<float>(x + 1), static_cast<float>(y + 1),
                     static_cast<float>(itemSize.width - 2), static_cast<float>(itemSize.height - 2)};
    // The entry is pushed before drawing because DrawRow finds the item by its position.
    visibleRows.push_back({row, item});
    const int position = static_cast<int>(visibleRows.size());
    DrawRow(position, RestingState(position), 0);
}

// A position left over from an earlier layout whose row has been deleted since draws nothing. A row
// drawn without presenting belongs to a full paint, which draws the scroll bar once after the rows.
void ListView::DrawRow(int position, int state, int present) {
    const int row = RowAt(position);
    if (row == 0 || !model.IsValidRow(row)) {
        return;
    }
    HostWindowRecord& host = HostWindows().At(hostIndex);
    const RectF item = visibleRows[position - 1].rect;
    // screen is the item clipped vertically to the content rectangle. bx and by are the same place
    // in the own buffer, whose origin is the content's top left corner.
    const float screenTop = std::max(item.top, contentRect.top);
    const float screenBottom = std::min(item.Bottom(), contentRect.Bottom());
    const RectF screen{item.left, screenTop, item.width, std::max(screenBottom - screenTop, 0.0f)};
    const int sx = Trunc(screen.left);
    const int sy = Trunc(screen.top);
    const int bx = Trunc(screen.left - contentRect.left);
    const int by = Trunc(screen.top - contentRect.top);
    // The clean background is copied from the own buffer into both host surfaces. The row is then
    // drawn into the own buffer in content coordinates.
    CopySized(*host.presentationDc, sx, sy, screen, *buffer, bx, by);
    CopySized(*host.compositionDc, sx, sy, screen, *buffer, bx, by);
    RectF local = item;
    OffsetRectF(-contentRect.left, -contentRect.top, 0, 0, local);
    DrawHighlight(local, state);
    if (viewMode == kViewReport) {
        DrawReportCells(local, row);
    } else {
        DrawTileCaption(local, row);
    }
    if (row == FocusRow() && ShowsFocusMark()) {
        RectF mark = MarkArea(local);
        OffsetRectF(1, 1, -2, -2, mark);
        DrawFocusMark(*bufferGraphics, mark);
    }
    // A row partly above the content starts at the buffer's top, which matches screen.top.
    if (local.top < 0) {
        local.top = 0;
    }
    // The drawn row goes to the composition surface. The presentation surface, still holding the
    // clean background, is copied back into the own buffer, so the buffer is clean again for the
    // next row.
    CopySized(*host.compositionDc, sx, sy, screen, *buffer, Trunc(local.left), Trunc(local.top));
    CopySized(*buffer, Trunc(local.left), Trunc(local.top), screen, *host.presentationDc, sx, sy);
    if (present != 1) {
        return;
    }
    // A single-row repaint redraws the scroll bar only when the row's copy overlapped its track.
    // It then commits and presents just the visible strip.
    if (scroll.shown == 1 && ui::IntersectRect(TruncatedRect(item), scroll.track)) {
        DrawScrollBar();
    }
    CommitRect(hostIndex, screen);
    PresentRect(hostIndex, screen);
}

// Clear of the scroll bar in report view.
RectF ListView::MarkArea(const RectF& item) const {
    // In report view with a scroll bar shown, the area is narrowed by kScrollBarInset and made 3
    // pixels shorter.
    RectF area = item;
    if (viewMode == kViewReport && scroll.shown == 1) {
        area.width -= kScrollBarInset;
        area.height -= 3;
    }
    return area;
}

void ListView::DrawHighlight(const RectF& item, int state) {
    const HighlightColours* look = LookOf(state);
    if (look == nullptr) {
        return;
    }
    // Draws an outer ring with radius 6, then an inner ring with radius 3 one pixel inside it,
    // then the gradient one pixel further in, all into the own buffer.
    RectF h = MarkArea(item);
    gfx::Graphics& g = *bufferGraphics;
    DrawRoundRect(g, h, 6, look->outer);
    OffsetRectF(1, 1, -2, -2, h);
    DrawRoundRect(g, h, 3, look->inner);
    OffsetRectF(1, 1, -2, -2, h);
    FillGradientRect(g, h, look->top, look->bottom, 1);
}

void ListView::DrawReportCells(const RectF& item, int row) {
    gfx::Graphics& g = *bufferGraphics;
    const ImageSize image = SizeOf(rowImageProvider);
    // Uses the font height measured on the buffer's graphics plus 4, rather than the layout's plus
    // 6. The text box is lineHeight - 4 high, 2 pixels below the row top.
    const int lineHeight = std::max(image.height + 4, Trunc(FontHeight(g, font.get()) + 4));
    int x = Trunc(item.left);
    const std::vector<ListColumn>& columns = model.Columns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int w = columns[c].width;
        RectF text{static_cast<float>(x + 2), item.top + 2, static_cast<float>(w - 6),
                   static_cast<float>(lineHeight - 4)};
        // A column gets room for an image only when the provider has images and some row has given
        // the column a non-zero index.
        if (image.width != 0 && columns[c].hasCellImages == 1) {
            text = {static_cast<float>(x + image.width + 4), item.top + 2,
                    static_cast<float>(w - image.width - 8), static_cast<float>(lineHeight - 2)};
            DrawCellImage({static_cast<float>(x + 2),
                           item.top + (item.height - static_cast<float>(image.height)) / 2 - 1,
                           static_cast<float>(image.width), static_cast<float>(image.height)},
                          row, static_cast<int>(c) + 1);
        }
        DrawTextInRect(text, g, model.CellView(row, static_cast<int>(c) + 1), font.get(),
                       model.TextColour(row), columns[c].alignment, kTrimEllipsis, 0, 0, textEffect,
                       &laidOutTexts);
        x = Trunc(static_cast<double>(x) + w);
    }
    // A rowLines value of 1 draws a line along each row's bottom edge.
    if (rowLines == 1) {
        const gfx::Pen pen = MakePen(kLineColour, 1.0f);
        const float y = item.top + item.height - 1;
        g.DrawLine(pen, {item.left, y}, {item.left + item.width, y});
    }
}

void ListView::DrawTileCaption(const RectF& item, int row) {
    gfx::Graphics& g = *bufferGraphics;
    const int th = Trunc(FontHeight(g, font.get()) + 4);
    // The caption, the first cell's text, sits at the tile's bottom, and the image is centred in
    // the space above it. Example: a 68 by 58 item and a caption 18 high put the caption at top +
    // 38 and an image 32 high at top + 4.
    const RectF text{item.left + 2, item.top + item.height - static_cast<float>(th) - 2, item.width - 4,
                     static_cast<float>(th)};
    DrawTextInRect(text, g, model.CellView(row, 1), font.get(), model.TextColour(row), kCentredAtTop,
                   kTrimEllipsis, 0, 0, textEffect, &laidOutTexts);
    const ImageSize image = SizeOf(rowImageProvider);
    if (image.width != 0) {
        const auto w = static_cast<float>(image.width);
        const auto h = static_cast<float>(image.height);
        DrawCellImage({item.left + (item.width - w) / 2,
                       item.top + (item.height - static_cast<float>(th) - h) / 2, w, h},
                      row, 1);
    }
}

// The row provider draws the cell's image into the own buffer; a cell without an image (0) draws
// nothing.
void ListView::DrawCellImage(const RectF& place, int row, int column) {
    const int index = model.CellImage(row, column);
    if (index != 0 && rowImageProvider != nullptr) {
        rowImageProvider->Draw(index, *buffer, Trunc(place.left), Trunc(place.top));
    }
}

void ListView::DrawScrollBar() {
    const ui::Rect& track = scroll.track;
    // Nothing is drawn when the track lies left of the control or is shorter than kMinThumbLength.
    if (track.left < rect.left || track.bottom - track.top < kMinThumbLength) {
        return;
    }
    HostWindowRecord& host = HostWindows().At(hostIndex);
    // The track's clean background is copied from the own buffer first, so the thumb at its old
    // place does not stay visible.
    gfx::BitBlt(*host.compositionDc, track.left, track.top, track.right - track.left,
                track.bottom - track.top, *buffer, Trunc(track.left - contentRect.left),
                Trunc(track.top - contentRect.top));
    gfx::Graphics& g = *host.compositionGraphics;
    const RectF bar{static_cast<float>(track.left), static_cast<float>(track.top),
                    static_cast<float>(track.right - track.left),
                    static_cast<float>(track.bottom - track.top)};
    const auto theme = static_cast<std::uint32_t>(host.themeColour);
    // The track uses the host's theme colour at alpha 40, the thumb uses it at 200, and a dark
    // shade is drawn over the thumb. The thumb sits 1 pixel inside the track on each side and at
    // each end.
    DrawRoundRect(g, bar, kScrollCorner, ArgbFromRgb(theme, 40), 1.0f, kRoundRectFill);
    const RectF thumb{bar.left + 1, static_cast<float>(scroll.thumbTop + 1), bar.width - 2,
                      static_cast<float>(scroll.thumbLength - 2)};
    DrawRoundRect(g, thumb, kScrollCorner, ArgbFromRgb(theme, 200), 1.0f, kRoundRectFillAndOutline);
    DrawRoundRect(g, thumb, kScrollCorner, kThumbShade, 1.0f, kRoundRectFillAndOutline);
}

}  // namespace toolkit
