#include "charts/chartlayout.h"
#include "charts/layoutstore.h"

#include <gtest/gtest.h>

namespace {

// A chart laid out as the trend charts are: fixed columns 0 and 1, blocks 2..4, 6..9 and 12..12,
// separators 5, 10 and 11.
ChartLayout trendLike() {
    ChartLayout layout;
    layout.headerRows = 2;
    layout.blocks = {consecutiveBlock(2, 4, MarkKind::Block, true, 0),
                     consecutiveBlock(6, 9, MarkKind::Block, true, 1),
                     consecutiveBlock(12, 12, MarkKind::Block, false, 30)};
    return layout;
}

TEST(ChartLayout, LookUpsOnBlockSeparatorAndFixedColumns) {
    const ChartLayout layout = trendLike();
    struct Case {
        int column;
        int paintedBlockFirst; // -1: none
        int markedBlockFirst;  // -1: none
    };
    const Case cases[] = {
        {0, 2, -1},   // fixed columns: the painter takes the first block, the marking none
        {1, 2, -1},   //
        {2, 2, 2},    // first column of a block
        {4, 2, 2},    // last column of a block
        {5, 6, -1},   // a separator belongs to the block after it for the painter only
        {9, 6, 6},    //
        {10, 12, -1}, // two separators in a row
        {11, 12, -1}, //
        {12, 12, 12}, // a block of one column
        {13, -1, -1}, // right of every block
    };
    for (const Case& c : cases) {
        const ColumnBlock* painted = layout.blockForPainting(c.column);
        const ColumnBlock* marked = layout.blockContaining(c.column);
        EXPECT_EQ(painted ? painted->first : -1, c.paintedBlockFirst) << "column " << c.column;
        EXPECT_EQ(marked ? marked->first : -1, c.markedBlockFirst) << "column " << c.column;
    }
    EXPECT_EQ(ChartLayout{}.blockForPainting(0), nullptr);
}

TEST(ChartLayout, ValuesFollowTheirTableNotTheColumn) {
    ColumnBlock remainders{1, 4, MarkKind::Ball, false, {7, 14, 21, 28}, platform::PictureId::PicRed, {}};
    EXPECT_EQ(remainders.valueAt(1), 7);
    EXPECT_EQ(remainders.valueAt(4), 28);
    EXPECT_EQ(remainders.valueAt(0), std::nullopt);
    EXPECT_EQ(remainders.valueAt(5), std::nullopt);
    ColumnBlock shortTable{1, 4, MarkKind::Block, false, {0, 1}, platform::PictureId::PicGreen, {}};
    EXPECT_EQ(shortTable.valueAt(3), std::nullopt) << "a column beyond its table has no value";
    EXPECT_EQ(trendLike().blocks[1].valueAt(8), 3);
    ColumnBlock tails{2, 4, MarkKind::TailDigit, true, {3, -1, 0}, platform::PictureId::PicGreen, {}};
    EXPECT_EQ(tails.valueAt(3), std::nullopt) << "a header that is no digit stands for none";
    EXPECT_EQ(tails.valueAt(4), 0);
}

TEST(ChartLayoutStore, PublishesPerGridAndForgets) {
    ChartLayoutStore store;
    store.publish(3, trendLike());
    EXPECT_EQ(store.layout(3), trendLike());
    EXPECT_TRUE(store.layout(2).empty());
    store.clear(3);
    EXPECT_TRUE(store.layout(3).empty());
    store.publish(13, trendLike());
    store.clearAll();
    EXPECT_TRUE(store.layout(13).empty());
    EXPECT_THROW(store.publish(0, {}), std::out_of_range);
    EXPECT_THROW(store.layout(14), std::out_of_range);
}

} // namespace
