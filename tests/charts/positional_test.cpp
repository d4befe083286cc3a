/*
 * Checks the position and blue trend charts: fillTab fills a ChartGrid for tab 0 to 5 (red
 * position tab + 1) or tab 6 (blue), and tableOf gives the same chart's expected blocks and
 * separators. Rows 0 and 1 are headers, draw d lies in row d + 2, and the preselection rows follow
 * the last draw. marked() reads which columns of a row hold a picture. Each block should carry
 * exactly one mark per draw. The tests compare captions, fonts, the published ChartLayout and the
 * marks against that table, first on small worked examples and then, through expectedMarks, on
 * every draw of the shipped history.
 */
#include "charts/positional/positional.h"
#include "history/style.h"
#include "indicators/indicators.h"
#include "platform/chartgrid.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using platform::CellSetting;
using platform::ChartGrid;
using platform::PictureId;

namespace {

// Grid lines are always on. missVal switches on the counts that the fill writes into unmarked
// cells below a mark; the blue amplitude test shows the marks are the same either way.
StyleSettings zstStyle(bool missVal) {
    StyleSettings style;
    style.ZstMissVal = missVal;
    style.ZstGridLine = true;
    return style;
}

// Tab t: red position t + 1 for t = 0..5, the blue ball for t = 6.
ChartLayout fillTab(ChartGrid& grid, int tab, const HistoryStore& history, bool missVal = false) {
    // A fixed size and a fixed fit count of 30 rows keep the number of preselection rows
    // independent of the real widget.
    grid.resize(1200, 900);
    grid.setFitRowCountOverride(30);
    // Tabs 0 to 5 pass position tab + 1, so tab 0 is position 1; tab 6 and above take the blue
    // chart.
    return tab < 6 ? ChangguiZwt::FillPositionChart(grid, tab + 1, history, zstStyle(missVal))
                   : ChangguiZwt::FillBlueChart(grid, history, zstStyle(missVal));
}

// Inclusive on both ends, so decimals(0, 9) gives ten labels; an empty list when from > to.
QStringList decimals(int from, int to) {
    QStringList out;
    for (int v = from; v <= to; ++v)
        out << QString::number(v);
    return out;
}

// One block as the chart tables give it.
struct TableBlock {
    // First and last are inclusive grid columns, so the block is last - first + 1 columns wide.
    int first;
    int last;
    // Expected text of row 0 in every column of the block.
    QString caption;
    // Expected row 1 text, one label per column in column order.
    QStringList labels;
};

// The tables of the red position charts and of the blue chart, typed from the chart descriptions.
struct Table {
    // The total includes the two label columns 0 and 1.
    int columns;
    // Columns between blocks that hold no text.
    std::vector<int> separators;
    // In chart order: value block, seven class blocks, amplitude, amplitude tail, omission,
    // omission tail. That makes twelve, matching the twelve spans.
    std::vector<TableBlock> blocks;
    std::pair<int, int> capped; // the columns whose labels are small and whose first preselection cell is 9
};

// Blocks are pushed with placeholder ranges {0, 0}, and the loop at the end gives them the spans
// by index. The push order must therefore follow the span order.
Table tableOf(int tab) {
    const QStringList positions{"第一位走势图", "第二位走势图", "第三位走势图",
                                "第四位走势图", "第五位走势图", "第六位走势图"};
    // The seven class blocks are the same for both chart kinds; only their spans differ.
    const std::vector<TableBlock> classes{
        {0, 0, "奇偶", {"奇", "偶"}},         {0, 0, "质合", {"质", "合"}},
        {0, 0, "大小", {"大", "小"}},         {0, 0, "012路", {"0", "1", "2"}},
        {0, 0, "重邻孤", {"重", "邻", "孤"}}, {0, 0, "色波", {"红", "绿", "蓝"}},
        {0, 0, "五行", {"金", "木", "水", "火", "土"}}};
    Table t;
    std::vector<std::pair<int, int>> spans;
    if (tab < 6) {
        const int p = tab + 1;
        t.columns = 140;
        // Each separator sits between two neighbouring spans, e.g. 30 between 2..29 and 31..32.
        t.separators = {30, 33, 36, 39, 43, 47, 51, 57, 86, 97, 129};
        spans = {{2, 29},  {31, 32}, {34, 35}, {37, 38}, {40, 42},   {44, 46},
                 {48, 50}, {52, 56}, {58, 85}, {87, 96}, {98, 128}, {130, 139}};
        // Position p takes values p..p + 27, 28 labels: position 1 covers 1..28 and position 6
        // covers 6..33, filling columns 2..29.
        t.blocks.push_back({0, 0, positions[tab], decimals(p, p + 27)});
        t.blocks.insert(t.blocks.end(), classes.begin(), classes.end());
        // Amplitude 0..27 needs 28 columns, 58..85, the widest move within one position's value
        // range.
        t.blocks.push_back({0, 0, "振幅值走势图", decimals(0, 27)});
        t.blocks.push_back({0, 0, "振幅值尾走势图", decimals(0, 9)});
        // Thirty-one columns, 98..128: counts 0..29 and a last column for 30 and more.
        t.blocks.push_back({0, 0, "遗漏值走势图(非定位遗漏)", decimals(0, 29) << "30+"});
        // Only the last omission column, the "30+" one, is capped.
        t.capped = {128, 128};
    } else {
        t.columns = 116;
        t.separators = {18, 21, 24, 27, 31, 35, 39, 45, 62, 73, 105};
        spans = {{2, 17},  {19, 20}, {22, 23}, {25, 26}, {28, 30},   {32, 34},
                 {36, 38}, {40, 44}, {46, 61}, {63, 72}, {74, 104}, {106, 115}};
        // Blue values 1..16 lie in columns 2..17, so blue b is in column b + 1.
        t.blocks.push_back({0, 0, "蓝球走势图", decimals(1, 16)});
        t.blocks.insert(t.blocks.end(), classes.begin(), classes.end());
        t.blocks.push_back({0, 0, "振幅值走势图", decimals(0, 15)});
        t.blocks.push_back({0, 0, "振幅值尾走势图", decimals(0, 9)});
        // Sixteen plain counts and fifteen bucket labels, 31 columns in 74..104.
        t.blocks.push_back({0, 0, "遗漏值走势图(定位遗漏)",
                            decimals(0, 15) << "16+" << "18+" << "20+" << "22+" << "24+" << "27+" << "30+"
                                            << "33+" << "37+" << "41+" << "46+" << "52+" << "59+" << "67+"
                                            << "76+"});
        // The capped range starts at 74 + 16 = 90, the first bucket column, and runs to the last
        // bucket.
        t.capped = {90, 104};
    }
    t.blocks.push_back({0, 0, "遗漏值尾走势图", decimals(0, 9)});
    for (std::size_t b = 0; b < spans.size(); ++b)
        std::tie(t.blocks[b].first, t.blocks[b].last) = spans[b];
    return t;
}

// The columns of [first, last] whose cell in `row` holds a picture.
std::vector<int> marked(const ChartGrid& grid, int row, int first, int last) {
    // Ascending column order; an empty vector when nothing in the range holds a picture.
    std::vector<int> columns;
    for (int c = first; c <= last; ++c)
        if (grid.CellPicture(row, c))
            columns.push_back(c);
    return columns;
}

// Every tab is filled on a two-draw store. Header text, separator colours and font sizes are then
// checked column by column against tableOf.
TEST(PositionalLayout, CaptionsLabelsSeparatorsAndFontsOfEveryChart) {
    const HistoryStore h = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}});
    // Two header rows plus two draws put the first preselection row at 4.
    const int firstPreselection = 4;
    for (int tab = 0; tab <= 6; ++tab) {
        SCOPED_TRACE(tab);
        ChartGrid grid;
        fillTab(grid, tab, h);
        const Table t = tableOf(tab);
        // Stops this tab on a wrong width, since the column loops below assume t.columns.
        ASSERT_EQ(grid.ColumnCount(), t.columns);
        EXPECT_EQ(grid.FixedRowCount(), 2);
        EXPECT_EQ(grid.FixedColumnCount(), 2);
        for (const TableBlock& b : t.blocks) {
            // Guards the hand-typed table itself: each span must be as wide as its label list.
            ASSERT_EQ(b.last - b.first + 1, b.labels.size()) << b.first;
            for (int c = b.first; c <= b.last; ++c) {
                EXPECT_EQ(grid.CellText(0, c), b.caption) << c;
                EXPECT_EQ(grid.CellText(1, c), b.labels[c - b.first]) << c;
            }
        }
        for (const int s : t.separators) {
            EXPECT_EQ(grid.CellText(0, s), QString()) << s;
            EXPECT_EQ(grid.CellText(1, s), QString()) << s;
            // Separators keep one background in header row 1 and another in the first draw row and
            // the last row.
            EXPECT_EQ(grid.CellProperty(CellSetting::CellBackColor, 1, s), 0xE0E0FF) << s;
            EXPECT_EQ(grid.CellProperty(CellSetting::CellBackColor, 2, s), 0x8000000F) << s;
            EXPECT_EQ(grid.CellProperty(CellSetting::CellBackColor, grid.RowCount() - 1, s), 0x8000000F) << s;
        }
        // Every column is a label column, a separator or a block column, once.
        EXPECT_EQ(2 + int(t.separators.size()) + [&] {
            int n = 0;
            for (const TableBlock& b : t.blocks)
                n += b.last - b.first + 1;
            return n;
        }(), t.columns);
        for (int c = 2; c < t.columns; ++c) {
            // Capped columns take size 7 in the label row and 9 in the first preselection row.
            // Every other checked cell, including row 0 and the second preselection row, takes 10.
            const bool capped = c >= t.capped.first && c <= t.capped.second;
            EXPECT_EQ(grid.CellProperty(CellSetting::CellFontSize, 1, c), capped ? 7 : 10) << c;
            EXPECT_EQ(grid.CellProperty(CellSetting::CellFontSize, firstPreselection, c), capped ? 9 : 10) << c;
            EXPECT_EQ(grid.CellProperty(CellSetting::CellFontSize, firstPreselection + 1, c), 10) << c;
            EXPECT_EQ(grid.CellProperty(CellSetting::CellFontSize, 0, c), 10) << c;
        }
    }
}

// The ChartLayout returned by the fill must describe the same twelve blocks as tableOf: all use
// the block kind, trend lines and the green picture.
TEST(PositionalLayout, ThePublishedLayoutIsTheBlockTable) {
    const HistoryStore h = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}});
    for (int tab = 0; tab <= 6; ++tab) {
        SCOPED_TRACE(tab);
        ChartGrid grid;
        const ChartLayout layout = fillTab(grid, tab, h);
        const Table t = tableOf(tab);
        EXPECT_EQ(layout.headerRows, 2);
        ASSERT_EQ(layout.blocks.size(), t.blocks.size());
        for (std::size_t b = 0; b < t.blocks.size(); ++b) {
            const ColumnBlock& block = layout.blocks[b];
            EXPECT_EQ(block.first, t.blocks[b].first);
            EXPECT_EQ(block.last, t.blocks[b].last);
            EXPECT_EQ(block.kind, MarkKind::Block);
            EXPECT_TRUE(block.trendLines);
            EXPECT_EQ(block.picture, PictureId::PicGreen);
            // What a preselection mark writes in each column is the column's label.
            ASSERT_EQ(block.values.size(), std::size_t(t.blocks[b].labels.size()));
            // With no markTexts the mark shows the number values[i], as in the value and amplitude
            // blocks; otherwise the text at i, as in the class blocks.
            for (int i = 0; i < t.blocks[b].labels.size(); ++i) {
                const QString written =
                    block.markTexts.isEmpty() ? QString::number(block.values[std::size_t(i)]) : block.markTexts[i];
                EXPECT_EQ(written, t.blocks[b].labels[i]) << block.first + i;
            }
        }
        // Values that rise by one except where a bucket begins.
        if (tab == 6)
            EXPECT_EQ(layout.blocks[10].values[18], 20);
        else
            EXPECT_EQ(layout.blocks[0].values.front(), tab + 1);
        // The first separator lies outside every block.
        EXPECT_EQ(layout.blockContaining(t.separators[0]), nullptr);
    }
}

// Reds ascending from `first`, with the given blue.
DrawRow withFirst(int first, int blue = 1) {
    // Only the first red varies; the other reds stay 29..33, above any value the tests pass here.
    return {std::int16_t(first), 29, 30, 31, 32, 33, std::int16_t(blue)};
}
DrawRow withBlue(int blue) {
    return {1, 2, 3, 4, 5, 6, std::int16_t(blue)};
}

// Amplitudes 0, 0, 14, 8, 19 mark columns 58 + amplitude; the first draw has no predecessor and
// counts 0. Their tails 0, 0, 4, 8, 9 mark 87 + tail.
TEST(RedPositionMarks, AmplitudeWorkedExample) {
    // Position 1 holds 3, 3, 17, 9, 28.
    const HistoryStore h =
        fixtures::storeOf({withFirst(3), withFirst(3), withFirst(17), withFirst(9), withFirst(28)});
    ChartGrid grid;
    fillTab(grid, 0, h);
    const int amplitude[] = {58, 58, 72, 66, 77};
    const int tail[] = {87, 87, 91, 95, 96};
    for (int d = 0; d < 5; ++d) {
        EXPECT_EQ(marked(grid, d + 2, 58, 85), std::vector<int>{amplitude[d]}) << d;
        EXPECT_EQ(marked(grid, d + 2, 87, 96), std::vector<int>{tail[d]}) << d;
        EXPECT_EQ(grid.CellText(d + 2, amplitude[d]), QString::number(amplitude[d] - 58));
        EXPECT_EQ(grid.CellText(d + 2, tail[d]), QString::number(tail[d] - 87));
    }
    // The widest move, 1 to 28, and its tail 7.
    ChartGrid widest;
    // 1 then 28 moves 27, the last amplitude column 85; tail 7 marks 87 + 7 = 94.
    fillTab(widest, 0, fixtures::storeOf({withFirst(1), withFirst(28)}));
    EXPECT_EQ(marked(widest, 3, 58, 85), std::vector<int>{85});
    EXPECT_EQ(marked(widest, 3, 87, 96), std::vector<int>{94});
}

// One single-draw chart per value checks the mark and its text in the value block and each class
// block of position 1.
TEST(RedPositionMarks, ValueAndClassesOfSingleValues) {
    struct Case {
        int value;
        std::vector<int> columns; // value at position 1, odd/even, prime, big/small, 012, colour, element
        QStringList texts;
    };
    const Case cases[] = {
        {1, {2, 31, 34, 38, 41, 48, 54}, {"1", "奇", "质", "小", "1", "红", "水"}},
        {2, {3, 32, 34, 38, 42, 48, 56}, {"2", "偶", "质", "小", "2", "红", "土"}},
        {5, {6, 31, 34, 38, 42, 50, 56}, {"5", "奇", "质", "小", "2", "蓝", "土"}},
        {9, {10, 31, 35, 38, 40, 49, 52}, {"9", "奇", "合", "小", "0", "绿", "金"}},
        {16, {17, 32, 35, 38, 41, 50, 53}, {"16", "偶", "合", "小", "1", "蓝", "木"}},
        {17, {18, 31, 34, 37, 42, 50, 56}, {"17", "奇", "质", "大", "2", "蓝", "土"}},
        {20, {21, 32, 35, 37, 42, 49, 56}, {"20", "偶", "合", "大", "2", "绿", "土"}},
        {28, {29, 32, 35, 37, 41, 50, 53}, {"28", "偶", "合", "大", "1", "蓝", "木"}},
    };
    for (const Case& c : cases) {
        ChartGrid grid;
        fillTab(grid, 0, fixtures::storeOf({withFirst(c.value)}));
        for (std::size_t i = 0; i < c.columns.size(); ++i) {
            EXPECT_EQ(grid.CellPicture(2, c.columns[i]), PictureId::PicGreen) << c.value << " " << c.columns[i];
            EXPECT_EQ(grid.CellText(2, c.columns[i]), c.texts[int(i)]) << c.value;
        }
        // Column 1 shows the draw's numbers zero-padded to two digits, so its first two characters
        // are the first red.
        EXPECT_EQ(grid.CellText(2, 1).left(2), QStringLiteral("%1").arg(c.value, 2, 10, QChar(u'0')));
    }
    // Positions 6: the ends of the value block, 33 "奇", "合", "大", "0", "蓝", "金".
    ChartGrid sixth;
    // Position 6 runs 6..33, so 6 marks column 2 and 33 marks column 29, the two ends.
    fillTab(sixth, 5, fixtures::storeOf({{1, 2, 3, 4, 5, 6, 1}, {1, 2, 3, 4, 5, 33, 1}}));
    EXPECT_EQ(marked(sixth, 2, 2, 29), std::vector<int>{2});
    EXPECT_EQ(marked(sixth, 3, 2, 29), std::vector<int>{29});
    EXPECT_EQ(sixth.CellText(3, 29), QStringLiteral("33"));
    for (const int c : {31, 35, 37, 40, 50, 52})
        EXPECT_EQ(sixth.CellPicture(3, c), PictureId::PicGreen) << c;
}

// Repeat (column 44), neighbour (45) or isolated (46) compares the current slot with all six
// previous reds but not the previous blue, with no wrap between 33 and 1.
TEST(RedPositionMarks, RepeatNeighbourIsolatedAgainstAllSixPreviousReds) {
    struct Case {
        DrawRow previous;
        DrawRow current;
        int p;
        int column;
        const char16_t* text;
    };
    const DrawRow previous{5, 6, 11, 19, 24, 28, 7};
    const Case cases[] = {
        {previous, {6, 20, 21, 22, 23, 33, 1}, 1, 44, u"重"}, // 05 neighbours it, 06 repeats
        {previous, {7, 20, 21, 22, 23, 33, 1}, 1, 45, u"邻"},
        {previous, {9, 20, 21, 22, 23, 33, 1}, 1, 46, u"孤"},
        {previous, {1, 2, 3, 4, 9, 28, 1}, 1, 46, u"孤"},      // 28 is in the previous draw, 1 is not
        {previous, {28, 29, 30, 31, 32, 33, 1}, 1, 44, u"重"}, // equals the previous sixth red
        {previous, {1, 2, 3, 4, 9, 7, 1}, 6, 45, u"邻"},       // the slot read, not the order, counts
        {{1, 2, 3, 4, 5, 33, 1}, {1, 2, 3, 4, 5, 6, 1}, 6, 45, u"邻"},
        {{3, 4, 5, 6, 7, 33, 1}, {1, 2, 8, 9, 10, 11, 1}, 1, 46, u"孤"}, // 33 and 1 are not neighbours
        {{3, 4, 5, 6, 7, 32, 1}, {1, 2, 8, 9, 10, 33, 1}, 6, 45, u"邻"},
        {{1, 2, 3, 4, 5, 6, 9}, {9, 10, 11, 12, 13, 14, 1}, 1, 46, u"孤"}, // the previous blue does not count
    };
    for (const Case& c : cases) {
        ChartGrid grid;
        fillTab(grid, c.p - 1, fixtures::storeOf({c.previous, c.current}));
        // The first draw has nothing to compare with and is always isolated.
        EXPECT_EQ(marked(grid, 2, 44, 46), std::vector<int>{46}) << "the oldest draw is isolated";
        EXPECT_EQ(marked(grid, 3, 44, 46), std::vector<int>{c.column}) << c.current[std::size_t(c.p - 1)];
        EXPECT_EQ(grid.CellText(3, c.column), QString::fromUtf16(c.text));
    }
    // Colour wave and five elements: 30 "红", 20 "绿", 33 "蓝" and "金", 31 "火".
    ChartGrid waves;
    // Position 6 values 30, 20, 33 and 31 in rows 2 to 5 mark the colour wave and element columns
    // listed below.
    fillTab(waves, 5, fixtures::storeOf({{1, 2, 3, 4, 5, 30, 1}, {1, 2, 3, 4, 5, 20, 1}, {1, 2, 3, 4, 5, 33, 1},
                                         {1, 2, 3, 4, 5, 31, 1}}));
    const int wave[] = {48, 49, 50, 49};
    const int element[] = {55, 56, 52, 55};
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(marked(waves, d + 2, 48, 50), std::vector<int>{wave[d]}) << d;
        EXPECT_EQ(marked(waves, d + 2, 52, 56), std::vector<int>{element[d]}) << d;
    }
}

// Omission counts the draws since 33 last stood among any of the six reds, or back to the start.
// Example: k = 41 lands in capped column 128 with text 41 and tail 131.
TEST(RedPositionMarks, OmissionAmongAllSixRedsAndItsCap) {
    struct Case {
        int k; // draws before the one that brings 33 for the first time
        int column;
        int tail;
    };
    for (const Case c : {Case{0, 98, 130}, Case{29, 127, 139}, Case{30, 128, 130}, Case{41, 128, 131}}) {
        std::vector<DrawRow> rows(std::size_t(c.k), DrawRow{1, 2, 3, 4, 5, 6, 16});
        rows.push_back({1, 2, 3, 4, 5, 33, 16});
        ChartGrid grid;
        fillTab(grid, 5, fixtures::storeOf(rows));
        const int row = c.k + 2;
        EXPECT_EQ(marked(grid, row, 98, 128), std::vector<int>{c.column}) << c.k;
        EXPECT_EQ(grid.CellText(row, c.column), QString::number(c.k)) << "the count, never the label";
        EXPECT_EQ(marked(grid, row, 130, 139), std::vector<int>{c.tail}) << c.k;
        // Draw rows keep size 10 even in the capped column; only the first preselection row is
        // smaller.
        EXPECT_EQ(grid.CellProperty(CellSetting::CellFontSize, row, c.column), 10);
    }
    // 10 was the previous blue only: that draw counts as missed. 3 stands in the previous draw at
    // another position: omission 0.
    ChartGrid grid;
    // The previous draw has 10 only as its blue, so 10 at position 6 counts one miss and marks 99.
    fillTab(grid, 5, fixtures::storeOf({{1, 2, 3, 4, 5, 6, 10}, {1, 2, 3, 4, 5, 10, 10}}));
    EXPECT_EQ(marked(grid, 3, 98, 128), std::vector<int>{99});
    ChartGrid third;
    // 3 in the previous draw's third slot counts as present for position 1, giving omission 0 at
    // column 98.
    fillTab(third, 0, fixtures::storeOf({{1, 2, 3, 4, 5, 6, 10}, {3, 7, 8, 9, 10, 11, 10}}));
    EXPECT_EQ(marked(third, 3, 98, 128), std::vector<int>{98});
}

// Draw b - 1 carries blue b and lands in row b + 1. The seven expected columns per blue come from
// the value and class blocks.
TEST(BlueMarks, SixteenValuesAndTheirClasses) {
    // value column, then odd/even, prime, big/small, 012, colour wave, five elements.
    const int expected[16][7] = {
        {2, 19, 22, 26, 29, 36, 42},  {3, 20, 22, 26, 30, 36, 44},  {4, 19, 22, 26, 28, 37, 41},
        {5, 20, 23, 26, 29, 37, 41},  {6, 19, 22, 26, 30, 38, 44},  {7, 20, 23, 26, 28, 38, 43},
        {8, 19, 22, 26, 29, 36, 43},  {9, 20, 23, 26, 30, 36, 44},  {10, 19, 23, 25, 28, 37, 40},
        {11, 20, 23, 25, 29, 37, 40}, {12, 19, 22, 25, 30, 38, 44}, {13, 20, 23, 25, 28, 36, 42},
        {14, 19, 22, 25, 29, 36, 42}, {15, 20, 23, 25, 30, 37, 44}, {16, 19, 23, 25, 28, 37, 41},
        {17, 20, 23, 25, 29, 38, 41}};
    std::vector<DrawRow> rows;
    for (int b = 1; b <= 16; ++b)
        rows.push_back(withBlue(b));
    ChartGrid grid;
    fillTab(grid, 6, fixtures::storeOf(rows));
    const TableBlock blocks[] = {{2, 17, {}, {}},  {19, 20, {}, {}}, {22, 23, {}, {}}, {25, 26, {}, {}},
                                 {28, 30, {}, {}}, {36, 38, {}, {}}, {40, 44, {}, {}}};
    for (int b = 1; b <= 16; ++b) {
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(marked(grid, b + 1, blocks[i].first, blocks[i].last), std::vector<int>{expected[b - 1][i]})
                << "blue " << b << " block " << i;
        EXPECT_EQ(grid.CellText(b + 1, b + 1), QString::number(b));
        // Blues rise by one, so each draw after the first neighbours its predecessor (33); the
        // first is isolated (34).
        EXPECT_EQ(marked(grid, b + 1, 32, 34), std::vector<int>{b == 1 ? 34 : 33}) << "each blue neighbours the one before";
    }
    EXPECT_EQ(grid.CellText(2, 1), QStringLiteral("01 02 03 04 05 06 - 01"));
    EXPECT_EQ(grid.CellText(10, 25), QStringLiteral("大"));
    EXPECT_EQ(grid.CellText(9, 26), QStringLiteral("小"));

    struct Pair {
        int previous;
        int current;
        int column;
    };
    // 1 and 16 do not neighbour across the ends, 8 to 9 is a neighbour and 5 to 5 a repeat.
    for (const Pair p : {Pair{1, 16, 34}, Pair{16, 1, 34}, Pair{8, 9, 33}, Pair{5, 5, 32}}) {
        ChartGrid pair;
        fillTab(pair, 6, fixtures::storeOf({withBlue(p.previous), withBlue(p.current)}));
        EXPECT_EQ(marked(pair, 3, 32, 34), std::vector<int>{p.column}) << p.previous << "->" << p.current;
    }
    // A red of the previous draw equal to the blue is no repeat.
    ChartGrid reds;
    // Only the previous blue counts for the blue chart, so a previous red 9 leaves blue 9
    // isolated.
    fillTab(reds, 6, fixtures::storeOf({{1, 2, 3, 4, 5, 9, 1}, {1, 2, 3, 4, 5, 6, 9}}));
    EXPECT_EQ(marked(reds, 3, 32, 34), std::vector<int>{34});
}

// Amplitudes 0, 0, 4, 4, 11, 15, 8, 6, 0, 9 mark 46 + value. The omissions of blues 5, 5, 9, 5,
// 16, 1, 9, 3, 3, 12 are 0, 0, 2, 1, 4, 5, 3, 7, 0, 9, marking 74 + count. All are below ten, so
// each tail equals its value.
TEST(BlueMarks, AmplitudeAndOmissionWorkedExample) {
    const int blues[] = {5, 5, 9, 5, 16, 1, 9, 3, 3, 12};
    // amplitude, amplitude tail, omission, omission tail: the marked columns.
    const int expected[10][4] = {{46, 63, 74, 106}, {46, 63, 74, 106}, {50, 67, 76, 108}, {50, 67, 75, 107},
                                 {57, 64, 78, 110}, {61, 68, 79, 111}, {54, 71, 77, 109}, {52, 69, 81, 113},
                                 {46, 63, 74, 106}, {55, 72, 83, 115}};
    const int texts[10][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {4, 4, 2, 2}, {4, 4, 1, 1}, {11, 1, 4, 4},
                              {15, 5, 5, 5}, {8, 8, 3, 3}, {6, 6, 7, 7}, {0, 0, 0, 0}, {9, 9, 9, 9}};
    const std::pair<int, int> blocks[] = {{46, 61}, {63, 72}, {74, 104}, {106, 115}};
    std::vector<DrawRow> rows;
    for (const int b : blues)
        rows.push_back(withBlue(b));
    // The same marks and texts must hold with the missing counts on and off.
    for (const bool missVal : {false, true}) {
        ChartGrid grid;
        fillTab(grid, 6, fixtures::storeOf(rows), missVal);
        for (int d = 0; d < 10; ++d) {
            for (int i = 0; i < 4; ++i) {
                const auto [first, last] = blocks[i];
                EXPECT_EQ(marked(grid, d + 2, first, last), std::vector<int>{expected[d][i]}) << d << "/" << i;
                EXPECT_EQ(grid.CellText(d + 2, expected[d][i]), QString::number(texts[d][i])) << d << "/" << i;
            }
            // The separators between amplitude, tail, omission and tail stay empty in every draw
            // row.
            for (const int s : {62, 73, 105})
                EXPECT_EQ(grid.CellText(d + 2, s), QString()) << s;
        }
        // With the counts on, the cell below a mark counts 1; column 75 was marked only in row 5.
        if (missVal) {
            EXPECT_EQ(grid.CellText(6, 75), QStringLiteral("1"));
            EXPECT_EQ(grid.CellText(11, 75), QStringLiteral("6"));
            EXPECT_EQ(grid.CellProperty(CellSetting::CellForeColor, 11, 75), 0xC0C0C0);
        }
    }
}

// The first 16 after m draws without one lands in bucket 16 + the number of bounds ≤ m. For
// example, m = 23 passes 18, 20 and 22, so index 19 and column 93.
TEST(BlueMarks, OmissionBuckets) {
    struct Case {
        int m;
        int column;
    };
    const Case cases[] = {{15, 89}, {16, 90},  {17, 90},  {18, 91},  {23, 93},  {24, 94},
                          {26, 94}, {27, 95},  {47, 100}, {75, 103}, {76, 104}, {130, 104}};
    for (const Case c : cases) {
        // m draws without a 16, then the first 16: its omission is m.
        std::vector<DrawRow> rows;
        // Blues cycle through 1..15, so no 16 appears before the last draw.
        for (int d = 0; d < c.m; ++d)
            rows.push_back(withBlue(1 + d % 15));
        rows.push_back(withBlue(16));
        ChartGrid grid;
        fillTab(grid, 6, fixtures::storeOf(rows));
        const int row = c.m + 2;
        EXPECT_EQ(marked(grid, row, 74, 104), std::vector<int>{c.column}) << c.m;
        EXPECT_EQ(grid.CellText(row, c.column), QString::number(c.m)) << "the count, never the label";
        // The tail block uses the plain count, not the bucket: m % 10.
        EXPECT_EQ(marked(grid, row, 106, 115), std::vector<int>{106 + c.m % 10}) << c.m;
    }
}

// A value outside its block's labels leaves only that block unmarked; block 0 is the value and
// block 8 the amplitude. The rest of the row is still filled.
TEST(PositionalMarks, AValueWithoutAColumnInItsBlockIsNotMarked) {
    struct Case {
        const char* what;
        int tab;
        DrawRow previous;
        DrawRow current;
        std::vector<int> unmarkedBlocks; // block indices that get no mark in the current row
    };
    const Case cases[] = {
        {"30 at position 1 and a move of 29", 0, {1, 2, 3, 4, 5, 6, 1}, {30, 2, 3, 4, 5, 6, 1}, {0, 8}},
        {"0 at position 2, a move of 2", 1, {1, 2, 3, 4, 5, 6, 1}, {1, 0, 3, 4, 5, 6, 1}, {0}},
        {"33 at position 1: no move above 27 but 33 > 28", 0, {6, 7, 8, 9, 10, 11, 1}, {33, 1, 2, 3, 4, 5, 1}, {0}},
        {"blue 0 after 16", 6, withBlue(16), withBlue(0), {0, 8}},
        {"blue 17", 6, withBlue(2), withBlue(17), {0}},
        {"blue 40 after 1", 6, withBlue(1), withBlue(40), {0, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartGrid grid;
        const ChartLayout layout = fillTab(grid, c.tab, fixtures::storeOf({c.previous, c.current}), true);
        const Table t = tableOf(c.tab);
        for (std::size_t b = 0; b < t.blocks.size(); ++b) {
            const bool skipped =
                std::find(c.unmarkedBlocks.begin(), c.unmarkedBlocks.end(), int(b)) != c.unmarkedBlocks.end();
            EXPECT_EQ(marked(grid, 3, t.blocks[b].first, t.blocks[b].last).size(), skipped ? 0u : 1u) << b;
        }
        // The whole-row count includes columns 0 and 1, which never hold a picture, so it equals
        // twelve minus the skipped blocks.
        EXPECT_EQ(marked(grid, 3, 0, t.columns - 1).size(), 12 - c.unmarkedBlocks.size());
        for (const int s : t.separators)
            EXPECT_EQ(grid.CellText(3, s), QString()) << s;
        EXPECT_EQ(grid.RedrawMode(), 2);
        EXPECT_EQ(layout.blocks.size(), 12u);
    }
}

// The marks of every draw of the shipped history, each worked out here from the indicator library
// and a scan of the earlier draws.
struct Expectation {
    int column;
    QString text;
};

// Returns twelve expectations in block order, each a column and its text. holds() checks only the
// blue for the blue chart and any of the six reds otherwise.
std::vector<Expectation> expectedMarks(const HistoryStore& h, const Table& t, int tab, int d) {
    const bool blue = tab == 6;
    const int slot = blue ? 6 : tab;
    const int firstValue = blue ? 1 : tab + 1;
    auto at = [&](int e, int s) { return int(h.HistoryHao[std::size_t(e)][std::size_t(s)]); };
    auto holds = [&](int e, int v) {
        if (blue)
            return at(e, 6) == v;
        for (int s = 0; s < 6; ++s)
            if (at(e, s) == v)
                return true;
        return false;
    };
    const int v = at(d, slot);
    const auto v16 = std::int16_t(v);
    auto inBlock = [&](int b, int index) {
        const TableBlock& block = t.blocks[std::size_t(b)];
        return Expectation{block.first + index, block.labels[index]};
    };
    std::vector<Expectation> out;
    // Values start at firstValue in the block's first column: red position 3 value 5 is index 2.
    out.push_back(inBlock(0, v - firstValue));
    out.push_back(inBlock(1, IsOdd(v16) ? 0 : 1));
    out.push_back(inBlock(2, IsPrime(v16) ? 0 : 1));
    // Big starts at 9 for the blue and at 17 for a red.
    out.push_back(inBlock(3, (blue ? v >= 9 : v >= 17) ? 0 : 1));
    out.push_back(inBlock(4, Mod3(v16)));
    // Index 2 is isolated, the value kept for the first draw.
    int repeat = 2;
    if (d > 0) {
        if (holds(d - 1, v))
            repeat = 0;
        else if (holds(d - 1, v - 1) || holds(d - 1, v + 1))
            repeat = 1;
    }
    out.push_back(inBlock(5, repeat));
    out.push_back(inBlock(6, ColourWave(v16)));
    out.push_back(inBlock(7, FiveElement(v16)));
    // The first draw has no predecessor, so its amplitude is 0.
    const int amplitude = d == 0 ? 0 : std::abs(v - at(d - 1, slot));
    out.push_back(inBlock(8, amplitude));
    out.push_back(inBlock(9, amplitude % 10));
    int k = 0;
    // Counts draws back from d - 1 until one holds v; with no such draw, k is the number of
    // earlier draws.
    for (int e = d - 1; e >= 0 && !holds(e, v); --e)
        ++k;
    int index = k;
    // Blue counts of 16 and more go to bucket 16 plus the number of bounds not above k. For
    // example, k = 47 passes ten bounds, giving index 26 and column 100. Red counts stop at index
    // 30.
    if (blue && k >= 16) {
        const int bounds[] = {18, 20, 22, 24, 27, 30, 33, 37, 41, 46, 52, 59, 67, 76};
        index = 16;
        for (const int bound : bounds)
            index += k >= bound;
    } else if (!blue && k >= 30) {
        index = 30;
    }
    // The omission cell shows the count itself, while its column comes from the bucket.
    out.push_back({t.blocks[10].first + index, QString::number(k)});
    out.push_back(inBlock(11, k % 10));
    return out;
}

// Every draw of the shipped history is recomputed for each tab and must match block by block.
TEST(PositionalMarks, EveryDrawOfTheShippedHistory) {
    const HistoryStore h = fixtures::realHistory();
    ASSERT_GT(h.HistoryCount, 3000);
    for (int tab = 0; tab <= 6; ++tab) {
        SCOPED_TRACE(tab);
        ChartGrid grid;
        fillTab(grid, tab, h, true);
        const Table t = tableOf(tab);
        int failures = 0;
        // After five wrong blocks the tab stops scanning, keeping the failure output short.
        for (int d = 0; d < h.HistoryCount && failures < 5; ++d) {
            const std::vector<Expectation> expected = expectedMarks(h, t, tab, d);
            for (std::size_t b = 0; b < t.blocks.size(); ++b) {
                const std::vector<int> columns = marked(grid, d + 2, t.blocks[b].first, t.blocks[b].last);
                const bool right = columns == std::vector<int>{expected[b].column} &&
                                   grid.CellText(d + 2, expected[b].column) == expected[b].text;
                if (!right)
                    ++failures;
                EXPECT_TRUE(right) << "draw " << d << " block " << b << ": expected " << expected[b].column << " "
                                   << expected[b].text.toStdString();
            }
            // Nothing lies outside the blocks.
            EXPECT_TRUE(marked(grid, d + 2, 0, 1).empty()) << d;
            for (const int s : t.separators)
                EXPECT_FALSE(grid.CellPicture(d + 2, s)) << d << "/" << s;
        }
        // The preselection rows hold only their labels.
        const int first = h.HistoryCount + 2;
        EXPECT_TRUE(marked(grid, first, 0, t.columns - 1).empty());
        EXPECT_EQ(grid.CellText(first, 0), QStringLiteral("预选1"));
        EXPECT_EQ(grid.CellText(first, 5), QString());
    }
}

} // namespace
