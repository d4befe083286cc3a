/*
 * Tests that drive the main window's shrink page through its chart buttons, ball toolbars and page
 * controls. Each test builds a Started fixture: a temporary program folder of three draws, an
 * optional condition file, and a window started on them. The tests check how the page shows and
 * hides against the charts, where it is laid out on two screen sizes, how a run works with the
 * progress window, and how the settings are saved on close and read back, including from a damaged
 * file.
 */
#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "app/progresswindow.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "shrink/conditionstore.h"
#include "shrink/page/ballgrid.h"
#include "shrink/page/shrinkpage.h"
#include "support/fixtures.h"
#include "support/startedwindow.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The main window started on a program folder of three draws, with the shrink settings given.
struct Started {
    fixtures::TempFolder dir;
    platform::ScriptedMessages messages;
    std::unique_ptr<MainWindow> window;

    // When conditionFile is given, its bytes are written before start-up so that the window reads
    // them as it starts; with nullptr no condition file is written.
    explicit Started(const QByteArray* conditionFile = nullptr) {
        if (conditionFile)
            dir.write("Resources/Condition.bin", *conditionFile);
        window = fixtures::startedOnDraws(dir, fixtures::kThreeDraws2012, /*saveOnClose=*/true);
        // Messages shown during start-up are cleared, so each test counts only the messages its
        // own steps cause.
        messages.clear();
    }
    ChartArea& area() { return window->chartArea(); }
    ShrinkPage& page() { return window->shrinkPage(); }
    BallSelectGrids& balls() { return window->ballSelectGrids(); }
    // Button numbers are the chart area's: these tests use 14 for the shrink page and 1 to 13 for
    // charts.
    void press(int button) { area().button(button)->click(); }
};

// Looks through the top-level widgets for a visible ProgressWindow; nullptr means none is showing,
// which the run test uses to see that the window has closed.
ProgressWindow* shownProgressWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* progress = qobject_cast<ProgressWindow*>(w); progress && progress->isVisible())
            return progress;
    return nullptr;
}

TEST(ShrinkPageInTheWindow, ButtonFourteenShowsItAndAnyChartHidesIt) {
    Started s;
    EXPECT_TRUE(s.page().control(QStringLiteral("StartShrink"))->isHidden()) << "hidden since start-up";
    EXPECT_EQ(s.page().Result().CellText(0, 1), QStringLiteral("缩水结果")) << "set up at start-up";
    s.press(14);
    EXPECT_EQ(s.area().ButtonValue(14), 1);
    for (const QString& name : ShrinkPage::controlNames())
        EXPECT_FALSE(s.page().control(name)->isHidden()) << qPrintable(name);
    for (int k = 1; k <= 13; ++k)
        EXPECT_TRUE(s.area().tabControl(k)->isHidden()) << k;

    // Reds picked here are the pool; a chart hides the page and the picks, the pool stays.
    QTest::mouseClick(s.balls().ToolbarRed().button(7), Qt::LeftButton); // 大
    s.area().RefreshCharts();
    EXPECT_FALSE(s.page().control(QStringLiteral("StartShrink"))->isHidden()) << "a refresh keeps the page";
    s.press(1);
    for (const QString& name : ShrinkPage::controlNames())
        EXPECT_TRUE(s.page().control(name)->isHidden()) << qPrintable(name);
    EXPECT_TRUE(s.balls().redBalls().picks().empty());
    EXPECT_EQ(s.window->state().conditions.SelRedHao[17], 17);
    EXPECT_EQ(s.window->state().conditions.SelRedHao[16], 0);

    // Off the shrink page the red toolbar changes only the pictures.
    s.balls().ToolbarRedClick(1);
    EXPECT_EQ(s.window->state().conditions.SelRedHao[16], 0);
    s.press(14);
    EXPECT_EQ(s.balls().redBalls().picks().size(), 17u);
}

// The page in the maximised window on a small and on a large screen (tests/CMakeLists.txt runs this
// on both): every control inside the client area. On 1600 x 900 the page row lies where the page's
// table puts it; on 1024 x 768 that place runs past the right edge, so the row, its order and
// spacing kept, ends 10 pixels inside.
TEST(ShrinkPageInTheWindow, EveryControlIsInsideTheMaximisedWindow) {
    struct Case {
        QSize screen;
        bool moved;
    };
    const Case cases[] = {{{1024, 768}, true}, {{1600, 900}, false}};
    // Only the case that matches the current screen is checked, and any other screen skips the
    // test.
    const auto c = std::find_if(std::begin(cases), std::end(cases),
                                [](const Case& c) { return c.screen == ChartArea::screenSize(); });
    if (c == std::end(cases))
        GTEST_SKIP() << "needs a screen of 1024 x 768 or 1600 x 900";
    Started s;
    s.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window.get()));
    s.press(14);
    // Lets the layout caused by the button press take effect before the geometries are read.
    QCoreApplication::processEvents();
    const QWidget* client = s.window->centralWidget();
    for (const QString& name : ShrinkPage::controlNames())
        EXPECT_TRUE(client->rect().contains(s.page().control(name)->geometry()))
            << qPrintable(name) << " in " << client->width() << " x " << client->height();

    const QStringList row = {"FirstPage", "LastPage", "NextPage", "EndPage", "Zhuan", "Text1", "Yenum"};
    auto place = [&](int i) { return s.page().control(row[i])->geometry(); };
    // Each control in the row must start 10 pixels after the right edge of the one before it.
    for (int i = 1; i < row.size(); ++i)
        EXPECT_EQ(place(i).x(), place(i - 1).x() + place(i - 1).width() + 10) << qPrintable(row[i]);
    if (c->moved)
        EXPECT_EQ(place(6).x() + place(6).width(), client->width() - 10);
    else
        EXPECT_EQ(place(0).topLeft(), QPoint(550, 770));
}

TEST(ShrinkPageInTheWindow, ARunShowsTheProgressWindowAndGivesTheWindowBack) {
    Started s;
    s.press(14);
    QTest::mouseClick(s.balls().ToolbarRed().button(1), Qt::LeftButton); // all 33 reds
    QSignalSpy finished(&s.page(), &ShrinkPage::runFinished);
    QTest::mouseClick(s.page().control<QPushButton>(QStringLiteral("StartShrink")), Qt::LeftButton);
    ASSERT_TRUE(s.page().running());
    EXPECT_FALSE(s.window->isEnabled());
    EXPECT_TRUE(s.window->state().ShrinkProgressMode);
    ProgressWindow* progress = shownProgressWindow();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->text(), QStringLiteral("正在为您缩水选号，请稍候..."));
    // 1107568 is the number of ways to choose 6 reds from 33, one step for each combination.
    EXPECT_EQ(progress->findChild<QProgressBar*>()->maximum(), 1107568);

    // The window's events are handled while the run works.
    int turns = 0;
    // A zero-interval timer fires on each turn of the event loop, so a positive count shows the
    // run does not block the loop.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++turns; });
    ticker.start(0);
    // Waits up to 30 seconds for runFinished.
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_GT(turns, 0);
    EXPECT_EQ(shownProgressWindow(), nullptr);
    EXPECT_TRUE(s.window->isEnabled());
    // Six numbers are stored for each of the 1107568 combinations.
    EXPECT_EQ(s.window->state().shrink.ShrinkAll.size(), std::size_t(1107568) * 6);
    // At 1000 results a page, 1107568 results need 1108 pages (1107.568 rounded up), and the first
    // page is shown.
    EXPECT_EQ(s.page().control<QLabel>(QStringLiteral("Yenum"))->text(), QStringLiteral("1/1108"));
    EXPECT_TRUE(s.window->state().ShrinkProgressMode) << "the flag stays set";
}

TEST(ShrinkPageInTheWindow, ClosingSavesTheModeThatIsSelected) {
    // Each mode gets a fresh fixture. Leaving for chart 3 and coming back checks that the choice
    // survives leaving the page.
    for (const bool random : {true, false}) {
        Started s;
        s.press(14);
        QTest::mouseClick(s.page().control<QRadioButton>(random ? QStringLiteral("OptionRandom")
                                                                 : QStringLiteral("OptionAnge")),
                          Qt::LeftButton);
        s.press(3);
        s.press(14);
        EXPECT_EQ(s.page().control<QRadioButton>(QStringLiteral("OptionRandom"))->isChecked(), random);
        s.window->close();
        ConditionStore saved;
        LoadCondition(saved, conditionFilePath(s.dir.root()));
        // The saved file stores -1 for the random mode and 0 for the other mode.
        EXPECT_EQ(saved.RandomMode, random ? -1 : 0) << random;
    }
}

TEST(ShrinkPageInTheWindow, StoredSettingsComeBackAndADamagedFileIsIgnored) {
    ConditionStore stored;
    stored.CondFileMark = 1;
    stored.RandomMode = -1;
    stored.RandomNum = 250;
    stored.RongCuoNum = 3;
    stored.YuShuGroupOn = -1;
    stored.SelRedHao[0] = 1;
    stored.SelRedHao[5] = 5;
    const QByteArray good = conditionFileBytes(stored);
    // Keeping only the first 1000 bytes gives a cut-off copy of the good file.
    const QByteArray damaged = good.left(1000);
    {
        Started s(&good);
        s.press(14);
        EXPECT_TRUE(s.page().control<QRadioButton>(QStringLiteral("OptionRandom"))->isChecked());
        EXPECT_EQ(s.balls().redBalls().picks(), std::vector<int>{5});
    }
    {
        Started s(&damaged);
        s.press(14);
        // The damaged file is ignored, so the other mode is checked, no reds are picked, and
        // RandomNum is 100 rather than the stored 250.
        EXPECT_TRUE(s.page().control<QRadioButton>(QStringLiteral("OptionAnge"))->isChecked());
        EXPECT_TRUE(s.balls().redBalls().picks().empty());
        EXPECT_EQ(s.window->state().conditions.RandomNum, 100);
        // Starting with no reds picked shows exactly one message and does not begin a run.
        QTest::mouseClick(s.page().control<QPushButton>(QStringLiteral("StartShrink")), Qt::LeftButton);
        ASSERT_EQ(s.messages.shown().size(), 1u);
        EXPECT_EQ(s.messages.shown()[0].text, QStringLiteral("您还没有选号！"));
    }
}

} // namespace
