#pragma once

#include "charts/chartlayout.h"
#include "charts/fillsteps.h"
#include "history/history.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct StyleSettings;
namespace platform {
class ChartGrid;
}

// The common fill of every trend-type chart (positional, indicator, remainder and zone counts,
// positional remainders, tails, fields): two label columns, header rows, column blocks separated by
// single separator columns, one row per draw with the marks of its values, five preselection rows,
// omission counts, the newest draws in view. A chart is a table handed to FillTrendChart; none
// repeats these steps.

struct TrendBlock {
    int first = 0; // first and last grid column
    int last = 0;
    QString caption;    // row 0, written into every column so that the header merges it into one cell
    QStringList labels; // the last header row, one per column
    // What each column stands for, for the painter and the marking; empty: 0, 1, 2, ... by column.
    std::vector<int> values;
    MarkKind kind = MarkKind::Block;
    bool trendLines = true;
    QStringList markTexts; // texts a preselection mark writes instead of the label, when they differ
};

// A font size of its own for a run of cells in one row: a header row, or a row counted from the first
// preselection row.
struct FontSizeCell {
    enum class Row { Header, Preselection };
    Row from = Row::Header;
    int row = 0; // header row, or offset from the first preselection row
    int firstColumn = 0;
    int lastColumn = 0;
    int size = 0;
};

// Where one draw's marks go. A mark outside its block is refused: a damaged history row (reds out
// of order or repeated) may give a value without a column, and its mark must not land in a
// separator, another block or outside the grid.
class TrendMarks {
public:
    virtual ~TrendMarks() = default;
    // Marks `column` of block `block` (an index into the chart's blocks) with the column's label.
    virtual void mark(int block, int column) = 0;
    // Marks with a text of its own (a capped omission shows the count itself).
    virtual void mark(int block, int column, const QString& text) = 0;
};

// Which fixed cells merge equal neighbouring texts (MergeMode 5): the first `rows` header rows and
// the first `columns` columns, -1 standing for all of them; by default a caption merges over its
// block and "期号" and "奖号" over the header rows. Off: the grid gets no merge setting (a chart
// whose one header row holds user texts merges nothing).
struct HeaderMerge {
    bool on = true;
    int rows = -1;
    int columns = -1;
};

// One header cell written by itself, for headers that are no caption over a row of labels.
struct HeaderText {
    int row = 0;
    int column = 0;
    QString text;
};

struct TrendChart {
    int columns = 0;
    int headerRows = 2;
    std::vector<int> widths{900, 2200}; // twips of the leading columns; every other column is 355
    std::vector<TrendBlock> blocks;
    std::vector<int> separators; // in the order they are painted
    std::vector<FontSizeCell> fontSizes;
    int topOffset = 7; // TopVisibleRow := HistoryCount - FitRowCount + topOffset
    // The marks of draw d (0..HistoryCount-1), written in its row.
    std::function<void(const HistoryStore& history, int d, TrendMarks& marks)> marks;
    // Written after the blocks' captions and labels: the field charts lay their numbers out over
    // every header row.
    std::vector<HeaderText> headerTexts;
    HeaderMerge merge;
};

// The text of the "奖号" column: the six reds each in two digits followed by a blank, then "- " and
// the blue in two digits ("01 02 03 04 05 06 - 07").
QString numberText(const DrawRow& draw);

// The decimal text of n, made once for the small numbers that fill most cells.
const QString& numberLabel(int n);

// The opening steps of a trend-type grid, also taken by the tables laid out like one (the pattern
// tables): painting off, the grid's shape, sizes and the rows that fit (never fewer than
// `minimumFit`), then every cell of rows 0..lastFormattedRow centred and, from column 2 on, in the
// body font size. Returns the fit count: the grid has historyCount + fit rows.
int openTrendGrid(platform::ChartGrid& grid, int historyCount, const chartfill::GridShape& shape, int minimumFit,
                  int lastFormattedRow);

// The two label columns below the header rows down to the grid's last row (draw numbers on light
// yellow, drawn numbers), both in red, and the header rows light rose, red and bold across the grid.
void colourTrendLabels(platform::ChartGrid& grid, int headerRows);

// Fills `grid` with the chart from the history and the live trend style, and returns the layout
// it laid out.
ChartLayout FillTrendChart(platform::ChartGrid& grid, const TrendChart& chart, const HistoryStore& history,
                           const StyleSettings& style);
