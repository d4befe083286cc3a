#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "shrink/page/ballgrid.h"
#include "stats/barchart.h"
#include "support/fixtures.h"
#include "support/startedwindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The program started on three draws of 2012, showing the page of button k.
struct LookUpWindow {
    fixtures::TempFolder dir;
    platform::ScriptedMessages messages;
    std::unique_ptr<MainWindow> window;

    LookUpWindow() : window(fixtures::startedOnDraws(dir, fixtures::kThreeDraws2012)) {}
    ChartArea& area() const { return window->chartArea(); }
    BallSelectGrids& balls() const { return window->ballSelectGrids(); }
    QTabWidget* tabs(int k) const { return area().tabControl(k); }
    // A click on tab t of button k's tab control, as a user makes it.
    void clickTab(int k, int t) const {
        QTabBar* bar = tabs(k)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(t).center());
    }
    template <typename W>
    W& control(int k, const char* name) const {
        W* w = tabs(k)->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return *w;
    }
    int barSum(int page) const {
        const auto* chart = dynamic_cast<const BarChart*>(
            tabs(12)->findChild<QWidget*>(QLatin1String(page == 0 ? "MSChart1" : "MSChart2")));
        int s = 0;
        for (int b = 0; b < chart->barCount(); ++b)
            s += chart->value(b);
        return s;
    }
};

} // namespace

// Picks on the similar-draw page live only while the page is shown: any click on a page tab, or on
// the toolbar, leaves the ball grids empty, and coming back shows them empty.
TEST(LookUpsInTheWindow, PicksAreGoneAfterAnyPageTabClick) {
    struct Case {
        const char* what;
        std::vector<int> tabClicks; // tabs of button 13 clicked in order; -1 presses buttons 12 and 13
    };
    const std::vector<Case> cases{{"the same-issue tab", {0}},
                                  {"the co-occurrence tab", {2}},
                                  {"away and back", {0, 1}},
                                  {"another button and back", {-1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LookUpWindow w;
        w.area().button(13)->click();
        w.clickTab(13, 1);
        ASSERT_EQ(w.tabs(13)->currentIndex(), 1);
        ASSERT_FALSE(w.balls().SelRedQiuGrid().isHidden());
        w.balls().redBalls().setPicked(7, true);
        w.balls().redBalls().setPicked(19, true);
        w.balls().blueBalls().setPicked(9, true);
        for (int t : c.tabClicks) {
            if (t >= 0) {
                w.clickTab(13, t);
                continue;
            }
            w.area().button(12)->click();
            w.area().button(13)->click();
        }
        EXPECT_TRUE(w.balls().redBalls().picks().empty());
        EXPECT_TRUE(w.balls().blueBalls().picks().empty());
        EXPECT_EQ(w.balls().SelRedQiuGrid().isHidden(), w.tabs(13)->currentIndex() != 1);
        // A search now runs without any pick: the whole history in its class order, nothing marked.
        if (w.tabs(13)->currentIndex() == 1) {
            w.control<QPushButton>(13, "calculate").click();
            const auto& result = w.control<platform::ChartGrid>(13, "GridHisResult");
            EXPECT_EQ(result.CellText(1, 1), QStringLiteral("2012040期"));
            EXPECT_EQ(result.CellProperty(platform::CellSetting::CellForeColor, 1, 8), 0);
        }
    }
}

// The ball grids of the similar-draw page show all their balls, without scroll bars, whichever page
// the user saw before: the shrink page formats both grids while the blue one is not yet placed.
TEST(LookUpsInTheWindow, BallGridsShowAllTheirBallsWhateverCameBefore) {
    const struct {
        const char* what;
        std::vector<int> buttonsBefore;
    } cases[] = {{"straight to the page", {}},
                 {"the shrink page first", {14}},
                 {"the shrink page, a chart, the shrink page", {14, 1, 14}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LookUpWindow w;
        w.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window.get()));
        for (int k : c.buttonsBefore) {
            w.area().button(k)->click();
            QCoreApplication::processEvents();
        }
        w.area().button(13)->click();
        w.clickTab(13, 1);
        QCoreApplication::processEvents();
        for (platform::ChartGrid* grid : {&w.balls().SelRedQiuGrid(), &w.balls().SelBlueQiuGrid()}) {
            SCOPED_TRACE(grid->objectName().toStdString());
            ASSERT_FALSE(grid->isHidden());
            EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
            EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
            const int lastRow = grid->RowCount() - 1, lastColumn = grid->ColumnCount() - 1;
            const int bottom = (grid->CellProperty(platform::CellSetting::CellTop, lastRow, lastColumn) +
                                grid->CellProperty(platform::CellSetting::CellHeight, lastRow, lastColumn)) / 15;
            const int right = (grid->CellProperty(platform::CellSetting::CellLeft, lastRow, lastColumn) +
                               grid->CellProperty(platform::CellSetting::CellWidth, lastRow, lastColumn)) / 15;
            EXPECT_LE(bottom, grid->viewport()->height());
            EXPECT_LE(right, grid->viewport()->width());
        }
    }
}

// RefreshCharts (as after an update of the history) puts both ranges of button 12 back to the whole
// history and the shown chart follows; the co-occurrence thresholds go back to their defaults.
TEST(LookUpsInTheWindow, RefreshChartsPutsTheRangesBack) {
    LookUpWindow w;
    w.area().button(12)->click();
    EXPECT_EQ(w.barSum(0), 18);
    for (const char* name : {"StartQi", "EndQi"})
        w.control<QComboBox>(12, name).setCurrentIndex(2);
    w.control<QPushButton>(12, "Query").click();
    EXPECT_EQ(w.barSum(0), 6);
    w.clickTab(12, 1);
    w.control<QComboBox>(12, "StartQi1").setCurrentIndex(1);
    w.control<QPushButton>(12, "Query1").click();
    EXPECT_EQ(w.barSum(1), 2);

    w.area().RefreshCharts();
    for (const char* name : {"StartQi", "StartQi1"})
        EXPECT_EQ(w.control<QComboBox>(12, name).currentText(), QStringLiteral("2012040")) << name;
    for (const char* name : {"EndQi", "EndQi1"})
        EXPECT_EQ(w.control<QComboBox>(12, name).currentText(), QStringLiteral("2012042")) << name;
    EXPECT_EQ(w.barSum(1), 3);
    w.clickTab(12, 0);
    EXPECT_EQ(w.barSum(0), 18);
}
