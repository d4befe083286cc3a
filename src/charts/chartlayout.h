#pragma once

#include "platform/pictureid.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What a chart's fill tells the trend-line painter and the preselection marking about the grid it
// filled. Both read this and nothing else of the chart, so that a block table is written once, by
// the fill that lays the chart out.

// How a click in a preselection row marks a block.
enum class MarkKind {
    Ball,      // a ball picture and the ball's two-digit number; reds take any number per row
    Block,     // at most one mark per row in the block, with the column's row-1 label
    TailDigit, // the same tail digit in every block of the row
    Toggle,    // any number of marks per row, each cell set or cleared by itself, with the column's label
    RedField,  // the red field chart's own toggle
    BlueField, // the blue field chart's own toggle
    Panel,     // a cell of the row and column charts' preselection panel
};

struct ColumnBlock {
    int first = 0; // first and last grid column, both included
    int last = 0;
    MarkKind kind = MarkKind::Block;
    bool trendLines = false; // whether the painter joins the marks of consecutive rows here
    // The value each column first..last stands for, in column order: ball numbers, remainder
    // classes, tail digits in the user's order, the lower bound of a "30+" bucket, count labels. A
    // negative value: the column stands for none (a tail column whose header is not a digit).
    std::vector<int> values;
    // The picture a mark of this block shows.
    platform::PictureId picture = platform::PictureId::PicGreen;
    // Texts a mark writes instead of the column's label, in column order ("偶", "奇"); empty when
    // the label is written.
    QStringList markTexts;

    // The value of a column of the block; nullopt outside it and for a column that stands for none.
    std::optional<int> valueAt(int column) const;
    bool contains(int column) const { return column >= first && column <= last; }
    bool operator==(const ColumnBlock&) const = default;
};

// The preselection panel of the row and column charts: the cells where the user marks a guess.
struct PanelGeometry {
    int firstRow = 0;
    int firstColumn = 0;
    int rows = 0;
    int columns = 0;
    std::vector<int> numbers; // rows x columns, row by row: the number of each cell, 0 for none
    // A new guess clears the others: the panel takes one ball (the blue ball's panel).
    bool oneMark = false;
    // After a click the panel is shaded by its guesses (a cell stays green only where its row and its
    // column both hold one); off for the panels whose colours never change.
    bool recolour = true;
    bool operator==(const PanelGeometry&) const = default;
};

struct ChartLayout {
    int headerRows = 0; // the preselection rows start at HistoryCount + headerRows
    std::vector<ColumnBlock> blocks; // ascending, not overlapping
    // A click on a blue ball clears every other blue ball of its row (the distribution charts that
    // show the blues keep at most one blue guess per row).
    bool oneBluePerRow = false;
    std::optional<PanelGeometry> panel;

    bool empty() const { return blocks.empty() && !panel; }

    // The painter's look-up: the first block whose last column is at or right of `column` (a
    // separator or fixed column finds the block after it); nullptr right of every block.
    const ColumnBlock* blockForPainting(int column) const;
    // The marking's look-up: the block that contains `column`; nullptr on separators, fixed columns
    // and beyond the last block.
    const ColumnBlock* blockContaining(int column) const;

    bool operator==(const ChartLayout&) const = default;
};

// A block whose columns stand for consecutive values from `firstValue` on.
ColumnBlock consecutiveBlock(int first, int last, MarkKind kind, bool trendLines, int firstValue);
