/*
 * Fills a ChartGrid with FillDistributionChart from a HistoryStore, a DistributionLayout (regular,
 * remainder of m or zones of z) and StyleSettings, then reads the grid back cell by cell. The
 * tests check column counts, header texts and colours, ball pictures, omission counts, the shading
 * of alternate column runs, preselection rows and scrolling, and the ChartLayout the call returns.
 * expectedCell works out an omission cell from the history alone, so long shipped histories can be
 * checked row by row without restating the filler's logic. Grid adds readers for a cell's
 * background, foreground and boldness.
 */
#include "charts/distribution/distribution.h"
#include "history/style.h"
#include "platform/chartgrid.h"
#include "support/chartgrids.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>
#include <numeric>
#include <tuple>

using platform::CellSetting;
using platform::ChartGrid;
using platform::PictureId;

namespace {

// FbtPassColor is set to a value no other cell colour uses, so a shaded cell is told apart by its
// background; missVal toggles whether unmarked cells show omission counts.
StyleSettings style(bool missVal = true) {
    StyleSettings s;
    s.FbtBackColor = 0xFFFFFF;
    s.FbtFontColor = 0x000000;
    s.FbtPassColor = 0x123456;
    s.FbtGridLine = true;
    s.FbtMissVal = missVal;
    return s;
}

// A grid tall enough that scrolling is never clamped, with FitRowCount pinned.
struct Grid : fixtures::PinnedGrid {
    using PinnedGrid::PinnedGrid;
    std::int64_t back(int r, int c) const { return grid.CellProperty(CellSetting::CellBackColor, r, c); }
    std::int64_t fore(int r, int c) const { return grid.CellProperty(CellSetting::CellForeColor, r, c); }
    bool bold(int r, int c) const { return grid.CellProperty(CellSetting::CellFontBold, r, c) != 0; }
};

HistoryStore drawsOf(std::initializer_list<DrawRow> rows) {
    return fixtures::storeOf(rows);
}

// What a distribution chart shows for `number` in the row of draw i, worked out from the history
// alone: the ball in two digits where it was drawn, else how many draws since it last was.
QString expectedCell(const HistoryStore& h, int i, int number, bool blue) {
    // The blue is compared only with slot 6 and a red only with slots 0..5, so red 7 and blue 7
    // count apart.
    auto drawn = [&](int d) {
        const DrawRow& row = h.HistoryHao[std::size_t(d)];
        return blue ? row[6] == number : std::find(row.begin(), row.begin() + 6, number) != row.begin() + 6;
    };
    if (drawn(i))
        return ballText(number);
    // Counts back from draw i itself to the most recent draw holding the number; drawn in draw 2
    // and asked at draw 5, it counts draws 5, 4 and 3 and gives "3". Never drawn by draw i, it
    // gives i + 1.
    int since = 0;
    for (int d = i; d >= 0 && !drawn(d); --d)
        ++since;
    return QString::number(since);
}

TEST(RegularChart, LayoutHeaderAndColours) {
    Grid g;
    const HistoryStore h = drawsOf({{1, 2, 3, 4, 5, 6, 7}, {9, 10, 20, 30, 31, 33, 16}});
    const ChartLayout layout = FillDistributionChart(g.grid, regularLayout(), h, style());
    ChartGrid& grid = g.grid;
    // One label column, reds 1..33 in columns 1..33 and blues 1..16 in columns 34..49, so blue n
    // sits in column 33 + n.
    EXPECT_EQ(grid.ColumnCount(), 50);
    EXPECT_EQ(grid.FixedRowCount(), 1);
    EXPECT_EQ(grid.FixedColumnCount(), 1);
    EXPECT_EQ(grid.ColumnWidth(0), 900);
    EXPECT_EQ(grid.ColumnWidth(49), 355);
    EXPECT_EQ(grid.RowHeight(5), 355);
    EXPECT_EQ(grid.CellText(0, 0), QStringLiteral("期号\\奖号"));
    EXPECT_EQ(grid.CellText(0, 9), QStringLiteral("9"));
    EXPECT_EQ(grid.CellText(0, 33), QStringLiteral("33"));
    EXPECT_EQ(grid.CellText(0, 34), QStringLiteral("1"));
    EXPECT_EQ(grid.CellText(0, 49), QStringLiteral("16"));
    // Red and blue header cells are shaded apart, and row 1's label column takes the label colour
    // 0xC0FFFF down to the last row.
    EXPECT_EQ(g.back(0, 1), 0xE0E0FF);
    EXPECT_EQ(g.fore(0, 33), 255);
    EXPECT_TRUE(g.bold(0, 20));
    EXPECT_EQ(g.back(0, 34), 0xFFE0E0);
    EXPECT_EQ(g.fore(0, 49), 0xFF0000);
    EXPECT_TRUE(g.bold(0, 49));
    EXPECT_EQ(g.back(1, 0), 0xC0FFFF);
    EXPECT_EQ(g.fore(grid.RowCount() - 1, 0), 255);
    EXPECT_EQ(grid.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(grid.OwnerDrawMode(), 0);
    EXPECT_EQ(grid.RedrawMode(), 2);
    EXPECT_EQ(grid.GridLinesOn(), 1);
    EXPECT_EQ(grid.CellProperty(CellSetting::CellAlignment, 7, 49), 4);

    // Draw 01..06 + 07: Marks in columns 1..6 and 40; 09 and 10 keep their leading zero.
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(grid.CellPicture(1, c), PictureId::PicRed) << c;
        EXPECT_EQ(grid.CellText(1, c), QStringLiteral("0%1").arg(c));
    }
    EXPECT_EQ(grid.CellPicture(1, 40), PictureId::PicBlue);
    EXPECT_EQ(grid.CellText(1, 40), QStringLiteral("07"));
    // Column 7 is red 7, which this draw lacks; the blue 07 went to column 40.
    EXPECT_EQ(grid.CellPicture(1, 7), std::nullopt) << "red 07 and blue 07 are different cells";
    EXPECT_EQ(grid.CellText(2, 9), QStringLiteral("09"));
    EXPECT_EQ(grid.CellText(2, 10), QStringLiteral("10"));
    EXPECT_EQ(grid.CellPicture(2, 49), PictureId::PicBlue);
    EXPECT_EQ(grid.CellText(1, 0), QStringLiteral("2003001"));

    // The returned layout has one header row and two blocks, red and blue; only the regular chart
    // promises one blue per row, the zone chart does not.
    EXPECT_EQ(layout.headerRows, 1);
    EXPECT_TRUE(layout.oneBluePerRow);
    EXPECT_EQ(layout.blocks.size(), 2u);
    EXPECT_FALSE(FillDistributionChart(g.grid, zoneLayout(3), h, style()).oneBluePerRow);
}

TEST(RegularChart, RowsPreselectionAndScrollOnALongHistory) {
    HistoryStore h;
    h.HistoryHao.clear();
    // Reds run 1..28 through slot 0 and the blue 1..16 while the other slots stay fixed, so every
    // column is marked now and then over the 1500 draws.
    for (int i = 0; i < 1500; ++i) {
        h.HistoryHao.push_back({std::int16_t(1 + i % 28), 29, 30, 31, 32, 33, std::int16_t(1 + i % 16)});
        h.HistoryQiHao.append(QString::number(2003001 + i));
    }
    // The history ends with the guard row after the draws, and HistoryCount counts only the draws.
    h.HistoryHao.push_back(kGuardRow);
    h.HistoryCount = 1500;
    Grid g(30);
    FillDistributionChart(g.grid, regularLayout(), h, style());
    // Row count is draws plus fitting rows (1500 + 30); the five preselection rows follow the last
    // draw row 1500 at 1501..1505 and the rest is padding, still with the label colour at the
    // bottom.
    EXPECT_EQ(g.grid.RowCount(), 1530);
    EXPECT_EQ(g.grid.CellText(1501, 0), QStringLiteral("预选1"));
    EXPECT_EQ(g.grid.CellText(1505, 0), QStringLiteral("预选5"));
    EXPECT_EQ(g.grid.TopVisibleRow(), 1474);
    EXPECT_EQ(g.back(1529, 0), 0xC0FFFF);
    EXPECT_EQ(g.grid.CellText(1501, 5), QString()) << "preselection rows get no omission counts";
    EXPECT_EQ(g.grid.CellText(1520, 5), QString());
}

TEST(RegularChart, FivePreselectionRowsWhateverFitsOnTheScreen) {
    // With only three fitting rows the chart still gets all five preselection rows, rows 2..6
    // after the one draw row.
    Grid g(3);
    const HistoryStore h = drawsOf({{1, 2, 3, 4, 5, 6, 7}});
    FillDistributionChart(g.grid, regularLayout(), h, style());
    ASSERT_GE(g.grid.RowCount(), 7);
    EXPECT_EQ(g.grid.CellText(6, 0), QStringLiteral("预选5"));
    EXPECT_EQ(g.grid.RedrawMode(), 2);
}

TEST(RegularChart, OmissionCountsRunDownEachColumn) {
    // Red 11 is drawn in rows 3 and 7 only.
    std::initializer_list<DrawRow> rows = {
        {1, 2, 3, 4, 5, 6, 1}, {1, 2, 3, 4, 5, 6, 1}, {1, 2, 3, 4, 5, 11, 1}, {1, 2, 3, 4, 5, 6, 1},
        {1, 2, 3, 4, 5, 6, 1}, {1, 2, 3, 4, 5, 6, 1}, {1, 2, 3, 4, 5, 11, 1}, {1, 2, 3, 4, 5, 6, 1},
    };
    Grid on;
    FillDistributionChart(on.grid, regularLayout(), drawsOf(rows), style(true));
    // Counts restart after each mark: rows 1 and 2 have seen no 11 yet (1, 2), rows 3 and 7 show
    // the ball, rows 4..6 run 1, 2, 3 and row 8 is 1. Counts are grey, marks black.
    const QStringList expected = {"1", "2", "11", "1", "2", "3", "11", "1"};
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(on.grid.CellText(r, 11), expected[r - 1]) << r;
        EXPECT_EQ(on.fore(r, 11), expected[r - 1] == u"11" ? 0 : 0xC0C0C0) << r;
    }
    Grid off;
    FillDistributionChart(off.grid, regularLayout(), drawsOf(rows), style(false));
    // With missVal off an unmarked cell stays empty with a zero foreground, while the mark text is
    // unchanged.
    EXPECT_EQ(off.grid.CellText(1, 11), QString());
    EXPECT_EQ(off.fore(1, 11), 0);
    EXPECT_EQ(off.grid.CellText(3, 11), QStringLiteral("11"));
}

TEST(DistributionCharts, DamagedValuesPutNoBallAnywhere) {
    Grid g;
    // Row 1 holds reds 0, 34 and 255 outside 1..33 and blue 17 outside 1..16; row 2's blue is 0.
    const HistoryStore h = drawsOf({{0, 2, 34, 4, 255, 6, 17}, {1, 2, 3, 4, 5, 6, 0}});
    EXPECT_NO_THROW(FillDistributionChart(g.grid, regularLayout(), h, style()));
    int pictures = 0;
    for (int c = 0; c < g.grid.ColumnCount(); ++c)
        pictures += g.grid.CellPicture(1, c).has_value();
    EXPECT_EQ(pictures, 3) << "only 02, 04 and 06";
    EXPECT_EQ(g.grid.CellText(1, 0), QStringLiteral("2003001"));
    // Column 33 would be 33 + 0 for a blue 0, and it is red 33's column, which that row does not
    // draw.
    EXPECT_FALSE(g.grid.CellPicture(2, 33).has_value()) << "a blue 0 is no ball";
}

// The header texts and shaded runs of every remainder chart, as the chart tables give them.
TEST(RemainderCharts, ClassBlocksAndShadingOfEveryDivisor) {
    // For each divisor, the inclusive column runs painted in FbtPassColor; columns outside a run
    // read back a background of 0 in the checked body rows.
    const std::map<int, std::vector<std::pair<int, int>>> shaded = {
        {2, {{17, 33}, {42, 49}}},
        {3, {{12, 22}, {34, 38}, {45, 49}}},
        {4, {{9, 17}, {26, 33}, {38, 41}, {46, 49}}},
        {5, {{7, 13}, {21, 27}, {34, 36}, {41, 43}, {47, 49}}},
        {6, {{6, 11}, {18, 23}, {29, 33}, {36, 38}, {42, 44}, {48, 49}}},
        {7, {{5, 9}, {15, 19}, {25, 29}, {34, 35}, {39, 41}, {44, 45}, {48, 49}}},
        {8, {{5, 9}, {14, 17}, {22, 25}, {30, 33}, {36, 37}, {40, 41}, {44, 45}, {48, 49}}},
        {9, {{4, 7}, {12, 15}, {20, 23}, {28, 30}, {34, 34}, {37, 38}, {41, 42}, {45, 46}, {49, 49}}},
        {10,
         {{4, 7}, {12, 15}, {19, 21}, {25, 27}, {31, 33}, {35, 36}, {39, 40}, {43, 44}, {47, 47}, {49, 49}}},
        {11,
         {{4, 6},
          {10, 12},
          {16, 18},
          {22, 24},
          {28, 30},
          {34, 34},
          {37, 38},
          {41, 42},
          {45, 45},
          {47, 47},
          {49, 49}}},
    };
    const HistoryStore h = drawsOf({{3, 7, 11, 19, 27, 31, 5}});
    for (const auto& [m, runs] : shaded) {
        Grid g;
        FillDistributionChart(g.grid, remainderLayout(m), h, style());
        const int lastRow = g.grid.RowCount() - 1;
        for (int c = 1; c <= 49; ++c) {
            const bool inRun = std::any_of(runs.begin(), runs.end(),
                                           [c](auto run) { return c >= run.first && c <= run.second; });
            // Row 1 is the draw, row 3 a preselection row and the last a padding row, so shading
            // covers every body row while the header row keeps its own colour.
            for (int r : {1, 3, lastRow})
                EXPECT_EQ(g.back(r, c), inRun ? 0x123456 : 0) << "m " << m << " column " << c << " row " << r;
            EXPECT_NE(g.back(0, c), 0x123456) << "the header row is never shaded";
        }
    }
}

// Every number stands once in its half, inside the block of its remainder class, classes in order.
TEST(RemainderCharts, EveryNumberStandsOnceInItsClassBlock) {
    const HistoryStore h = drawsOf({{1, 2, 3, 4, 5, 6, 7}});
    for (int m = 2; m <= 11; ++m) {
        Grid g;
        FillDistributionChart(g.grid, remainderLayout(m), h, style());
        // Reds fill columns 1..33 and blues 34..49; in each half remainders by m never fall from
        // column to column, numbers rise within a class, and the sorted headers equal 1..count, so
        // each number stands exactly once.
        for (const auto& [first, last, count] : {std::tuple{1, 33, 33}, std::tuple{34, 49, 16}}) {
            std::vector<int> seen;
            int previousClass = -1;
            for (int c = first; c <= last; ++c) {
                const int n = g.grid.CellText(0, c).toInt();
                seen.push_back(n);
                const int cls = n % m;
                EXPECT_GE(cls, previousClass) << "m " << m << " column " << c;
                if (cls == previousClass) {
                    EXPECT_GT(n, g.grid.CellText(0, c - 1).toInt()) << "ascending within a class";
                }
                previousClass = cls;
            }
            std::sort(seen.begin(), seen.end());
            std::vector<int> all(static_cast<std::size_t>(count));
            std::iota(all.begin(), all.end(), 1);
            EXPECT_EQ(seen, all) << "m " << m;
        }
    }
    Grid two;
    FillDistributionChart(two.grid, remainderLayout(2), h, style());
    QStringList reds;
    for (int c = 1; c <= 33; ++c)
        reds << two.grid.CellText(0, c);
    // With m 2 the even remainder class 0 comes first, then the odd numbers.
    EXPECT_EQ(reds.join(' '),
              QStringLiteral("2 4 6 8 10 12 14 16 18 20 22 24 26 28 30 32 1 3 5 7 9 11 13 15 17 19 21 23 "
                             "25 27 29 31 33"));
}

TEST(RemainderCharts, OmissionCountsFollowTheirNumber) {
    const HistoryStore h = fixtures::realHistory();
    Grid remainder;
    FillDistributionChart(remainder.grid, remainderLayout(7), h, style());
    // redColumn and blueColumn map a number to its column; every 89th draw row is checked for all
    // 33 reds and 16 blues.
    const DistributionLayout layout = remainderLayout(7);
    for (int r = 1; r <= h.HistoryCount; r += 89) {
        for (int n = 1; n <= 33; ++n)
            ASSERT_EQ(remainder.grid.CellText(r, layout.redColumn[std::size_t(n)]), expectedCell(h, r - 1, n, false))
                << r << " red " << n;
        for (int n = 1; n <= 16; ++n)
            ASSERT_EQ(remainder.grid.CellText(r, layout.blueColumn[std::size_t(n)]), expectedCell(h, r - 1, n, true))
                << r << " blue " << n;
    }
}

TEST(RemainderCharts, DivisorFourOrderAndDraw) {
    Grid g;
    FillDistributionChart(g.grid, remainderLayout(4), drawsOf({{3, 7, 11, 19, 27, 31, 5}}), style());
    QStringList reds, blues;
    for (int c = 1; c <= 33; ++c)
        reds << g.grid.CellText(0, c);
    for (int c = 34; c <= 49; ++c)
        blues << g.grid.CellText(0, c);
    EXPECT_EQ(reds.join(' '),
              QStringLiteral("4 8 12 16 20 24 28 32 1 5 9 13 17 21 25 29 33 2 6 10 14 18 22 26 30 "
                             "3 7 11 15 19 23 27 31"));
    EXPECT_EQ(blues.join(' '), QStringLiteral("4 8 12 16 1 5 9 13 2 6 10 14 3 7 11 15"));
    std::vector<int> marked;
    for (int c = 1; c <= 49; ++c)
        if (g.grid.CellPicture(1, c))
            marked.push_back(c);
    // All six reds have remainder 3, the last class, so they fall in columns 26..33 (3→26, 7→27,
    // 11→28, 19→30, 27→32, 31→33); blue 5 is sixth in "4 8 12 16 1 5 …", column 39.
    EXPECT_EQ(marked, (std::vector<int>{26, 27, 28, 30, 32, 33, 39}));
    EXPECT_EQ(g.grid.CellText(1, 39), QStringLiteral("05"));
    EXPECT_EQ(g.grid.CellPicture(1, 39), PictureId::PicBlue);
}

TEST(ZoneCharts, ShadedZonesOfEveryZoneCount) {
    const std::map<int, std::vector<std::pair<int, int>>> shaded = {
        {2, {{17, 33}}},
        {3, {{12, 22}}},
        {4, {{9, 16}, {25, 33}}},
        {5, {{8, 13}, {21, 26}}},
        {6, {{7, 11}, {17, 21}, {28, 33}}},
        {7, {{6, 10}, {15, 19}, {24, 28}}},
        {8, {{5, 8}, {13, 16}, {21, 24}, {29, 33}}},
        {9, {{5, 8}, {13, 15}, {19, 21}, {26, 29}}},
        {10, {{5, 7}, {11, 13}, {17, 19}, {23, 25}, {30, 33}}},
        {11, {{4, 6}, {10, 12}, {16, 18}, {22, 24}, {28, 30}}},
    };
    const HistoryStore h = drawsOf({{3, 9, 16, 17, 25, 33, 7}});
    for (const auto& [z, runs] : shaded) {
        Grid g;
        FillDistributionChart(g.grid, zoneLayout(z), h, style());
        // A zone chart keeps only the label column and reds 1..33, header text c in column c.
        EXPECT_EQ(g.grid.ColumnCount(), 34);
        for (int c = 1; c <= 33; ++c) {
            const bool inRun = std::any_of(runs.begin(), runs.end(),
                                           [c](auto run) { return c >= run.first && c <= run.second; });
            EXPECT_EQ(g.back(1, c), inRun ? 0x123456 : 0) << "z " << z << " column " << c;
            EXPECT_EQ(g.back(g.grid.RowCount() - 1, c), inRun ? 0x123456 : 0);
            EXPECT_EQ(g.grid.CellText(0, c), QString::number(c));
            EXPECT_EQ(g.grid.CellPicture(1, c).has_value(),
                      c == 3 || c == 9 || c == 16 || c == 17 || c == 25 || c == 33);
        }
        // Blue 7 finds no column, and red 7 is not drawn, so column 7 stays bare.
        EXPECT_FALSE(g.grid.CellPicture(1, 7).has_value()) << "the blue is not shown";
    }
}

TEST(ZoneCharts, OmissionCountsFollowTheirNumber) {
    const HistoryStore h = fixtures::realHistory();
    Grid zone;
    FillDistributionChart(zone.grid, zoneLayout(5), h, style());
    // Zone columns map straight to the red number, so column c is checked against expectedCell for
    // red c on every 97th draw.
    for (int r = 1; r <= h.HistoryCount; r += 97)
        for (int c = 1; c <= 33; ++c)
            ASSERT_EQ(zone.grid.CellText(r, c), expectedCell(h, r - 1, c, false)) << r << " " << c;
}

} // namespace
