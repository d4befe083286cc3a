#include "platform/chartgrid.h"
#include "platform/twips.h"

#include "platform/pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QScrollBar>
#include <QStaticText>
#include <QStringView>
#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr int kGridFontSize = 9;   // points, for cells without a size of their own
constexpr int kTextMargin = 2;     // pixels between a left-aligned text and its cell's edge
constexpr int kCentred = 4;        // the alignment value that centres
constexpr int kMergeFixedOnly = 5; // the merge mode that leaves the body cells alone
// Keeps the pixel sums of thousands of rows well inside an int.
constexpr int kMaxSize = 1'000'000;
constexpr qsizetype kMaxLayouts = 8192; // text layouts kept for painting
constexpr QRgb kGridLineColour = qRgb(0xC0, 0xC0, 0xC0);

int pixelsOf(int twips) {
    return pixelsFromTwips(twips);
}

// 16 bytes: a chart of 3,500 draws by 181 columns holds about 10 MB of cells. They lie column after
// column, since the fills walk down columns (colours, omission counts).
struct Cell {
    std::uint32_t text = 0;      // index into the grid's text pool; 0 is the empty text
    std::uint32_t back = 0;      // 0 = no colour of its own
    std::uint32_t fore = 0;      // meaningful only with kForeSet
    std::uint8_t picture = 0;    // PictureId + 1; 0 = none
    std::uint8_t alignments = 0; // text alignment in the low nibble, picture alignment in the high one
    std::uint8_t fontSize = 0;   // 0 = the grid's size
    std::uint8_t flags = 0;

    static constexpr std::uint8_t kForeSet = 1;
    static constexpr std::uint8_t kBold = 2;

    int alignment() const { return alignments & 0x0F; }
    int pictureAlignment() const { return alignments >> 4; }
    bool bold() const { return flags & kBold; }
    bool hasContent() const { return text || back || picture || alignments || fontSize || flags; }
};
static_assert(sizeof(Cell) == 16);

// Texts repeat heavily in a chart (omission counts, captions, blanks): each distinct text is kept
// once and cells hold its index, so equal texts are equal indices. An open-addressing table over a
// cheap hash: these texts are a few characters long, and a fill interns every cell's text.
class TextPool {
public:
    TextPool() { texts_.emplace_back(); }

    std::uint32_t intern(const QString& text) {
        if (text.isEmpty())
            return 0;
        // Fills often write one shared QString to many cells; the pool's copy keeps that buffer
        // alive, so the same buffer means the same text.
        if (text.constData() == texts_[lastId_].constData() && text.size() == texts_[lastId_].size())
            return lastId_;
        if ((texts_.size() + 1) * 2 > slots_.size())
            grow();
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = hashOf(text) & mask;
        while (const std::uint32_t id = slots_[slot]) {
            if (QStringView(texts_[id]) == QStringView(text))
                return lastId_ = id;
            slot = (slot + 1) & mask;
        }
        const auto id = std::uint32_t(texts_.size());
        texts_.push_back(text);
        texts_.back().detach(); // a caller's raw-data string must not change the pool's text
        slots_[slot] = id;
        return lastId_ = id;
    }

    const QString& text(std::uint32_t id) const { return texts_[id]; }

    void clear() {
        texts_.resize(1);
        slots_.clear();
        lastId_ = 0;
    }

private:
    static std::uint32_t hashOf(QStringView text) {
        std::uint32_t h = 2166136261u;
        for (const QChar ch : text) {
            h ^= ch.unicode();
            h *= 16777619u;
        }
        h ^= h >> 16;
        h *= 0x85EBCA6Bu;
        h ^= h >> 13;
        return h;
    }

    void grow() {
        slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), 0);
        const std::size_t mask = slots_.size() - 1;
        for (std::uint32_t id = 1; id < texts_.size(); ++id) {
            std::size_t slot = hashOf(texts_[id]) & mask;
            while (slots_[slot])
                slot = (slot + 1) & mask;
            slots_[slot] = id;
        }
    }

    std::vector<QString> texts_;       // 0 is the empty text
    std::vector<std::uint32_t> slots_; // text ids; 0 = free
    std::uint32_t lastId_ = 0;
};

// A colour value as callers pass it: 0x00BBGGRR, or a system colour with the top bit set, which
// arrives from 32-bit code as a negative number.
std::uint32_t colourValue(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::uint32_t>::max())
        throw std::invalid_argument("colour value out of range: " + std::to_string(value));
    return std::uint32_t(value);
}

std::uint8_t smallValue(std::int64_t value, std::int64_t max, const char* what) {
    if (value < 0 || value > max)
        throw std::invalid_argument(std::string(what) + " out of range: " + std::to_string(value));
    return std::uint8_t(value);
}

struct Span {
    int first;
    int last;
    bool operator==(const Span&) const = default;
};

// A run of rows or columns on screen: [first, end) shown, merges kept within [regionFirst, regionEnd).
struct Band {
    int first;
    int end;
    int regionFirst;
    int regionEnd;
    int count() const { return end - first; }
};

} // namespace

struct ChartGrid::Impl {
    explicit Impl(ChartGrid* grid) : q(grid) {}

    ChartGrid* q;

    int rows = 0;
    int columns = 0;
    int fixedRows = 0;
    int fixedColumns = 0;
    std::vector<Cell> cells; // column after column
    std::vector<int> rowTwips;
    std::vector<int> columnTwips;
    std::vector<std::uint8_t> rowMerge;
    std::vector<std::uint8_t> columnMerge;
    TextPool texts;

    // Pixel offsets of every row and column from the first, with the total at the end.
    std::vector<int> rowPos{0};
    std::vector<int> columnPos{0};
    bool rowPosStale = false;
    bool columnPosStale = false;

    std::uint32_t foreColour = 0;
    std::uint32_t backColour = 0x00FFFFFF;
    int mergeMode = 0;
    int gridLines = 1;
    int redrawMode = 2;
    int ownerDrawMode = 0;
    std::uint32_t auxColourA = 0;
    std::uint32_t auxColourB = 0;
    int auxModeA = 0;
    int auxModeB = 0;
    bool auxFlag = false;

    // As asked for; what shows is clamped to the rows and the viewport of the moment.
    int topRow = 0;
    int leftColumn = 0;
    int currentRow = 0;
    int currentColumn = 0;
    std::optional<int> fitRowOverride;

    const PictureRegistry* pictures = nullptr;
    OwnerDrawHandler ownerDraw;

    bool repaintPending = false;
    bool syncingScrollBars = false;
    bool scrollBarSyncQueued = false;

    // Paint caches.
    std::array<QImage, kPictureCount> pictureCache;
    const PictureRegistry* pictureCacheSource = nullptr;
    std::uint64_t pictureCacheGeneration = 0;
    QFont baseFont;
    QHash<int, QFont> fonts;
    QHash<quint64, QStaticText> layouts; // by text id and font
    std::vector<Span> spanScratch;
    std::vector<int> topScratch;
    std::vector<int> bottomScratch;
    std::vector<QLine> lineScratch;

    Cell& cell(int row, int column) {
        return cells[std::size_t(column) * std::size_t(rows) + std::size_t(row)];
    }

    void checkRow(int row) const {
        if (row < 0 || row >= rows)
            throw std::out_of_range("grid row " + std::to_string(row) + " outside 0.." +
                                    std::to_string(rows - 1));
    }
    void checkColumn(int column) const {
        if (column < 0 || column >= columns)
            throw std::out_of_range("grid column " + std::to_string(column) + " outside 0.." +
                                    std::to_string(columns - 1));
    }
    void checkCell(int row, int column) const {
        checkRow(row);
        checkColumn(column);
    }

    static void updatePositions(std::vector<int>& pos, const std::vector<int>& twips) {
        pos.resize(twips.size() + 1);
        pos[0] = 0;
        for (std::size_t i = 0; i < twips.size(); ++i)
            pos[i + 1] = pos[i] + pixelsOf(twips[i]);
    }
    void ensurePositions() {
        if (rowPosStale) {
            updatePositions(rowPos, rowTwips);
            rowPosStale = false;
        }
        if (columnPosStale) {
            updatePositions(columnPos, columnTwips);
            columnPosStale = false;
        }
    }

    // A hidden grid only records a new size; its viewport keeps the old one until it shows.
    QSize viewportSize() const {
        if (q->testAttribute(Qt::WA_PendingResizeEvent))
            return q->maximumViewportSize();
        return q->viewport()->size();
    }

    // Where everything is for one viewport size, scroll position clamped.
    struct Layout {
        QSize viewport;
        int fixedRows;
        int fixedColumns;
        int top;
        int left;
        int fixedHeight;
        int fixedWidth;
    };

    // The last first-row that still leaves no empty space below the last row.
    static int lastStart(const std::vector<int>& pos, int count, int fixed, int room) {
        if (count <= fixed)
            return fixed;
        const auto begin = pos.begin() + fixed;
        const auto end = pos.begin() + count;
        const int first = int(std::lower_bound(begin, end, pos[std::size_t(count)] - room) - pos.begin());
        return std::min(first, count - 1);
    }

    Layout layout() {
        ensurePositions();
        Layout l;
        l.viewport = viewportSize();
        l.fixedRows = std::min(fixedRows, rows);
        l.fixedColumns = std::min(fixedColumns, columns);
        l.fixedHeight = rowPos[std::size_t(l.fixedRows)];
        l.fixedWidth = columnPos[std::size_t(l.fixedColumns)];
        l.top = std::clamp(topRow, l.fixedRows,
                           std::max(l.fixedRows, maxTop(l.fixedRows, l.viewport.height() - l.fixedHeight)));
        l.left =
            std::clamp(leftColumn, l.fixedColumns,
                       std::max(l.fixedColumns, maxLeft(l.fixedColumns, l.viewport.width() - l.fixedWidth)));
        return l;
    }
    int maxTop(int fixed, int room) const { return lastStart(rowPos, rows, fixed, room); }
    int maxLeft(int fixed, int room) const { return lastStart(columnPos, columns, fixed, room); }

    int rowY(const Layout& l, int row) const {
        const int y = rowPos[std::size_t(row)];
        return row < l.fixedRows ? y : l.fixedHeight + y - rowPos[std::size_t(l.top)];
    }
    int columnX(const Layout& l, int column) const {
        const int x = columnPos[std::size_t(column)];
        return column < l.fixedColumns ? x : l.fixedWidth + x - columnPos[std::size_t(l.left)];
    }
    int rowHeightPx(int row) const { return rowPos[std::size_t(row) + 1] - rowPos[std::size_t(row)]; }
    int columnWidthPx(int column) const {
        return columnPos[std::size_t(column) + 1] - columnPos[std::size_t(column)];
    }
    QRect cellRect(const Layout& l, int row, int column) const {
        return QRect(columnX(l, column), rowY(l, row), columnWidthPx(column), rowHeightPx(row));
    }

    // The rows shown: the fixed ones that reach into the viewport, and the scrollable ones from the
    // top row down to the viewport's bottom edge.
    static Band fixedBand(const std::vector<int>& pos, int fixed, int extent) {
        const int end = int(std::lower_bound(pos.begin(), pos.begin() + fixed, extent) - pos.begin());
        return {0, end, 0, fixed};
    }
    static Band scrollBand(const std::vector<int>& pos, int count, int fixed, int start, int room) {
        if (room <= 0 || start >= count)
            return {start, start, fixed, count};
        const int limit = pos[std::size_t(start)] + room;
        const int end = int(std::lower_bound(pos.begin() + start, pos.begin() + count, limit) - pos.begin());
        return {start, end, fixed, count};
    }

    // Which cell holds the viewport point, if any.
    std::optional<std::pair<int, int>> cellAt(QPoint point) {
        const Layout l = layout();
        if (point.x() < 0 || point.y() < 0 || point.x() >= l.viewport.width() ||
            point.y() >= l.viewport.height())
            return std::nullopt;
        const auto find = [](const std::vector<int>& pos, int first, int end, int at) -> int {
            // The last row (column) starting at or before `at`, if it reaches beyond `at`.
            const auto it = std::upper_bound(pos.begin() + first, pos.begin() + end, at);
            const int index = int(it - pos.begin()) - 1;
            if (index < first || index >= end || at >= pos[std::size_t(index) + 1])
                return -1;
            return index;
        };
        const int row =
            point.y() < l.fixedHeight
                ? find(rowPos, 0, l.fixedRows, point.y())
                : find(rowPos, l.top, rows, point.y() - l.fixedHeight + rowPos[std::size_t(l.top)]);
        const int column =
            point.x() < l.fixedWidth
                ? find(columnPos, 0, l.fixedColumns, point.x())
                : find(columnPos, l.left, columns, point.x() - l.fixedWidth + columnPos[std::size_t(l.left)]);
        if (row < 0 || column < 0)
            return std::nullopt;
        return std::pair{row, column};
    }

    // Repaints are asked for once until the next paint, so that a fill with painting on does not
    // flood the event queue.
    void requestRepaint() {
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

    void syncScrollBars() {
        if (syncingScrollBars)
            return;
        syncingScrollBars = true;
        // Showing or hiding one bar resizes the viewport, which can change what the other needs.
        for (int pass = 0; pass < 3; ++pass) {
            const Layout l = layout();
            const int roomHeight = l.viewport.height() - l.fixedHeight;
            const int roomWidth = l.viewport.width() - l.fixedWidth;
            const Band shownRows = scrollBand(rowPos, rows, l.fixedRows, l.top, roomHeight);
            const Band shownColumns = scrollBand(columnPos, columns, l.fixedColumns, l.left, roomWidth);
            QScrollBar* vertical = q->verticalScrollBar();
            vertical->setRange(0, std::max(l.fixedRows, maxTop(l.fixedRows, roomHeight)) - l.fixedRows);
            vertical->setSingleStep(1);
            vertical->setPageStep(std::max(1, shownRows.count() - 1));
            vertical->setValue(l.top - l.fixedRows);
            QScrollBar* horizontal = q->horizontalScrollBar();
            horizontal->setRange(0, std::max(l.fixedColumns, maxLeft(l.fixedColumns, roomWidth)) -
                                        l.fixedColumns);
            horizontal->setSingleStep(1);
            horizontal->setPageStep(std::max(1, shownColumns.count() - 1));
            horizontal->setValue(l.left - l.fixedColumns);
            if (viewportSize() == l.viewport)
                break;
        }
        syncingScrollBars = false;
    }

    void setCount(int& count, int value, bool forRows);
    void clampCurrent() {
        currentRow = std::clamp(currentRow, 0, std::max(0, rows - 1));
        currentColumn = std::clamp(currentColumn, 0, std::max(0, columns - 1));
    }

    template <typename Write> void forRange(int row1, int column1, int row2, int column2, Write write) {
        checkCell(row1, column1);
        checkCell(row2, column2);
        const auto [r1, r2] = std::minmax(row1, row2);
        const auto [c1, c2] = std::minmax(column1, column2);
        for (int c = c1; c <= c2; ++c) {
            Cell* down = &cell(0, c);
            for (int r = r1; r <= r2; ++r)
                write(down[r]);
        }
        requestRepaint();
    }

    // Painting.
    struct PaintState {
        QColor back;
        QColor fixedBack;
        QColor fore;
        int fontKey = -1;
        QRgb pen = 0;
        bool penSet = false;
    };
    void refreshPaintCaches();
    const QFont& fontFor(int key);
    const QStaticText& laidOut(std::uint32_t text, int fontKey);
    Span rowSpan(int row, int column, const Band& columnBand);
    bool joins(int upperRow, Span upper, Span lower, const Band& rowBand);
    void paintCell(QPainter& painter, PaintState& state, const QRect& rect, const QRect& textArea,
                   const Cell& cell, bool fixedLook);
    void paintBlock(QPainter& painter, PaintState& state, const Layout& l, const Band& rowBand,
                    const Band& columnBand, const QRect& area, bool fixedLook);
    void ownerDrawBlock(QPainter& painter, const Layout& l, const Band& rowBand, const Band& columnBand);
    void paint(QPainter& painter);
};

void ChartGrid::Impl::setCount(int& count, int value, bool forRows) {
    if (value < 0)
        throw std::out_of_range(std::string(forRows ? "row" : "column") + " count " + std::to_string(value));
    if (value == count)
        return;
    if (forRows) {
        std::vector<Cell> moved(std::size_t(value) * std::size_t(columns));
        const int kept = std::min(rows, value);
        for (int c = 0; c < columns; ++c)
            std::copy_n(cells.begin() + std::ptrdiff_t(c) * rows, kept,
                        moved.begin() + std::ptrdiff_t(c) * value);
        cells = std::move(moved);
        rowTwips.resize(std::size_t(value), kDefaultSize);
        rowMerge.resize(std::size_t(value), 0);
        rowPosStale = true;
    } else {
        // Cells lie column after column, so columns come and go at the end.
        cells.resize(std::size_t(value) * std::size_t(rows));
        columnTwips.resize(std::size_t(value), kDefaultSize);
        columnMerge.resize(std::size_t(value), 0);
        columnPosStale = true;
    }
    count = value;
    if (cells.empty()) {
        // An emptied grid starts its texts afresh: nothing refers to the old ones.
        cells.shrink_to_fit();
        texts.clear();
        layouts.clear();
    }
    clampCurrent();
    geometryChanged();
}

void ChartGrid::Impl::refreshPaintCaches() {
    if (pictures != pictureCacheSource || (pictures && pictures->generation() != pictureCacheGeneration)) {
        // Drawing a paletted GIF would convert it on every cell.
        for (int i = 0; i < kPictureCount; ++i)
            pictureCache[std::size_t(i)] =
                pictures ? pictures->image(PictureId(i)).convertToFormat(QImage::Format_ARGB32_Premultiplied)
                         : QImage();
        pictureCacheSource = pictures;
        pictureCacheGeneration = pictures ? pictures->generation() : 0;
    }
    if (q->font() != baseFont) {
        baseFont = q->font();
        fonts.clear();
        layouts.clear();
    }
}

const QFont& ChartGrid::Impl::fontFor(int key) {
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        QFont font = baseFont;
        font.setPointSize(key >> 1);
        font.setBold(key & 1);
        it = fonts.insert(key, font);
    }
    return *it;
}

// The run of equal texts along `row` that holds `column`: just the cell when the row does not merge.
Span ChartGrid::Impl::rowSpan(int row, int column, const Band& columnBand) {
    if (!rowMerge[std::size_t(row)])
        return {column, column};
    const std::uint32_t text = cell(row, column).text;
    if (!text)
        return {column, column};
    int first = column;
    while (first > columnBand.regionFirst && cell(row, first - 1).text == text)
        --first;
    int last = column;
    while (last + 1 < columnBand.regionEnd && cell(row, last + 1).text == text)
        ++last;
    return {first, last};
}

// Whether the run `upper` of `upperRow` and the run `lower` of the row below show as one: the same
// columns, the same text, every column merging downwards.
bool ChartGrid::Impl::joins(int upperRow, Span upper, Span lower, const Band& rowBand) {
    if (upperRow < rowBand.regionFirst || upperRow + 1 >= rowBand.regionEnd || upper != lower)
        return false;
    const std::uint32_t text = cell(upperRow, upper.first).text;
    if (!text || cell(upperRow + 1, upper.first).text != text)
        return false;
    for (int c = upper.first; c <= upper.last; ++c)
        if (!columnMerge[std::size_t(c)])
            return false;
    return true;
}

void ChartGrid::Impl::paintCell(QPainter& painter, PaintState& state, const QRect& rect,
                                const QRect& textArea, const Cell& c, bool fixedLook) {
    painter.fillRect(rect, c.back ? colourOf(c.back) : fixedLook ? state.fixedBack : state.back);
    if (c.picture && pictures) {
        const QImage& image = pictureCache[std::size_t(c.picture - 1)];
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
    const QStaticText& text = laidOut(c.text, fontKey);
    const QSizeF size = text.size();
    const QRect area =
        c.alignment() == kCentred ? textArea : textArea.adjusted(kTextMargin, 0, -kTextMargin, 0);
    const qreal x = c.alignment() == kCentred ? area.x() + (area.width() - size.width()) / 2 : area.x();
    const qreal y = area.y() + (area.height() - size.height()) / 2;
    if (size.width() <= area.width() && size.height() <= area.height()) {
        painter.drawStaticText(QPointF(x, y), text);
        return;
    }
    // A text wider than its cell is cut at the cell's edges.
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.drawStaticText(QPointF(x, y), text);
    painter.restore();
}

// Laying a text out is most of what painting a cell costs; the layouts of the texts shown are kept.
const QStaticText& ChartGrid::Impl::laidOut(std::uint32_t text, int fontKey) {
    const quint64 key = quint64(text) << 16 | quint64(fontKey);
    auto it = layouts.find(key);
    if (it == layouts.end()) {
        if (layouts.size() >= kMaxLayouts)
            layouts.clear();
        QStaticText layout(texts.text(text));
        layout.setTextFormat(Qt::PlainText);
        layout.setPerformanceHint(QStaticText::AggressiveCaching);
        layout.prepare(QTransform(), fontFor(fontKey));
        it = layouts.insert(key, layout);
    }
    return *it;
}

void ChartGrid::Impl::paintBlock(QPainter& painter, PaintState& state, const Layout& l, const Band& rowBand,
                                 const Band& columnBand, const QRect& area, bool fixedLook) {
    const int nr = rowBand.count();
    const int nc = columnBand.count();
    if (nr <= 0 || nc <= 0 || area.isEmpty())
        return;
    painter.setClipRect(area);
    std::vector<QLine>& lines = lineScratch;
    lines.clear();
    const auto addLines = [&](const QRect& rect) {
        if (gridLines == 1) {
            lines.emplace_back(rect.right(), rect.top(), rect.right(), rect.bottom());
            lines.emplace_back(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        }
    };

    const bool merging = mergeMode != 0 && (mergeMode != kMergeFixedOnly || fixedLook);
    if (!merging) {
        for (int r = rowBand.first; r < rowBand.end; ++r) {
            for (int c = columnBand.first; c < columnBand.end; ++c) {
                const QRect rect = cellRect(l, r, c);
                if (rect.isEmpty())
                    continue;
                paintCell(painter, state, rect, rect, cell(r, c), fixedLook);
                addLines(rect);
            }
        }
    } else {
        // Each shown cell's horizontal run, then how far its run reaches up and down; runs reaching
        // off screen are followed there, so a merged cell looks the same whatever the scroll.
        std::vector<Span>& spans = spanScratch;
        std::vector<int>& tops = topScratch;
        std::vector<int>& bottoms = bottomScratch;
        spans.resize(std::size_t(nr) * std::size_t(nc));
        tops.resize(spans.size());
        bottoms.resize(spans.size());
        const auto at = [nc](int i, int j) { return std::size_t(i) * std::size_t(nc) + std::size_t(j); };
        for (int i = 0; i < nr; ++i) {
            for (int j = 0; j < nc;) {
                const Span span = rowSpan(rowBand.first + i, columnBand.first + j, columnBand);
                for (; j < nc && columnBand.first + j <= span.last; ++j)
                    spans[at(i, j)] = span;
            }
        }
        for (int j = 0; j < nc; ++j) {
            int top = rowBand.first;
            Span span = spans[at(0, j)];
            while (top > rowBand.regionFirst) {
                const Span above = rowSpan(top - 1, span.first, columnBand);
                if (!joins(top - 1, above, span, rowBand))
                    break;
                --top;
            }
            tops[at(0, j)] = top;
            for (int i = 1; i < nr; ++i)
                tops[at(i, j)] = joins(rowBand.first + i - 1, spans[at(i - 1, j)], spans[at(i, j)], rowBand)
                                     ? tops[at(i - 1, j)]
                                     : rowBand.first + i;
            int bottom = rowBand.end - 1;
            span = spans[at(nr - 1, j)];
            while (bottom + 1 < rowBand.regionEnd) {
                const Span below = rowSpan(bottom + 1, span.first, columnBand);
                if (!joins(bottom, span, below, rowBand))
                    break;
                ++bottom;
            }
            bottoms[at(nr - 1, j)] = bottom;
            for (int i = nr - 2; i >= 0; --i)
                bottoms[at(i, j)] = joins(rowBand.first + i, spans[at(i, j)], spans[at(i + 1, j)], rowBand)
                                        ? bottoms[at(i + 1, j)]
                                        : rowBand.first + i;
        }
        for (int i = 0; i < nr; ++i) {
            const int r = rowBand.first + i;
            for (int j = 0; j < nc; ++j) {
                const int c = columnBand.first + j;
                const Span span = spans[at(i, j)];
                const int top = tops[at(i, j)];
                // A merged cell is painted once, from its first shown cell.
                if (r != std::max(top, rowBand.first) || c != std::max(span.first, columnBand.first))
                    continue;
                const int bottom = bottoms[at(i, j)];
                const int x = columnX(l, span.first);
                const int y = rowY(l, top);
                const QRect rect(x, y, columnX(l, span.last) + columnWidthPx(span.last) - x,
                                 rowY(l, bottom) + rowHeightPx(bottom) - y);
                if (rect.isEmpty())
                    continue;
                // Text centres over what shows of a merged cell, so a half-scrolled caption stays
                // readable.
                paintCell(painter, state, rect, rect & area, cell(top, span.first), fixedLook);
                addLines(rect);
            }
        }
    }
    if (!lines.empty()) {
        painter.setPen(QPen(QColor(kGridLineColour), 0));
        state.penSet = false;
        painter.drawLines(lines.data(), int(lines.size()));
    }
}

void ChartGrid::Impl::ownerDrawBlock(QPainter& painter, const Layout& l, const Band& rowBand,
                                     const Band& columnBand) {
    for (int r = rowBand.first; r < rowBand.end; ++r) {
        for (int c = columnBand.first; c < columnBand.end; ++c) {
            const QRect rect = cellRect(l, r, c);
            if (rect.isEmpty())
                continue;
            // What one handler call sets on the painter must not leak into the next cell.
            painter.save();
            ownerDraw(painter, r, c, rect);
            painter.restore();
        }
    }
}

void ChartGrid::Impl::paint(QPainter& painter) {
    if (redrawMode == 0)
        return;
    refreshPaintCaches();
    const Layout l = layout();
    const int width = l.viewport.width();
    const int height = l.viewport.height();
    const Band fixedRowBand = fixedBand(rowPos, l.fixedRows, height);
    const Band fixedColumnBand = fixedBand(columnPos, l.fixedColumns, width);
    const Band rowBand = scrollBand(rowPos, rows, l.fixedRows, l.top, height - l.fixedHeight);
    const Band columnBand = scrollBand(columnPos, columns, l.fixedColumns, l.left, width - l.fixedWidth);
    const QRect body(l.fixedWidth, l.fixedHeight, width - l.fixedWidth, height - l.fixedHeight);
    const QRect topBand(l.fixedWidth, 0, width - l.fixedWidth, l.fixedHeight);
    const QRect leftBand(0, l.fixedHeight, l.fixedWidth, height - l.fixedHeight);
    const QRect corner(0, 0, l.fixedWidth, l.fixedHeight);

    PaintState state;
    state.back = colourOf(backColour);
    state.fore = colourOf(foreColour);
    state.fixedBack = q->palette().color(QPalette::Button);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipping(true);
    const bool ownerDrawing = ownerDrawMode == 2 && ownerDraw;

    paintBlock(painter, state, l, rowBand, columnBand, body, false);
    if (ownerDrawing && !body.isEmpty()) {
        painter.setClipRect(body);
        ownerDrawBlock(painter, l, rowBand, columnBand);
    }
    paintBlock(painter, state, l, fixedRowBand, columnBand, topBand, true);
    paintBlock(painter, state, l, rowBand, fixedColumnBand, leftBand, true);
    paintBlock(painter, state, l, fixedRowBand, fixedColumnBand, corner, true);
    if (ownerDrawing && (l.fixedHeight > 0 || l.fixedWidth > 0)) {
        painter.setClipRegion(QRegion(QRect(0, 0, width, l.fixedHeight)) +
                              QRegion(QRect(0, 0, l.fixedWidth, height)));
        ownerDrawBlock(painter, l, fixedRowBand, columnBand);
        ownerDrawBlock(painter, l, rowBand, fixedColumnBand);
        ownerDrawBlock(painter, l, fixedRowBand, fixedColumnBand);
    }

    // The viewport beyond the last row and column.
    painter.setClipping(false);
    const int right = std::max(l.fixedWidth, columnX(l, columns));
    const int bottom = std::max(l.fixedHeight, rowY(l, rows));
    const QColor empty = q->palette().color(QPalette::Window);
    if (right < width)
        painter.fillRect(QRect(right, 0, width - right, height), empty);
    if (bottom < height)
        painter.fillRect(QRect(0, bottom, std::min(right, width), height - bottom), empty);
    painter.restore();
}

ChartGrid::ChartGrid(QWidget* parent) : QAbstractScrollArea(parent), d_(std::make_unique<Impl>(this)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    d_->baseFont = font();
}

ChartGrid::~ChartGrid() = default;

void ChartGrid::setPictureRegistry(const PictureRegistry* pictures) {
    d_->pictures = pictures;
    d_->requestRepaint();
}

void ChartGrid::ClearGrid() {
    std::fill(d_->cells.begin(), d_->cells.end(), Cell{});
    d_->texts.clear();
    d_->layouts.clear();
    d_->requestRepaint();
}

int ChartGrid::RowCount() const {
    return d_->rows;
}
void ChartGrid::setRowCount(int rows) {
    d_->setCount(d_->rows, rows, true);
}
int ChartGrid::ColumnCount() const {
    return d_->columns;
}
void ChartGrid::setColumnCount(int columns) {
    d_->setCount(d_->columns, columns, false);
}

int ChartGrid::FixedRowCount() const {
    return d_->fixedRows;
}
void ChartGrid::setFixedRowCount(int rows) {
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

int ChartGrid::RowHeight(int row) const {
    d_->checkRow(row);
    return d_->rowTwips[std::size_t(row)];
}
// A negative size restores the default.
void ChartGrid::setRowHeight(int row, int twips) {
    d_->checkRow(row);
    d_->rowTwips[std::size_t(row)] = twips < 0 ? kDefaultSize : std::min(twips, kMaxSize);
    d_->rowPosStale = true;
    d_->geometryChanged();
}
int ChartGrid::ColumnWidth(int column) const {
    d_->checkColumn(column);
    return d_->columnTwips[std::size_t(column)];
}
void ChartGrid::setColumnWidth(int column, int twips) {
    d_->checkColumn(column);
    d_->columnTwips[std::size_t(column)] = twips < 0 ? kDefaultSize : std::min(twips, kMaxSize);
    d_->columnPosStale = true;
    d_->geometryChanged();
}

int ChartGrid::FitRowCount() const {
    if (d_->fitRowOverride)
        return *d_->fitRowOverride;
    const Impl::Layout l = d_->layout();
    const int rowHeight = l.fixedRows < d_->rows ? d_->rowHeightPx(l.fixedRows) : 0;
    const int step = rowHeight > 0 ? rowHeight : pixelsOf(kDefaultSize);
    // Two rows short of what fits: a chart scrolled to HistoryCount - FitRowCount + 4 under one
    // header row still shows all five preselection rows below the newest draw.
    return std::max(7, (l.viewport.height() - l.fixedHeight) / step - 2);
}
void ChartGrid::setFitRowCountOverride(std::optional<int> rows) {
    d_->fitRowOverride = rows;
}

int ChartGrid::TopVisibleRow() const {
    return d_->layout().top;
}
void ChartGrid::setTopVisibleRow(int row) {
    d_->topRow = row;
    d_->geometryChanged();
}
int ChartGrid::LeftVisibleColumn() const {
    return d_->layout().left;
}
void ChartGrid::setLeftVisibleColumn(int column) {
    d_->leftColumn = column;
    d_->geometryChanged();
}

QString ChartGrid::CellText(int row, int column) const {
    d_->checkCell(row, column);
    return d_->texts.text(d_->cell(row, column).text);
}
void ChartGrid::setCellText(int row, int column, const QString& text) {
    d_->checkCell(row, column);
    d_->cell(row, column).text = d_->texts.intern(text);
    d_->requestRepaint();
}

void ChartGrid::setCellProperty(CellSetting setting, int row1, int column1, int row2, int column2,
                                std::int64_t value) {
    switch (setting) {
    case CellSetting::CellAlignment: {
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
    throw std::invalid_argument("a cell's place and size are read only");
}

std::int64_t ChartGrid::CellProperty(CellSetting setting, int row, int column) const {
    d_->checkCell(row, column);
    const Cell& c = d_->cell(row, column);
    switch (setting) {
    case CellSetting::CellAlignment:
        return c.alignment();
    case CellSetting::CellPictureAlignment:
        return c.pictureAlignment();
    case CellSetting::CellBackColor:
        return c.back;
    case CellSetting::CellForeColor:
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
    const Impl::Layout l = d_->layout();
    const QRect rect = d_->cellRect(l, row, column);
    switch (setting) {
    case CellSetting::CellLeft:
        return std::int64_t(rect.x()) * kTwipsPerPixel;
    case CellSetting::CellTop:
        return std::int64_t(rect.y()) * kTwipsPerPixel;
    case CellSetting::CellWidth:
        return std::int64_t(rect.width()) * kTwipsPerPixel;
    default:
        return std::int64_t(rect.height()) * kTwipsPerPixel;
    }
}

void ChartGrid::setCellPicture(int row1, int column1, int row2, int column2,
                               std::optional<PictureId> picture) {
    std::uint8_t v = 0;
    if (picture) {
        if (int(*picture) < 0 || int(*picture) >= kPictureCount)
            throw std::invalid_argument("picture id " + std::to_string(int(*picture)));
        v = std::uint8_t(int(*picture) + 1);
    }
    d_->forRange(row1, column1, row2, column2, [v](Cell& c) { c.picture = v; });
}
std::optional<PictureId> ChartGrid::CellPicture(int row, int column) const {
    d_->checkCell(row, column);
    const std::uint8_t v = d_->cell(row, column).picture;
    if (!v)
        return std::nullopt;
    return PictureId(v - 1);
}

bool ChartGrid::cellHasContent(int row, int column) const {
    d_->checkCell(row, column);
    return d_->cell(row, column).hasContent();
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
    d_->checkRow(row);
    return d_->rowMerge[std::size_t(row)];
}
void ChartGrid::setRowMergeFlag(int row, bool on) {
    d_->checkRow(row);
    d_->rowMerge[std::size_t(row)] = on;
    d_->requestRepaint();
}
bool ChartGrid::ColumnMergeFlag(int column) const {
    d_->checkColumn(column);
    return d_->columnMerge[std::size_t(column)];
}
void ChartGrid::setColumnMergeFlag(int column, bool on) {
    d_->checkColumn(column);
    d_->columnMerge[std::size_t(column)] = on;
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
    const bool resumed = d_->redrawMode == 0 && mode != 0;
    d_->redrawMode = mode;
    if (resumed) {
        d_->syncScrollBars();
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
    d_->checkRow(row);
    d_->currentRow = row;
}
int ChartGrid::CurrentColumn() const {
    return d_->currentColumn;
}
void ChartGrid::setCurrentColumn(int column) {
    d_->checkColumn(column);
    d_->currentColumn = column;
}
std::optional<PictureId> ChartGrid::CurrentCellPicture() const {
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
    if (position == 0)
        raise();
    else
        lower();
}

void ChartGrid::setOwnerDrawHandler(OwnerDrawHandler handler) {
    d_->ownerDraw = std::move(handler);
    d_->requestRepaint();
}

void ChartGrid::paintViewport(QPainter& painter) {
    d_->paint(painter);
}

void ChartGrid::paintEvent(QPaintEvent*) {
    d_->repaintPending = false;
    if (d_->redrawMode == 0)
        return;
    QPainter painter(viewport());
    d_->paint(painter);
}

void ChartGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const auto hit = d_->cellAt(event->position().toPoint());
    if (!hit)
        return;
    d_->currentRow = hit->first;
    d_->currentColumn = hit->second;
    emit Click();
}

void ChartGrid::resizeEvent(QResizeEvent*) {
    d_->syncScrollBars();
    d_->requestRepaint();
}

// The scroll bars count whole rows and columns past the fixed ones.
void ChartGrid::scrollContentsBy(int, int) {
    if (d_->syncingScrollBars)
        return;
    d_->topRow = std::min(d_->fixedRows, d_->rows) + verticalScrollBar()->value();
    d_->leftColumn = std::min(d_->fixedColumns, d_->columns) + horizontalScrollBar()->value();
    d_->requestRepaint();
}

namespace {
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

} // namespace platform
