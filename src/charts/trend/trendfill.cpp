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
    RowMarks(ChartGrid& grid, const std::vector<TrendBlock>& blocks) : grid_(grid), blocks_(blocks) {}
    void setRow(int row) { row_ = row; }

    void mark(int block, int column) override {
        if (const TrendBlock* b = blockFor(block, column))
            write(column, b->labels.value(column - b->first));
    }
    void mark(int block, int column, const QString& text) override {
        if (blockFor(block, column))
            write(column, text);
    }

private:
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
    }

    ChartGrid& grid_;
    const std::vector<TrendBlock>& blocks_;
    int row_ = 0;
};

ChartLayout layoutOf(const TrendChart& chart) {
    ChartLayout layout;
    layout.headerRows = chart.headerRows;
    for (const TrendBlock& b : chart.blocks) {
        ColumnBlock block = consecutiveBlock(b.first, b.last, b.kind, b.trendLines, 0);
        if (!b.values.empty())
            block.values = b.values;
        block.markTexts = b.markTexts;
        layout.blocks.push_back(std::move(block));
    }
    return layout;
}

} // namespace

QString numberText(const DrawRow& draw) {
    QString text;
    text.reserve(22);
    for (int j = 0; j < 6; ++j)
        text += ballText(draw[std::size_t(j)]) + u' ';
    text += QStringLiteral("- ") + ballText(draw[6]);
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
    thread_local QString other;
    other = QString::number(n);
    return other;
}

ChartLayout FillTrendChart(ChartGrid& grid, const TrendChart& chart, const HistoryStore& history,
                           const StyleSettings& style) {
    using namespace chartfill;
    const int n = history.HistoryCount;
    const int r = chart.headerRows;
    const int c = chart.columns;
    const int fit = beginFill(grid, n, {c, r, 2, chart.widths, 355, std::uint32_t(style.ZstFontColor),
                                        std::uint32_t(style.ZstBackColor)});
    const int firstPreselection = n + r;
    const int lastPreselection = firstPreselection + 4;

    grid.setCellProperty(CellSetting::CellAlignment, 0, 0, lastPreselection, c - 1, kCentred);
    grid.setCellProperty(CellSetting::CellFontSize, 0, 2, lastPreselection, c - 1, kBodyFontSize);
    for (const FontSizeCell& f : chart.fontSizes) {
        const int row = f.from == FontSizeCell::Row::Header ? f.row : firstPreselection + f.row;
        grid.setCellProperty(CellSetting::CellFontSize, row, f.firstColumn, row, f.lastColumn, f.size);
    }

    for (int h = 0; h < r; ++h) {
        grid.setCellText(h, 0, QStringLiteral("期号"));
        grid.setCellText(h, 1, QStringLiteral("奖号"));
    }
    for (const TrendBlock& b : chart.blocks) {
        for (int col = b.first; col <= b.last; ++col) {
            grid.setCellText(0, col, b.caption);
            grid.setCellText(r - 1, col, b.labels.value(col - b.first));
        }
    }
    for (const HeaderText& h : chart.headerTexts)
        grid.setCellText(h.row, h.column, h.text);
    if (chart.merge.on) {
        grid.setMergeMode(5);
        for (int h = 0; h < (chart.merge.rows < 0 ? r : chart.merge.rows); ++h)
            grid.setRowMergeFlag(h, true);
        for (int col = 0; col < (chart.merge.columns < 0 ? c : chart.merge.columns); ++col)
            grid.setColumnMergeFlag(col, true);
    }

    const int lastRow = grid.RowCount() - 1;
    colourCells(grid, r, 0, lastRow, 0, kLabelBack, kRed);
    colourCells(grid, r, 1, lastRow, 1, 0, kRed);
    colourCells(grid, 0, 0, r - 1, c - 1, kRedHeaderBack, kRed);
    grid.setCellProperty(CellSetting::CellFontBold, 0, 0, r - 1, c - 1, 1);
    std::vector<std::pair<int, int>> separatorRuns;
    for (const int s : chart.separators)
        separatorRuns.emplace_back(s, s);
    shadeColumns(grid, r, separatorRuns, kButtonFace);

    RowMarks marks(grid, chart.blocks);
    for (int d = 0; d < n; ++d) {
        const int row = r + d;
        grid.setCellText(row, 0, history.HistoryQiHao.value(d));
        grid.setCellText(row, 1, numberText(history.HistoryHao[std::size_t(d)]));
        marks.setRow(row);
        if (chart.marks)
            chart.marks(history, d, marks);
    }
    writePreselectionLabels(grid, firstPreselection);

    if (style.ZstMissVal) {
        std::vector<int> columns;
        for (int col = 2; col < c; ++col)
            if (std::find(chart.separators.begin(), chart.separators.end(), col) == chart.separators.end())
                columns.push_back(col);
        writeOmissionCounts(grid, r, n + r - 1, columns, kOmissionFontSize);
    }

    finishFill(grid, {style.ZstGridLine, n - fit + chart.topOffset, true});
    return layoutOf(chart);
}
