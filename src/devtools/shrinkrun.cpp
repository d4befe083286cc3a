// A developer's tool: runs the program's start-up offscreen in a folder of its own with the given
// history and "Condition.bin", presses toolbar button 14 and then works the shrink page through its
// controls only, as a user would, printing what the page shows.
//
//   shrinkrun --history FILE --condition FILE [--layout] [--recommend] [--reds "N N ..."]
//             [--tolerance T] [--random N] [--predict] [--goto P] [--export FILE]
//
// In this order: --layout prints "screen W H" and one line per control of the page: name, x, y,
// width, height (pixels of the client area), visible, enabled, text (caption, box text or current
// item) and state (1/0 for check boxes and options, the picked reds of SelRedQiuGrid); --recommend
// clicks "系统推荐条件"; --reds clicks "全清" and then each red; --tolerance chooses item T of the
// tolerance list; --random selects "随机组号" and types N; then "开始缩水" (or with --predict
// "大数据预测") is clicked and the result awaited; --goto types P into the page box and clicks
// "转到"; --export clicks "导出结果" and answers the save dialog with FILE. Every question is
// answered Yes. Every message box of the page is printed as "message TEXT"; at the end "kept K",
// "listed L", "page YENUM" and every row of the Result grid as "row r col0 col1". Fields are
// separated by tabs.

#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "devtools/devtools.h"
#include "devtools/toolfolder.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "platform/savedialog.h"
#include "shrink/page/ballgrid.h"
#include "shrink/page/shrinkpage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextStream>
#include <QToolButton>

namespace {

QTextStream& out() {
    return toolOutput();
}

int fail(const QString& message) {
    return toolFailure("shrinkrun", message);
}

void printLayout(ShrinkPage& page, const BallSelectGrids& balls) {
    // The page fits its row to the client area once events run: printed before, the row would be
    // where the window never shows it.
    QCoreApplication::processEvents();
    const QSize screen = ChartArea::screenSize();
    out() << "screen\t" << screen.width() << '\t' << screen.height() << '\n';
    for (const QString& name : ShrinkPage::controlNames()) {
        QWidget* w = page.control(name);
        const QRect r = w->geometry();
        out() << name << '\t' << r.x() << '\t' << r.y() << '\t' << r.width() << '\t' << r.height() << '\t'
              << (w->isHidden() ? 0 : 1) << '\t' << (w->isEnabled() ? 1 : 0) << '\t' << controlText(w) << '\t'
              << (w == &balls.SelRedQiuGrid() ? picksText(balls.redBalls()) : checkedText(w)) << '\n';
    }
}

void waitForRun(ShrinkPage& page) {
    while (page.running())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

} // namespace

int main(int argc, char** argv) {
    offscreenByDefault();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions(shrinkToolOptions());
    parser.addOptions({
        {QStringLiteral("layout"), QStringLiteral("Print the page's controls.")},
        {QStringLiteral("recommend"), QStringLiteral("Click 系统推荐条件.")},
        {QStringLiteral("reds"), QStringLiteral("Click 全清, then these reds."), QStringLiteral("numbers")},
        {QStringLiteral("tolerance"), QStringLiteral("Choose this tolerance."), QStringLiteral("t")},
        {QStringLiteral("random"), QStringLiteral("Select 随机组号 with this pick count."), QStringLiteral("n")},
        {QStringLiteral("predict"), QStringLiteral("Click 大数据预测 instead of 开始缩水.")},
        {QStringLiteral("goto"), QStringLiteral("Type this page number and click 转到."), QStringLiteral("p")},
        {QStringLiteral("export"), QStringLiteral("Click 导出结果 and save to this file."), QStringLiteral("file")},
    });
    parser.process(app);
    if (!parser.isSet(QStringLiteral("history")) || !parser.isSet(QStringLiteral("condition")))
        return fail(QStringLiteral("usage: shrinkrun --history FILE --condition FILE [--layout] [--recommend] "
                                   "[--reds \"N N ...\"] [--tolerance T] [--random N] [--predict] [--goto P] "
                                   "[--export FILE]"));

    ToolFolder folder;
    std::unique_ptr<MainWindow> started;
    if (const QString failure = folder.startShrinkTool(parser, started); !failure.isEmpty())
        return fail(failure);
    MainWindow& window = *started;
    platform::setMessageHandler([](const platform::MessageRequest& request) {
        out() << "message\t" << request.text << Qt::endl;
        return request.buttons == platform::MessageButtons::YesNo ? platform::MessageAnswer::Yes
                                                                  : request.defaultAnswer;
    });
    platform::ScriptedSaveDialogs saveDialogs;
    if (parser.isSet(QStringLiteral("export")))
        saveDialogs.answerNext(QFileInfo(parser.value(QStringLiteral("export"))).absoluteFilePath());

    ChartArea& area = window.chartArea();
    area.button(14)->click();
    ShrinkPage& page = window.shrinkPage();
    BallSelectGrids& balls = window.ballSelectGrids();
    auto click = [&](const char* name) { QTest::mouseClick(page.control<QAbstractButton>(QLatin1String(name)), Qt::LeftButton); };

    if (parser.isSet(QStringLiteral("layout")))
        printLayout(page, balls);
    if (parser.isSet(QStringLiteral("recommend")))
        click("Recommend");
    if (parser.isSet(QStringLiteral("reds"))) {
        QTest::mouseClick(balls.ToolbarRed().button(2), Qt::LeftButton);
        for (const QString& red : parser.value(QStringLiteral("reds")).split(u' ', Qt::SkipEmptyParts)) {
            const int n = red.toInt();
            if (n < 1 || n > 33)
                return fail(QStringLiteral("no red %1").arg(red));
            clickBall(balls.SelRedQiuGrid(), n);
        }
    }
    if (parser.isSet(QStringLiteral("tolerance"))) {
        auto* list = page.control<QComboBox>(QStringLiteral("RongCuo"));
        const int t = list->findText(parser.value(QStringLiteral("tolerance")));
        if (t < 0)
            return fail(QStringLiteral("no tolerance %1").arg(parser.value(QStringLiteral("tolerance"))));
        list->setCurrentIndex(t);
    }
    if (parser.isSet(QStringLiteral("random"))) {
        click("OptionRandom");
        auto* box = page.control<QLineEdit>(QStringLiteral("TextNum"));
        box->clear();
        QTest::keyClicks(box, parser.value(QStringLiteral("random")));
    }
    click(parser.isSet(QStringLiteral("predict")) ? "StartBigPredic" : "StartShrink");
    waitForRun(page);
    if (parser.isSet(QStringLiteral("goto"))) {
        auto* box = page.control<QLineEdit>(QStringLiteral("Text1"));
        box->clear();
        QTest::keyClicks(box, parser.value(QStringLiteral("goto")));
        click("Zhuan");
    }
    if (parser.isSet(QStringLiteral("export")))
        click("ExportResult");

    const ShrinkResults& results = window.state().shrink;
    out() << "kept\t" << results.ShrinkAll.size() / 6 << '\n';
    out() << "listed\t" << results.ShrinkResult.size() / 6 << '\n';
    out() << "page\t" << page.control<QLabel>(QStringLiteral("Yenum"))->text() << '\n';
    const platform::ChartGrid& grid = page.Result();
    for (int r = 0; r < grid.RowCount(); ++r)
        out() << "row\t" << r << '\t' << grid.CellText(r, 0) << '\t' << grid.CellText(r, 1) << '\n';
    out().flush();
    platform::setMessageHandler({});
    return 0;
}
