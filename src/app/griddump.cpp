// A developer's tool: runs the program's start-up offscreen on a given history without network,
// shows one tab of one chart family and prints the grid, for tests that compare a chart with one
// worked out by hand.
//
//   griddump --history FILE --button K --tab T [--fit-rows R] [--paraset FILE] [--layout]
//            [--preview trend|distribution [--segments]]
//
// The first line holds RowCount, ColumnCount, FixedRowCount, FixedColumnCount and TopVisibleRow;
// then one line per cell that has any content or format: row, column, text, picture name, back
// colour, fore colour, bold; fields separated by tabs.
//
// With --preview trend or --preview distribution it opens 界面自定义 after showing the chart, without
// entering the dialog's event loop, and prints its trend preview ZSTGrid or its distribution preview
// FBTGrid as the dialog's load built it. With --segments as well (trend only) it prints instead one
// line per trend-line segment the preview painter draws: row, the two mark columns c1 and c2, the
// start point minus the centre of cell (row - 1, c1) as dx and dy, the end point minus the centre
// of cell (row, c2) as dx and dy, the pen width and the colour.
//
// With --layout it prints the layout the tab's fill published instead: the header-row count, then
// one line per column block: first and last column, marking kind, trend lines (1 or 0), the values
// of its columns separated by blanks, the picture of its marks, and the mark texts separated by
// blanks when it has its own; then "oneBluePerRow" when the chart keeps one blue guess per row, and
// "panel" with first row, first column, rows and columns when it has a preselection panel.

#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "history/style.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "settings/settingscontext.h"
#include "settings/stylecustom.h"
#include "settings/stylepreview.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

bool copyInto(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::copy(from, to);
}

QString kindName(MarkKind kind) {
    switch (kind) {
    case MarkKind::Ball:
        return QStringLiteral("ball");
    case MarkKind::Block:
        return QStringLiteral("block");
    case MarkKind::TailDigit:
        return QStringLiteral("tail");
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

void printGrid(QTextStream& out, const platform::ChartGrid& grid) {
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
}

// Paints the trend preview once through its painter and prints each segment drawn, once.
void printSegments(QTextStream& out, platform::ChartGrid& grid, const StyleSettings& pending) {
    const DlgStyleCustom::GridCells cells(grid);
    std::vector<DlgStyleCustom::PreviewSegment> drawn;
    grid.setOwnerDrawHandler([&](QPainter& painter, int row, int column, const QRect&) {
        const auto segment = DlgStyleCustom::PaintTrendLinePreview(painter, row, column, cells, pending);
        if (segment && std::none_of(drawn.begin(), drawn.end(), [&](const auto& s) { return s.row == segment->row; }))
            drawn.push_back(*segment);
    });
    QImage image(grid.viewport()->size().expandedTo(grid.maximumViewportSize()), QImage::Format_RGB32);
    QPainter painter(&image);
    grid.paintViewport(painter);
    std::sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.row < b.row; });
    for (const auto& s : drawn) {
        const QPoint upper = gridevents::cellCentre(cells.cell(s.row - 1, s.c1));
        const QPoint lower = gridevents::cellCentre(cells.cell(s.row, s.c2));
        out << s.row << '\t' << s.c1 << '\t' << s.c2 << '\t' << s.line.start.x() - upper.x() << '\t'
            << s.line.start.y() - upper.y() << '\t' << s.line.end.x() - lower.x() << '\t'
            << s.line.end.y() - lower.y() << '\t' << pending.ZstLineStyle << '\t' << pending.ZstLineColor << '\n';
    }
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
    parser.addOption({QStringLiteral("layout"), QStringLiteral("Print the published layout instead of the cells.")});
    parser.addOption({QStringLiteral("preview"), QStringLiteral("Print a preview grid of 界面自定义: trend or distribution."),
                      QStringLiteral("which")});
    parser.addOption({QStringLiteral("segments"), QStringLiteral("With --preview trend: print the segments drawn.")});
    parser.process(app);
    bool okButton = false, okTab = false;
    const int button = parser.value(QStringLiteral("button")).toInt(&okButton);
    const int tab = parser.value(QStringLiteral("tab")).toInt(&okTab);
    if (!parser.isSet(QStringLiteral("history")) || !okButton || !okTab || button < 1 || button > 11)
        return fail(QStringLiteral(
            "usage: griddump --history FILE --button 1..11 --tab T [--fit-rows R] [--paraset FILE]"));

    const QString preview = parser.value(QStringLiteral("preview"));
    if (parser.isSet(QStringLiteral("preview")) && preview != u"trend" && preview != u"distribution")
        return fail(QStringLiteral("--preview takes trend or distribution"));
    if (parser.isSet(QStringLiteral("segments")) && preview != u"trend")
        return fail(QStringLiteral("--segments needs --preview trend"));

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

    QTextStream out(stdout);
    if (parser.isSet(QStringLiteral("layout"))) {
        printLayout(out, area.layout(tab + 1));
        return 0;
    }
    if (!preview.isEmpty()) {
        StyleCustom dialog(window.settingsContext(), &window);
        if (parser.isSet(QStringLiteral("segments")))
            printSegments(out, *dialog.ZSTGrid, window.state().style.PendingStyle);
        else
            printGrid(out, preview == u"trend" ? *dialog.ZSTGrid : *dialog.FBTGrid);
        return 0;
    }
    printGrid(out, area.SSGrid(tab + 1));
    return 0;
}
