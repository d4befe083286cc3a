// A developer's tool: runs the program's start-up offscreen on a given history without network,
// shows one tab of one chart family and prints the grid, for tests that compare a chart with one
// worked out by hand.
//
//   griddump --history FILE --button K --tab T [--fit-rows R] [--paraset FILE] [--click ROW COL]...
//            [--layout | --segments | --preview trend|distribution | --preview trend --segments]
//   griddump --history FILE --button 12|13 --tab T [--subtab S] [--select NAME=TEXT]...
//            [--pick "R R … + B …"] [--click NAME]... [--year Y]
//   griddump [--history FILE] --help-window --button K [--tab T] [--subtab S]
//
// The first line holds RowCount, ColumnCount, FixedRowCount, FixedColumnCount and TopVisibleRow;
// then one line per cell that has any content or format: row, column, text, picture name, back
// colour, fore colour, bold; fields separated by tabs.
//
// With --layout it prints the layout the tab's fill published instead: the header-row count, then
// one line per column block: first and last column, marking kind, trend lines (1 or 0), the values
// of its columns separated by blanks, the picture of its marks, and the mark texts separated by
// blanks when it has its own; then "oneBluePerRow" when the chart keeps one blue guess per row, and
// "panel" with first row, first column, rows and columns when it has a preselection panel.
//
// Each --click ROW COL, in the order given, clicks that cell of the filled grid as a user would
// (scrolled wholly into view first when it is not, a left-button press and release at its middle)
// before anything is printed.
//
// With --segments it prints the trend lines a paint of the grid's viewport draws instead: first
// TopVisibleRow, the last row shown, LeftVisibleColumn and the last column shown (wholly or in
// part), then one line per segment: the upper mark's row and column, the lower mark's row and
// column, and the start and end point in the painter's pixels; fields separated by tabs, ordered by
// the lower row and then the upper mark's column.
//
// With --preview trend or --preview distribution it opens 界面自定义 after showing the chart, without
// entering the dialog's event loop, and prints its trend preview ZSTGrid or its distribution preview
// FBTGrid in the grid form above; with --segments as well (trend only) the segments its preview
// painter draws instead: row, the two mark columns c1 and c2, the start point minus the centre of
// cell (row - 1, c1) as dx and dy, the end point minus the centre of cell (row, c2) as dx and dy, the
// pen width and the colour.
// On the statistics and history pages (buttons 12 and 13) it shows tab T (and ShengKe's tab S on
// button 13's third tab) and then, in this order: chooses in the drop-down list of each object NAME
// the item reading TEXT as a user does, in the order given; clicks the balls of --pick on the ball
// selection grids (reds, then after "+" blues); presses each button of that object NAME (Query,
// Query1, calculate). Here --click takes one name; on buttons 1..11 it takes a row and a column.
// Button 12 prints the bar chart shown as a grid in the form above, one row per bar: its label in
// column 0 and its value in column 1. Button 13 prints SSGridHistorySame, GridHisResult or the table
// of ShengKe's page shown. --year sets the clock's year the look-ups read (today's by default).
//
// With --help-window it presses toolbar button K (1..14), chooses tab T of the family's tab control
// and, on the third tab of button 13, tab S of the nested ShengKe, runs the F1 command and prints only
// the help window's text as UTF-8, its CR LF line ends kept; nothing when the window shows none.

#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "devtools/devtools.h"
#include "devtools/pagedump.h"
#include "devtools/previewdump.h"
#include "devtools/toolfolder.h"
#include "gridevents/trendlines.h"
#include "help/openhelp.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

QString kindName(MarkKind kind) {
    switch (kind) {
    case MarkKind::Ball:
        return QStringLiteral("ball");
    case MarkKind::Block:
        return QStringLiteral("block");
    case MarkKind::TailDigit:
        return QStringLiteral("tail");
    case MarkKind::Toggle:
        return QStringLiteral("toggle");
    case MarkKind::RedField:
        return QStringLiteral("redfield");
    case MarkKind::BlueField:
        return QStringLiteral("bluefield");
    case MarkKind::Panel:
        return QStringLiteral("panel");
    }
    return {};
}

void printLayout(QTextStream& out, const ChartLayout& layout) {
    out << layout.headerRows << '\n';
    for (const ColumnBlock& block : layout.blocks) {
        QStringList values;
        for (const int v : block.values)
            values << QString::number(v);
        out << block.first << '\t' << block.last << '\t' << kindName(block.kind) << '\t'
            << (block.trendLines ? 1 : 0) << '\t' << values.join(u' ') << '\t'
            << platform::pictureName(block.picture);
        if (!block.markTexts.isEmpty())
            out << '\t' << block.markTexts.join(u' ');
        out << '\n';
    }
    if (layout.oneBluePerRow)
        out << "oneBluePerRow\n";
    if (const auto& p = layout.panel)
        out << "panel\t" << p->firstRow << '\t' << p->firstColumn << '\t' << p->rows << '\t' << p->columns
            << '\n';
}

void printSegments(QTextStream& out, ChartArea& area, int gridNumber) {
    const platform::ChartGrid& grid = area.SSGrid(gridNumber);
    const platform::GridGeometry geometry = grid.cellGeometry();
    out << geometry.topRow() << '\t' << geometry.shownRows().end - 1 << '\t' << geometry.leftColumn() << '\t'
        << geometry.shownColumns().end - 1 << '\n';
    const int family = gridevents::servedFamily(gridNumber, [&area](int k) { return area.ButtonValue(k); });
    for (const gridevents::PlacedSegment& s :
         gridevents::trendSegments(grid, geometry, area.layout(gridNumber), family,
                                   gridevents::trendLineSettings(area.context().style))) {
        out << s.row1 << '\t' << s.column1 << '\t' << s.row2 << '\t' << s.column2 << '\t' << s.points.start.x()
            << '\t' << s.points.start.y() << '\t' << s.points.end.x() << '\t' << s.points.end.y() << '\n';
    }
}

int fail(const QString& message) {
    return toolFailure("griddump", message);
}

// Chooses tab `tab` (and ShengKe's `subTab`) of the family of the pressed button, shows it, runs the
// F1 command and prints the help window's text.
int printHelpWindow(MainWindow& window, int button, int tab, int subTab) {
    ChartArea& area = window.chartArea();
    // The shrink page has no tab control to choose a tab of.
    if (button < ChartArea::kButtons) {
        if (const QString failure = chooseTab(area, button, tab, false); !failure.isEmpty())
            return fail(failure);
        area.showFamily(button);
    }
    // ShengKe's page is chosen whatever was shown: only the help of button 13's third tab reads it.
    if (subTab >= 0) {
        if (const QString failure = chooseShengKePage(area.tabControl(13), subTab); !failure.isEmpty())
            return fail(failure);
    }
    window.menuAction(QStringLiteral("HelpF"))->trigger();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (const auto* help = qobject_cast<OpenHelp*>(top)) {
            const QByteArray text = help->text().toUtf8();
            std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
            return 0;
        }
    }
    return fail(QStringLiteral("the help window did not open"));
}

// Takes every "--click ROW COL" and "--click NAME" out of the arguments; false when one is followed
// by neither two numbers nor a name.
bool takeClicks(QStringList& arguments, std::vector<std::pair<int, int>>& clicks, QStringList& names) {
    for (qsizetype i = arguments.indexOf(QStringLiteral("--click")); i >= 0;
         i = arguments.indexOf(QStringLiteral("--click"), i)) {
        bool okRow = false, okColumn = false;
        if (i + 1 >= arguments.size())
            return false;
        const int row = arguments[i + 1].toInt(&okRow);
        if (!okRow) {
            if (arguments[i + 1].startsWith(u'-'))
                return false;
            names << arguments[i + 1];
            arguments.remove(i, 2);
            continue;
        }
        if (i + 2 >= arguments.size())
            return false;
        clicks.emplace_back(row, arguments[i + 2].toInt(&okColumn));
        if (!okColumn)
            return false;
        arguments.remove(i, 3);
    }
    return true;
}

// The page actions of the options; false when a selection is not NAME=TEXT.
bool pageActions(const QCommandLineParser& parser, const QStringList& presses, int subTab, PageActions& actions) {
    actions.subTab = subTab;
    actions.presses = presses;
    actions.picks = parser.value(QStringLiteral("pick"));
    for (const QString& selection : parser.values(QStringLiteral("select"))) {
        const qsizetype equals = selection.indexOf(u'=');
        if (equals <= 0)
            return false;
        actions.selections.emplace_back(selection.left(equals), selection.mid(equals + 1));
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    offscreenByDefault();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("history"), QStringLiteral("The Number.ini to load."), QStringLiteral("file")},
        {QStringLiteral("button"), QStringLiteral("Toolbar button 1..13."), QStringLiteral("k")},
        {QStringLiteral("tab"), QStringLiteral("Tab of the family, from 0."), QStringLiteral("t")},
        {QStringLiteral("fit-rows"), QStringLiteral("FitRowCount of the grids."), QStringLiteral("r")},
        {QStringLiteral("paraset"), QStringLiteral("The ParaSet.ini to use."), QStringLiteral("file")},
        {QStringLiteral("layout"), QStringLiteral("Print the published layout instead of the cells.")},
        {QStringLiteral("segments"), QStringLiteral("Print the trend lines a paint draws instead of the cells.")},
        {QStringLiteral("preview"), QStringLiteral("Print a preview of 界面自定义 instead: trend or distribution."),
         QStringLiteral("which")},
        {QStringLiteral("help-window"), QStringLiteral("Print the text of the help window instead.")},
        {QStringLiteral("subtab"), QStringLiteral("Tab of ShengKe on button 13's third tab."), QStringLiteral("s")},
        {QStringLiteral("select"), QStringLiteral("Choose TEXT in the list NAME."), QStringLiteral("NAME=TEXT")},
        {QStringLiteral("pick"), QStringLiteral("Click these balls."), QStringLiteral("R R … + B …")},
        {QStringLiteral("year"), QStringLiteral("The clock's year of the look-ups."), QStringLiteral("y")},
    });
    QStringList arguments = app.arguments();
    std::vector<std::pair<int, int>> clicks;
    QStringList presses;
    const bool okClicks = takeClicks(arguments, clicks, presses);
    parser.process(arguments);
    const bool helpWindow = parser.isSet(QStringLiteral("help-window"));
    bool okButton = false, okTab = true, okSubTab = true;
    const int button = parser.value(QStringLiteral("button")).toInt(&okButton);
    int tab = 0;
    // The shrink page has no tab control to choose a tab of.
    if (!(helpWindow && button == ChartArea::kButtons) || parser.isSet(QStringLiteral("tab")))
        tab = parser.value(QStringLiteral("tab")).toInt(&okTab);
    const int subTab =
        parser.isSet(QStringLiteral("subtab")) ? parser.value(QStringLiteral("subtab")).toInt(&okSubTab) : -1;
    const int lastButton = helpWindow ? ChartArea::kButtons : 13;
    bool okYear = true;
    const int year = parser.isSet(QStringLiteral("year")) ? parser.value(QStringLiteral("year")).toInt(&okYear) : 0;
    PageActions actions;
    const bool okPage = pageActions(parser, presses, subTab, actions) &&
                        (helpWindow || (isLookUpPage(button) ? clicks.empty()
                                                             : presses.isEmpty() && actions.selections.empty() &&
                                                                   actions.picks.isEmpty()));
    const bool preview = parser.isSet(QStringLiteral("preview"));
    const QString which = parser.value(QStringLiteral("preview"));
    const bool segments = parser.isSet(QStringLiteral("segments"));
    // A preview is printed in place of a chart grid; of the preview only the trend one has lines.
    const bool okPreview = !preview || (isStylePreview(which) && !helpWindow && !isLookUpPage(button) &&
                                        !parser.isSet(QStringLiteral("layout")) && (!segments || which == u"trend"));
    if ((!helpWindow && !parser.isSet(QStringLiteral("history"))) || !okClicks || !okButton || !okTab || !okSubTab ||
        !okYear || !okPage || !okPreview || button < 1 || button > lastButton)
        return fail(QStringLiteral(
            "usage: griddump --history FILE --button 1..11 --tab T [--fit-rows R] [--paraset FILE]\n"
            "                [--click ROW COL]... [--layout | --segments | --preview trend|distribution\n"
            "                | --preview trend --segments]\n"
            "       griddump --history FILE --button 12|13 --tab T [--subtab S] [--select NAME=TEXT]...\n"
            "                [--pick \"R R ... + B ...\"] [--click NAME]... [--year Y]\n"
            "       griddump [--history FILE] --help-window --button 1..14 [--tab T] [--subtab S]"));

    ToolFolder folder;
    const QString paraSet = parser.isSet(QStringLiteral("paraset"))
                                ? parser.value(QStringLiteral("paraset"))
                                : QCoreApplication::applicationDirPath() + QStringLiteral("/Resources/ParaSet.ini");
    const QString history = parser.isSet(QStringLiteral("history"))
                                ? parser.value(QStringLiteral("history"))
                                : QCoreApplication::applicationDirPath() + QStringLiteral("/Resources/Number.ini");
    if (!folder.put(history, QStringLiteral("Number.ini")) || !folder.put(paraSet, QStringLiteral("ParaSet.ini")))
        return fail(QStringLiteral("cannot read the history or ParaSet.ini"));

    platform::ScriptedMessages quiet;
    const std::unique_ptr<MainWindow> started = folder.window(year);
    MainWindow& window = *started;
    ChartArea& area = window.chartArea();
    if (parser.isSet(QStringLiteral("fit-rows"))) {
        const int rows = parser.value(QStringLiteral("fit-rows")).toInt();
        for (int n = 1; n <= ChartArea::kGrids; ++n)
            area.SSGrid(n).setFitRowCountOverride(rows);
    }
    window.startUp();
    area.ButtonClick(button);
    if (helpWindow)
        return printHelpWindow(window, button, tab, subTab);
    QTextStream out(stdout);
    if (isLookUpPage(button))
        return dumpPage(window, button, tab, actions, out);
    if (const QString failure = chooseTab(area, button, tab, false); !failure.isEmpty())
        return fail(failure);
    area.ShowTab(button);
    platform::ChartGrid& grid = area.SSGrid(tab + 1);
    for (const auto& [row, column] : clicks) {
        if (row < 0 || row >= grid.RowCount() || column < 0 || column >= grid.ColumnCount())
            return fail(QStringLiteral("no cell %1, %2 to click").arg(row).arg(column));
        clickCell(grid, row, column);
    }

    if (parser.isSet(QStringLiteral("layout"))) {
        printLayout(out, area.layout(tab + 1));
        return 0;
    }
    if (preview) {
        printStylePreview(out, window, which, segments);
        return 0;
    }
    if (segments) {
        printSegments(out, area, tab + 1);
        return 0;
    }
    printGrid(out, grid);
    return 0;
}
