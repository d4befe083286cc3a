/*
 * Implements ChartGrid as a QAbstractScrollArea over a CellStore. Each setter checks its
 * arguments, writes through the store and asks for a repaint; shape and size changes also queue a
 * single scroll-bar sync for the next turn of the event loop. Pixel geometry is cached in a
 * GridGeometry and rebuilt from the store's twips only when rowSizesStale or columnSizesStale is
 * set; layout() then applies the fixed counts, the viewport and the asked-for scroll position.
 * Painting hands the store, that layout and a GridLook to the GridPainter, and a left click moves
 * the current cell and emits Click.
 */
#include "platform/chartgrid.h"

#include "platform/cellstore.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

// Bad values given to a setter are reported as std::invalid_argument, while cells outside the grid
// are reported by the store as std::out_of_range.
[[noreturn]] void throwOutOfRange(const char* what, std::int64_t value) {
    throw std::invalid_argument(std::string(what) + " out of range: " + std::to_string(value));
}

// A colour value as callers pass it: 0x00BBGGRR, or a system colour with the top bit set. Such a
// value may arrive as a negative int (its top bit read as the sign) or as the unsigned value.
std::uint32_t colourValue(std::int64_t value) {
    // Accepts -2^31 up to 2^32-1: both -1 and 0xFFFFFFFF give 0xFFFFFFFF, while 2^32 throws.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::uint32_t>::max())
        throwOutOfRange("colour value", value);
    return std::uint32_t(value);
}

// Range-checks a value for a byte-wide cell field; the alignments take at most 15 because two of
// them share one byte.
std::uint8_t smallValue(std::int64_t value, std::int64_t max, const char* what) {
    if (value < 0 || value > max)
        throwOutOfRange(what, value);
    return std::uint8_t(value);
}

} // namespace

// All of a grid's state lives here, behind the widget; q points back to the widget for its
// viewport, palette and scroll bars.
struct ChartGrid::Impl {
    explicit Impl(ChartGrid* grid) : q(grid) {}

    ChartGrid* q;
    CellStore store;
    GridPainter painter;

    // As asked for; what shows is clamped to the rows and the viewport of the moment.
    int fixedRows = 0;
    int fixedColumns = 0;
    int topRow = 0;
    int leftColumn = 0;

    std::uint32_t foreColour = 0;
    std::uint32_t backColour = 0x00FFFFFF;
    int mergeMode = 0;
    int gridLines = 1;
    int redrawMode = 2;
    int ownerDrawMode = 0;
    // The aux values are only stored and read back by their getters; neither layout nor paint uses
    // them, and setting them asks for no repaint.
    std::uint32_t auxColourA = 0;
    std::uint32_t auxColourB = 0;
    int auxModeA = 0;
    int auxModeB = 0;
    bool auxFlag = false;

    // The cell that the current-cell accessors and the Click signal refer to; setShape clamps it
    // into the grid, so it is 0 in an empty grid.
    int currentRow = 0;
    int currentColumn = 0;
    // When set, FitRowCount returns this instead of what the layout works out.
    std::optional<int> fitRowOverride;

    const PictureRegistry* pictures = nullptr;
    OwnerDrawHandler ownerDraw;
    OverlayHandler overlay;

    // Set by requestRepaint; cleared by paintEvent, and by setRedrawMode when painting comes back
    // on.
    bool repaintPending = false;
    // True while syncScrollBars runs, so the scrollContentsBy calls its bar changes cause leave
    // topRow and leftColumn alone, and a nested sync returns at once.
    bool syncingScrollBars = false;
    // Keeps at most one queued sync in the event queue.
    bool scrollBarSyncQueued = false;

    // Pixel places of the rows and columns, made again only after a size changed.
    GridGeometry geometry;
    // Set by setShape and by the size setters; layout rebuilds the matching side of the geometry
    // and clears them.
    bool rowSizesStale = false;
    bool columnSizesStale = false;

    // A hidden grid only records a new size; its viewport keeps the old one until it shows.
    QSize viewportSize() const {
        // maximumViewportSize is the room the area would have with no scroll bars taking space.
        if (q->testAttribute(Qt::WA_PendingResizeEvent))
            return q->maximumViewportSize();
        return q->viewport()->size();
    }

    // Where everything is now: for the viewport size of the moment (or the one given), scroll
    // position clamped.
    const GridGeometry& layout(std::optional<QSize> viewport = std::nullopt) {
        if (rowSizesStale) {
            geometry.setRowHeights(store.rowHeights());
            rowSizesStale = false;
        }
        if (columnSizesStale) {
            geometry.setColumnWidths(store.columnWidths());
            columnSizesStale = false;
        }
        geometry.setFixedCounts(fixedRows, fixedColumns);
        geometry.setViewport(viewport.value_or(viewportSize()));
        // topRow and leftColumn themselves stay as asked; only the geometry holds the clamped
        // values, so a later, larger viewport can show the asked-for row again.
        geometry.scrollTo(topRow, leftColumn);
        return geometry;
    }

    // Repaints are asked for once until the next paint, so that a fill with painting on does not
    // flood the event queue.
    void requestRepaint() {
        // With redrawing off, nothing is asked for; setRedrawMode asks afresh once painting is
        // back on.
        if (redrawMode == 0 || repaintPending)
            return;
        repaintPending = true;
        q->viewport()->update();
    }

    // Row or column geometry changed: the scroll bars follow at the next turn of the event loop,
    // once however many sizes a fill sets.
    void geometryChanged() {
        if (!scrollBarSyncQueued) {
            scrollBarSyncQueued = true;
            // The call is queued with q as its context object, so it is dropped if the grid is
            // destroyed before it runs.
            QMetaObject::invokeMethod(
                q,
                [this] {
                    scrollBarSyncQueued = false;
                    syncScrollBars();
                },
                Qt::QueuedConnection);
        }
        requestRepaint();
    }

    // The viewport that the grid gets with the given bars shown: the bars of the as-needed kind
    // take their room out of what the grid has without any.
    QSize viewportWith(bool vertical, bool horizontal) const {
        QSize size = q->maximumViewportSize();
        if (vertical && q->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded)
            size.rwidth() -= q->verticalScrollBar()->sizeHint().width();
        if (horizontal && q->horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded)
            size.rheight() -= q->horizontalScrollBar()->sizeHint().height();
        return size;
    }

    void syncScrollBars() {
        if (syncingScrollBars)
            return;
        syncingScrollBars = true;
        // Which bars are needed is worked out from the room without any: the bars show and hide
        // only later, so the viewport of the moment may still hold bars that an earlier, smaller
        // size needed, and they would keep themselves needed by the room they take. Showing one
        // bar can make the other needed, never the other way round.
        bool needVertical = false;
        bool needHorizontal = false;
        // Each pass can only add bars, so at most two changes happen and a third pass confirms.
        // For example, when the rows overflow, pass 0 adds the vertical bar, its width makes the
        // columns overflow in pass 1, and pass 2 finds nothing new.
        for (int pass = 0; pass < 3; ++pass) {
            const GridGeometry& g = layout(viewportWith(needVertical, needHorizontal));
            // A bar becomes needed once maxTopRow (or maxLeftColumn) passes the fixed count, and
            // it stays needed for the remaining passes.
            const bool vertical = needVertical || g.maxTopRow() > g.fixedRowCount();
            const bool horizontal = needHorizontal || g.maxLeftColumn() > g.fixedColumnCount();
            if (vertical == needVertical && horizontal == needHorizontal)
                break;
            needVertical = vertical;
            needHorizontal = horizontal;
        }
        const GridGeometry& g = layout(viewportWith(needVertical, needHorizontal));
        QScrollBar* vertical = q->verticalScrollBar();
        // Bar values count the scrollable rows only: with 2 fixed rows and maxTopRow 50 the range
        // is 0..48. The max keeps the range from going negative when maxTopRow lies below the
        // fixed count.
        vertical->setRange(0, std::max(g.fixedRowCount(), g.maxTopRow()) - g.fixedRowCount());
        vertical->setSingleStep(1);
        // A page is one row less than the rows shown, so paging keeps one row of overlap; it is
        // never below 1.
        vertical->setPageStep(std::max(1, g.shownRows().count() - 1));
        // The change this causes reaches scrollContentsBy, which returns early while
        // syncingScrollBars is set.
        vertical->setValue(g.topRow() - g.fixedRowCount());
        QScrollBar* horizontal = q->horizontalScrollBar();
        horizontal->setRange(0, std::max(g.fixedColumnCount(), g.maxLeftColumn()) - g.fixedColumnCount());
        horizontal->setSingleStep(1);
        horizontal->setPageStep(std::max(1, g.shownColumns().count() - 1));
        horizontal->setValue(g.leftColumn() - g.fixedColumnCount());
        syncingScrollBars = false;
    }

    void setShape(int rows, int columns) {
        // Only a side that changes is resized, so unchanged counts keep the store's cells and the
        // cached geometry as they are.
        const bool rowsChange = rows != store.rowCount();
        const bool columnsChange = columns != store.columnCount();
        if (!rowsChange && !columnsChange)
            return;
        if (rowsChange)
            store.setRowCount(rows);
        if (columnsChange)
            store.setColumnCount(columns);
        rowSizesStale = rowSizesStale || rowsChange;
        columnSizesStale = columnSizesStale || columnsChange;
        currentRow = std::clamp(currentRow, 0, std::max(0, store.rowCount() - 1));
        currentColumn = std::clamp(currentColumn, 0, std::max(0, store.columnCount() - 1));
        geometryChanged();
    }

    // The store checks both corners; a repaint is asked for even when the write changed nothing.
    template <typename Write> void forRange(int row1, int column1, int row2, int column2, Write write) {
        store.forRange(row1, column1, row2, column2, write);
        requestRepaint();
    }

    void paint(QPainter& p) {
        if (redrawMode == 0)
            return;
        GridLook look;
        look.foreColour = foreColour;
        look.backColour = backColour;
        look.fixedBack = q->palette().color(QPalette::Button);
        look.beyond = q->palette().color(QPalette::Window);
        look.font = q->font();
        look.mergeMode = mergeMode;
        // Only the value 1 turns the lines on; 0, 2 or any other value paints without them.
        look.gridLines = gridLines == 1;
        look.pictures = pictures;
        // Only owner-draw mode 2 passes the handlers on; in any other mode the grid paints without
        // them even when they are set.
        if (ownerDrawMode == 2) {
            look.cellHandler = ownerDraw ? &ownerDraw : nullptr;
            look.overlay = overlay ? &overlay : nullptr;
        }
        painter.paint(p, store, layout(), look);
    }
};

ChartGrid::ChartGrid(QWidget* parent) : QAbstractScrollArea(parent), d_(std::make_unique<Impl>(this)) {
    // A one-pixel plain box frame.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

ChartGrid::~ChartGrid() = default;

void ChartGrid::setPictureRegistry(const PictureRegistry* pictures) {
    d_->pictures = pictures;
    d_->requestRepaint();
}

// Clearing before the grid is cut down for a refill leaves the cells known to be empty, so growing
// the grid again skips clearing them a second time.
void ChartGrid::ClearGrid() {
    d_->store.clearCells();
    d_->requestRepaint();
}

int ChartGrid::RowCount() const {
    return d_->store.rowCount();
}
// The column count is kept as it is; when the count is unchanged, setShape does nothing.
void ChartGrid::setRowCount(int rows) {
    d_->setShape(rows, d_->store.columnCount());
}
int ChartGrid::ColumnCount() const {
    return d_->store.columnCount();
}
void ChartGrid::setColumnCount(int columns) {
    d_->setShape(d_->store.rowCount(), columns);
}

int ChartGrid::FixedRowCount() const {
    return d_->fixedRows;
}
void ChartGrid::setFixedRowCount(int rows) {
    // Only negative counts are refused; a count above the row count is accepted.
    if (rows < 0)
        throw std::out_of_range("fixed row count " + std::to_string(rows));
    d_->fixedRows = rows;
    d_->geometryChanged();
}
int ChartGrid::FixedColumnCount() const {
    return d_->fixedColumns;
}
void ChartGrid::setFixedColumnCount(int columns) {
    if (columns < 0)
        throw std::out_of_range("fixed column count " + std::to_string(columns));
    d_->fixedColumns = columns;
    d_->geometryChanged();
}

// Returns the twips as stored: the default after a negative size, or kMaxSize after a larger one,
// not the value that was asked for.
int ChartGrid::RowHeight(int row) const {
    d_->store.checkRow(row);
    return d_->store.rowHeights()[std::size_t(row)];
}
// A negative size restores the default.
void ChartGrid::setRowHeight(int row, int twips) {
    d_->store.setRowHeight(row, twips);
    // The pixel geometry is rebuilt lazily, at the next layout call.
    d_->rowSizesStale = true;
    d_->geometryChanged();
}
int ChartGrid::ColumnWidth(int column) const {
    d_->store.checkColumn(column);
    return d_->store.columnWidths()[std::size_t(column)];
}
void ChartGrid::setColumnWidth(int column, int twips) {
    d_->store.setColumnWidth(column, twips);
    d_->columnSizesStale = true;
    d_->geometryChanged();
}

int ChartGrid::FitRowCount() const {
    if (d_->fitRowOverride)
        return *d_->fitRowOverride;
    // Works the count out for the viewport of the moment, scroll position included.
    return d_->layout().fitRowCount();
}
void ChartGrid::setFitRowCountOverride(std::optional<int> rows) {
    d_->fitRowOverride = rows;
}

int ChartGrid::TopVisibleRow() const {
    return d_->layout().topRow();
}
void ChartGrid::setTopVisibleRow(int row) {
    // Stored as asked; TopVisibleRow reads the clamped value back from the layout, so it can
    // differ from what was set.
    d_->topRow = row;
    d_->geometryChanged();
}
int ChartGrid::LeftVisibleColumn() const {
    return d_->layout().leftColumn();
}
void ChartGrid::setLeftVisibleColumn(int column) {
    d_->leftColumn = column;
    d_->geometryChanged();
}

QString ChartGrid::CellText(int row, int column) const {
    d_->store.checkCell(row, column);
    // An empty text is id 0, the pool's empty string.
    return d_->store.text(d_->store.cell(row, column).text);
}
void ChartGrid::setCellText(int row, int column, const QString& text) {
    d_->store.checkCell(row, column);
    // write marks the grid as possibly in use, so a later clearCells really clears the cells;
    // intern gives 0 for an empty string.
    d_->store.write(row, column).text = d_->store.intern(text);
    d_->requestRepaint();
}

void ChartGrid::setCellProperty(CellSetting setting, int row1, int column1, int row2, int column2,
                                std::int64_t value) {
    switch (setting) {
    case CellSetting::CellAlignment: {
        // The value is checked before the range is, so a bad value throws std::invalid_argument
        // even when the cells lie outside the grid.
        const std::uint8_t v = smallValue(value, 15, "cell alignment");
        d_->forRange(row1, column1, row2, column2,
                     [v](Cell& c) { c.alignments = (c.alignments & 0xF0) | v; });
        return;
    }
    case CellSetting::CellPictureAlignment: {
        const std::uint8_t v = smallValue(value, 15, "cell picture alignment");
        d_->forRange(row1, column1, row2, column2,
                     [v](Cell& c) { c.alignments = std::uint8_t((c.alignments & 0x0F) | (v << 4)); });
        return;
    }
    case CellSetting::CellBackColor: {
        const std::uint32_t v = colourValue(value);
        d_->forRange(row1, column1, row2, column2, [v](Cell& c) { c.back = v; });
        return;
    }
    case CellSetting::CellForeColor: {
        const std::uint32_t v = colourValue(value);
        d_->forRange(row1, column1, row2, column2, [v](Cell& c) {
            c.fore = v;
            // kForeSet marks the colour as the cell's own, so even an explicit 0 overrides the
            // grid's ForeColor afterwards.
            c.flags |= Cell::kForeSet;
        });
        return;
    }
    case CellSetting::CellFontSize: {
        const std::uint8_t v = smallValue(value, 255, "cell font size");
        d_->forRange(row1, column1, row2, column2, [v](Cell& c) { c.fontSize = v; });
        return;
    }
    case CellSetting::CellFontBold: {
        const bool bold = value != 0;
        d_->forRange(row1, column1, row2, column2, [bold](Cell& c) {
            c.flags = std::uint8_t(bold ? c.flags | Cell::kBold : c.flags & ~Cell::kBold);
        });
        return;
    }
    case CellSetting::CellLeft:
    case CellSetting::CellTop:
    case CellSetting::CellWidth:
    case CellSetting::CellHeight:
        break;
    }
    // Also reached for any value outside the enum's cases.
    throw std::invalid_argument("a cell's place and size are read only");
}

std::int64_t ChartGrid::CellProperty(CellSetting setting, int row, int column) const {
    d_->store.checkCell(row, column);
    const Cell& c = d_->store.cell(row, column);
    switch (setting) {
    case CellSetting::CellAlignment:
        return c.alignment();
    case CellSetting::CellPictureAlignment:
        return c.pictureAlignment();
    case CellSetting::CellBackColor:
        return c.back;
    case CellSetting::CellForeColor:
        // A cell without a colour of its own reports the grid's current ForeColor.
        return c.flags & Cell::kForeSet ? c.fore : d_->foreColour;
    case CellSetting::CellFontSize:
        return c.fontSize;
    case CellSetting::CellFontBold:
        return c.bold() ? 1 : 0;
    case CellSetting::CellLeft:
    case CellSetting::CellTop:
    case CellSetting::CellWidth:
    case CellSetting::CellHeight:
        break;
    }
    // Twips of what is painted, so that a handler drawing at CellLeft / 15 meets the cell exactly.
    const QRect rect = d_->layout().cellTwips(row, column);
    switch (setting) {
    case CellSetting::CellLeft:
        return rect.x();
    case CellSetting::CellTop:
        return rect.y();
    case CellSetting::CellWidth:
        return rect.width();
    default:
        return rect.height();
    }
}

void ChartGrid::setCellPicture(int row1, int column1, int row2, int column2,
                               std::optional<PictureId> picture) {
    std::uint8_t v = 0;
    if (picture) {
        // The stored byte is the id plus one, so 0 can mean no picture: picture id 0 is stored as
        // 1.
        if (int(*picture) < 0 || int(*picture) >= kPictureCount)
            throw std::invalid_argument("picture id " + std::to_string(int(*picture)));
        v = std::uint8_t(int(*picture) + 1);
    }
    d_->forRange(row1, column1, row2, column2, [v](Cell& c) { c.picture = v; });
}
// Every fill asks this of every cell it counts omissions in: the answer is read from a table, since
// building the optional bit by bit costs more than the rest of the call.
std::optional<PictureId> ChartGrid::CellPicture(int row, int column) const {
    static constexpr auto kAnswers = [] {
        std::array<std::optional<PictureId>, kPictureCount + 1> answers{};
        // Index 0 stays empty and index i + 1 holds picture i, matching the byte that
        // setCellPicture stores.
        for (int i = 0; i < kPictureCount; ++i)
            answers[std::size_t(i) + 1] = PictureId(i);
        return answers;
    }();
    d_->store.checkCell(row, column);
    return kAnswers[d_->store.cell(row, column).picture];
}

bool ChartGrid::cellHasContent(int row, int column) const {
    d_->store.checkCell(row, column);
    // Any set field counts, so a blank cell with an alignment or a bold flag has content.
    return d_->store.cell(row, column).hasContent();
}

std::uint32_t ChartGrid::ForeColor() const {
    return d_->foreColour;
}
void ChartGrid::setForeColor(std::uint32_t colour) {
    d_->foreColour = colour;
    d_->requestRepaint();
}
std::uint32_t ChartGrid::BackColor() const {
    return d_->backColour;
}
void ChartGrid::setBackColor(std::uint32_t colour) {
    d_->backColour = colour;
    d_->requestRepaint();
}

int ChartGrid::MergeMode() const {
    return d_->mergeMode;
}
void ChartGrid::setMergeMode(int mode) {
    d_->mergeMode = mode;
    d_->requestRepaint();
}
bool ChartGrid::RowMergeFlag(int row) const {
    d_->store.checkRow(row);
    return d_->store.rowMerges(row);
}
void ChartGrid::setRowMergeFlag(int row, bool on) {
    d_->store.setRowMerge(row, on);
    d_->requestRepaint();
}
bool ChartGrid::ColumnMergeFlag(int column) const {
    d_->store.checkColumn(column);
    return d_->store.columnMerges(column);
}
void ChartGrid::setColumnMergeFlag(int column, bool on) {
    d_->store.setColumnMerge(column, on);
    d_->requestRepaint();
}

int ChartGrid::GridLinesOn() const {
    return d_->gridLines;
}
void ChartGrid::setGridLinesOn(int on) {
    d_->gridLines = on;
    d_->requestRepaint();
}

int ChartGrid::RedrawMode() const {
    return d_->redrawMode;
}
void ChartGrid::setRedrawMode(int mode) {
    // Only a change from 0 to non-zero resyncs the bars and repaints; a change between two
    // non-zero modes shows at the next paint.
    const bool resumed = d_->redrawMode == 0 && mode != 0;
    d_->redrawMode = mode;
    if (resumed) {
        // The sync runs at once rather than queued, so the bars match the grid before the repaint.
        d_->syncScrollBars();
        // Clearing the flag lets the request below go through even if an earlier one was left
        // pending.
        d_->repaintPending = false;
        d_->requestRepaint();
    }
}
int ChartGrid::OwnerDrawMode() const {
    return d_->ownerDrawMode;
}
void ChartGrid::setOwnerDrawMode(int mode) {
    d_->ownerDrawMode = mode;
    d_->requestRepaint();
}

std::uint32_t ChartGrid::AuxColorA() const {
    return d_->auxColourA;
}
void ChartGrid::setAuxColorA(std::uint32_t colour) {
    d_->auxColourA = colour;
}
std::uint32_t ChartGrid::AuxColorB() const {
    return d_->auxColourB;
}
void ChartGrid::setAuxColorB(std::uint32_t colour) {
    d_->auxColourB = colour;
}
int ChartGrid::AuxModeA() const {
    return d_->auxModeA;
}
void ChartGrid::setAuxModeA(int mode) {
    d_->auxModeA = mode;
}
int ChartGrid::AuxModeB() const {
    return d_->auxModeB;
}
void ChartGrid::setAuxModeB(int mode) {
    d_->auxModeB = mode;
}
bool ChartGrid::AuxFlag() const {
    return d_->auxFlag;
}
void ChartGrid::setAuxFlag(bool on) {
    d_->auxFlag = on;
}

int ChartGrid::CurrentRow() const {
    return d_->currentRow;
}
void ChartGrid::setCurrentRow(int row) {
    // This is checked against the grid, unlike the clamping that setShape applies.
    d_->store.checkRow(row);
    d_->currentRow = row;
}
int ChartGrid::CurrentColumn() const {
    return d_->currentColumn;
}
void ChartGrid::setCurrentColumn(int column) {
    d_->store.checkColumn(column);
    d_->currentColumn = column;
}
std::optional<PictureId> ChartGrid::CurrentCellPicture() const {
    // The current-cell accessors go through the checked ones, so in an empty grid they throw
    // std::out_of_range.
    return CellPicture(d_->currentRow, d_->currentColumn);
}
void ChartGrid::setCurrentCellPicture(std::optional<PictureId> picture) {
    setCellPicture(d_->currentRow, d_->currentColumn, d_->currentRow, d_->currentColumn, picture);
}
std::int64_t ChartGrid::CurrentCellPictureAlignment() const {
    return CellProperty(CellSetting::CellPictureAlignment, d_->currentRow, d_->currentColumn);
}
void ChartGrid::setCurrentCellPictureAlignment(std::int64_t alignment) {
    setCellProperty(CellSetting::CellPictureAlignment, d_->currentRow, d_->currentColumn, d_->currentRow,
                    d_->currentColumn, alignment);
}
QString ChartGrid::CurrentCellText() const {
    return CellText(d_->currentRow, d_->currentColumn);
}
void ChartGrid::setCurrentCellText(const QString& text) {
    setCellText(d_->currentRow, d_->currentColumn, text);
}
std::uint32_t ChartGrid::CurrentCellForeColor() const {
    return std::uint32_t(CellProperty(CellSetting::CellForeColor, d_->currentRow, d_->currentColumn));
}
void ChartGrid::setCurrentCellForeColor(std::uint32_t colour) {
    setCellProperty(CellSetting::CellForeColor, d_->currentRow, d_->currentColumn, d_->currentRow,
                    d_->currentColumn, colour);
}

void ChartGrid::ZOrder(int position) {
    // 0 raises the widget above its siblings; any other value lowers it below them.
    if (position == 0)
        raise();
    else
        lower();
}

void ChartGrid::setOwnerDrawHandler(OwnerDrawHandler handler) {
    d_->ownerDraw = std::move(handler);
    d_->requestRepaint();
}

void ChartGrid::setOverlayHandler(OverlayHandler handler) {
    d_->overlay = std::move(handler);
    d_->requestRepaint();
}

GridGeometry ChartGrid::cellGeometry() const {
    // Returns a copy of the layout for the viewport of the moment.
    return d_->layout();
}

void ChartGrid::paintViewport(QPainter& painter) {
    // Paints into any painter under the same rules as paintEvent, but leaves repaintPending alone.
    d_->paint(painter);
}

void ChartGrid::paintEvent(QPaintEvent*) {
    // Cleared before the mode check, so a paint that arrives with redrawing off still frees later
    // requests.
    d_->repaintPending = false;
    if (d_->redrawMode == 0)
        return;
    QPainter painter(viewport());
    d_->paint(painter);
}

void ChartGrid::mousePressEvent(QMouseEvent* event) {
    // Other buttons go to the base class and leave the current cell alone.
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const auto hit = d_->layout().cellAt(event->position().toPoint());
    // A click outside every cell changes nothing and emits nothing.
    if (!hit)
        return;
    d_->currentRow = hit->first;
    d_->currentColumn = hit->second;
    // The current cell is set first, so handlers of Click can read it back through CurrentRow and
    // CurrentColumn.
    emit Click();
}

void ChartGrid::resizeEvent(QResizeEvent*) {
    // A resize syncs at once, since the bars needed depend on the new room.
    d_->syncScrollBars();
    d_->requestRepaint();
}

// The scroll bars count whole rows and columns past the fixed ones.
void ChartGrid::scrollContentsBy(int, int) {
    // Ignores the bar changes that syncScrollBars makes itself.
    if (d_->syncingScrollBars)
        return;
    const GridGeometry& g = d_->layout();
    // With 2 fixed rows and a bar value of 5, row 7 becomes the top row.
    d_->topRow = g.fixedRowCount() + verticalScrollBar()->value();
    d_->leftColumn = g.fixedColumnCount() + horizontalScrollBar()->value();
    d_->requestRepaint();
}

} // namespace platform
