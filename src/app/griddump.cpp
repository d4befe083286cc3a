// A developer's tool: runs the program's start-up offscreen on a given history without network,
// shows one tab of one chart family and prints the grid, for tests that compare a chart with one
// worked out by hand.
//
//   griddump --history FILE --button K --tab T [--fit-rows R] [--paraset FILE]
//
// The first line holds RowCount, ColumnCount, FixedRowCount, FixedColumnCount and TopVisibleRow;
// then one line per cell that has any content or format: row, column, text, picture name, back
// colour, fore colour, bold; fields separated by tabs.

#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {

bool copyInto(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::copy(from, to);
}

int fail(const QString& message) {
    QTextStream(stderr) << "griddump: " << message << Qt::endl;
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("history"), QStringLiteral("The Number.ini to load."), QStringLiteral("file")});
    parser.addOption(
        {QStringLiteral("button"), QStringLiteral("Toolbar button 1..11."), QStringLiteral("k")});
    parser.addOption(
        {QStringLiteral("tab"), QStringLiteral("Tab of the family, from 0."), QStringLiteral("t")});
    parser.addOption(
        {QStringLiteral("fit-rows"), QStringLiteral("FitRowCount of the grids."), QStringLiteral("r")});
    parser.addOption(
        {QStringLiteral("paraset"), QStringLiteral("The ParaSet.ini to use."), QStringLiteral("file")});
    parser.process(app);
    bool okButton = false, okTab = false;
    const int button = parser.value(QStringLiteral("button")).toInt(&okButton);
    const int tab = parser.value(QStringLiteral("tab")).toInt(&okTab);
    if (!parser.isSet(QStringLiteral("history")) || !okButton || !okTab || button < 1 || button > 11)
        return fail(QStringLiteral(
            "usage: griddump --history FILE --button 1..11 --tab T [--fit-rows R] [--paraset FILE]"));

    // A program folder of its own, so that nothing of the build tree is written.
    QTemporaryDir folder;
    const QString shipped = QCoreApplication::applicationDirPath();
    const QString paraSet = parser.isSet(QStringLiteral("paraset"))
                                ? parser.value(QStringLiteral("paraset"))
                                : shipped + QStringLiteral("/Resources/ParaSet.ini");
    if (!copyInto(parser.value(QStringLiteral("history")),
                  folder.filePath(QStringLiteral("Resources/Number.ini"))) ||
        !copyInto(paraSet, folder.filePath(QStringLiteral("Resources/ParaSet.ini"))))
        return fail(QStringLiteral("cannot read the history or ParaSet.ini"));
    copyInto(shipped + QStringLiteral("/Resources/Setting.ini"),
             folder.filePath(QStringLiteral("Resources/Setting.ini")));
    for (const QString& picture : QDir(shipped + QStringLiteral("/Pic/Element")).entryList(QDir::Files))
        copyInto(shipped + QStringLiteral("/Pic/Element/") + picture,
                 folder.filePath(QStringLiteral("Pic/Element/") + picture));

    platform::ScriptedMessages quiet;
    MainWindowOptions options;
    options.programFolder = folder.path();
    options.saveOnClose = false;
    MainWindow window(std::move(options));
    ChartArea& area = window.chartArea();
    if (parser.isSet(QStringLiteral("fit-rows"))) {
        const int rows = parser.value(QStringLiteral("fit-rows")).toInt();
        for (int n = 1; n <= ChartArea::kGrids; ++n)
            area.SSGrid(n).setFitRowCountOverride(rows);
    }
    window.startUp();
    area.ButtonClick(button);
    QTabWidget* tabs = area.tabControl(button);
    if (tab < 0 || tab >= tabs->count())
        return fail(QStringLiteral("no tab %1 in family %2").arg(tab).arg(button));
    {
        const QSignalBlocker block(tabs);
        tabs->setCurrentIndex(tab);
    }
    area.ShowTab(button);

    const platform::ChartGrid& grid = area.SSGrid(tab + 1);
    QTextStream out(stdout);
    out << grid.RowCount() << '\t' << grid.ColumnCount() << '\t' << grid.FixedRowCount() << '\t'
        << grid.FixedColumnCount() << '\t' << grid.TopVisibleRow() << '\n';
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColumnCount(); ++c) {
            if (!grid.cellHasContent(r, c))
                continue;
            const auto picture = grid.CellPicture(r, c);
            out << r << '\t' << c << '\t' << grid.CellText(r, c) << '\t'
                << (picture ? platform::pictureName(*picture) : QString()) << '\t'
                << grid.CellProperty(platform::CellSetting::CellBackColor, r, c) << '\t'
                << grid.CellProperty(platform::CellSetting::CellForeColor, r, c) << '\t'
                << grid.CellProperty(platform::CellSetting::CellFontBold, r, c) << '\n';
        }
    }
    return 0;
}
