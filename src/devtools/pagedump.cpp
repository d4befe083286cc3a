/*
 * Drives the statistics and history pages of a started main window for griddump and prints what
 * they show. dumpPage makes the tab current through chooseTab with its click handler running, and
 * optionally turns the ShengKe page. It then chooses list items, picks balls and presses buttons,
 * finding each control only among those visible on the current tab, and stops at the first step
 * that fails with toolFailure's code. Last it prints button 12's bar chart or button 13's table
 * through printGrid.
 */
#include "devtools/pagedump.h"

#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "devtools/devtools.h"
#include "devtools/toolfolder.h"
#include "platform/chartgrid.h"
#include "shrink/page/ballgrid.h"
#include "stats/barchart.h"

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextStream>
#include <array>

namespace {

int fail(const QString& message) {
    // Every failure is reported under griddump's name, and its return value is what dumpPage hands
    // back as the exit code.
    return toolFailure("griddump", message);
}

// What a user can reach on the page: a control shown on the current tab (and ShengKe page).
template <typename W>
W* shownControl(QTabWidget* tabs, const QString& name) {
    W* w = tabs->findChild<W*>(name);
    // isVisibleTo is relative to the tab control, so a control on a tab that is not current counts
    // as absent, as does a disabled one.
    return w && w->isVisibleTo(tabs) && w->isEnabled() ? w : nullptr;
}

// Clicks each ball of `text` ("R R … + B …") that is not picked yet on its selection grid.
bool pickBalls(BallSelectGrids& balls, const QString& text) {
    // For "3 7 + 12" the parts are reds "3 7 " and blues " 12". A text with no "+" picks reds
    // only, and more than one "+" fails.
    const QStringList parts = text.split(u'+');
    if (parts.size() > 2)
        return false;
    const std::array<BallGrid*, 2> grids{&balls.redBalls(), &balls.blueBalls()};
    for (qsizetype p = 0; p < parts.size(); ++p) {
        BallGrid& grid = *grids[std::size_t(p)];
        if (grid.grid().isHidden())
            return false;
        for (const QString& word : parts[p].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int n = word.toInt(&ok);
            if (!ok || n < 1 || n > grid.desc().balls)
                return false;
            // A number already picked is skipped, so repeating it never clicks it a second time.
            // Balls clicked before a later failure stay picked.
            if (!grid.isPicked(n))
                clickBall(grid.grid(), n);
        }
    }
    return true;
}

// The bar chart as griddump's usual grid: one row per bar, its label and its value.
void printBars(QTextStream& out, const BarChart& chart) {
    platform::ChartGrid bars;
    bars.setRowCount(chart.barCount());
    bars.setColumnCount(2);
    // With no fixed rows or columns, printGrid treats every row, the first included, as a bar.
    bars.setFixedRowCount(0);
    bars.setFixedColumnCount(0);
    for (int i = 0; i < chart.barCount(); ++i) {
        bars.setCellText(i, 0, chart.label(i));
        bars.setCellText(i, 1, QString::number(chart.value(i)));
    }
    printGrid(out, bars);
}

// The chart of each tab of button 12.
constexpr std::array<const char*, 2> kCharts{"MSChart1", "MSChart2"};
// The table of each tab of button 13; the third tab's are those of ShengKe's pages.
constexpr std::array<const char*, 4> kTables{"SSGridHistorySame", "GridHisResult", "ShengKeGrid2",
                                             "ShengKeGridRedBlue"};

} // namespace

QString chooseTab(ChartArea& area, int button, int tab, bool asClicked) {
    QTabWidget* tabs = area.tabControl(button);
    if (tab < 0 || tab >= tabs->count())
        return QStringLiteral("no tab %1 in family %2").arg(tab).arg(button);
    // A null blocker blocks nothing. Otherwise the tab control's signals stay blocked until this
    // function returns, so the tab change does not reach its handler.
    const QSignalBlocker quiet(asClicked ? nullptr : tabs);
    tabs->setCurrentIndex(tab);
    return {};
}

QString chooseShengKePage(const QTabWidget* holder, int subTab) {
    auto* shengKe = holder ? holder->findChild<QTabWidget*>(QStringLiteral("ShengKe")) : nullptr;
    if (!shengKe || subTab < 0 || subTab >= shengKe->count())
        return QStringLiteral("no tab %1 in ShengKe").arg(subTab);
    shengKe->setCurrentIndex(subTab);
    return {};
}

int dumpPage(MainWindow& window, int button, int tab, const PageActions& actions, QTextStream& out) {
    ChartArea& area = window.chartArea();
    if (const QString failure = chooseTab(area, button, tab, true); !failure.isEmpty())
        return fail(failure);
    QTabWidget* tabs = area.tabControl(button);
    // ShengKe lies on button 13's third tab only.
    if (actions.subTab >= 0) {
        // Any holder other than button 13's third tab is passed as null, so the request fails with
        // the ShengKe message.
        if (const QString failure = chooseShengKePage(button == 13 && tab == 2 ? tabs : nullptr, actions.subTab);
            !failure.isEmpty())
            return fail(failure);
    }
    // Looked up even when no page was chosen, so the table below follows whichever ShengKe page is
    // current.
    auto* shengKe = tabs->findChild<QTabWidget*>(QStringLiteral("ShengKe"));
    for (const auto& [name, text] : actions.selections) {
        auto* list = shownControl<QComboBox>(tabs, name);
        // A list that is hidden, disabled or missing yields -1 like an unknown item, so both fail
        // the same way.
        const int item = list ? list->findText(text, Qt::MatchExactly) : -1;
        if (item < 0)
            return fail(QStringLiteral("no item %1 in a shown list %2").arg(text, name));
        chooseItem(*list, item);
    }
    if (!actions.picks.isEmpty() && !pickBalls(window.ballSelectGrids(), actions.picks))
        return fail(QStringLiteral("cannot pick %1 on the shown ball selection grids").arg(actions.picks));
    for (const QString& name : actions.presses) {
        auto* pressed = shownControl<QPushButton>(tabs, name);
        if (!pressed)
            return fail(QStringLiteral("no button %1 shown").arg(name));
        pressed->click();
    }

    if (button == 12) {
        const auto* chart = dynamic_cast<const BarChart*>(
            tabs->findChild<QWidget*>(QLatin1String(kCharts.at(std::size_t(tab)))));
        if (!chart)
            return fail(QStringLiteral("no bar chart on tab %1").arg(tab));
        printBars(out, *chart);
        return 0;
    }
    // Tabs 0 and 1 take their own table. On tab 2 the ShengKe page index is added to 2, so page 1
    // gives index 3, ShengKeGridRedBlue, and a missing ShengKe counts as page 0.
    const int table = tab < 2 ? tab : 2 + (shengKe ? shengKe->currentIndex() : 0);
    const auto* grid = tabs->findChild<platform::ChartGrid*>(QLatin1String(kTables.at(std::size_t(table))));
    if (!grid)
        return fail(QStringLiteral("no table on tab %1").arg(tab));
    printGrid(out, *grid);
    return 0;
}
