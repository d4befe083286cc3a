/*
 * Performs the common fill of every trend chart. It opens the grid, writes the captions and
 * labels, colours the label columns and shades the separators. It then walks the draws, writing
 * each draw's number and numbers and handing a RowMarks to the chart's marks function. RowMarks
 * confines each mark to its block and records it in a MarkedCells, and the omission counts written
 * afterwards read that record, so they must follow the marking. The returned layout mirrors the
 * chart's blocks; numberText and numberLabel cache their common texts.
 */
#include "charts/trend/trendfill.h"

#include "charts/fillsteps.h"
#include "history/style.h"
#include "platform/chartgrid.h"

#include <algorithm>
#include <array>

using platform::CellSetting;
using platform::ChartGrid;

namespace {

constexpr int kBodyFontSize = 10;
constexpr int kOmissionFontSize = 9;

// Writes the marks of one draw row, each only inside its own block.
class RowMarks : public TrendMarks {
public:
    // Holds references only; in FillTrendChart the grid, the blocks and the MarkedCells all
    // outlive it.
    RowMarks(ChartGrid& grid, const std::vector<TrendBlock>& blocks, chartfill::MarkedCells& marked)
        : grid_(grid), blocks_(blocks), marked_(marked) {}
    // Must be set before each draw's marks; the default row 0 is a header row.
    void setRow(int row) { row_ = row; }

    void mark(int block, int column) override {
        // Writes the column's own label, empty when the block has fewer labels than columns.
        if (const TrendBlock* b = blockFor(block, column))
            write(column, b->labels.value(column - b->first));
    }
    void mark(int block, int column, const QString& text) override {
        if (blockFor(block, column))
            write(column, text);
    }

private:
    // Refuses an out-of-range block index and any column outside first..last: with a block at
    // 2..11, column 12 (a separator) is refused.
    const TrendBlock* blockFor(int block, int column) const {
        if (block < 0 || std::size_t(block) >= blocks_.size())
            return nullptr;
        const TrendBlock& b = blocks_[std::size_t(block)];
        return column >= b.first && column <= b.last ? &b : nullptr;
    }
    void write(int column, const QString& text) {
        grid_.setCellText(row_, column, text);
        grid_.setCellProperty(CellSetting::CellPictureAlignment, row_, column, row_, column, chartfill::kCentred);
        grid_.setCellPicture(row_, column, row_, column, platform::PictureId::PicGreen);
        // Recording the cell is what lets the omission counts treat it as a hit.
        marked_.mark(row_, column);
    }

    ChartGrid& grid_;
    const std::vector<TrendBlock>& blocks_;
    chartfill::MarkedCells& marked_;
    int row_ = 0;
};

ChartLayout layoutOf(const TrendChart& chart) {
    ChartLayout layout;
    layout.headerRows = chart.headerRows;
    for (const TrendBlock& b : chart.blocks) {
        ColumnBlock block = consecutiveBlock(b.first, b.last, b.kind, b.trendLines, 0);
        // An empty values list stays out of the layout.
        if (!b.values.empty())
            block.values = b.values;
        block.markTexts = b.markTexts;
        layout.blocks.push_back(std::move(block));
    }
    return layout;
}

} // namespace

QString numberText(const DrawRow& draw) {
    // Every row of every chart writes one; the two-digit texts are made once.
    static const std::array<QString, 100> balls = [] {
        std::array<QString, 100> t;
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = ballText(int(i));
        return t;
    }();
    // Numbers outside 0..99 fall back to building the text each time.
    auto ball = [&](std::int16_t n) { return n >= 0 && n < 100 ? balls[std::size_t(n)] : ballText(n); };
    QString text;
    // Six "NN " (18) plus "- " (2) plus the blue's two digits: 22 characters.
    text.reserve(22);
    for (int j = 0; j < 6; ++j) {
        text += ball(draw[std::size_t(j)]);
        text += u' ';
    }
    text += QStringLiteral("- ");
    text += ball(draw[6]);
    return text;
}

const QString& numberLabel(int n) {
    static const std::array<QString, 4096> texts = [] {
        std::array<QString, 4096> t;
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = QString::number(i);
        return t;
    }();
    if (n >= 0 && std::size_t(n) < texts.size())
        return texts[std::size_t(n)];
    // Numbers outside 0..4095 are written into one per-thread string; the returned reference stays
    // valid only until the next such call on the same thread.
    thread_local QString other;
    other = QString::number(n);
    return other;
}

int openTrendGrid(ChartGrid& grid, int historyCount, const chartfill::GridShape& shape, int minimumFit,
                  int lastFormattedRow) {
    using namespace chartfill;
    int fit = beginFill(grid, historyCount, shape);
    if (fit < minimumFit) {
        fit = minimumFit;
        // Extra rows keep the invariant that the grid has historyCount + fit rows.
        grid.setRowCount(historyCount + fit);
    }
    grid.setCellProperty(CellSetting::CellAlignment, 0, 0, lastFormattedRow, shape.columns - 1, kCentred);
    // Font size starts at column 2, so the two label columns keep theirs.
    grid.setCellProperty(CellSetting::CellFontSize, 0, 2, lastFormattedRow, shape.columns - 1, kBodyFontSize);
    return fit;
}

void colourTrendLabels(ChartGrid& grid, int headerRows) {
    using namespace chartfill;
    // Taken from the grid, so fit rows and preselection rows get the label colours too.
    const int lastRow = grid.RowCount() - 1;
    const int lastColumn = grid.ColumnCount() - 1;
    colourCells(grid, headerRows, 0, lastRow, 0, kLabelBack, kRed);
    colourCells(grid, headerRows, 1, lastRow, 1, 0, kRed);
    colourCells(grid, 0, 0, headerRows - 1, lastColumn, kRedHeaderBack, kRed);
    grid.setCellProperty(CellSetting::CellFontBold, 0, 0, headerRows - 1, lastColumn, 1);
}

ChartLayout FillTrendChart(ChartGrid& grid, const TrendChart& chart, const HistoryStore& history,
                           const StyleSettings& style) {
    using namespace chartfill;
    const int n = history.HistoryCount;
    const int r = chart.headerRows;
    const int c = chart.columns;
    // Preselection rows follow the draws directly: n = 100, r = 2 puts the draws in rows 2..101
    // and preselection in 102..106.
    const int firstPreselection = n + r;
    const int lastPreselection = firstPreselection + 4;
    const int fit = openTrendGrid(grid, n,
                                  {c, r, 2, chart.widths, 355, std::uint32_t(style.ZstFontColor),
                                   std::uint32_t(style.ZstBackColor)},
                                  0, lastPreselection);

    for (const FontSizeCell& f : chart.fontSizes) {
        // Preselection sizes are offsets, turned into grid rows only now that n is known.
        const int row = f.from == FontSizeCell::Row::Header ? f.row : firstPreselection + f.row;
        grid.setCellProperty(CellSetting::CellFontSize, row, f.firstColumn, row, f.lastColumn, f.size);
    }

    for (int h = 0; h < r; ++h) {
        // Written in every header row so the merge joins them vertically.
        grid.setCellText(h, 0, QStringLiteral("期号"));
        grid.setCellText(h, 1, QStringLiteral("奖号"));
    }
    for (const TrendBlock& b : chart.blocks) {
        for (int col = b.first; col <= b.last; ++col) {
            grid.setCellText(0, col, b.caption);
            // With one header row, r - 1 is row 0, so the labels overwrite the captions.
            grid.setCellText(r - 1, col, b.labels.value(col - b.first));
        }
    }
    // Written after the captions and labels, so these texts win where they overlap.
    for (const HeaderText& h : chart.headerTexts)
        grid.setCellText(h.row, h.column, h.text);
    if (chart.merge.on) {
        grid.setMergeMode(5);
        // A negative count stands for all rows or columns.
        for (int h = 0; h < (chart.merge.rows < 0 ? r : chart.merge.rows); ++h)
            grid.setRowMergeFlag(h, true);
        for (int col = 0; col < (chart.merge.columns < 0 ? c : chart.merge.columns); ++col)
            grid.setColumnMergeFlag(col, true);
    }

    colourTrendLabels(grid, r);
    std::vector<std::pair<int, int>> separatorRuns;
    for (const int s : chart.separators)
        separatorRuns.emplace_back(s, s);
    shadeColumns(grid, r, separatorRuns, kButtonFace);

    // Covers the header and draw rows only, which is all the marks and omission counts touch.
    MarkedCells marked(n + r, c);
    RowMarks marks(grid, chart.blocks, marked);
    for (int d = 0; d < n; ++d) {
        const int row = r + d;
        grid.setCellText(row, 0, history.HistoryQiHao.value(d));
        grid.setCellText(row, 1, numberText(history.HistoryHao.at(std::size_t(d))));
        marks.setRow(row);
        // A chart without a marks function still gets its issue and number columns.
        if (chart.marks)
            chart.marks(history, d, marks);
    }
    writePreselectionLabels(grid, firstPreselection);

    if (style.ZstMissVal) {
        std::vector<int> columns;
        // Counts run over block columns only: the label columns 0 and 1 and the separators are
        // left out.
        for (int col = 2; col < c; ++col)
            if (std::find(chart.separators.begin(), chart.separators.end(), col) == chart.separators.end())
                columns.push_back(col);
        // Rows r..n + r - 1 are exactly the draw rows.
        writeOmissionCounts(grid, r, n + r - 1, columns, kOmissionFontSize, &marked);
    }

    // Puts the newest draws at the bottom of the view: top row = n - fit + topOffset.
    finishFill(grid, {style.ZstGridLine, n - fit + chart.topOffset, true});
    return layoutOf(chart);
}
