/*
 * Drives the started program's field-chart button through the chart area and checks its seven
 * tabs: their captions, one grid per tab, column counts that follow the red and blue row settings,
 * the marks of one draw, and which changes cause a refill. Each test writes the row counts into
 * the window's style state, then clicks the button, refreshes or shows a tab, and reads back the
 * grid and the published layout of that tab. Grid n + 1 and layout n + 1 belong to tab n. The last
 * test registers the family on a stub registry and counts its fills.
 */
#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "charts/field/fieldcharts.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "support/fixtures.h"
#include "support/startedprogram.h"

#include <QFile>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Button index of the field family in the chart area; every tab control, grid and registry lookup
// here goes through it.
constexpr int kButton = 10;
// Draws the fixture starts with; draw rows follow the header rows, so the preselection rows start
// at header rows + 3.
constexpr int kDraws = 3;

// The program started on three draws and the shipped settings, with the field charts' row counts
// set as a test wants them.
struct FieldFrame : testing::Test, fixtures::StartedProgram {
    ChartArea& area() { return window->chartArea(); }
    QTabWidget* tabs() { return area().tabControl(kButton); }
    platform::ChartGrid& grid(int n) { return area().SSGrid(n); }
    // Writes the counts unchecked as 16-bit values, so out-of-range counts such as 7 or -1 reach
    // the charts as they are; nothing changes on screen until a click, refresh or showing.
    void setRows(int red, int blue) {
        window->state().style.TianYeRedRows = std::int16_t(red);
        window->state().style.TianYeBlueRows = std::int16_t(blue);
    }
    // ShowTab is given only the button, so the tab to show is selected on the tab control first.
    void showTab(int t) {
        tabs()->setCurrentIndex(t);
        area().ShowTab(kButton);
    }
};

TEST_F(FieldFrame, SevenTabsEachInItsOwnGrid) {
    QStringList captions;
    for (int t = 0; t < tabs()->count(); ++t)
        captions << tabs()->tabText(t);
    EXPECT_EQ(captions, (QStringList{"红球第1位", "红球第2位", "红球第3位", "红球第4位", "红球第5位",
                                     "红球第6位", "蓝色球号码"}));
    EXPECT_EQ(tabs()->objectName(), QStringLiteral("TianYeZwt"));
    setRows(4, 3);
    area().ButtonClick(kButton);
    for (int t = 0; t < 7; ++t) {
        showTab(t);
        // Columns are 1 + 10 × (block width + 1): four red rows give width 9 and 101 columns,
        // three blue rows give width 6 and 71 columns.
        EXPECT_EQ(grid(t + 1).ColumnCount(), t < 6 ? 101 : 71) << t;
        EXPECT_FALSE(grid(t + 1).isHidden());
        EXPECT_EQ(area().layout(t + 1).headerRows, t < 6 ? 4 : 3);
    }
    // Each position marks its own ball: the third draw is 01 07 10 23 28 32 - 16.
    for (const auto& [t, ball] : {std::pair{0, 1}, {1, 7}, {2, 10}, {3, 23}, {4, 28}, {5, 32}, {6, 16}}) {
        const platform::ChartGrid& g = grid(t + 1);
        // Row of the third draw: draws follow the header rows, so with four header rows draw index
        // 2 sits at row 6.
        const int row = (t < 6 ? 4 : 3) + 2;
        int marks = 0;
        for (int c = 2; c < g.ColumnCount(); ++c)
            marks += g.CellPicture(row, c) && g.CellText(row, c) == QString::number(ball);
        // Ten marks, one in each block of the chart.
        EXPECT_EQ(marks, 10) << "tab " << t;
    }
}

TEST_F(FieldFrame, RowCountsOutOfRangeLeaveOnlyThatBallsTabsEmpty) {
    // Seven red rows have no table; two blue rows do, with width 8 and 91 columns.
    setRows(7, 2);
    area().ButtonClick(kButton);
    for (int t = 0; t < 6; ++t) {
        showTab(t);
        EXPECT_EQ(grid(t + 1).RowCount(), 0) << t;
        EXPECT_FALSE(grid(t + 1).isHidden()) << "an empty grid is still shown";
        EXPECT_TRUE(area().layout(t + 1).empty());
    }
    showTab(6);
    EXPECT_EQ(grid(7).ColumnCount(), 91);

    // After the refresh, zero blue rows leave tab 6 empty, while three red rows give width 11 and
    // 121 columns.
    setRows(3, 0);
    area().RefreshCharts();
    EXPECT_EQ(grid(7).RowCount(), 0);
    EXPECT_FALSE(grid(7).isHidden());
    showTab(0);
    EXPECT_EQ(grid(1).ColumnCount(), 121);
    // A count above the blue range and a negative one both keep the blue grid empty on showing.
    for (const int bad : {5, -1}) {
        setRows(3, bad);
        showTab(6);
        EXPECT_EQ(grid(7).RowCount(), 0) << bad;
    }

    // A valid count and a refresh fill them.
    setRows(3, 4);
    // Four blue rows take effect on the next showing, without a click or refresh: width 4, 51
    // columns.
    showTab(6);
    EXPECT_EQ(grid(7).ColumnCount(), 51) << "the next showing tries again with the count in force";
    setRows(6, 4);
    area().RefreshCharts();
    // The blue chart keeps 51 columns because its count is unchanged; six red rows give width 6
    // and 71 columns on tab 2.
    EXPECT_EQ(grid(7).ColumnCount(), 51);
    showTab(2);
    EXPECT_EQ(grid(3).ColumnCount(), 71);
}

TEST_F(FieldFrame, ATabFillsOnceAndKeepsItsGuesses) {
    setRows(2, 2);
    area().ButtonClick(kButton);
    platform::ChartGrid& first = grid(1);
    // First preselection row: two header rows plus three draw rows, so row 5.
    const int preselection = kDraws + 2;
    ASSERT_EQ(first.CellText(preselection, 0), QStringLiteral("预选1"));
    // A guess and a cell the fill would overwrite are edited by hand, so a refill on re-showing
    // would show up as lost edits.
    first.setCellPicture(preselection, 25, preselection, 25, platform::PictureId::PicGreen);
    first.setCellText(preselection, 25, QStringLiteral("x"));
    first.setCellText(2, 3, QStringLiteral("kept")); // a refill would write a count here
    // Showing another tab hides the first grid and fills tab 3 the first time it is shown.
    showTab(3);
    EXPECT_TRUE(first.isHidden());
    showTab(0);
    EXPECT_TRUE(first.CellPicture(preselection, 25).has_value());
    EXPECT_EQ(first.CellText(preselection, 25), QStringLiteral("x"));
    EXPECT_EQ(first.CellText(2, 3), QStringLiteral("kept"));
    EXPECT_FALSE(first.isHidden());
    EXPECT_EQ(area().layout(4).headerRows, 2) << "tab 3 was filled and published";
}

TEST_F(FieldFrame, AClickAfterARowCountChangeRefillsWithTheNewLayout) {
    setRows(3, 2);
    area().ButtonClick(kButton);
    // Three red rows: width 11, 121 columns.
    EXPECT_EQ(grid(1).ColumnCount(), 121);
    // Row 6 is the first preselection row under three header rows.
    grid(1).setCellText(kDraws + 3, 5, QStringLiteral("x"));
    setRows(5, 2);
    area().ButtonClick(kButton);
    // Five red rows: width 7, 81 columns; block 2 starts at 2 + 1 × 8 = 10.
    EXPECT_EQ(grid(1).ColumnCount(), 81);
    EXPECT_EQ(grid(1).FixedRowCount(), 5);
    EXPECT_EQ(area().layout(1).headerRows, 5);
    EXPECT_EQ(area().layout(1).blocks[1].first, 10);
    // The preselection rows move down to row 8, so row 6 now holds the second draw, and its
    // content replaces the hand-written guess.
    EXPECT_EQ(grid(1).CellText(kDraws + 5, 0), QStringLiteral("预选1"));
    EXPECT_EQ(grid(1).CellText(kDraws + 3, 0), QStringLiteral("2003002")) << "a draw row now";
    EXPECT_EQ(grid(1).CellText(kDraws + 3, 5), QStringLiteral("4")) << "the guess went with the old chart";
}

TEST_F(FieldFrame, NoDrawsNoFill) {
    // With an empty history the grids stay empty but shown, both on a click and on showing.
    window->state().history = HistoryStore{};
    area().ButtonClick(kButton);
    EXPECT_EQ(grid(1).RowCount(), 0);
    EXPECT_FALSE(grid(1).isHidden());
    showTab(6);
    EXPECT_EQ(grid(7).RowCount(), 0);
}

// The family registers seven fills, one per tab; the dispatch shows nothing for any other tab.
TEST(FieldFamily, RegistersOneFillPerTab) {
    // Records families by button and ignores pages, so only what the family registers is checked.
    struct Registry : FamilyRegistry {
        std::map<int, ChartFamily> families;
        void setFamily(int button, ChartFamily family) override { families[button] = std::move(family); }
        void setPage(int, std::shared_ptr<ChartPage>, bool) override {}
    } registry;
    registerFieldFamily(registry);
    ASSERT_EQ(registry.families.count(kButton), 1u);
    EXPECT_EQ(registry.families[kButton].fills.size(), 7u);
    EXPECT_EQ(registry.families[kButton].failure, FillFailure::Continue);
}

} // namespace
