#include "platform/gridpainter.h"

#include "platform/cellstore.h"
#include "platform/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <algorithm>

namespace platform {
namespace {

constexpr int kGridFontSize = 9;   // points, for cells without a size of their own
constexpr int kTextMargin = 2;     // pixels between a left-aligned text and its cell's edge
constexpr int kCentred = 4;        // the alignment value that centres
constexpr int kMergeFixedOnly = 5; // the merge mode that leaves the body cells alone
constexpr qsizetype kMaxLayouts = 8192; // text layouts kept for painting
constexpr QRgb kGridLineColour = qRgb(0xC0, 0xC0, 0xC0);
// A centred text wider than its whole cell is narrowed to fit down to this share of its width;
// a wider one, a caption rather than a number, is cut at the cell's edges.
constexpr qreal kNarrowestFit = 0.6;

// The system colours that a colour value with the top bit set names, by their index.
QColor systemColour(std::uint32_t index) {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 1:  // desktop
    case 12: // application workspace
    case 16: // button shadow
        return palette.color(QPalette::Dark);
    case 2:  // active caption
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 9:  // caption text
    case 14: // highlighted text
        return palette.color(QPalette::HighlightedText);
    case 5: // window
        return palette.color(QPalette::Base);
    case 6:  // window frame
    case 21: // dark 3D shadow
        return palette.color(QPalette::Shadow);
    case 7: // menu text
    case 8: // window text
        return palette.color(QPalette::WindowText);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 20: // button highlight
        return palette.color(QPalette::Light);
    case 22: // light 3D
        return palette.color(QPalette::Midlight);
    case 23: // tooltip text
        return palette.color(QPalette::ToolTipText);
    case 24: // tooltip back
        return palette.color(QPalette::ToolTipBase);
    default: // button face (15), scroll bar, menu and whatever else
        return palette.color(QPalette::Button);
    }
}

} // namespace

QColor colourOf(std::uint32_t bgr) {
    if (bgr & 0x80000000u)
        return systemColour(bgr & 0xFFu);
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

void GridPainter::refreshCaches(const CellStore& store, const GridLook& look) {
    const PictureRegistry* source = look.pictures;
    if (source != picturesSource_ || (source && source->generation() != picturesGeneration_)) {
        // Drawing a paletted GIF would convert it on every cell.
        for (int i = 0; i < kPictureCount; ++i)
            pictures_[std::size_t(i)] =
                source ? source->image(PictureId(i)).convertToFormat(QImage::Format_ARGB32_Premultiplied)
                       : QImage();
        picturesSource_ = source;
        picturesGeneration_ = source ? source->generation() : 0;
    }
    if (!baseFontSet_ || look.font != baseFont_) {
        baseFont_ = look.font;
        baseFontSet_ = true;
        fonts_.clear();
        layouts_.clear();
    }
    if (store.texts().generation() != layoutsGeneration_) {
        layouts_.clear();
        layoutsGeneration_ = store.texts().generation();
    }
}

const QFont& GridPainter::fontFor(int key) {
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        QFont font = baseFont_;
        font.setPointSize(key >> 1);
        font.setBold(key & 1);
        it = fonts_.insert(key, font);
    }
    return *it;
}

// Laying a text out is most of what painting a cell costs; the layouts of the texts shown are kept.
const QStaticText& GridPainter::laidOut(const CellStore& store, std::uint32_t text, int fontKey) {
    const quint64 key = quint64(text) << 16 | quint64(fontKey);
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        if (layouts_.size() >= kMaxLayouts)
            layouts_.clear();
        QStaticText layout(store.text(text));
        layout.setTextFormat(Qt::PlainText);
        layout.setPerformanceHint(QStaticText::AggressiveCaching);
        layout.prepare(QTransform(), fontFor(fontKey));
        it = layouts_.insert(key, layout);
    }
    return *it;
}

// The run of equal texts along `row` that holds `column`: just the cell when the row does not merge.
GridPainter::Span GridPainter::rowSpan(const CellStore& store, int row, int column, const Band& columns) const {
    if (!store.rowMerges(row))
        return {column, column};
    const std::uint32_t text = store.cell(row, column).text;
    if (!text)
        return {column, column};
    int first = column;
    while (first > columns.region.first && store.cell(row, first - 1).text == text)
        --first;
    int last = column;
    while (last + 1 < columns.region.end && store.cell(row, last + 1).text == text)
        ++last;
    return {first, last};
}

// Whether the run `upper` of `upperRow` and the run `lower` of the row below show as one: the same
// columns, the same text, every column merging downwards.
bool GridPainter::joins(const CellStore& store, int upperRow, Span upper, Span lower, const Band& rows) const {
    if (upperRow < rows.region.first || upperRow + 1 >= rows.region.end || upper != lower)
        return false;
    const std::uint32_t text = store.cell(upperRow, upper.first).text;
    if (!text || store.cell(upperRow + 1, upper.first).text != text)
        return false;
    for (int c = upper.first; c <= upper.last; ++c)
        if (!store.columnMerges(c))
            return false;
    return true;
}

void GridPainter::paintCell(QPainter& painter, State& state, const CellStore& store, const QRect& rect,
                            const QRect& textArea, const Cell& c) {
    painter.fillRect(rect, c.back ? colourOf(c.back) : state.back);
    if (c.picture && picturesSource_) {
        const QImage& image = pictures_[std::size_t(c.picture - 1)];
        const QRect target(rect.x() + (rect.width() - image.width()) / 2,
                           rect.y() + (rect.height() - image.height()) / 2, image.width(), image.height());
        if (rect.contains(target)) {
            painter.drawImage(target.topLeft(), image);
        } else {
            const QRect shown = target & rect;
            if (!shown.isEmpty())
                painter.drawImage(shown, image, shown.translated(-target.topLeft()));
        }
    }
    if (!c.text)
        return;
    const int fontKey = (c.fontSize ? c.fontSize : kGridFontSize) << 1 | (c.bold() ? 1 : 0);
    if (fontKey != state.fontKey) {
        painter.setFont(fontFor(fontKey));
        state.fontKey = fontKey;
    }
    const QRgb pen = (c.flags & Cell::kForeSet ? colourOf(c.fore) : state.fore).rgba();
    if (!state.penSet || pen != state.pen) {
        painter.setPen(QColor::fromRgba(pen));
        state.pen = pen;
        state.penSet = true;
    }
    const QStaticText& text = laidOut(store, c.text, fontKey);
    const QSizeF size = text.size();
    const QRect area =
        c.alignment() == kCentred ? textArea : textArea.adjusted(kTextMargin, 0, -kTextMargin, 0);
    const qreal x = c.alignment() == kCentred ? area.x() + (area.width() - size.width()) / 2 : area.x();
    const qreal y = area.y() + (area.height() - size.height()) / 2;
    if (size.width() <= area.width() && size.height() <= area.height()) {
        painter.drawStaticText(QPointF(x, y), text);
        return;
    }
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    // A four-digit omission count is wider than its chart column; cut at the cell's edges it would
    // lose its outer digits and read as another number, so it is narrowed to fit the whole cell.
    // A text wider only than the shown part of a half-scrolled merged cell keeps its width.
    const qreal room = rect.width() - 3; // a pixel clear on each side and the grid line
    if (c.alignment() == kCentred && size.width() > rect.width() && size.height() <= area.height() &&
        room >= kNarrowestFit * size.width()) {
        painter.translate(rect.x() + rect.width() / 2.0, 0);
        painter.scale(room / size.width(), 1);
        painter.drawStaticText(QPointF(-size.width() / 2, y), text);
    } else {
        // A text wider than its cell is cut at the cell's edges.
        painter.drawStaticText(QPointF(x, y), text);
    }
    painter.restore();
}

void GridPainter::paintBlock(QPainter& painter, State& state, const CellStore& store,
                             const GridGeometry& geometry, const GridLook& look, const Band& rows,
                             const Band& columns, const QRect& area, bool fixedLook) {
    if (rows.shown.empty() || columns.shown.empty() || area.isEmpty())
        return;
    painter.setClipRect(area);
    state.back = fixedLook ? state.fixedBack : colourOf(look.backColour);
    lines_.clear();
    if (look.mergeMode != 0 && (look.mergeMode != kMergeFixedOnly || fixedLook)) {
        paintMergedBlock(painter, state, store, geometry, rows, columns, area, look.gridLines);
    } else {
        // Along the rows, as the picture's memory runs.
        for (int r = rows.shown.first; r < rows.shown.end; ++r) {
            for (int c = columns.shown.first; c < columns.shown.end; ++c) {
                const QRect rect = geometry.cellRect(r, c);
                if (rect.isEmpty())
                    continue;
                paintCell(painter, state, store, rect, rect, store.cell(r, c));
                if (look.gridLines) {
                    lines_.emplace_back(rect.right(), rect.top(), rect.right(), rect.bottom());
                    lines_.emplace_back(rect.left(), rect.bottom(), rect.right(), rect.bottom());
                }
            }
        }
    }
    if (!lines_.empty()) {
        painter.setPen(QPen(QColor(kGridLineColour), 0));
        state.penSet = false;
        painter.drawLines(lines_.data(), int(lines_.size()));
    }
}

// Each shown cell's horizontal run, then how far its run reaches up and down; runs reaching off
// screen are followed there, so a merged cell looks the same whatever the scroll.
void GridPainter::paintMergedBlock(QPainter& painter, State& state, const CellStore& store,
                                   const GridGeometry& geometry, const Band& rows, const Band& columns,
                                   const QRect& area, bool gridLines) {
    const int nr = rows.shown.count();
    const int nc = columns.shown.count();
    const int firstRow = rows.shown.first;
    const int firstColumn = columns.shown.first;
    spans_.resize(std::size_t(nr) * std::size_t(nc));
    tops_.resize(spans_.size());
    bottoms_.resize(spans_.size());
    const auto at = [nc](int i, int j) { return std::size_t(i) * std::size_t(nc) + std::size_t(j); };
    for (int i = 0; i < nr; ++i) {
        for (int j = 0; j < nc;) {
            const Span span = rowSpan(store, firstRow + i, firstColumn + j, columns);
            for (; j < nc && firstColumn + j <= span.last; ++j)
                spans_[at(i, j)] = span;
        }
    }
    for (int j = 0; j < nc; ++j) {
        int top = firstRow;
        Span span = spans_[at(0, j)];
        while (top > rows.region.first) {
            const Span above = rowSpan(store, top - 1, span.first, columns);
            if (!joins(store, top - 1, above, span, rows))
                break;
            --top;
        }
        tops_[at(0, j)] = top;
        for (int i = 1; i < nr; ++i)
            tops_[at(i, j)] = joins(store, firstRow + i - 1, spans_[at(i - 1, j)], spans_[at(i, j)], rows)
                                  ? tops_[at(i - 1, j)]
                                  : firstRow + i;
        int bottom = rows.shown.end - 1;
        span = spans_[at(nr - 1, j)];
        while (bottom + 1 < rows.region.end) {
            const Span below = rowSpan(store, bottom + 1, span.first, columns);
            if (!joins(store, bottom, span, below, rows))
                break;
            ++bottom;
        }
        bottoms_[at(nr - 1, j)] = bottom;
        for (int i = nr - 2; i >= 0; --i)
            bottoms_[at(i, j)] = joins(store, firstRow + i, spans_[at(i, j)], spans_[at(i + 1, j)], rows)
                                     ? bottoms_[at(i + 1, j)]
                                     : firstRow + i;
    }
    for (int i = 0; i < nr; ++i) {
        const int r = firstRow + i;
        for (int j = 0; j < nc; ++j) {
            const int c = firstColumn + j;
            const Span span = spans_[at(i, j)];
            const int top = tops_[at(i, j)];
            // A merged cell is painted once, from its first shown cell.
            if (r != std::max(top, firstRow) || c != std::max(span.first, firstColumn))
                continue;
            const QRect rect = geometry.spanRect(top, span.first, bottoms_[at(i, j)], span.last);
            if (rect.isEmpty())
                continue;
            // Text centres over what shows of a merged cell, so a half-scrolled caption stays
            // readable.
            paintCell(painter, state, store, rect, rect & area, store.cell(top, span.first));
            if (gridLines) {
                lines_.emplace_back(rect.right(), rect.top(), rect.right(), rect.bottom());
                lines_.emplace_back(rect.left(), rect.bottom(), rect.right(), rect.bottom());
            }
        }
    }
}

void GridPainter::handCells(QPainter& painter, const GridGeometry& geometry, const CellPaintHandler& handler,
                            const GridRange& rows, const GridRange& columns) {
    for (int r = rows.first; r < rows.end; ++r) {
        for (int c = columns.first; c < columns.end; ++c) {
            const QRect rect = geometry.cellRect(r, c);
            if (rect.isEmpty())
                continue;
            // What one handler call sets on the painter must not leak into the next cell.
            painter.save();
            handler(painter, r, c, rect);
            painter.restore();
        }
    }
}

void GridPainter::paint(QPainter& painter, const CellStore& store, const GridGeometry& geometry,
                        const GridLook& look) {
    refreshCaches(store, look);
    const QSize viewport = geometry.viewport();
    const int width = viewport.width();
    const int height = viewport.height();
    const int fixedWidth = geometry.fixedWidth();
    const int fixedHeight = geometry.fixedHeight();
    const Band fixedRows{geometry.shownFixedRows(), {0, geometry.fixedRowCount()}};
    const Band fixedColumns{geometry.shownFixedColumns(), {0, geometry.fixedColumnCount()}};
    const Band rows{geometry.shownRows(), {geometry.fixedRowCount(), geometry.rowCount()}};
    const Band columns{geometry.shownColumns(), {geometry.fixedColumnCount(), geometry.columnCount()}};
    const QRect body = geometry.scrollableArea();
    const QRect topBand(fixedWidth, 0, width - fixedWidth, fixedHeight);
    const QRect leftBand(0, fixedHeight, fixedWidth, height - fixedHeight);
    const QRect corner(0, 0, fixedWidth, fixedHeight);

    State state;
    state.fore = colourOf(look.foreColour);
    state.fixedBack = look.fixedBack;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipping(true);

    paintBlock(painter, state, store, geometry, look, rows, columns, body, false);
    if (look.cellHandler && !body.isEmpty()) {
        painter.setClipRect(body);
        handCells(painter, geometry, *look.cellHandler, rows.shown, columns.shown);
    }
    paintBlock(painter, state, store, geometry, look, fixedRows, columns, topBand, true);
    paintBlock(painter, state, store, geometry, look, rows, fixedColumns, leftBand, true);
    paintBlock(painter, state, store, geometry, look, fixedRows, fixedColumns, corner, true);
    if (look.cellHandler && (fixedHeight > 0 || fixedWidth > 0)) {
        painter.setClipRegion(QRegion(QRect(0, 0, width, fixedHeight)) + QRegion(QRect(0, 0, fixedWidth, height)));
        handCells(painter, geometry, *look.cellHandler, fixedRows.shown, columns.shown);
        handCells(painter, geometry, *look.cellHandler, rows.shown, fixedColumns.shown);
        handCells(painter, geometry, *look.cellHandler, fixedRows.shown, fixedColumns.shown);
    }

    // The viewport beyond the last row and column.
    painter.setClipping(false);
    const int right = std::max(fixedWidth, geometry.columnX(geometry.columnCount()));
    const int bottom = std::max(fixedHeight, geometry.rowY(geometry.rowCount()));
    if (right < width)
        painter.fillRect(QRect(right, 0, width - right, height), look.beyond);
    if (bottom < height)
        painter.fillRect(QRect(0, bottom, std::min(right, width), height - bottom), look.beyond);

    if (look.overlay && !body.isEmpty()) {
        painter.setClipRect(body);
        painter.save();
        (*look.overlay)(painter, rows.shown, columns.shown, geometry);
        painter.restore();
    }
    painter.restore();
}

} // namespace platform
