/*
 * Drives the started program, holding three draws, through the chart area's rowcol button and its
 * ten tabs. The tests check which grid each tab builds and where it sits, and that switching tabs
 * neither rebuilds nor clears a grid. They also check how a refresh with one more draw moves the
 * panels, the lone preselection panel of an empty history, and recovery after a family whose fill
 * fails. Tab t shows grid t + 1, and showTab selects the tab and then asks the area to show it.
 */
#include "app/appstate.h"
#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "charts/rowcol/rowcol.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "support/fixtures.h"
#include "support/startedprogram.h"

#include <QFile>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// The button whose tab control holds the ten rowcol tabs; every call here passes it to pick that
// family.
constexpr int kButton = 11;

// The program started on three draws and the shipped settings.
struct RowcolFrame : testing::Test, fixtures::StartedProgram {
    ChartArea& area() { return window->chartArea(); }
    QTabWidget* tabs() { return area().tabControl(kButton); }
    // Grids are numbered 1..10, and grid n belongs to tab n - 1.
    platform::ChartGrid& grid(int n) { return area().SSGrid(n); }
    HistoryStore& history() { return window->state().history; }
    void showTab(int t) {
        tabs()->setCurrentIndex(t);
        area().ShowTab(kButton);
    }
};

TEST_F(RowcolFrame, TenTabsEachBuildsOnlyItsOwnGrid) {
    QStringList captions;
    for (int t = 0; t < tabs()->count(); ++t)
        captions << tabs()->tabText(t);
    EXPECT_EQ(captions, (QStringList{"常规行列图", "江恩螺旋行列图", "内螺旋行列图", "分区行列图", "斜型行列图",
                                     "遥相望行列图", "魔方行列图", "梅花阵行列图", "魔宫行列图", "蓝球行列图"}));
    EXPECT_EQ(tabs()->objectName(), QStringLiteral("RowcolFbt"));
    area().ButtonClick(kButton);
    // Tabs are visited in order and a built grid keeps its rows, so after tab t grids 1..t+1 are
    // filled and the higher ones are still empty: each showing builds only its own grid.
    for (int t = 0; t < 10; ++t) {
        showTab(t);
        for (int n = 1; n <= 10; ++n)
            EXPECT_EQ(grid(n).RowCount() > 0, n <= t + 1) << "tab " << t << " grid " << n;
        EXPECT_FALSE(grid(t + 1).isHidden());
        const QSize screen = ChartArea::screenSize();
        // The grid sits at 10, 97 and is 21 pixels narrower and 200 pixels shorter than the
        // screen.
        EXPECT_EQ(grid(t + 1).geometry(), QRect(10, 97, screen.width() - 21, screen.height() - 200));
        ASSERT_TRUE(area().layout(t + 1).panel) << t;
        // Three draws plus the preselection panel take fewer slots than one band holds, so the
        // preselection panel lies in band 0.
        EXPECT_EQ(area().layout(t + 1).panel->firstRow, 0) << "three draws fit one band";
    }
}

TEST_F(RowcolFrame, SwitchingTabsKeepsThePreselectionMarks) {
    area().ButtonClick(kButton);
    platform::ChartGrid& regular = grid(1);
    const PanelGeometry panel = *area().layout(1).panel;
    // layout(1).panel is the preselection panel; in the regular arrangement its top-left cell
    // shows 1.
    ASSERT_EQ(regular.CellText(panel.firstRow, panel.firstColumn), QStringLiteral("1"));
    regular.setCellPicture(panel.firstRow, panel.firstColumn, panel.firstRow, panel.firstColumn,
                           platform::PictureId::PicRowcol);
    regular.setCellText(0, 0, QStringLiteral("kept")); // a rebuild would clear it
    showTab(8);
    EXPECT_TRUE(regular.isHidden());
    showTab(0);
    EXPECT_FALSE(regular.isHidden());
    EXPECT_EQ(regular.CellText(0, 0), QStringLiteral("kept"));
    EXPECT_TRUE(regular.CellPicture(panel.firstRow, panel.firstColumn));
    // Showing the tab that is already shown must not rebuild it either.
    showTab(0);
    EXPECT_EQ(regular.CellText(0, 0), QStringLiteral("kept"));
}

TEST_F(RowcolFrame, ARefreshWithOneMoreDrawMovesThePanelsOneSlot) {
    // Six draws in a 6 x 6 layout fill the first band: draw 0 in slot 0.
    for (int i = 3; i < 6; ++i) {
        // Inserting before the last element keeps the guard row at the end of HistoryHao.
        history().HistoryHao.insert(history().HistoryHao.end() - 1, DrawRow{1, 2, 3, 4, 5, 6, 7});
        history().HistoryQiHao.append(QString::number(2003010 + i));
        ++history().HistoryCount;
    }
    tabs()->setCurrentIndex(0);
    area().ButtonClick(kButton);
    const QString oldest = history().HistoryQiHao[0] + QStringLiteral("期");
    // Regular bands are 6 panel rows + a caption row + a spacer, 8 rows, with seven slots of 7
    // columns. The newest of six draws is in slot 5 at column 35, and the preselection panel takes
    // slot 6.
    EXPECT_EQ(grid(1).RowCount(), 8);
    EXPECT_EQ(grid(1).CellText(6, 0), oldest);
    EXPECT_EQ(grid(1).CellText(6, 35), QStringLiteral("2003015期"));

    // A seventh draw: a new band, the first holding only the oldest draw in its last slot.
    history().HistoryHao.insert(history().HistoryHao.end() - 1, DrawRow{8, 9, 10, 11, 12, 13, 14});
    history().HistoryQiHao.append(QStringLiteral("2003016"));
    ++history().HistoryCount;
    // Eight panels now. With place = d + 6 - n % 7 and n = 7, the oldest gets place 6 (band 0,
    // column 42), the newest place 12 (band 1, column 35, caption row 14) and the preselection
    // panel place 13 (column 42). The grid grows to 16 rows and the panel's first row is 8.
    area().RefreshCharts();
    EXPECT_EQ(grid(1).RowCount(), 16);
    EXPECT_EQ(grid(1).CellText(6, 42), oldest);
    EXPECT_EQ(grid(1).CellText(6, 0), QString());
    EXPECT_EQ(grid(1).CellText(14, 35), QStringLiteral("2003016期"));
    EXPECT_EQ(grid(1).CellText(14, 42), QStringLiteral("预选区"));
    EXPECT_EQ(area().layout(1).panel->firstRow, 8);
}

TEST_F(RowcolFrame, NoDrawsShowsThePreselectionPanelAlone) {
    history() = HistoryStore{};
    tabs()->setCurrentIndex(7);
    area().ButtonClick(kButton);
    // With no draws, the only panel is the preselection one in the last of the plum layout's six
    // slots. 5 rows + caption + spacer give 7 rows, with the caption at row 5, column 5 × 8 = 40.
    EXPECT_EQ(grid(8).RowCount(), 7);
    EXPECT_FALSE(grid(8).isHidden());
    EXPECT_EQ(grid(8).CellText(5, 40), QStringLiteral("预选区"));
    EXPECT_EQ(grid(8).CellText(5, 0), QString());
    showTab(7);
    EXPECT_EQ(grid(8).RowCount(), 7);
}

// A set-up that fails half-way leaves an unfilled grid that paints, no layout, no grid shown; the
// next showing builds it.
TEST_F(RowcolFrame, AFailedSetUpIsBuiltAgainNextTime) {
    // Static so the capture-less fill lambdas below can refer to it.
    static const RowcolLayout narrow = [] {
        RowcolLayout l = rowcolLayouts()[0];
        l.columnCount = 30; // the last slots lie outside the grid
        return l;
    }();
    ChartFamily broken;
    broken.fills.assign(10, [](platform::ChartGrid& g, const ChartContext& c) { return SetupLayoutGrid(g, narrow, c.history); });
    broken.filledRowCount = [](int, const ChartContext& c) { return rowcolRowCount(narrow, c.history.HistoryCount); };
    // EndsShow makes a failed fill end the showing: the grid is left unfilled and hidden with no
    // layout, as checked below.
    broken.failure = FillFailure::EndsShow;
    area().setFamily(kButton, broken);
    tabs()->setCurrentIndex(0);
    area().ButtonClick(kButton);
    EXPECT_EQ(grid(1).RowCount(), 0);
    EXPECT_EQ(grid(1).RedrawMode(), 2);
    EXPECT_TRUE(grid(1).isHidden());
    EXPECT_TRUE(area().layout(1).empty());

    // With the real family back, the next showing must build the grid from scratch: three draws
    // and the preselection panel in one band of 8 rows.
    registerRowcolFamily(area());
    showTab(0);
    EXPECT_EQ(grid(1).RowCount(), 8);
    EXPECT_FALSE(grid(1).isHidden());
    EXPECT_FALSE(area().layout(1).empty());
}

} // namespace

namespace {

// Run by its own test on a 1024 x 768 offscreen screen; elsewhere it has nothing to look at.
TEST_F(RowcolFrame, OnA1024By768ScreenTheGridIs1003By568At10And97) {
    // Geometry depends on the screen, so other sizes skip rather than fail; 1003 and 568 are 1024
    // - 21 and 768 - 200.
    if (ChartArea::screenSize() != QSize(1024, 768))
        GTEST_SKIP() << "needs a 1024 x 768 screen";
    area().ButtonClick(kButton);
    EXPECT_EQ(grid(1).geometry(), QRect(10, 97, 1003, 568));
}

} // namespace
