/*
 * Tests how chart grids are filled from a draw history. FillIndicatorChart lays out one indicator
 * tab (0 to 11 here) as blocks of columns and marks each draw's values; FillPatternTable writes
 * one row of pattern strings per draw. Each test builds a HistoryStore through storeOf, pins the
 * fitting row count with setFitRowCountOverride before filling a ChartGrid, then reads back cell
 * text, pictures and properties. An indicator chart has two header rows, so draw i sits in row i +
 * 2 and five preselection rows follow the draws; the pattern table has one header row. A mark is a
 * cell with a picture, and the returned ChartLayout tells which block each column belongs to.
 */
#include "charts/indicator/indicator.h"
#include "history/style.h"
#include "platform/chartgrid.h"
#include "support/chartgrids.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>
#include <map>

using platform::CellSetting;
using platform::ChartGrid;
using platform::PictureId;

namespace {

using fixtures::trendStyle;

// kGuardRow is stored after the draws, but HistoryCount counts only the draws, so the fill shows
// exactly draws.size() draw rows.
HistoryStore storeOf(const std::vector<DrawRow>& draws) {
    HistoryStore h;
    h.HistoryHao = draws;
    h.HistoryHao.push_back(kGuardRow);
    h.HistoryCount = int(draws.size());
    for (int i = 0; i < h.HistoryCount; ++i)
        h.HistoryQiHao << QString::number(2010001 + i);
    return h;
}

// A grid with FitRowCount pinned, filled with one tab of the family.
struct Filled {
    ChartGrid grid;
    ChartLayout layout;
    // The default fit of 30 matters where a test checks row count or scrolling: the tests expect
    // RowCount to be draws + fit, e.g. 100 + 30 = 130.
    Filled(int tab, const HistoryStore& h, const StyleSettings& style = trendStyle(), int fit = 30) {
        grid.resize(1600, 900);
        // The override must be set before the fill, because the row count and the first visible
        // row are derived from it during the fill.
        grid.setFitRowCountOverride(fit);
        layout = ChangguiZht::FillIndicatorChart(grid, tab, h, style);
    }
    // The marked cells of a row: column -> text.
    std::map<int, QString> marks(int row) const {
        // Only cells with a picture count as marks; unmarked cells may still hold text, such as
        // omission counts, and this map leaves them out.
        std::map<int, QString> out;
        for (int c = 0; c < grid.ColumnCount(); ++c)
            if (grid.CellPicture(row, c))
                out[c] = grid.CellText(row, c);
        return out;
    }
    std::int64_t property(CellSetting s, int r, int c) const { return grid.CellProperty(s, r, c); }
};

// One worked example: the tab to fill, the draws in order (oldest first), and the marks expected
// in the row of the last draw.
struct Example {
    const char* what;
    int tab;
    std::vector<DrawRow> draws; // the example's draw is the last
    std::map<int, QString> marks; // some marks of its row: column -> text
};

// The worked examples of the chart descriptions: each listed mark is in its row with its text, and
// it is the only mark of its block there.
TEST(IndicatorCharts, WorkedExamples) {
    // first6 and last6 are the lowest and highest six reds, so they give the extremes of sum, span
    // and first-last; both have span 5.
    const DrawRow first6{1, 2, 3, 4, 5, 6, 7};
    const DrawRow last6{28, 29, 30, 31, 32, 33, 1};
    const DrawRow sample{5, 6, 11, 19, 24, 28, 3};
    // Columns follow the values: in tab 6 a sum from 40 to 159 lands in column 3 + (sum - 40) / 5,
    // so 93 gives 13; all sums below 40 share column 2, and all from 160 share column 27. Tab 7
    // puts span s in column s - 3 (23 gives 20). Tab 8 puts first-last v from 20 to 48 in column v
    // - 17. Tab 10 puts dispersion d in d + 1, and tab 11 puts skew k in k + 2.
    const std::vector<Example> examples{
        {"odd count 6", 0, {{1, 3, 5, 7, 9, 11, 2}}, {{8, "6"}, {10, "0"}}},
        {"1 prime, 9 not", 2, {{1, 3, 5, 7, 9, 11, 2}}, {{7, "5"}, {11, "1"}}},
        {"16 small, 17 big", 1, {{12, 14, 16, 17, 20, 33, 2}}, {{5, "3"}, {13, "3"}}},
        {"33 composite", 2, {{4, 6, 8, 9, 10, 33, 2}}, {{2, "0"}, {16, "6"}}},
        {"zeros count in no class", 1, {{0, 0, 0, 0, 0, 0, 0}}, {{2, "0"}, {16, "6"}}},
        {"AC 9 of the oldest draw", 3, {{3, 4, 5, 16, 20, 30, 1}},
         {{11, "9"}, {14, "奇"}, {18, "合"}, {20, "0"}, {24, "0"}}},
        {"AC 0", 3, {first6}, {{2, "0"}, {15, "偶"}, {18, "合"}, {20, "0"}}},
        {"AC 10", 3, {{1, 2, 4, 8, 16, 32, 1}}, {{12, "10"}, {15, "偶"}, {18, "合"}, {21, "1"}}},
        {"AC 1 is odd and prime", 3, {{1, 2, 3, 4, 5, 7, 1}}, {{3, "1"}, {14, "奇"}, {17, "质"}}},
        {"AC 2 then 9", 3, {{1, 2, 3, 4, 5, 8, 1}, {3, 4, 5, 16, 20, 30, 1}}, {{11, "9"}, {31, "7"}}},
        {"AC 9 then 2", 3, {{3, 4, 5, 16, 20, 30, 1}, {1, 2, 3, 4, 5, 8, 1}}, {{4, "2"}, {31, "7"}}},
        {"three repeats", 4, {{5, 7, 12, 19, 28, 31, 9}, {1, 5, 12, 20, 28, 33, 9}},
         {{5, "3"}, {10, "0"}, {18, "0"}, {26, "0"}, {34, "0"}}},
        {"the blue does not repeat", 4, {{1, 2, 3, 4, 5, 6, 9}, {7, 8, 9, 10, 11, 12, 9}}, {{2, "0"}}},
        {"02 03 15 16 17 27", 5, {{2, 3, 15, 16, 17, 27, 1}}, {{5, "3"}, {11, "2"}, {14, "0"}, {21, "0"}}},
        {"24 26 27 29 31 33", 5, {{24, 26, 27, 29, 31, 33, 1}}, {{3, "1"}, {10, "1"}, {17, "3"}, {22, "1"}}},
        {"01 .. 06", 5, {first6}, {{7, "5"}, {10, "1"}, {14, "0"}, {21, "0"}}},
        {"28 .. 33", 5, {last6}, {{7, "5"}, {10, "1"}, {14, "0"}, {21, "0"}}},
        {"three runs", 5, {{1, 2, 4, 5, 7, 8, 1}}, {{5, "3"}, {12, "3"}, {15, "1"}, {22, "1"}}},
        {"two runs", 5, {{1, 2, 3, 5, 6, 7, 1}}, {{6, "4"}, {11, "2"}, {15, "1"}, {21, "0"}}},
        {"odd steps", 5, {{1, 3, 5, 7, 9, 11, 1}}, {{2, "0"}, {9, "0"}, {19, "5"}, {21, "0"}}},
        {"even steps", 5, {{2, 4, 6, 8, 10, 12, 1}}, {{2, "0"}, {9, "0"}, {14, "0"}, {26, "5"}}},
        {"no neighbours", 5, {{1, 4, 9, 16, 25, 33, 1}}, {{2, "0"}, {9, "0"}, {14, "0"}, {21, "0"}}},
        {"one step each", 5, {{3, 5, 8, 10, 20, 30, 1}}, {{2, "0"}, {9, "0"}, {15, "1"}, {22, "1"}}},
        {"sum 93", 6, {sample}, {{13, "93"}, {29, "奇"}, {32, "0"}, {39, "3"}}},
        {"sum 21", 6, {first6}, {{2, "21"}, {29, "奇"}, {32, "0"}, {37, "1"}}},
        {"sum 39", 6, {{1, 2, 3, 4, 5, 24, 1}}, {{2, "39"}}},
        {"sum 40", 6, {{1, 2, 3, 4, 5, 25, 1}}, {{3, "40"}}},
        {"sum 44", 6, {{1, 2, 3, 4, 5, 29, 1}}, {{3, "44"}}},
        {"sum 45", 6, {{1, 2, 3, 4, 5, 30, 1}}, {{4, "45"}}},
        {"sum 159", 6, {{4, 29, 30, 31, 32, 33, 1}}, {{26, "159"}}},
        {"sum 160", 6, {{5, 29, 30, 31, 32, 33, 1}}, {{27, "160"}}},
        {"sum 183", 6, {last6}, {{27, "183"}, {29, "奇"}, {32, "0"}, {39, "3"}}},
        {"sum 80", 6, {{2, 3, 15, 16, 17, 27, 1}}, {{11, "80"}, {30, "偶"}, {34, "2"}, {36, "0"}}},
        {"span 23", 7, {sample}, {{20, "23"}, {31, "奇"}, {36, "2"}, {41, "3"}}},
        {"span 5", 7, {first6}, {{2, "5"}, {31, "奇"}, {36, "2"}, {43, "5"}}},
        {"span 32", 7, {{1, 9, 12, 20, 25, 33, 1}}, {{29, "32"}, {32, "偶"}, {36, "2"}, {40, "2"}}},
        {"span 30", 7, {{2, 9, 12, 20, 25, 32, 1}}, {{27, "30"}, {32, "偶"}, {34, "0"}, {38, "0"}}},
        {"first-last 38", 8, {{5, 14, 19, 24, 28, 33, 1}}, {{21, "38"}, {35, "偶"}, {39, "2"}, {49, "8"}}},
        {"first-last 7", 8, {first6}, {{2, "7"}, {34, "奇"}, {38, "1"}, {48, "7"}}},
        {"first-last 61", 8, {last6}, {{32, "61"}, {34, "奇"}, {38, "1"}, {42, "1"}}},
        {"first-last 19", 8, {{1, 2, 3, 4, 5, 18, 1}}, {{2, "19"}}},
        {"first-last 20", 8, {{1, 2, 3, 4, 5, 19, 1}}, {{3, "20"}}},
        {"first-last 48", 8, {{15, 20, 25, 30, 31, 33, 1}}, {{31, "48"}}},
        {"first-last 49", 8, {{16, 20, 25, 30, 31, 33, 1}}, {{32, "49"}}},
        {"first-last 30", 8, {{10, 12, 14, 16, 18, 20, 1}}, {{13, "30"}, {35, "偶"}, {37, "0"}, {41, "0"}}},
        {"all 31 gap marks", 9, {sample},
         {{2, "1"},    {31, "奇"},  {35, "1"},  {39, "1"},  {53, "5"},  {78, "奇"},  {83, "2"},  {90, "5"},
          {103, "8"},  {126, "偶"}, {130, "2"}, {140, "8"}, {147, "5"}, {172, "奇"}, {177, "2"}, {184, "5"},
          {193, "4"},  {220, "偶"}, {223, "1"}, {230, "4"}, {246, "10"}, {267, "偶"}, {270, "1"}, {273, "0"},
          {284, "1"},  {291, "奇"}, {295, "1"}, {305, "8"}, {328, "偶"}, {332, "2"}, {342, "8"}}},
        {"gaps of 01 .. 06", 9, {first6},
         {{2, "1"}, {49, "1"}, {96, "1"}, {143, "1"}, {190, "1"}, {284, "1"}, {298, "1"},
          {264, "28"}, {267, "偶"}, {270, "1"}, {281, "8"}}},
        {"gap 28", 9, {{1, 29, 30, 31, 32, 33, 1}},
         {{29, "28"}, {325, "28"}, {284, "1"}, {237, "1"}, {266, "奇"}, {270, "1"}, {274, "1"}}},
        {"smallest gap 6", 9, {{1, 7, 13, 19, 25, 31, 1}},
         {{289, "6"}, {292, "偶"}, {294, "0"}, {303, "6"}, {239, "3"}}},
        {"three largest gaps", 9, {{1, 11, 21, 31, 32, 33, 1}},
         {{307, "10"}, {334, "0"}, {38, "0"}, {85, "0"}, {132, "0"}}},
        {"dispersion 9", 10, {{6, 8, 9, 14, 24, 33, 1}},
         {{10, "9"}, {31, "奇"}, {35, "合"}, {37, "0"}, {50, "9"}}},
        {"dispersion 1 is prime", 10, {first6}, {{2, "1"}, {31, "奇"}, {34, "质"}}},
        {"dispersion 28", 10, {{1, 2, 3, 4, 5, 33, 1}}, {{29, "28"}}},
        {"skew 4", 11, {{5, 10, 21, 22, 26, 33, 1}, {6, 8, 9, 14, 24, 33, 1}},
         {{6, "4"}, {32, "偶"}, {35, "合"}, {38, "1"}, {45, "4"}}},
        {"skew of the oldest draw", 11, {sample}, {{2, "0"}, {32, "偶"}, {35, "合"}, {37, "0"}, {41, "0"}}},
        {"skew 27", 11, {first6, {1, 2, 3, 4, 5, 33, 1}}, {{29, "27"}}},
    };
    // The draw under test is the last one, so with two header rows its row is draws.size() + 1.
    // Earlier draws matter only to blocks that compare with the draw before: "AC 2 then 9" and "AC
    // 9 then 2" both put 7 in column 31.
    for (const Example& e : examples) {
        const Filled f(e.tab, storeOf(e.draws), trendStyle(false));
        const int row = int(e.draws.size()) + 1;
        const std::map<int, QString> marks = f.marks(row);
        for (const auto& [column, text] : e.marks) {
            ASSERT_TRUE(marks.count(column)) << e.what << ": no mark in column " << column;
            EXPECT_EQ(marks.at(column), text) << e.what << ", column " << column;
            // blockContaining yields null for label and separator columns, so a mark there fails
            // here before the block scan.
            const ColumnBlock* block = f.layout.blockContaining(column);
            ASSERT_NE(block, nullptr) << e.what << ", column " << column;
            // Scanning every column of the block enforces one mark per block in the row; any other
            // picture between first and last fails.
            for (int c = block->first; c <= block->last; ++c)
                EXPECT_TRUE(c == column || !marks.count(c)) << e.what << ": a second mark in column " << c;
        }
    }
}

// Five equal draws: draw q shares its six reds with the q draws before it and has no draw further
// back, so blocks 1..q show 6 and blocks q + 1..5 show 0.
TEST(IndicatorCharts, RepeatsOfTheFirstFiveDraws) {
    // Row q + 2 holds draw q, which has exactly q identical draws before it, so each of its reds
    // repeats in blocks 1..q.
    const std::vector<DrawRow> draws(6, DrawRow{3, 8, 12, 19, 27, 33, 5});
    const Filled f(4, storeOf(draws), trendStyle(false));
    for (int q = 0; q < 6; ++q) {
        std::map<int, QString> expected;
        for (int k = 1; k <= 5; ++k) {
            // With no draw k back, block k counts 0 repeats instead of failing.
            const int count = k <= q ? 6 : 0;
            // Block k spans columns 8k - 6 to 8k, and the count is the offset within it: for q =
            // 2, block 2 shows 6 in column 16 and block 3 shows 0 in column 18.
            expected[8 * k - 6 + count] = QString::number(count);
        }
        // Comparing whole maps also requires that the row carries no mark besides these five.
        EXPECT_EQ(f.marks(q + 2), expected) << q;
    }
}

// The layout of every trend tab: column count, blocks and separators as the chart descriptions give
// them, every block marked "block" with trend lines.
TEST(IndicatorCharts, ColumnCountsBlocksAndSeparators) {
    struct Shape {
        int columns;
        std::vector<std::pair<int, int>> blocks;
    };
    // Six groups of 47 columns, each a 28-column block for gaps 1..28 and then 2-, 3- and
    // 10-column blocks, with one separator column between blocks. The sixth group starts at 2 + 47
    // * 5 = 237 and ends at 282. Separator 283 precedes the three smallest-gap blocks, and
    // separator 297 precedes the four largest-gap blocks, 31 blocks in all.
    auto gapGroups = [] {
        std::vector<std::pair<int, int>> blocks;
        for (int k = 0; k < 6; ++k) {
            const int b = 2 + 47 * k;
            blocks.insert(blocks.end(), {{b, b + 27}, {b + 29, b + 30}, {b + 32, b + 34}, {b + 36, b + 45}});
        }
        blocks.insert(blocks.end(), {{284, 289}, {291, 292}, {294, 296}});
        blocks.insert(blocks.end(), {{298, 325}, {327, 328}, {330, 332}, {334, 343}});
        return blocks;
    };
    const std::vector<Shape> shapes{
        {17, {{2, 8}, {10, 16}}},
        {17, {{2, 8}, {10, 16}}},
        {17, {{2, 8}, {10, 16}}},
        {35, {{2, 12}, {14, 15}, {17, 18}, {20, 22}, {24, 34}}},
        {41, {{2, 8}, {10, 16}, {18, 24}, {26, 32}, {34, 40}}},
        {27, {{2, 7}, {9, 12}, {14, 19}, {21, 26}}},
        {46, {{2, 27}, {29, 30}, {32, 34}, {36, 45}}},
        {48, {{2, 29}, {31, 32}, {34, 36}, {38, 47}}},
        {51, {{2, 32}, {34, 35}, {37, 39}, {41, 50}}},
        {344, gapGroups()},
        {51, {{2, 29}, {31, 32}, {34, 35}, {37, 39}, {41, 50}}},
        {51, {{2, 29}, {31, 32}, {34, 35}, {37, 39}, {41, 50}}},
    };
    // One ordinary draw is enough, since the layout does not depend on the draws.
    const HistoryStore h = storeOf({{5, 6, 11, 19, 24, 28, 3}});
    for (int tab = 0; tab < 12; ++tab) {
        const Shape& shape = shapes[std::size_t(tab)];
        const Filled f(tab, h, trendStyle(false));
        EXPECT_EQ(f.grid.ColumnCount(), shape.columns) << tab;
        EXPECT_EQ(f.layout.headerRows, 2);
        ASSERT_EQ(f.layout.blocks.size(), shape.blocks.size()) << tab;
        for (std::size_t b = 0; b < shape.blocks.size(); ++b) {
            const ColumnBlock& block = f.layout.blocks[b];
            EXPECT_EQ(std::pair(block.first, block.last), shape.blocks[b]) << tab << " block " << b;
            EXPECT_EQ(block.kind, MarkKind::Block);
            EXPECT_TRUE(block.trendLines);
            // values must hold one entry per column of the block, first and last included.
            EXPECT_EQ(int(block.values.size()), block.last - block.first + 1);
        }
        // Every column from 2 on is in a block or a separator: grey from row 2 down, no header text.
        for (int c = 2; c < shape.columns; ++c) {
            if (f.layout.blockContaining(c))
                continue;
            EXPECT_EQ(f.property(CellSetting::CellBackColor, 2, c), 0x8000000F) << tab << " column " << c;
            EXPECT_EQ(f.property(CellSetting::CellBackColor, f.grid.RowCount() - 1, c), 0x8000000F);
            EXPECT_EQ(f.grid.CellText(0, c), QString());
            EXPECT_EQ(f.grid.CellText(1, c), QString());
        }
    }
}

TEST(IndicatorCharts, HeaderTextsAndMerging) {
    const Filled sum(6, storeOf({{5, 6, 11, 19, 24, 28, 3}}));
    const ChartGrid& g = sum.grid;
    // Both header rows carry the label column captions, and only these two rows get a row merge
    // flag, as row 2 confirms.
    for (int r : {0, 1}) {
        EXPECT_EQ(g.CellText(r, 0), QStringLiteral("期号"));
        EXPECT_EQ(g.CellText(r, 1), QStringLiteral("奖号"));
        EXPECT_TRUE(g.RowMergeFlag(r));
    }
    EXPECT_FALSE(g.RowMergeFlag(2));
    EXPECT_EQ(g.MergeMode(), 5);
    // All 46 columns of the sum tab get a column merge flag, the label columns included.
    for (int c = 0; c < 46; ++c)
        EXPECT_TRUE(g.ColumnMergeFlag(c)) << c;
    // Row 0 repeats a block's caption over each of its columns, as columns 2 and 27 show for the
    // 26-column value block.
    const std::vector<std::pair<int, QString>> captions{{2, "红球和值走势图"}, {27, "红球和值走势图"},
                                                        {29, "奇偶"}, {30, "奇偶"}, {33, "012路"}, {45, "和值尾"}};
    for (const auto& [c, caption] : captions)
        EXPECT_EQ(g.CellText(0, c), caption) << c;
    // The '+' labels mark columns that take a range of values: column 2 reads 21+ because it holds
    // every sum below 40, and column 27 holds every sum from 160 up.
    const std::vector<std::pair<int, QString>> labels{{2, "21+"},  {3, "40+"},  {13, "90+"}, {26, "155+"},
                                                      {27, "160+"}, {29, "奇"}, {30, "偶"}, {34, "2"},
                                                      {36, "0"},    {45, "9"}};
    for (const auto& [c, label] : labels)
        EXPECT_EQ(g.CellText(1, c), label) << c;
    for (int c = 0; c < 46; ++c) {
        EXPECT_EQ(sum.property(CellSetting::CellBackColor, 1, c), 0xE0E0FF) << c;
        EXPECT_EQ(sum.property(CellSetting::CellFontBold, 0, c), 1) << c;
    }

    const Filled gaps(9, storeOf({{5, 6, 11, 19, 24, 28, 3}}));
    // Captions of the sixth gap group and of the smallest and largest gap sections sit at a
    // block's first or last column.
    EXPECT_EQ(gaps.grid.CellText(0, 237), QStringLiteral("6-1邻位走势图"));
    EXPECT_EQ(gaps.grid.CellText(0, 282), QStringLiteral("6-1邻位尾"));
    EXPECT_EQ(gaps.grid.CellText(0, 289), QStringLiteral("最小邻位(不含6-1)"));
    // The smallest-gap block covers gaps 1 to 6 only, so its last column is labelled 6.
    EXPECT_EQ(gaps.grid.CellText(1, 289), QStringLiteral("6"));
    EXPECT_EQ(gaps.grid.CellText(0, 298), QStringLiteral("最大邻位走势图(不含6-1)"));
    EXPECT_EQ(gaps.grid.CellText(0, 343), QStringLiteral("最大邻位尾"));
    // Column 29 is the last of the first value block, for gap 28.
    EXPECT_EQ(gaps.grid.CellText(1, 29), QStringLiteral("28"));

    const Filled firstLast(8, storeOf({{5, 6, 11, 19, 24, 28, 3}}));
    // Column 2 takes every first-last value below 20, hence "7+" beside the plain "20" in column
    // 3.
    EXPECT_EQ(firstLast.grid.CellText(1, 2), QStringLiteral("7+"));
    EXPECT_EQ(firstLast.grid.CellText(1, 3), QStringLiteral("20"));
    EXPECT_EQ(firstLast.grid.CellText(1, 31), QStringLiteral("48"));
    EXPECT_EQ(firstLast.grid.CellText(1, 32), QStringLiteral("49+"));

    const Filled skew(11, storeOf({{5, 6, 11, 19, 24, 28, 3}}));
    EXPECT_EQ(skew.grid.CellText(0, 2), QStringLiteral("偏度走势图"));
    EXPECT_EQ(skew.grid.CellText(1, 2), QStringLiteral("0"));
    // Skew values 0 to 27 run over columns 2 to 29.
    EXPECT_EQ(skew.grid.CellText(1, 29), QStringLiteral("27"));
    EXPECT_EQ(skew.grid.CellText(0, 41), QStringLiteral("偏度尾"));
    const Filled repeats(4, storeOf({{5, 6, 11, 19, 24, 28, 3}}));
    EXPECT_EQ(repeats.grid.CellText(0, 34), QStringLiteral("前第5期重号个数"));
    // Column 40 ends block 5 of the repeat tab and is labelled 6, the most reds a draw can share.
    EXPECT_EQ(repeats.grid.CellText(1, 40), QStringLiteral("6"));
}

// The red sum and first-last sum charts set their own sizes on a few cells.
TEST(IndicatorCharts, FontSizeExceptions) {
    // Two draws fill rows 2 and 3, so row 4 is the first preselection row and row 5 the second.
    const HistoryStore h = storeOf({{5, 6, 11, 19, 24, 28, 3}, {1, 2, 3, 4, 5, 6, 7}});
    const Filled sum(6, h);
    for (int c : {2, 15, 27}) {
        // Only these three sum columns drop to size 5 in the label row and to 7 in the first
        // preselection row.
        EXPECT_EQ(sum.property(CellSetting::CellFontSize, 1, c), 5) << c;
        EXPECT_EQ(sum.property(CellSetting::CellFontSize, 4, c), 7) << "the first preselection row";
        EXPECT_EQ(sum.property(CellSetting::CellFontSize, 5, c), 10) << "the others keep the body size";
    }
    EXPECT_EQ(sum.property(CellSetting::CellFontSize, 1, 29), 10);
    EXPECT_EQ(sum.property(CellSetting::CellFontSize, 4, 29), 10);
    const Filled firstLast(8, h);
    // In the first-last tab only column 32 (49+) changes size: 7 in the label row and 9 in the
    // first preselection row.
    EXPECT_EQ(firstLast.property(CellSetting::CellFontSize, 1, 32), 7);
    EXPECT_EQ(firstLast.property(CellSetting::CellFontSize, 4, 32), 9);
    EXPECT_EQ(firstLast.property(CellSetting::CellFontSize, 1, 2), 10) << "\"7+\" keeps the body size";
    EXPECT_EQ(firstLast.property(CellSetting::CellFontSize, 4, 31), 10);
    EXPECT_EQ(firstLast.property(CellSetting::CellFontSize, 1, 31), 10);
}

TEST(IndicatorCharts, OmissionCountsStartAgainAfterEveryMark) {
    // Spans 5, 23, 23, 5, 23: column 2 (span 5) is marked in rows 2 and 5, column 20 (span 23) in rows
    // 3, 4 and 6, column 29 (span 32) never.
    const DrawRow span5{1, 2, 3, 4, 5, 6, 1};
    const DrawRow span23{5, 6, 11, 19, 24, 28, 1};
    const HistoryStore h = storeOf({span5, span23, span23, span5, span23});
    const Filled on(7, h);
    const std::vector<std::pair<int, std::vector<QString>>> columns{
        {2, {"5", "1", "2", "5", "1"}}, {20, {"1", "23", "23", "1", "23"}}, {29, {"1", "2", "3", "4", "5"}}};
    for (const auto& [c, texts] : columns)
        for (int r = 2; r <= 6; ++r)
            EXPECT_EQ(on.grid.CellText(r, c), texts[std::size_t(r - 2)]) << r << "," << c;
    // Omission counts are drawn in grey at size 9, unlike marks.
    EXPECT_EQ(on.property(CellSetting::CellForeColor, 3, 2), 0xC0C0C0);
    EXPECT_EQ(on.property(CellSetting::CellFontSize, 3, 2), 9);
    EXPECT_EQ(on.property(CellSetting::CellForeColor, 2, 2), 0x000001) << "a mark keeps the grid's text colour";
    // Columns 30, 33 and 37 separate the span tab's four blocks and stay empty in the draw rows.
    for (int r = 2; r <= 6; ++r)
        for (int c : {30, 33, 37})
            EXPECT_EQ(on.grid.CellText(r, c), QString()) << "separator " << c;
    // Rows 7 to 11 are the five preselection rows after five draws, and they carry no omission
    // counts.
    for (int r = 7; r <= 11; ++r)
        EXPECT_EQ(on.grid.CellText(r, 29), QString()) << "preselection row " << r;
    EXPECT_EQ(on.grid.GridLinesOn(), 1);

    // With this style the tests expect no omission text: a draw row cell has text exactly when it
    // has a picture, and grid lines are off.
    const Filled off(7, h, trendStyle(false, false));
    for (int r = 2; r <= 6; ++r)
        for (int c = 2; c < 48; ++c)
            EXPECT_EQ(off.grid.CellText(r, c).isEmpty(), !off.grid.CellPicture(r, c).has_value()) << r << "," << c;
    EXPECT_EQ(off.grid.GridLinesOn(), 0);
}

TEST(IndicatorCharts, RowsColoursAndScroll) {
    // One draw with a fit of 9 gives 1 + 9 rows: two header rows, the draw, five preselection rows
    // and two spare rows.
    const Filled one(0, storeOf({{3, 8, 12, 19, 27, 33, 5}}), trendStyle(), 9);
    const ChartGrid& g = one.grid;
    EXPECT_EQ(g.RowCount(), 1 + 9);
    EXPECT_EQ(g.CellText(2, 0), QStringLiteral("2010001"));
    EXPECT_EQ(g.CellText(2, 1), QStringLiteral("03 08 12 19 27 33 - 05"));
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(g.CellText(2 + k, 0), QStringLiteral("预选%1").arg(k));
    // Preselection rows carry only their label in column 0; the draw columns stay blank and
    // unmarked.
    for (int r = 3; r <= 7; ++r)
        for (int c = 1; c < 17; ++c) {
            EXPECT_EQ(g.CellText(r, c), QString()) << r << "," << c;
            EXPECT_FALSE(g.CellPicture(r, c).has_value());
        }
    // Column 9 separates the two blocks; every other unmarked column shows omission 1, since this
    // is the first draw row.
    for (int c = 2; c <= 16; ++c) {
        if (c != 9 && !g.CellPicture(2, c)) {
            EXPECT_EQ(g.CellText(2, c), QStringLiteral("1")) << c;
        }
    }
    // Row 9 lies past the preselection rows, yet the label and separator colours still reach it.
    EXPECT_EQ(one.property(CellSetting::CellBackColor, 9, 0), 0xC0FFFF) << "down to the last row";
    EXPECT_EQ(one.property(CellSetting::CellForeColor, 9, 1), 0xFF);
    EXPECT_EQ(one.property(CellSetting::CellBackColor, 9, 9), 0x8000000F);
    EXPECT_EQ(one.property(CellSetting::CellFontSize, 2, 1), 0) << "the label columns keep the grid's size";
    EXPECT_EQ(one.property(CellSetting::CellFontSize, 7, 16), 10);
    EXPECT_EQ(one.property(CellSetting::CellAlignment, 8, 16), 0) << "rows after the preselection rows";
    // Four odd reds put the first block's mark in column 2 + 4 = 6.
    EXPECT_EQ(g.CellText(2, 6), QStringLiteral("4")) << "3, 19, 27 and 33 are odd";
    EXPECT_EQ(one.property(CellSetting::CellPictureAlignment, 2, 6), 4);
    EXPECT_EQ(g.ForeColor(), 0x000001u);
    EXPECT_EQ(g.BackColor(), 0xFFFFFEu);
    EXPECT_EQ(g.FixedRowCount(), 2);
    EXPECT_EQ(g.FixedColumnCount(), 2);
    EXPECT_EQ(g.ColumnWidth(0), 900);
    EXPECT_EQ(g.ColumnWidth(1), 2200);
    EXPECT_EQ(g.ColumnWidth(16), 355);
    EXPECT_EQ(g.RowHeight(9), 355);
    EXPECT_EQ(g.RedrawMode(), 2);
    EXPECT_EQ(g.OwnerDrawMode(), 2);
    // GridColorSettingA/B, GridModeSettingA/B and GridFlagSetting.
    EXPECT_EQ(g.AuxColorA(), 0xFFFFFFu);
    EXPECT_EQ(g.AuxColorB(), 0xFFFFFFu);
    EXPECT_EQ(g.AuxModeA(), 0);
    EXPECT_EQ(g.AuxModeB(), 0);
    EXPECT_TRUE(g.AuxFlag());

    // 100 draws, 30 rows fit: the last preselection row is the last one in view.
    const std::vector<DrawRow> draws(100, DrawRow{1, 2, 3, 4, 5, 6, 7});
    // Rows end at 100 + 30 = 130. The first visible row 76 plus the fit of 30 reaches row 106, the
    // fifth preselection row at 2 + 100 + 4, and row 102 holds the first.
    const Filled many(3, storeOf(draws), trendStyle(false), 30);
    EXPECT_EQ(many.grid.RowCount(), 130);
    EXPECT_EQ(many.grid.TopVisibleRow(), 76);
    EXPECT_EQ(many.grid.CellText(102, 0), QStringLiteral("预选1"));
}

// A damaged row (reds out of order, repeated, zero or above 33) gives values that some blocks have
// no column for; such a mark is skipped and the row's other marks are written. No mark lands in a
// separator, in another block, in the label columns or outside the grid.
TEST(IndicatorCharts, DamagedRowsPutNoMarkOutsideItsBlock) {
    // The rows are: reds in falling order, all equal, one repeated, all zero, steps of 15 past 33,
    // and one red of 60 out of place. A normal draw closes the list.
    const HistoryStore h = storeOf({{33, 20, 10, 5, 3, 1, 9},
                                    {5, 5, 5, 5, 5, 5, 9},
                                    {1, 1, 2, 3, 4, 5, 9},
                                    {0, 0, 0, 0, 0, 0, 0},
                                    {1, 16, 31, 46, 61, 76, 9},
                                    {2, 60, 3, 4, 5, 6, 9},
                                    {5, 6, 11, 19, 24, 28, 3}});
    for (int tab = 0; tab < 12; ++tab) {
        const Filled f(tab, h, trendStyle(false));
        // Only draw rows are checked; the guard row appended by storeOf is never shown.
        for (int r = 2; r < 2 + h.HistoryCount; ++r) {
            std::map<const ColumnBlock*, int> perBlock;
            for (const auto& [column, text] : f.marks(r)) {
                const ColumnBlock* block = f.layout.blockContaining(column);
                ASSERT_NE(block, nullptr) << "tab " << tab << " row " << r << " column " << column;
                // Each block's counter must be exactly 1 when it is raised, so a second mark in
                // the same block fails.
                EXPECT_EQ(++perBlock[block], 1) << "tab " << tab << " row " << r << " column " << column;
            }
            // The number column shows the damaged reds as stored, whatever the blocks could not
            // place.
            EXPECT_EQ(f.grid.CellText(r, 1), numberText(h.HistoryHao[std::size_t(r - 2)]));
        }
    }
    // Reds in falling order: the span is -32 and has no column, but its parity is marked.
    const Filled span(7, h, trendStyle(false));
    // Comparing the whole map shows the parity mark in column 32 is the only mark of the first
    // row.
    EXPECT_EQ(span.marks(2), (std::map<int, QString>{{32, "偶"}}));
    // A repeated red: the gap of 0 stays out of column 1, the other gaps are marked.
    const Filled gaps(9, h, trendStyle(false));
    // Row 4 holds 1 1 2 3 4 5, whose first gap is 0.
    const std::map<int, QString> row4 = gaps.marks(4);
    EXPECT_EQ(row4.count(2), 0u);
    EXPECT_EQ(row4.at(32), QStringLiteral("偶")) << "0 is even";
    // The gap 0 still gets its 012 mark: 0 mod 3 puts it in the first column of the block at 32.
    EXPECT_EQ(row4.at(34), QStringLiteral("0"));
    // The gap 2-3 belongs to the second group (b = 49), where gap 1 lands in column 49 + 1 - 1 =
    // 49.
    EXPECT_EQ(row4.at(49), QStringLiteral("1")) << "gap 2-3";
    EXPECT_EQ(row4.count(284), 0u) << "the smallest gap 0 has no column";
    // Gaps of 15: the smallest would land in the largest gap's block.
    const std::map<int, QString> row6 = gaps.marks(6);
    EXPECT_EQ(row6.count(298), 0u);
    EXPECT_EQ(row6.at(312), QStringLiteral("15"));
    EXPECT_EQ(row6.at(291), QStringLiteral("奇"));
    // 2 60 3 4 5 6: the gap 1-2 of 58 would land in the 2-3 block, the largest gap 58 past the grid.
    const std::map<int, QString> row7 = gaps.marks(7);
    for (int c = 49; c <= 76; ++c)
        EXPECT_EQ(row7.count(c), 0u) << c;
    for (int c = 298; c <= 325; ++c)
        EXPECT_EQ(row7.count(c), 0u) << c;
    // Parity and tail marks still appear: 58 is even, and its last digit 8 gives 334 + 8 = 342.
    EXPECT_EQ(row7.at(32), QStringLiteral("偶"));
    EXPECT_EQ(row7.at(328), QStringLiteral("偶"));
    EXPECT_EQ(row7.at(342), QStringLiteral("8"));
}

// However few rows fit on the screen, the grid reaches its last preselection row.
TEST(IndicatorCharts, ShortGridStillHoldsThePreselectionRows) {
    // A fit of 7 with one draw gives 8 rows, just enough for 预选5 in row 2 + 1 + 4 = 7.
    const Filled f(9, storeOf({{5, 6, 11, 19, 24, 28, 3}}), trendStyle(), 7);
    EXPECT_EQ(f.grid.RowCount(), 8);
    EXPECT_EQ(f.grid.CellText(7, 0), QStringLiteral("预选5"));
}

// The pattern table has one header row, so draw i sits in row i + 1 and row 1 is the oldest draw.
TEST(PatternTable, WorkedExamplesAndTheOldestRow) {
    const HistoryStore h = storeOf({{5, 10, 21, 22, 26, 33, 1},
                                    {6, 8, 9, 14, 24, 33, 2},
                                    {2, 5, 11, 18, 27, 30, 3},
                                    {1, 5, 12, 19, 28, 33, 4}});
    ChartGrid grid;
    grid.setFitRowCountOverride(30);
    ChangguiZht::FillPatternTable(grid, h);
    const QStringList header{"期号", "奖号", "奇偶", "质合", "大小", "大中小", "012路", "重邻孤", "色波", "五行"};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(grid.CellText(0, c), header[c]) << c;
    // The oldest draw has no draw before it, so every red is 孤.
    EXPECT_EQ(grid.CellText(1, 7), QStringLiteral("孤孤孤孤孤孤"));
    // 012路 is each red mod 3: 06 08 09 14 24 33 give 0 2 0 2 0 0.
    const QStringList second{"2010002", "06 08 09 14 24 33 - 02", "偶偶奇偶偶奇", "合合合合合合", "小小小小大大",
                             "小小小中大大", "020200",  "邻孤邻孤孤重", "蓝红绿绿红蓝", "火土金土水金"};
    const QStringList fourth{"2010004", "01 05 12 19 28 33 - 04", "奇奇偶奇偶奇", "质质合质合合", "小小小大大大",
                             "小小中中大大", "120110",  "邻重邻邻邻孤", "红蓝红红蓝蓝", "水土水火木金"};
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(grid.CellText(2, c), second[c]) << c;
        EXPECT_EQ(grid.CellText(4, c), fourth[c]) << c;
    }
    // The pattern table writes only text, with no pictures.
    EXPECT_FALSE(grid.CellPicture(2, 2).has_value());
}

TEST(PatternTable, PlainBlackOnWhiteWithGridLines) {
    const std::vector<DrawRow> draws(100, DrawRow{3, 8, 12, 19, 27, 33, 5});
    ChartGrid grid;
    grid.resize(1600, 900);
    grid.setFitRowCountOverride(30);
    ChangguiZht::FillPatternTable(grid, storeOf(draws));
    // The pattern table keeps one row fewer than the fit beyond the draws: 100 + 30 - 1 = 129.
    EXPECT_EQ(grid.RowCount(), 100 + 30 - 1);
    EXPECT_EQ(grid.TopVisibleRow(), 100 - 30 + 3);
    EXPECT_EQ(grid.ColumnCount(), 10);
    EXPECT_EQ(grid.FixedRowCount(), 1);
    EXPECT_EQ(grid.FixedColumnCount(), 2);
    EXPECT_EQ(grid.ColumnWidth(0), 900);
    EXPECT_EQ(grid.ColumnWidth(1), 2200);
    for (int c = 2; c < 10; ++c)
        EXPECT_EQ(grid.ColumnWidth(c), 1700) << c;
    EXPECT_EQ(grid.ForeColor(), 0u);
    EXPECT_EQ(grid.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(grid.GridLinesOn(), 1);
    EXPECT_EQ(grid.RedrawMode(), 2);
    EXPECT_EQ(grid.OwnerDrawMode(), 0);
    EXPECT_EQ(grid.MergeMode(), 0);
    auto property = [&](CellSetting s, int r, int c) { return grid.CellProperty(s, r, c); };
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(property(CellSetting::CellBackColor, 0, c), 0xE0E0FF);
        EXPECT_EQ(property(CellSetting::CellForeColor, 0, c), 0xFF);
        EXPECT_EQ(property(CellSetting::CellFontBold, 0, c), 1);
        // Rows are centred down to 100 + 6 = 106 and left at alignment 0 from 107 on.
        EXPECT_EQ(property(CellSetting::CellAlignment, 106, c), 4) << "centred down to row N + 6";
        EXPECT_EQ(property(CellSetting::CellAlignment, 107, c), 0);
        EXPECT_EQ(property(CellSetting::CellFontSize, 50, c), c < 2 ? 0 : 10);
    }
    for (int r : {1, 50, 128}) {
        EXPECT_EQ(property(CellSetting::CellBackColor, r, 0), 0xC0FFFF);
        EXPECT_EQ(property(CellSetting::CellForeColor, r, 0), 0xFF);
        EXPECT_EQ(property(CellSetting::CellBackColor, r, 1), 0);
        EXPECT_EQ(property(CellSetting::CellForeColor, r, 1), 0xFF);
        EXPECT_EQ(property(CellSetting::CellBackColor, r, 2), 0);
    }
    // Row 100 holds the last of the 100 draws, since row 0 is the header.
    EXPECT_EQ(grid.CellText(100, 9), QStringLiteral("木土水火木金"));
    EXPECT_EQ(grid.CellText(101, 0), QString()) << "no preselection rows";
}

// The table formats down to row N + 6 and keeps one row fewer than the fit, so it counts at least
// eight rows as fitting, however few the grid reports.
TEST(PatternTable, FillsCompletelyWhenFewRowsFit) {
    // Fits of 7 and 8 both yield 9 rows, so the fit is taken as at least 8 and formatting down to
    // row N + 6 = 8 stays inside the grid.
    for (const int fit : {7, 8}) {
        ChartGrid grid;
        grid.setFitRowCountOverride(fit);
        EXPECT_NO_THROW(ChangguiZht::FillPatternTable(grid, storeOf({{1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8}})));
        EXPECT_EQ(grid.RowCount(), 2 + 8 - 1) << fit;
        EXPECT_EQ(grid.CellProperty(CellSetting::CellAlignment, 8, 9), 4);
        // Against 1..6 the reds 2 to 6 repeat and 7 neighbours 6, giving five 重 and one 邻.
        EXPECT_EQ(grid.CellText(2, 7), QStringLiteral("重重重重重邻"));
        EXPECT_EQ(grid.RedrawMode(), 2);
    }
}

} // namespace
