/*
 * Implements a chart layout's two column look-ups and a helper that builds a block of consecutive
 * values.
 */
#include "charts/chartlayout.h"

#include <algorithm>

std::optional<int> ColumnBlock::valueAt(int column) const {
    if (!contains(column))
        return std::nullopt;
    // The index counts from the block's first column; a values list shorter than the block gives
    // nullopt for the columns past its end.
    const auto i = std::size_t(column - first);
    if (i >= values.size() || values[i] < 0)
        return std::nullopt;
    return values[i];
}

const ColumnBlock* ChartLayout::blockForPainting(int column) const {
    // Depends on the blocks being ascending. With blocks 1..33 and 34..49, column 0 finds the
    // first block here, but blockContaining returns nullptr because 1 > 0.
    const auto it = std::find_if(blocks.begin(), blocks.end(),
                                 [column](const ColumnBlock& b) { return b.last >= column; });
    return it == blocks.end() ? nullptr : &*it;
}

const ColumnBlock* ChartLayout::blockContaining(int column) const {
    const ColumnBlock* block = blockForPainting(column);
    return block && block->first <= column ? block : nullptr;
}

ColumnBlock consecutiveBlock(int first, int last, MarkKind kind, bool trendLines, int firstValue) {
    ColumnBlock block{first, last, kind, trendLines, {}, platform::PictureId::PicGreen, {}};
    for (int c = first; c <= last; ++c)
        block.values.push_back(firstValue + c - first);
    return block;
}
