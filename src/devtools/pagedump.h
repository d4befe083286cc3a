#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class ChartArea;
class MainWindow;
class QTabWidget;
class QTextStream;

// Makes tab `tab` of button k's tab control current, as its tab click does when `asClicked`, else
// without running the click's handler. The failure, or nothing.
QString chooseTab(ChartArea& area, int button, int tab, bool asClicked);
// Makes page `subTab` of the ShengKe tab control inside `holder` current. The failure (no such page,
// or no ShengKe in `holder`, which may be null), or nothing.
QString chooseShengKePage(const QTabWidget* holder, int subTab);

// What griddump does on the statistics and history pages (buttons 12 and 13) before it prints,
// in this order: the ShengKe page, the list selections, the ball picks, the button presses.
struct PageActions {
    int subTab = -1; // the page of ShengKe on button 13's third tab; -1 leaves it
    // Object name of a drop-down list and the text of the item to choose, in the order given.
    std::vector<std::pair<QString, QString>> selections;
    // "R R … + B …": reds, then after "+" blues; empty picks nothing.
    QString picks;
    // Object names of the buttons to press, in the order given.
    QStringList presses;
};

// Shows tab `tab` of page `button` (12 or 13) of a started window as its tab click does, runs the
// actions and prints what the page shows: on button 12 the bar chart as a grid of one row per bar,
// its label in column 0 and its value in column 1; on button 13 the table of the tab (of ShengKe's
// page on the third). Returns griddump's exit code.
int dumpPage(MainWindow& window, int button, int tab, const PageActions& actions, QTextStream& out);

// Whether griddump's button is one of these pages.
inline bool isLookUpPage(int button) {
    return button == 12 || button == 13;
}
