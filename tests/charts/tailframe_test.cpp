// The tail families in the chart area: tabs filled once, rebuilt after the grids are emptied, the
// tail orders read at every fill, and fills that stop half-way.

#include "app/chartarea.h"
#include "charts/tail/tail.h"
#include "history/inifile.h"
#include "history/style.h"
#include "platform/chartgrid.h"
#include "platform/pictures.h"
#include "support/fixtures.h"

#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Builds a ParaSet.ini body with CRLF line endings: section [WeiShuCustom], wei01 set to the given
// order, and wei02 to wei10 all set to 9876543210. The key number is padded to two digits, so g =
// 2 gives wei02.
QByteArray ordersFile(const QString& first) {
    QByteArray out = "[WeiShuCustom]\r\nwei01=" + first.toUtf8() + "\r\n";
    for (int g = 2; g <= 10; ++g)
        out += QStringLiteral("wei%1=9876543210\r\n").arg(g, 2, 10, QLatin1Char('0')).toLatin1();
    return out;
}

// A chart area with only the tail families, on a history and "ParaSet.ini" of the test's own.
struct TailArea {
    fixtures::TempFolder dir;
    HistoryStore history;
    StyleState style;
    platform::PictureRegistry pictures;
    CIniFile paraSet;
    QWidget window;
    // Declared last because members are built in declaration order, and the context holds
    // references to history, style and pictures and a pointer to paraSet. By the time area is
    // built, history has already been moved in.
    ChartArea area{&window, ChartContext{history, style, pictures, &paraSet}};

    // fit is given to every grid as its fitting row count. It is 30 unless a test asks for fewer.
    explicit TailArea(HistoryStore h, int fit = 30) : history(std::move(h)) {
        style.Live.ZstMissVal = true;
        // Group 1 starts with the order 0123456789, so a grid filled before any edit shows 0 as
        // its first header digit.
        paraSet.SpecifyIni(dir.write("ParaSet.ini", ordersFile(QStringLiteral("0123456789"))));
        registerTailFamilies(area);
        for (int n = 1; n <= ChartArea::kGrids; ++n)
            area.SSGrid(n).setFitRowCountOverride(fit);
    }
    void showTab(int button, int tab) { area.tabControl(button)->setCurrentIndex(tab); }
};

HistoryStore threeDraws() {
    return fixtures::storeOf({{10, 11, 12, 13, 26, 28, 11}, {4, 9, 19, 20, 21, 26, 12}, {1, 7, 10, 23, 28, 32, 16}});
}

TEST(TailFrame, TabsFillOnceAndTheButtonRebuilds) {
    TailArea t(threeDraws());
    ChartArea& area = t.area;
    // Button 9 fills only its current tab, tab 0, into grid 1. The other grids stay empty until
    // their tab is shown.
    area.ButtonClick(9);
    platform::ChartGrid& grid1 = area.SSGrid(1);
    ASSERT_EQ(grid1.ColumnCount(), 71);
    EXPECT_FALSE(grid1.isHidden());
    // Three draws plus two header rows: row 5 is the first row after the draws, the first
    // preselection row.
    const int preselection = 3 + 2;
    grid1.setCellText(preselection, 14, QStringLiteral("guess"));
    // Showing tab 3 builds grid 4 and hides grid 1 while its contents stay in place.
    t.showTab(9, 3);
    EXPECT_EQ(area.SSGrid(4).ColumnCount(), 78);
    EXPECT_TRUE(grid1.isHidden());
    t.showTab(9, 0);
    EXPECT_EQ(grid1.CellText(preselection, 14), QStringLiteral("guess")) << "shown again, not rebuilt";
    EXPECT_EQ(area.layout(1).blocks.size(), 9u);
    // A second click clears every grid and refills only the current tab 0. Grid 4 stays at zero
    // rows until its tab is shown again.
    area.ButtonClick(9);
    EXPECT_EQ(grid1.CellText(preselection, 14), QString()) << "the button empties the grids first";
    EXPECT_EQ(area.SSGrid(4).RowCount(), 0);
    EXPECT_EQ(grid1.ColumnCount(), 71);

    // Every tab fills its own grid; the pattern table publishes nothing.
    const int columns[] = {71, 51, 18, 78, 52, 351, 29, 10};
    // The last tab, index 7, is the pattern table, the only tab whose layout is empty.
    for (int tab = 0; tab < 8; ++tab) {
        t.showTab(9, tab);
        EXPECT_EQ(area.SSGrid(tab + 1).ColumnCount(), columns[tab]) << tab;
        EXPECT_FALSE(area.SSGrid(tab + 1).isHidden());
        EXPECT_EQ(area.layout(tab + 1).empty(), tab == 7) << tab;
    }
    // Button 8 has seven tabs; each grid gets 111 columns and ten blocks, as many as the orders in
    // ParaSet.ini.
    area.ButtonClick(8);
    for (int tab = 0; tab < 7; ++tab) {
        t.showTab(8, tab);
        EXPECT_EQ(area.SSGrid(tab + 1).ColumnCount(), 111) << tab;
        EXPECT_EQ(area.layout(tab + 1).blocks.size(), 10u);
    }
}

TEST(TailFrame, NoDrawsFillNothing) {
    // With an empty history, neither button adds rows or columns, yet grid 1 stays visible.
    TailArea t(HistoryStore{});
    for (int button : {8, 9}) {
        t.area.ButtonClick(button);
        EXPECT_EQ(t.area.SSGrid(1).RowCount(), 0) << button;
        EXPECT_EQ(t.area.SSGrid(1).ColumnCount(), 0);
        EXPECT_FALSE(t.area.SSGrid(1).isHidden());
    }
}

TEST(TailFrame, AFewFittingRowsKeepThePreselectionRows) {
    // Only three rows fit, fewer than the draws plus the preselection rows; the preselection rows
    // are kept regardless.
    TailArea t(threeDraws(), 3);
    for (int tab = 0; tab < 8; ++tab) {
        // Clicking before each tab empties every grid, so the tab shown is built fresh with the
        // small fit.
        t.area.ButtonClick(9);
        t.showTab(9, tab);
        const platform::ChartGrid& grid = t.area.SSGrid(tab + 1);
        EXPECT_EQ(grid.RedrawMode(), 2) << tab;
        EXPECT_GE(grid.RowCount(), 3) << tab;
        if (tab < 7) {
            // Row 3 + 2 + 4 is the fifth row after three draws and two header rows, labelled 预选5.
            // The pattern table (tab 7) is not checked.
            EXPECT_EQ(grid.CellText(3 + 2 + 4, 0), QStringLiteral("预选5")) << tab;
        }
    }
    t.area.ButtonClick(8);
    // Position charts have one header row, hence 3 + 1 + 4.
    EXPECT_EQ(t.area.SSGrid(1).CellText(3 + 1 + 4, 0), QStringLiteral("预选5"));
}

TEST(TailFrame, AnEditedOrderShowsInGridsBuiltAfterIt) {
    TailArea t(threeDraws());
    t.area.ButtonClick(8);
    // Cell (0, 2) holds the first digit of group 1's order, which is 0 from the file written at
    // construction.
    EXPECT_EQ(t.area.SSGrid(1).CellText(0, 2), QStringLiteral("0"));
    // Rewriting the file changes no grid by itself; only grids filled afterwards read the new
    // order.
    t.dir.write("ParaSet.ini", ordersFile(QStringLiteral("5678901234")));
    t.showTab(8, 1);
    EXPECT_EQ(t.area.SSGrid(2).CellText(0, 2), QStringLiteral("5")) << "a grid built after the edit";
    t.showTab(8, 0);
    EXPECT_EQ(t.area.SSGrid(1).CellText(0, 2), QStringLiteral("0")) << "a grid built before keeps its headers";
    // RefreshCharts rebuilds the current grid, which now reads the edited order in both its header
    // and its layout values.
    t.area.RefreshCharts();
    EXPECT_EQ(t.area.SSGrid(1).CellText(0, 2), QStringLiteral("5"));
    EXPECT_EQ(t.area.layout(1).blocks[0].values[0], 5);
}

// A store that counts more draws than it holds makes every fill stop at the first missing draw.
TEST(TailFrame, AFillThatStopsHalfWayLeavesItsGridUnfilled) {
    // Three draws are counted but only two rows of numbers are kept, so every fill reaches draw 2
    // and stops.
    HistoryStore damaged = threeDraws();
    damaged.HistoryHao.resize(2);
    TailArea t(damaged);
    for (int button : {8, 9}) {
        // Each button's first tab and its last one: tab 7 for button 9, tab 6 for button 8.
        for (int tab : {0, button == 9 ? 7 : 6}) {
            t.area.ButtonClick(button);
            t.showTab(button, tab);
            const platform::ChartGrid& grid = t.area.SSGrid(tab + 1);
            EXPECT_EQ(grid.RowCount(), 0) << button << "/" << tab << ": counts as unfilled";
            EXPECT_EQ(grid.RedrawMode(), 2) << "paints again";
            EXPECT_FALSE(grid.isHidden());
            EXPECT_TRUE(t.area.layout(tab + 1).empty());
        }
    }
}

} // namespace
