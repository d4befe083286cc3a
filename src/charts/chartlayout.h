#pragma once

#include <vector>

// What a chart's fill tells the trend-line painter and the preselection marking about the grid it
// filled: its header rows and its column blocks. The painter and the marking read this table
// instead of keeping copies of their own.
enum class BlockKind {
    RedBalls,  // one column per red number
    BlueBalls, // one column per blue number
};

struct ColumnBlock {
    int first = 0; // first and last grid column
    int last = 0;
    BlockKind kind = BlockKind::RedBalls;
    int firstValue = 0; // the values the block's first and last columns stand for
    int lastValue = 0;
};

struct ChartLayout {
    int headerRows = 0;
    std::vector<ColumnBlock> blocks;
    bool operator==(const ChartLayout&) const = default;
};

inline bool operator==(const ColumnBlock& a, const ColumnBlock& b) {
    return a.first == b.first && a.last == b.last && a.kind == b.kind && a.firstValue == b.firstValue &&
           a.lastValue == b.lastValue;
}
