// The indicator family behind toolbar button 7 as the main window shows it: which grid each tab
// fills, when it fills, what it keeps.

#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "support/fixtures.h"
#include "support/startedwindow.h"

#include <QTabWidget>
#include <gtest/gtest.h>

using platform::CellSetting;
using platform::ChartGrid;
using platform::PictureId;

namespace {

// The toolbar button whose tab family these tests drive; tab t fills grid t + 1 of the chart area.
constexpr int kButton = 7;

// Each test starts a fresh window on a temporary folder holding three draws, so every filled grid
// has at least three rows.
struct IndicatorFamily : testing::Test {
    fixtures::TempFolder dir;
    platform::ScriptedMessages script;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        window = fixtures::startedOnDraws(dir, "[History]\r\n2003001=10111213262811\r\n2003002=04091920212612\r\n"
                                               "2003003=01071023283216\r\n");
        ASSERT_TRUE(window);
    }
    ChartArea& area() { return window->chartArea(); }
    QTabWidget* tabs() { return area().tabControl(kButton); }
    ChartGrid& grid(int n) { return area().SSGrid(n); }
};

TEST_F(IndicatorFamily, EveryTabFillsItsOwnGrid) {
    area().ButtonClick(kButton);
    EXPECT_EQ(tabs()->objectName(), QStringLiteral("ChangguiZht"));
    EXPECT_FALSE(tabs()->isHidden());
    // Expected column count for each tab in order; tab 12 is the pattern table, which puts the
    // first draw in row 1 rather than row 2.
    const int columns[13] = {17, 17, 17, 35, 41, 27, 46, 48, 51, 344, 51, 51, 10};
    for (int t = 0; t < 13; ++t) {
        tabs()->setCurrentIndex(t);
        ChartGrid& g = grid(t + 1);
        EXPECT_EQ(g.ColumnCount(), columns[t]) << t;
        EXPECT_GE(g.RowCount(), 3) << t;
        EXPECT_EQ(g.CellText(t == 12 ? 1 : 2, 0), QStringLiteral("2003001")) << t;
        EXPECT_FALSE(g.isHidden());
        // Every tab's grid takes the same rectangle, 10 pixels from the left and 97 from the top,
        // sized from the screen.
        EXPECT_EQ(g.geometry(), QRect(10, 97, ChartArea::screenSize().width() - 21,
                                      ChartArea::screenSize().height() - 200));
        EXPECT_EQ(area().layout(t + 1).empty(), t == 12) << "the pattern table publishes no layout";
        // Only the current tab's grid may be visible among all kGrids grids of the area.
        int shown = 0;
        for (int n = 1; n <= ChartArea::kGrids; ++n)
            shown += !grid(n).isHidden();
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(IndicatorFamily, TabsFillOnceAndKeepTheirMarks) {
    area().ButtonClick(kButton);
    tabs()->setCurrentIndex(0);
    ChartGrid& first = grid(1);
    // A guess in the first preselection row, and a cell that a second fill would write again.
    first.setCellText(5, 4, QStringLiteral("2"));
    first.setCellPicture(5, 4, 5, 4, PictureId::PicGreen);
    // After a fill, row 2 column 0 holds the first draw number, so this text surviving the tab
    // switch proves no second fill ran.
    first.setCellText(2, 0, QStringLiteral("changed"));
    tabs()->setCurrentIndex(1);
    EXPECT_EQ(grid(2).ColumnCount(), 17);
    tabs()->setCurrentIndex(0);
    EXPECT_EQ(first.CellText(2, 0), QStringLiteral("changed")) << "not filled again";
    EXPECT_EQ(first.CellPicture(5, 4), PictureId::PicGreen);
    EXPECT_FALSE(first.isHidden());

    // Button 7 again empties every grid and builds the current tab anew.
    area().ButtonClick(kButton);
    EXPECT_EQ(first.CellText(2, 0), QStringLiteral("2003001"));
    EXPECT_FALSE(first.CellPicture(5, 4).has_value());
    // Grid 2 was filled by the switch to tab 1 and stays empty until its tab is shown again.
    EXPECT_EQ(grid(2).RowCount(), 0);
}

TEST_F(IndicatorFamily, RefreshChartsRefillsOnlyTheCurrentTab) {
    area().ButtonClick(kButton);
    tabs()->setCurrentIndex(3);
    grid(4).setCellText(2, 0, QStringLiteral("changed"));
    // RefreshCharts rebuilds only the visible tab's grid and empties the others, which fill again
    // only when shown.
    area().RefreshCharts();
    EXPECT_EQ(grid(4).CellText(2, 0), QStringLiteral("2003001"));
    EXPECT_FALSE(grid(4).isHidden());
    EXPECT_EQ(grid(1).RowCount(), 0);
    EXPECT_EQ(grid(1).ColumnCount(), 0);
    tabs()->setCurrentIndex(0);
    EXPECT_EQ(grid(1).ColumnCount(), 17) << "filled when shown again";
}

TEST_F(IndicatorFamily, NoDrawsShowsTheEmptyGrid) {
    // An empty HistoryStore replaces the loaded draws before the first click, so every fill runs
    // with no draws.
    window->state().history = HistoryStore{};
    area().ButtonClick(kButton);
    // Tabs 0, 9 and 12 are sampled: a trend chart, the 344-column tab and the pattern table.
    for (int t : {0, 9, 12}) {
        tabs()->setCurrentIndex(t);
        EXPECT_EQ(grid(t + 1).RowCount(), 0) << t;
        EXPECT_FALSE(grid(t + 1).isHidden()) << t;
    }
}

// Every cell of a grid as text: content and formats.
QStringList cellsOf(const ChartGrid& g) {
    // The first line records grid-wide settings, so a changed colour, grid-line flag or scroll
    // position also shows up as a difference.
    QStringList out{QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(g.RowCount())
                        .arg(g.ColumnCount())
                        .arg(g.ForeColor())
                        .arg(g.BackColor())
                        .arg(g.GridLinesOn())
                        .arg(g.TopVisibleRow())};
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColumnCount(); ++c) {
            QString cell = g.CellText(r, c);
            // Each cell adds five formatting properties to its text, so any restyling of a single
            // cell breaks the equality.
            for (CellSetting s : {CellSetting::CellBackColor, CellSetting::CellForeColor, CellSetting::CellFontSize,
                                  CellSetting::CellFontBold, CellSetting::CellAlignment})
                cell += u' ' + QString::number(g.CellProperty(s, r, c));
            out << cell;
        }
    return out;
}

TEST_F(IndicatorFamily, AStyleChangeLeavesThePatternTableAsItWas) {
    area().ButtonClick(kButton);
    tabs()->setCurrentIndex(12);
    const QStringList before = cellsOf(grid(13));
    EXPECT_EQ(grid(13).GridLinesOn(), 1);
    EXPECT_EQ(grid(13).OwnerDrawMode(), 0);
    // The live style is changed directly and applied by RefreshCharts.
    StyleSettings& live = window->state().style.Live;
    live.ZstFontColor = 0x00FF00;
    live.ZstBackColor = 0x000080;
    // Toggling both flags keeps the test meaningful whatever their starting values are.
    live.ZstGridLine = !live.ZstGridLine;
    live.ZstMissVal = !live.ZstMissVal;
    area().RefreshCharts();
    // Grid 13 must compare equal cell by cell although the style changed.
    EXPECT_EQ(cellsOf(grid(13)), before);
    tabs()->setCurrentIndex(0);
    // Tab 0's grid is rebuilt with the new background, which shows the style change did take
    // effect elsewhere.
    EXPECT_EQ(grid(1).BackColor(), 0x000080u) << "the trend charts follow the style";
}

} // namespace
