// The tail indicator charts of button 9, on the worked examples of their tables.

#include "charts/tail/tail.h"
#include "support/fixtures.h"
#include "tailsupport.h"

#include <gtest/gtest.h>

using platform::CellSetting;
using tailtest::Grid;
using tailtest::Marks;
using tailtest::trendStyle;

namespace {

// Fills one tab into a fresh grid with fit fitting rows and returns the marks of one row. With two
// header rows, row 2 is the oldest draw.
Marks filledRow(int tab, const HistoryStore& h, int row, int fit = 30) {
    Grid g(fit);
    WeiShuZht::FillTailChart(g.grid, tab, h, trendStyle());
    return tailtest::marksIn(g.grid, row);
}

const QString kOdd = QStringLiteral("奇");
const QString kEven = QStringLiteral("偶");

TEST(TailRegularChart, WorkedExample) {
    const HistoryStore h = fixtures::storeOf({{2, 3, 8, 23, 32, 33, 7}});
    const Marks expected{{4, "2"},  {5, "3"},  {10, "8"}, // tails 2, 3, 8
                         {14, "3"},                        // three different tails
                         {22, "3"},                        // 03 23 33 odd
                         {32, "5"},                        // prime tails: 02 03 23 32 33
                         {36, "1"},                        // big tail: 08
                         {45, "2"},                        // tails 2 and 3 shared
                         {51, "3"}, {56, "0"}, {67, "3"}}; // roads 0, 1, 2
    EXPECT_EQ(filledRow(WeiShuZht::TailDistribution, h, 2), expected);

    // Six different tails: six marks in block 1, six groups, none shared.
    const Marks six = filledRow(WeiShuZht::TailDistribution, fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}}), 2);
    EXPECT_EQ(Marks(six.begin(), six.begin() + 7),
              (Marks{{3, "1"}, {4, "2"}, {5, "3"}, {6, "4"}, {7, "5"}, {8, "6"}, {17, "6"}}));
    // In column order, index 10 follows six block 1 marks and the group, odd, prime and big
    // counts. It is the shared-tail-group block: 0 groups at column 43.
    EXPECT_EQ(six[10], std::make_pair(43, QStringLiteral("0")));
}

TEST(TailRegularChart, LayoutBlockOneTakesSeveralMarksAndNoLine) {
    Grid g;
    const ChartLayout layout = WeiShuZht::FillTailChart(g.grid, WeiShuZht::TailDistribution,
                                                        fixtures::storeOf({{2, 3, 8, 23, 32, 33, 7}}), trendStyle());
    ASSERT_EQ(layout.blocks.size(), 9u);
    // Block 1 can hold several marks in a row, so it toggles cells and draws no trend line; every
    // other block holds one mark per row, joined by lines.
    EXPECT_EQ(layout.blocks[0].kind, MarkKind::Toggle);
    EXPECT_FALSE(layout.blocks[0].trendLines);
    for (std::size_t b = 1; b < 9; ++b) {
        EXPECT_EQ(layout.blocks[b].kind, MarkKind::Block);
        EXPECT_TRUE(layout.blocks[b].trendLines);
    }
    EXPECT_EQ(g.grid.CellText(0, 2), QStringLiteral("尾数分布图"));
    EXPECT_EQ(g.grid.CellText(0, 46), QStringLiteral("同尾组数"));
    EXPECT_EQ(g.grid.CellText(1, 13), QStringLiteral("2"));
    EXPECT_EQ(g.grid.CellText(0, 70), QStringLiteral("尾数2路个数"));
    // Column 70 is the last, hence 71 columns.
    EXPECT_EQ(g.grid.ColumnCount(), 71);
}

TEST(TailSumChart, WorkedExamplesAndGatheringColumns) {
    struct Case {
        DrawRow draw;
        Marks marks;
    };
    // The first draw's tails are 9 0 1 5 9 3, summing to 27: column 27 - 9 = 18, odd at 34, road 0
    // at 37 and tail 7 at 48. The fourth case's 12 is the lowest sum with its own column, 3.
    const std::vector<Case> cases{
        {{9, 10, 11, 15, 19, 33, 1}, {{18, "27"}, {34, kOdd}, {37, "0"}, {48, "7"}}},
        {{1, 2, 3, 10, 20, 25, 1}, {{2, "11"}, {34, kOdd}, {39, "2"}, {42, "1"}}},  // 11 under "3+"
        {{5, 6, 7, 8, 9, 16, 1}, {{32, "41"}, {34, kOdd}, {39, "2"}, {42, "1"}}},   // 41 under "41+"
        {{1, 2, 3, 10, 20, 26, 1}, {{3, "12"}, {35, kEven}, {37, "0"}, {43, "2"}}}, // the first single column
        {{4, 5, 6, 7, 8, 10, 1}, {{21, "30"}, {35, kEven}, {37, "0"}, {41, "0"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filledRow(WeiShuZht::TailSum, fixtures::storeOf({c.draw}), 2), c.marks) << c.marks[0].second.toStdString();
}

TEST(TailSpanChart, WorkedExamples) {
    // Tails 9 0 1 5 9 3 span 9, which goes to column 10. Tails 1 2 1 2 1 2 span 1, which goes to
    // column 2, with road 1 at 16.
    EXPECT_EQ(filledRow(WeiShuZht::TailSpan, fixtures::storeOf({{9, 10, 11, 15, 19, 33, 1}}), 2),
              (Marks{{10, "9"}, {12, kOdd}, {15, "0"}}));
    EXPECT_EQ(filledRow(WeiShuZht::TailSpan, fixtures::storeOf({{1, 2, 11, 12, 21, 22, 1}}), 2),
              (Marks{{2, "1"}, {12, kOdd}, {16, "1"}}));
}

// The draw 05 06 11 19 24 28 - 16 after 08 11 15 20 24 32 - 02.
HistoryStore helpTextDraws() {
    // Oldest draw first.
    return fixtures::storeOf({{8, 11, 15, 20, 24, 32, 2}, {5, 6, 11, 19, 24, 28, 16}});
}

TEST(TailAmplitudeChart, WorkedExampleAndTheOldestDraw) {
    const HistoryStore h = helpTextDraws();
    // Row 2 is the oldest draw: amplitude 0 at 2 + 11k in every group.
    EXPECT_EQ(filledRow(WeiShuZht::TailAmplitude, h, 2),
              (Marks{{2, "0"}, {13, "0"}, {24, "0"}, {35, "0"}, {46, "0"}, {57, "0"}, {68, "0"}}));
    // Row 3 compares tails 8 1 5 0 4 2 2 with 5 6 1 9 4 8 6. The differences are 3 5 4 9 0 6 4,
    // each placed at 2 + 11k + a, so slot 3's 9 sits at 44.
    EXPECT_EQ(filledRow(WeiShuZht::TailAmplitude, h, 3),
              (Marks{{5, "3"}, {18, "5"}, {28, "4"}, {44, "9"}, {46, "0"}, {63, "6"}, {72, "4"}}));
    Grid g;
    WeiShuZht::FillTailChart(g.grid, WeiShuZht::TailAmplitude, h, trendStyle());
    EXPECT_EQ(g.grid.CellText(0, 77), QStringLiteral("蓝球"));
    EXPECT_EQ(g.grid.CellText(0, 13), QStringLiteral("第二位"));
    // Column 77 = 68 + 9 is the blue group's last column, headed 9.
    EXPECT_EQ(g.grid.CellText(1, 77), QStringLiteral("9"));
    EXPECT_EQ(g.grid.CellText(2, 3), QStringLiteral("1")) << "the first row counts 1 beside its marks";
}

TEST(TailDistanceSumChart, WorkedExamplesAndTheOldestDraw) {
    const HistoryStore h = helpTextDraws();
    EXPECT_EQ(filledRow(WeiShuZht::TailDistanceSum, h, 2), (Marks{{2, "0"}, {36, kEven}, {38, "0"}, {42, "0"}}));
    // The six differences give 3 + 5 + 4 + 9 + 0 + 6 = 27, without the blue's 4, so the column is
    // 27 - 2 = 25.
    EXPECT_EQ(filledRow(WeiShuZht::TailDistanceSum, h, 3), (Marks{{25, "27"}, {35, kOdd}, {38, "0"}, {49, "7"}}));
    const HistoryStore wide = fixtures::storeOf({{10, 11, 20, 21, 30, 31, 1}, {9, 18, 19, 28, 29, 33, 1}});
    // Tails 0 1 0 1 0 1 then 9 8 9 8 9 3 differ by 9, 7, 9, 7, 9 and 2, totalling 43. That is at
    // least 35, so the column is 33, with road 1 at 39 and tail 3 at 45.
    EXPECT_EQ(filledRow(WeiShuZht::TailDistanceSum, wide, 3), (Marks{{33, "43"}, {35, kOdd}, {39, "1"}, {45, "3"}}));
    // The same tails in the same places (11 after 01, 20 after 10): distance 0 under "0+".
    const HistoryStore same = fixtures::storeOf({{1, 2, 3, 4, 5, 10, 1}, {11, 12, 13, 14, 15, 20, 1}});
    EXPECT_EQ(filledRow(WeiShuZht::TailDistanceSum, same, 3), (Marks{{2, "0"}, {36, kEven}, {38, "0"}, {42, "0"}}));
}

// A history in which the draw `o + 1` repeats the tail its slot had in draw 0, with other tails in
// between: its tail omission in that slot is o.
HistoryStore omissionOf(int o, int slot) {
    std::vector<DrawRow> rows;
    DrawRow between{1, 20, 21, 22, 23, 24, 1};
    DrawRow same{3, 20, 21, 22, 23, 24, 3};
    // For the blue, the first number is 3 in every draw, so only the blue's tail changes: 5, then
    // 1s, then 5 again.
    if (slot == 6) {
        between = {3, 20, 21, 22, 23, 24, 1};
        same = {3, 20, 21, 22, 23, 24, 5};
    }
    rows.push_back(same);
    for (int i = 0; i < o; ++i)
        rows.push_back(between);
    rows.push_back(same);
    return tailtest::storeOfRows(rows);
}

TEST(TailOmissionChart, BucketEdgesAndWorkedExamples) {
    struct Case {
        int omission;
        int slot;
        int trendColumn; // the bucket, from the group's base
    };
    // 13 sits at 2 + 13 = 15 and 16 at 18. 17 and 18 share the 17+ bucket at 19. 24 passes four
    // bounds, giving 22; 67 passes thirteen, giving 31. 68 and 150 share the last bucket, 32.
    const std::vector<Case> cases{{13, 0, 15}, {16, 0, 18}, {17, 0, 19}, {18, 0, 19}, {19, 0, 20}, {24, 0, 22},
                                  {25, 0, 23}, {67, 0, 31}, {68, 0, 32}, {150, 0, 32}, {45, 6, 28}};
    for (const Case& c : cases) {
        const HistoryStore h = omissionOf(c.omission, c.slot);
        const int B = 50 * c.slot;
        // o + 2 draws sit below two header rows, so HistoryCount + 1 is the newest draw's row.
        const int row = h.HistoryCount + 1;
        const Marks marks = filledRow(WeiShuZht::TailOmission, h, row);
        // Seven groups of four marks in column order, so group k is marks 4k to 4k + 3.
        ASSERT_EQ(marks.size(), 28u) << c.omission;
        const Marks group(marks.begin() + 4 * c.slot, marks.begin() + 4 * c.slot + 4);
        const int o = c.omission;
        EXPECT_EQ(group, (Marks{{B + c.trendColumn, QString::number(o)},
                                {o % 2 ? B + 34 : B + 35, o % 2 ? kOdd : kEven},
                                {B + 37 + o % 3, QString::number(o % 3)},
                                {B + 41 + o % 10, QString::number(o % 10)}}))
            << o;
    }
    // The blue's 45: "45" under "42+" in column 328, "奇" 334, "0" 337, "5" 346.
    const Marks blue = filledRow(WeiShuZht::TailOmission, omissionOf(45, 6), 48);
    // Row 48 is the newest of 47 draws; the blue group is the last four marks.
    EXPECT_EQ(Marks(blue.begin() + 24, blue.end()), (Marks{{328, "45"}, {334, kOdd}, {337, "0"}, {346, "5"}}));
    // The oldest draw: 0 in every group.
    const Marks first = filledRow(WeiShuZht::TailOmission, omissionOf(3, 0), 2);
    // Row 2 is the oldest draw, with no earlier tail to miss, so every group shows 0.
    for (int p = 0; p < 7; ++p) {
        const int B = 50 * p;
        EXPECT_EQ(Marks(first.begin() + 4 * p, first.begin() + 4 * p + 4),
                  (Marks{{B + 2, "0"}, {B + 35, kEven}, {B + 37, "0"}, {B + 41, "0"}}));
    }
}

TEST(TailOmissionChart, Captions) {
    Grid g;
    WeiShuZht::FillTailChart(g.grid, WeiShuZht::TailOmission, omissionOf(1, 0), trendStyle());
    const platform::ChartGrid& grid = g.grid;
    // The blue group starts at B = 300 and ends at column 350, giving 351 columns.
    EXPECT_EQ(grid.ColumnCount(), 351);
    EXPECT_EQ(grid.CellText(0, 2), QStringLiteral("第一位尾数遗漏走势图(定位遗漏)"));
    // Each group's title sits at B + 2 and its tail caption at B + 50: 150 for the third slot, 350
    // for the blue.
    EXPECT_EQ(grid.CellText(0, 150), QStringLiteral("第三位尾数遗漏尾"));
    EXPECT_EQ(grid.CellText(0, 302), QStringLiteral("蓝球尾数遗漏走势图(定位遗漏)"));
    EXPECT_EQ(grid.CellText(0, 350), QStringLiteral("蓝球尾数遗漏尾"));
    EXPECT_EQ(grid.CellText(0, 334), QStringLiteral("奇偶"));
    EXPECT_EQ(grid.CellText(0, 339), QStringLiteral("012路"));
    const QStringList buckets{"17+", "19+", "21+", "23+", "25+", "28+", "31+",
                              "34+", "38+", "42+", "47+", "53+", "60+", "68+"};
    // Bucket headers of the sixth group (B = 250) run from B + 19 to B + 32, after 16 at B + 18.
    for (int j = 0; j < 14; ++j)
        EXPECT_EQ(grid.CellText(1, 269 + j), buckets[j]);
    EXPECT_EQ(grid.CellText(1, 268), QStringLiteral("16"));
    // Columns B + 1 of groups 2 to 7 and B + 33 of the blue group have no header in row 1.
    for (int s : {51, 101, 151, 201, 251, 301, 333})
        EXPECT_EQ(grid.CellText(1, s), QString());
}

TEST(TailMod3Chart, WorkedExampleAndScroll) {
    const HistoryStore h = fixtures::storeOf({{5, 6, 11, 19, 24, 28, 16}});
    // Tails 5 6 1 9 4 8 6 give remainders 2 0 1 0 1 2 0, placed at 2 + 4k + r.
    EXPECT_EQ(filledRow(WeiShuZht::TailMod3, h, 2),
              (Marks{{4, "2"}, {6, "0"}, {11, "1"}, {14, "0"}, {19, "1"}, {24, "2"}, {26, "0"}}));
    // All 2000 draws have tails 0 0 1 2 3 0 0.
    std::vector<DrawRow> rows(2000, DrawRow{10, 20, 21, 22, 23, 30, 10});
    Grid g(30);
    WeiShuZht::FillTailChart(g.grid, WeiShuZht::TailMod3, tailtest::storeOfRows(rows), trendStyle());
    EXPECT_EQ(g.grid.TopVisibleRow(), 1976);
    EXPECT_EQ(g.grid.ColumnCount(), 29);
    EXPECT_EQ(g.grid.CellText(0, 26), QStringLiteral("蓝球"));
    EXPECT_EQ(g.grid.CellText(1, 28), QStringLiteral("2"));
    // Row 2001 is the last draw. Slot 0's remainder 1 in column 3 never occurs, so its count
    // reaches 2000.
    EXPECT_EQ(g.grid.CellText(2001, 3), QStringLiteral("2000")) << "a remainder that never occurs counts to N";
}

} // namespace
