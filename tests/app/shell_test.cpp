/*
 * Tests the main window shell: start-up steps, progress and messages; shut-down saving of the
 * shrink conditions; ChartArea's dispatch of toolbar buttons and tabs to chart families and pages;
 * several real chart families; scroll positions; captions, menus and shortcuts; the about and
 * update dialogs; and starting desktop tools. ProgramFolder writes a three-draw history, settings
 * and the shipped ParaSet.ini into a temporary folder, and startedWindow builds a MainWindow on
 * it, optionally with a FakeOnline that logs each update call and answers with fixed values, then
 * runs startUp. ScriptedMessages catches every message box, so tests count and inspect them.
 * DispatchFixture replaces families 1 to 11 with counting fills, so the tests can see exactly when
 * a grid is filled, cleared or left as it was.
 */
#include "app/chartarea.h"
#include "app/dialogs.h"
#include "app/mainwindow.h"
#include "platform/chartgrid.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "shrink/conditionstore.h"
#include "support/charttabs.h"
#include "support/fixtures.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Three draws, so a started window reports a HistoryCount of 3.
const QByteArray kThreeDraws = "[History]\r\n2003001=10111213262811\r\n2003002=04091920212612\r\n"
                               "2003003=01071023283216\r\n";

// A program folder with the shipped settings and pictures and a history of three draws.
struct ProgramFolder {
    fixtures::TempFolder dir;
    // Passing an empty array writes an empty Setting.ini, which the missing-settings test uses.
    explicit ProgramFolder(const QByteArray& setting = "[Setting]\r\nmsg=欢迎使用\r\nnewVision=2.6\r\n"
                                                       "httpdown=https://example.invalid/\r\nqq=12345\r\n") {
        dir.write("Resources/Number.ini", kThreeDraws);
        dir.write("Resources/Setting.ini", setting);
        // ParaSet.ini is copied from the shipped resources so the window starts with its real
        // parameters.
        QFile paraSet(fixtures::shippedPath("Resources/ParaSet.ini"));
        paraSet.open(QIODevice::ReadOnly);
        dir.write("Resources/ParaSet.ini", paraSet.readAll());
    }
    QString path() const { return dir.root(); }
};

// Web sources that answer as told and remember what was asked.
struct FakeOnline : OnlineUpdate {
    int source1 = 0;
    int source2 = 0;
    std::vector<std::string>* calls;
    explicit FakeOnline(std::vector<std::string>* log) : calls(log) {}
    void DownloadDataFiles() override { calls->push_back("download"); }
    int FetchDrawsSource1() override {
        calls->push_back("source1");
        return source1;
    }
    int FetchDrawsSource2() override {
        calls->push_back("source2");
        return source2;
    }
    void downloadBoth() override { calls->push_back("downloadBoth"); }
};

// With calls null the options keep their own online update; with calls set, every update step is
// logged in that vector.
std::unique_ptr<MainWindow> startedWindow(const ProgramFolder& folder,
                                          std::vector<std::string>* calls = nullptr, int source1 = 0,
                                          int source2 = 0) {
    MainWindowOptions options;
    options.programFolder = folder.path();
    if (calls) {
        auto online = std::make_unique<FakeOnline>(calls);
        online->source1 = source1;
        online->source2 = source2;
        options.online = std::move(online);
    }
    auto window = std::make_unique<MainWindow>(std::move(options));
    window->startUp();
    return window;
}

TEST(StartUp, ShowsEachStepAndTheUpdateFailureOnce) {
    ProgramFolder folder;
    platform::ScriptedMessages script;
    std::vector<std::string> calls;
    auto window = startedWindow(folder, &calls);

    std::vector<std::pair<int, QString>> shown;
    // Consecutive duplicate steps are collapsed, so each value or text change appears once.
    for (const auto& step : window->startUpProgress())
        if (shown.empty() || shown.back() != std::pair{step.value, step.text})
            shown.emplace_back(step.value, step.text);
    // Each new text first appears at the old value and the value then advances, so every text is
    // set before its step's progress; with both sources failing, the retry text appears between
    // 400 and 500.
    const std::vector<std::pair<int, QString>> expected{
        {0, QString()},
        {50, QString()},
        {50, QStringLiteral("正在从服务器下载历史数据...")},
        {300, QStringLiteral("正在从服务器下载历史数据...")},
        {300, QStringLiteral("正在从互联网站点获取最新开奖数据...")},
        {400, QStringLiteral("正在从互联网站点获取最新开奖数据...")},
        {400, QStringLiteral("更新失败，正在从其它站点获取最新开奖数据...")},
        {500, QStringLiteral("更新失败，正在从其它站点获取最新开奖数据...")},
        {500, QStringLiteral("正在加载配置数据...")},
        {650, QStringLiteral("正在加载配置数据...")},
        {650, QStringLiteral("正在初始化登录界面...")},
        {800, QStringLiteral("正在初始化登录界面...")},
        {970, QStringLiteral("正在初始化登录界面...")},
        {1000, QStringLiteral("正在初始化登录界面...")},
    };
    // The first entry is the bar's own start; compare from the first value set.
    shown.erase(shown.begin(),
                std::find_if(shown.begin(), shown.end(), [](auto& s) { return s.first == 50; }));
    EXPECT_EQ(shown, std::vector(expected.begin() + 1, expected.end()));
    // Start-up uses DownloadDataFiles, not downloadBoth, and tries both sources because both
    // return 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"download", "source1", "source2"}));

    // The failed update gives exactly one box, with no icon.
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text,
              QStringLiteral("更新数据失败，请连接网络后重试，或手动更新历史开奖数据。"));
    EXPECT_EQ(script.shown()[0].icon, platform::MessageIcon::None);

    EXPECT_EQ(window->state().history.HistoryCount, 3);
    EXPECT_EQ(window->statusPanelText(1), QStringLiteral("看不懂图表？请按F1键了解详情。"));
    EXPECT_EQ(window->statusPanelText(2), QStringLiteral("欢迎使用"));
    EXPECT_FALSE(window->state().ShrinkProgressMode);
    // Start-up leaves button 1 pressed, with its tab control and grid 1 shown and tab controls 2
    // to 13 hidden.
    EXPECT_EQ(window->chartArea().ButtonValue(1), 1);
    EXPECT_FALSE(window->chartArea().tabControl(1)->isHidden());
    EXPECT_FALSE(window->chartArea().SSGrid(1).isHidden());
    for (int k = 2; k <= 13; ++k)
        EXPECT_TRUE(window->chartArea().tabControl(k)->isHidden()) << k;
}

TEST(ProgressWindowText, AShrinkRunShowsItsOwnText) {
    EXPECT_EQ(ProgressWindow(true).text(), QStringLiteral("正在为您缩水选号，请稍候..."));
    EXPECT_EQ(ProgressWindow(false).text(), QString());
}

TEST(StartUp, FirstSourceThatAnswersEndsTheFetching) {
    ProgramFolder folder;
    platform::ScriptedMessages script;
    std::vector<std::string> calls;
    // Source 1 returns 1, so source 2 is never asked, no step reaches value 400 and no failure box
    // appears.
    auto window = startedWindow(folder, &calls, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"download", "source1"}));
    for (const auto& step : window->startUpProgress())
        EXPECT_NE(step.value, 400);
    EXPECT_TRUE(script.shown().empty());
}

TEST(StartUp, PickCountZeroBecomesOneHundred) {
    // -1 means no condition file is saved; both a missing file and a stored 0 give 100, while 37
    // is kept.
    for (const auto& [stored, expected] : {std::pair{-1, 100}, {0, 100}, {37, 37}}) {
        ProgramFolder folder;
        if (stored >= 0) {
            ConditionStore saved;
            saved.RandomNum = stored;
            ASSERT_TRUE(SaveCondition(saved, conditionFilePath(folder.path()), false));
        }
        platform::ScriptedMessages script;
        auto window = startedWindow(folder);
        EXPECT_EQ(window->state().conditions.RandomNum, expected) << stored;
    }
}

TEST(StartUp, MissingSettingsLeaveTheSecondPanelEmpty) {
    // An empty Setting.ini leaves no message for status panel 2.
    ProgramFolder folder("");
    platform::ScriptedMessages script;
    auto window = startedWindow(folder);
    EXPECT_EQ(window->statusPanelText(2), QString());
}

TEST(ShutDown, ClosingSavesTheShrinkSettings) {
    ProgramFolder folder;
    platform::ScriptedMessages script;
    auto window = startedWindow(folder);
    window->state().conditions.RongCuoNum = 4;
    window->state().conditions.RandomNum = 250;
    window->close();
    ConditionStore loaded;
    LoadCondition(loaded, conditionFilePath(folder.path()));
    EXPECT_EQ(loaded.RongCuoNum, 4);
    EXPECT_EQ(loaded.RandomNum, 250);
    // CondFileMark is 1 in the file written at close.
    EXPECT_EQ(loaded.CondFileMark, 1);
}

TEST(ShutDown, ASaveThatFailsIsReported) {
    // The program folder does not exist and startUp is never run; closing still tries the save and
    // reports its failure in one warning box.
    fixtures::TempFolder dir; // no Resources folder: nothing can be written there
    platform::ScriptedMessages script;
    MainWindowOptions options;
    options.programFolder = dir.path("missing");
    MainWindow window(std::move(options));
    window.close();
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(script.shown()[0].text.contains(QStringLiteral("未能保存")));
}

// A refused "Condition.bin" is reported once at start-up and kept as "Condition.bin.bad" before the
// save at close replaces it; a missing one is a first run.
TEST(ShutDown, ADamagedConditionFileIsReportedAndKeptBeside) {
    ConditionStore set;
    set.RongCuoNum = 6;
    const QByteArray good = conditionFileBytes(set);
    QByteArray noMark = good;
    noMark[0] = 0;
    const std::pair<const char*, std::optional<QByteArray>> cases[] = {
        {"3290Bytes", good.left(3290)}, {"3292Bytes", good + '\0'}, {"noMark", noMark}, {"missing", std::nullopt}};
    for (const auto& [name, bytes] : cases) {
        ProgramFolder folder;
        const QString path = conditionFilePath(folder.path());
        if (bytes)
            folder.dir.write("Resources/Condition.bin", *bytes);
        platform::ScriptedMessages script;
        std::vector<std::string> calls;
        // Source 1 answers, so no update box is added and the only box can be the condition file
        // warning.
        auto window = startedWindow(folder, &calls, 1);
        if (bytes) {
            ASSERT_EQ(script.shown().size(), 1u) << name;
            EXPECT_EQ(script.shown()[0].title, QStringLiteral("岑舟双色球"));
            EXPECT_EQ(script.shown()[0].icon, platform::MessageIcon::Warning);
            EXPECT_EQ(script.shown()[0].buttons, platform::MessageButtons::Ok);
            EXPECT_TRUE(script.shown()[0].text.contains(QStringLiteral("Condition.bin.bad")));
            // The damaged file stays as it was while the program runs; it is moved aside only at
            // close.
            EXPECT_EQ(folder.dir.read("Resources/Condition.bin"), *bytes) << name << ": untouched while running";
        } else {
            EXPECT_TRUE(script.shown().empty()) << name;
        }
        window->close();
        EXPECT_EQ(script.shown().size(), bytes ? 1u : 0u) << name << ": reported once";
        // After close a damaged file exists beside it with its original bytes, and Condition.bin
        // is a newly saved file that loads; with no file at the start, no side file is made.
        EXPECT_EQ(QFile::exists(damagedConditionFilePath(path)), bytes.has_value()) << name;
        EXPECT_EQ(folder.dir.read("Resources/Condition.bin.bad"), bytes.value_or(QByteArray())) << name;
        ConditionStore loaded;
        EXPECT_EQ(LoadCondition(loaded, path), ConditionFileState::Loaded) << name;
    }
}

TEST(MainWindowEvents, ActivationClosesTheHelpWindow) {
    ProgramFolder folder;
    platform::ScriptedMessages script;
    auto window = startedWindow(folder);
    QWidget help;
    help.show();
    // The help window is handed over after being shown, so the activation below is what hides it.
    window->setHelpWindow(&help);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window.get(), &activate);
    EXPECT_FALSE(help.isVisible());
}

TEST(MainWindowEvents, AWindowAboveTheScreenComesBackToTopZero) {
    ProgramFolder folder;
    platform::ScriptedMessages script;
    auto window = startedWindow(folder);
    window->showNormal();
    // A top edge of -60 puts the window above the screen; the resize makes the window check its
    // position.
    window->setGeometry(40, -60, 600, 400);
    const int left = window->x();
    window->resize(640, 420);
    EXPECT_GE(window->frameGeometry().top(), 0);
    // The left edge read before the resize must not change.
    EXPECT_EQ(window->x(), left) << "only the top edge is moved";
}

// A family whose fills count their runs and leave a row count just above the history.
struct CountingFills {
    std::map<int, int> runs; // grid number -> fills
    void plugInto(ChartArea& area, int button) {
        ChartFamily family;
        for (int t = 0; t < area.tabControl(button)->count(); ++t)
            family.fills.push_back([this, t](platform::ChartGrid& grid, const ChartContext& context) {
                ++runs[t + 1];
                grid.setRowCount(context.history.HistoryCount + 5);
                grid.setColumnCount(3);
                return ChartLayout{};
            });
        area.setFamily(button, std::move(family));
    }
};

// A page that counts what the chart area asks of it.
struct CountingPage : ChartPage {
    int inits = 0, shows = 0, hides = 0;
    void init() override { ++inits; }
    void show() override { ++shows; }
    void hide() override { ++hides; }
};

// Members are built in declaration order: the window needs the folder and the message script, and
// area needs the window.
struct DispatchFixture : testing::Test {
    ProgramFolder folder;
    platform::ScriptedMessages script;
    std::unique_ptr<MainWindow> window = startedWindow(folder);
    ChartArea& area = window->chartArea();
    CountingFills fills;

    void SetUp() override {
        // Only buttons 1 to 11 take families; 12 to 14 are pages.
        for (int k = 1; k <= 11; ++k)
            fills.plugInto(area, k);
    }
    int visibleGrids() const {
        int n = 0;
        for (int g = 1; g <= ChartArea::kGrids; ++g)
            n += !area.SSGrid(g).isHidden();
        return n;
    }
};

TEST_F(DispatchFixture, ToolbarClickClearsEveryGridAndFillsTheCurrentTabAgain) {
    // Each toolbar click fills the current tab again even for the same button, so two clicks on
    // button 1 give two runs.
    area.ButtonClick(1);
    area.ButtonClick(1);
    EXPECT_EQ(fills.runs[1], 2);
    area.SSGrid(1).setCellText(2, 1, QStringLiteral("mark"));
    // Tab 0 of family 6 also uses grid 1: the click empties every grid, then fills grid 1 anew,
    // which clears the mark and makes a third run.
    area.ButtonClick(6);
    EXPECT_EQ(area.SSGrid(1).CellText(2, 1), QString()) << "the grid was emptied and filled anew";
    EXPECT_EQ(fills.runs[1], 3);
    EXPECT_EQ(area.ButtonValue(6), 1);
    EXPECT_EQ(area.ButtonValue(1), 0);
    // Only one grid is visible at a time.
    EXPECT_EQ(visibleGrids(), 1);
}

TEST_F(DispatchFixture, TabsFillOnceAndComeBackUnchanged) {
    area.ButtonClick(6);
    QTabWidget* tabs = area.tabControl(6);
    tabs->setCurrentIndex(1);
    area.SSGrid(2).setCellText(1, 1, QStringLiteral("mark"));
    // Switching tabs fills a grid only the first time it is shown; coming back shows grid 2 with
    // its mark.
    tabs->setCurrentIndex(4);
    tabs->setCurrentIndex(1);
    EXPECT_EQ(fills.runs[2], 1);
    EXPECT_EQ(fills.runs[5], 1);
    EXPECT_EQ(area.SSGrid(2).CellText(1, 1), QStringLiteral("mark"));
    EXPECT_FALSE(area.SSGrid(2).isHidden());
    EXPECT_EQ(visibleGrids(), 1);
    // The grid covers the screen size less fixed margins: 10 from the left and 97 from the top.
    EXPECT_EQ(area.SSGrid(2).geometry(),
              QRect(10, 97, ChartArea::screenSize().width() - 21, ChartArea::screenSize().height() - 200));
}

TEST_F(DispatchFixture, AFamilyComesBackOnItsLastTabFilledAgain) {
    area.ButtonClick(1);
    // Family 1 keeps tab 4 as its current tab through the visit to button 4.
    area.tabControl(1)->setCurrentIndex(4);
    area.ButtonClick(4);
    area.ButtonClick(1);
    EXPECT_EQ(area.tabControl(1)->currentIndex(), 4);
    // Button 4's click cleared every grid, so returning to family 1 on tab 4 fills grid 5 a second
    // time.
    EXPECT_EQ(fills.runs[5], 2) << "family 4 showed its own first tab; family 1 filled grid 5 again";
    EXPECT_FALSE(area.SSGrid(5).isHidden());
}

TEST_F(DispatchFixture, RefreshChartsRefillsOnlyTheShownTab) {
    area.ButtonClick(6);
    area.tabControl(6)->setCurrentIndex(2);
    const int before = fills.runs[3];
    // RefreshCharts refills only the shown grid and empties the rest; grid 1 fills again once its
    // tab is shown, with 3 + 5 rows.
    area.RefreshCharts();
    EXPECT_EQ(fills.runs[3], before + 1);
    EXPECT_EQ(area.SSGrid(1).RowCount(), 0);
    area.tabControl(6)->setCurrentIndex(0);
    EXPECT_GE(area.SSGrid(1).RowCount(), 3);
}

TEST_F(DispatchFixture, RefreshChartsWithTheShrinkPageLeavesTheGrids) {
    auto statistics = std::make_shared<CountingPage>();
    auto lookUps = std::make_shared<CountingPage>();
    auto shrink = std::make_shared<CountingPage>();
    // The last argument is true for pages 12 and 13 and false for 14; RefreshCharts initialises
    // only the first two, as the checks below show.
    area.setPage(12, statistics, true);
    area.setPage(13, lookUps, true);
    area.setPage(14, shrink, false);
    area.ButtonClick(14);
    EXPECT_EQ(shrink->shows, 1);
    EXPECT_GE(shrink->hides, 1) << "showing a page resets the chart area first";
    // While the shrink page is shown, RefreshCharts leaves the grids alone, so these nine rows
    // survive.
    area.SSGrid(3).setRowCount(9);
    area.RefreshCharts();
    EXPECT_EQ(statistics->inits + lookUps->inits, 2);
    EXPECT_EQ(shrink->inits, 0) << "the result grid is prepared at start-up only";
    EXPECT_EQ(shrink->shows, 1);
    EXPECT_EQ(area.SSGrid(3).RowCount(), 9);
    for (int k = 1; k <= 13; ++k)
        EXPECT_TRUE(area.tabControl(k)->isHidden());

    area.ButtonClick(12);
    area.SSGrid(3).setRowCount(9);
    // With page 12 shown, a refresh shows that page again and empties the grids.
    area.RefreshCharts();
    EXPECT_EQ(statistics->shows, 2);
    EXPECT_EQ(area.SSGrid(3).RowCount(), 0);
}

// A family that lives outside the shell registers with the area and is shown, filled and
// published through the same dispatch as every other.
void registerTestFamily(FamilyRegistry& registry) {
    ChartFamily family;
    for (int t = 0; t < 7; ++t)
        family.fills.push_back([t](platform::ChartGrid& grid, const ChartContext& context) {
            grid.setRowCount(context.history.HistoryCount + 7);
            grid.setColumnCount(5 + t);
            ChartLayout layout;
            layout.headerRows = 2;
            layout.blocks = {consecutiveBlock(2, 4 + t, MarkKind::Block, true, 0)};
            return layout;
        });
    registry.setFamily(6, std::move(family));
}

TEST_F(DispatchFixture, ARegisteredFamilyShowsFillsAndPublishes) {
    registerTestFamily(area);
    area.ButtonClick(6);
    // Tab 0 gives 5 columns and a block ending at column 4; tab 2 gives 7 and 6.
    EXPECT_EQ(area.SSGrid(1).ColumnCount(), 5);
    EXPECT_FALSE(area.SSGrid(1).isHidden());
    ASSERT_EQ(area.layout(1).blocks.size(), 1u);
    EXPECT_EQ(area.layout(1).headerRows, 2);
    EXPECT_EQ(area.layout(1).blocks[0].last, 4);
    area.tabControl(6)->setCurrentIndex(2);
    EXPECT_EQ(area.SSGrid(3).ColumnCount(), 7);
    EXPECT_EQ(area.layout(3).blocks[0].last, 6);
    EXPECT_EQ(area.layout(1).blocks[0].last, 4) << "the hidden grid keeps its chart and its layout";
    // Clearing the grids also empties every published layout.
    area.ClearChartGrids();
    EXPECT_TRUE(area.layout(1).empty());
    EXPECT_TRUE(area.layout(3).empty());
    // Buttons 12 to 14 hold pages, so giving them a family throws std::out_of_range.
    EXPECT_THROW(area.setFamily(12, ChartFamily{}), std::out_of_range) << "buttons 12..14 are pages";
}

TEST_F(DispatchFixture, ClearChartGridsKeepsVisibility) {
    area.ButtonClick(7);
    ASSERT_FALSE(area.SSGrid(1).isHidden());
    area.ClearChartGrids();
    for (int g = 1; g <= ChartArea::kGrids; ++g) {
        EXPECT_EQ(area.SSGrid(g).RowCount(), 0);
        EXPECT_EQ(area.SSGrid(g).ColumnCount(), 0);
    }
    // Clearing empties rows and columns but leaves the shown grid visible.
    EXPECT_FALSE(area.SSGrid(1).isHidden());
}

TEST_F(DispatchFixture, NoDrawsMeansNoFill) {
    window->state().history = HistoryStore{};
    // With no draws the fill is skipped entirely, yet the empty grid is still shown.
    area.ButtonClick(2);
    EXPECT_EQ(fills.runs[1], 0);
    EXPECT_FALSE(area.SSGrid(1).isHidden());
}

TEST_F(DispatchFixture, AFillThatStopsHalfWayStillShowsItsGrid) {
    ChartFamily failing;
    // The fill turns redraw off and adds rows before throwing, to see what the area undoes.
    failing.fills.push_back([](platform::ChartGrid& grid, const ChartContext&) -> ChartLayout {
        grid.setRedrawMode(0);
        grid.setRowCount(2);
        throw std::out_of_range("damaged row");
    });
    area.setFamily(9, failing);
    area.ButtonClick(9);
    EXPECT_FALSE(area.SSGrid(1).isHidden());
    // After the throw the area sets redraw mode 2 again, empties the grid and its layout, and
    // still shows the grid.
    EXPECT_EQ(area.SSGrid(1).RedrawMode(), 2);
    EXPECT_EQ(area.SSGrid(1).RowCount(), 0) << "counts as unfilled, so the next showing retries";
    EXPECT_TRUE(area.layout(1).empty());

    // A family whose failures end the show leaves its grid hidden.
    failing.failure = FillFailure::EndsShow;
    area.setFamily(9, failing);
    area.ButtonClick(9);
    EXPECT_TRUE(area.SSGrid(1).isHidden());
    EXPECT_EQ(area.SSGrid(1).RedrawMode(), 2);
}

// The distribution families fill every tab into its own grid once and publish its blocks.
TEST(DistributionFamilies, EveryTabFillsItsOwnGridOnce) {
    ProgramFolder folder;
    platform::ScriptedMessages script;
    auto window = startedWindow(folder);
    ChartArea& area = window->chartArea();
    // Start-up shows button 1's first chart, which has 50 columns.
    EXPECT_EQ(area.SSGrid(1).ColumnCount(), 50) << "the start-up shows the regular chart";
    EXPECT_EQ(area.SSGrid(1).CellText(1, 10), QStringLiteral("10"));
    for (int button : {1, 4}) {
        area.ButtonClick(button);
        QTabWidget* tabs = area.tabControl(button);
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->setCurrentIndex(t);
            platform::ChartGrid& grid = area.SSGrid(t + 1);
            // Three draws plus at least six further rows in every tab's grid.
            EXPECT_GE(grid.RowCount(), 3 + 6) << button << "/" << t;
            // Family 1's charts have 50 columns and family 4's 34.
            EXPECT_EQ(grid.ColumnCount(), button == 1 ? 50 : 34);
            EXPECT_FALSE(grid.isHidden());
            EXPECT_FALSE(area.layout(t + 1).blocks.empty());
        }
        // Coming back to a filled tab shows it as it was.
        area.SSGrid(2).setCellText(4, 3, QStringLiteral("mark"));
        tabs->setCurrentIndex(1);
        EXPECT_EQ(area.SSGrid(2).CellText(4, 3), QStringLiteral("mark"));
    }
    area.tabControl(4)->setCurrentIndex(5);
    EXPECT_EQ(area.layout(6).blocks.size(), 7u) << "seven zones in grid 6";
    // A zone cell takes its back colour from the live style's FbtPassColor.
    EXPECT_EQ(area.SSGrid(6).CellProperty(platform::CellSetting::CellBackColor, 1, 6),
              window->state().style.Live.FbtPassColor);
    area.RefreshCharts();
    // The refresh refills grid 6, whose tab is shown, and empties grid 1 along with its blocks.
    EXPECT_GE(area.SSGrid(6).RowCount(), 3);
    EXPECT_EQ(area.SSGrid(1).RowCount(), 0) << "only the shown tab is filled again";
    EXPECT_TRUE(area.layout(1).blocks.empty());
}

// The positional family of button 6: each tab's chart in its own grid, filled once, refilled only
// when shown after the grids were cleared.
TEST(PositionalFamily, TabsFillOnceAndRefreshRefillsTheShownTab) {
    ProgramFolder folder;
    platform::ScriptedMessages script;
    auto window = startedWindow(folder);
    ChartArea& area = window->chartArea();
    area.ButtonClick(6);
    QTabWidget* tabs = area.tabControl(6);
    EXPECT_EQ(tabs->objectName(), QStringLiteral("ChangguiZbt"));
    // Family 6's first tab fills 140 columns in grid 1, with its title in row 0.
    EXPECT_EQ(area.SSGrid(1).ColumnCount(), 140);
    EXPECT_EQ(area.SSGrid(1).CellText(0, 2), QStringLiteral("第一位走势图"));

    tabs->setCurrentIndex(2);
    platform::ChartGrid& third = area.SSGrid(3);
    EXPECT_EQ(third.CellText(0, 2), QStringLiteral("第三位走势图"));
    EXPECT_EQ(third.geometry(),
              QRect(10, 97, ChartArea::screenSize().width() - 21, ChartArea::screenSize().height() - 200));
    // A guess in the first preselection row (three draws: row 5) stays while the tabs switch.
    third.setCellText(5, 10, QStringLiteral("guess"));
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(third.isHidden());
    tabs->setCurrentIndex(2);
    EXPECT_EQ(third.CellText(5, 10), QStringLiteral("guess")) << "shown again without a refill";
    EXPECT_FALSE(third.isHidden());

    tabs->setCurrentIndex(6);
    // Tab 6 has 116 columns and 12 blocks; block 10 spans columns 74 to 104.
    EXPECT_EQ(area.SSGrid(7).ColumnCount(), 116);
    ASSERT_EQ(area.layout(7).blocks.size(), 12u);
    EXPECT_EQ(area.layout(7).blocks[10].first, 74);
    EXPECT_EQ(area.layout(7).blocks[10].last, 104);
    tabs->setCurrentIndex(2);

    area.RefreshCharts();
    // The refresh fills the shown grid 3 anew, dropping the guess, and leaves grids 1 and 7 empty
    // until their tabs are shown.
    EXPECT_EQ(third.CellText(5, 10), QString()) << "the shown tab is filled anew";
    EXPECT_EQ(third.ColumnCount(), 140);
    EXPECT_FALSE(third.isHidden());
    EXPECT_EQ(area.layout(3).blocks.size(), 12u);
    for (int g : {1, 7})
        EXPECT_EQ(area.SSGrid(g).RowCount(), 0) << "grid " << g << " waits for its tab";
}

TEST(PositionalFamily, EmptyAndDamagedHistories) {
    ProgramFolder folder;
    platform::ScriptedMessages script;
    auto window = startedWindow(folder);
    ChartArea& area = window->chartArea();
    window->state().history = HistoryStore{};
    area.ButtonClick(6);
    // No draws: the grid is shown with zero rows.
    EXPECT_FALSE(area.SSGrid(1).isHidden()) << "no draw: the empty grid is shown";
    EXPECT_EQ(area.SSGrid(1).RowCount(), 0);

    // Reds out of order: position 1 holds 30 and moves by 29, the blue is 0; no mark leaves its block.
    window->state().history = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 16}, {30, 2, 3, 4, 5, 6, 0}});
    for (int tab : {0, 6}) {
        // Refresh first so the tab's grid is filled from the new two-draw history when it is
        // shown.
        area.RefreshCharts();
        area.tabControl(6)->setCurrentIndex(tab);
        const platform::ChartGrid& grid = area.SSGrid(tab + 1);
        const ChartLayout& layout = area.layout(tab + 1);
        ASSERT_EQ(layout.blocks.size(), 12u) << tab;
        EXPECT_GE(grid.RowCount(), 2 + 5 + 2);
        int marks = 0;
        for (int c = 0; c < grid.ColumnCount(); ++c) {
            // Row 3 holds the second draw; every picture in it is counted and must sit inside a
            // block.
            if (grid.CellPicture(3, c)) {
                ++marks;
                EXPECT_NE(layout.blockContaining(c), nullptr) << tab << ": column " << c;
            }
        }
        EXPECT_EQ(marks, 10) << "the value and the amplitude have no column";
        // The fill ends with redraw mode 2.
        EXPECT_EQ(grid.RedrawMode(), 2);
    }
}

// A fill rebuilds its grid from the first block: a horizontal scroll left over from what the grid
// showed before (another family's chart in the same grid, or this one before a refresh) would open
// the new chart part-way, its left-hand columns looking missing. A chart shown again without a
// refill stays where the user left it.
TEST(ChartScroll, AFreshFillStartsAtTheFirstColumnAndAShownChartKeepsItsScroll) {
    ProgramFolder folder;
    platform::ScriptedMessages script;
    auto window = startedWindow(folder);
    ChartArea& area = window->chartArea();
    struct Case {
        const char* chart;
        // before names the button of another chart that uses the same grid, scrolled fully right
        // before this chart is shown.
        int button, tab; // the chart, in grid tab + 1
        int before;      // the button of another chart of that grid, scrolled right first
    };
    const Case cases[] = {
        {"distribution", 1, 6, 4},  {"positional blue", 6, 6, 3}, {"field blue", 10, 6, 6},
        {"positional remainder blue", 3, 6, 10}, {"row and column", 11, 0, 1},
    };
    // Asks for the last column as the left edge and returns where the grid actually stopped.
    const auto scrollRight = [](platform::ChartGrid& grid) {
        grid.setLeftVisibleColumn(grid.ColumnCount() - 1);
        return grid.LeftVisibleColumn();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        scrollRight(fixtures::showChart(area, c.before, c.tab));
        platform::ChartGrid& grid = fixtures::showChart(area, c.button, c.tab);
        // A fresh fill starts at the first column after the fixed ones, whatever the grid's scroll
        // was.
        EXPECT_EQ(grid.LeftVisibleColumn(), grid.FixedColumnCount()) << "opened after another chart";

        // Scrolled right, the chart stays there while another tab is shown and this one again.
        const int scrolled = scrollRight(grid);
        ASSERT_GT(scrolled, grid.FixedColumnCount()) << "the chart is wider than its grid";
        // Shows another tab, tab 1 when the chart is on tab 0, and comes back, with no refill in
        // between.
        area.tabControl(c.button)->setCurrentIndex(c.tab == 0 ? 1 : 0);
        area.tabControl(c.button)->setCurrentIndex(c.tab);
        EXPECT_EQ(grid.LeftVisibleColumn(), scrolled) << "shown again without a refill";

        area.RefreshCharts();
        // The refresh refills the shown chart, so its scroll goes back to the first column.
        EXPECT_EQ(grid.LeftVisibleColumn(), grid.FixedColumnCount()) << "refilled in place";
    }
}

TEST(ChartAreaCaptions, ToolbarAndTabs) {
    ProgramFolder folder;
    platform::ScriptedMessages script;
    auto window = startedWindow(folder);
    ChartArea& area = window->chartArea();
    EXPECT_EQ(area.button(14)->text(), QStringLiteral("缩水预测区"));
    // Tab counts for buttons 1 to 13, in button order.
    const std::array<int, 13> tabCounts{11, 10, 7, 10, 10, 7, 13, 7, 8, 7, 10, 2, 3};
    for (int k = 1; k <= 13; ++k)
        EXPECT_EQ(area.tabControl(k)->count(), tabCounts[std::size_t(k - 1)]) << k;
    EXPECT_EQ(area.tabControl(1)->tabText(10), QStringLiteral("除11余数图"));
    EXPECT_EQ(area.tabControl(4)->tabText(5), QStringLiteral("7分区分布图"));
    EXPECT_EQ(area.tabControl(7)->tabText(12), QStringLiteral("形态分布"));
    EXPECT_EQ(area.tabControl(10)->tabText(6), QStringLiteral("蓝色球号码"));
    EXPECT_EQ(area.tabControl(11)->tabText(9), QStringLiteral("蓝球行列图"));
    // Button 13's tab control holds a nested tab widget.
    EXPECT_NE(area.tabControl(13)->findChild<QTabWidget*>(QStringLiteral("ShengKe")), nullptr);
    EXPECT_EQ(area.tabControl(6)->objectName(), QStringLiteral("ChangguiZbt"));
    EXPECT_EQ(area.tabControl(13)->objectName(), QStringLiteral("HistoryDzb"));
    const QSize screen = ChartArea::screenSize();
    // Every tab control covers the screen size less fixed margins: 5 from the left and 72 from the
    // top.
    for (int k = 1; k <= 13; ++k)
        EXPECT_EQ(area.tabControl(k)->geometry(), QRect(5, 72, screen.width() - 10, screen.height() - 170))
            << k;
}

TEST(Menus, CaptionsAndShortcuts) {
    ProgramFolder folder;
    platform::ScriptedMessages script;
    auto window = startedWindow(folder);
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    // An empty shortcut means the action has none; its text is compared as an empty string.
    const Item items[] = {
        {"AutoData", "在线更新数据(&E)", "Ctrl+E"},
        {"HandData", "手动更新数据(&H)...", "Ctrl+H"},
        {"Exit", "退出(&X)", ""},
        {"GraphCust", "图表自定义(&C)...", "Ctrl+C"},
        {"FaceCust", "界面自定义(&I)...", "Ctrl+I"},
        {"Calculator", "计算器(&C)", ""},
        {"Notepad", "记事本(&N)", ""},
        {"SoftUpdata", "升级(&U)", ""},
        {"HelpF", "软件帮助(&H)", "F1"},
        {"about", "关于(&A)...", ""},
    };
    for (const Item& item : items) {
        QAction* action = window->menuAction(QLatin1String(item.name));
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(action->shortcut().toString(), QString::fromUtf8(item.shortcut)) << item.name;
    }
    QStringList menus;
    for (QAction* a : window->menuBar()->actions())
        menus << a->text();
    // Top-level menus in menu bar order.
    EXPECT_EQ(menus, QStringList({"更新(&S)", "设置(&E)", "工具(&T)", "升级(&U)", "帮助(&H)"}));
}

TEST(Menus, ShortcutsReachTheirCommands) {
    ProgramFolder folder;
    platform::ScriptedMessages script;
    std::vector<std::string> reached;
    auto window = startedWindow(folder, &reached);
    // Drops the update calls logged by start-up, so only the shortcuts' calls remain.
    reached.clear();
    // The commands are replaced by loggers, so the keys reach them without opening any window.
    window->drawEditorCommand = [&] { reached.push_back("editor"); };
    window->chartCustomCommand = [&] { reached.push_back("chart"); };
    window->styleCustomCommand = [&] { reached.push_back("style"); };
    window->helpCommand = [&] { reached.push_back("help"); };
    window->show();
    window->activateWindow();
    // Shortcuts reach the menu actions only while the window is active, so the test waits for that
    // and gives focus to a grid.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget* target = &window->chartArea().SSGrid(1);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_H, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_F1);
    // Ctrl+E runs the update: downloadBoth, then both sources, since both return 0.
    EXPECT_EQ(reached, (std::vector<std::string>{"downloadBoth", "source1", "source2", "editor", "chart",
                                                 "style", "help"}));
}

TEST(Dialogs, AboutBoxReadsTheContactLinesAtEachOpening) {
    fixtures::TempFolder dir;
    CIniFile ini;
    ini.SpecifyIni(dir.write("Setting.ini", "[Setting]\r\nqq=10001\r\nmail=a@b.c\r\n"));
    // The dialog reads its texts from the ini when built; the version line does not come from the
    // ini.
    AboutDialog first(ini);
    EXPECT_EQ(first.windowTitle(), QStringLiteral("关于 岑舟双色球"));
    EXPECT_EQ(first.Label2->text(), QStringLiteral("版本号: 2.5"));
    EXPECT_EQ(first.Label3->text(), QStringLiteral("E-Mail: a@b.c"));
    EXPECT_EQ(first.Label4->text(), QStringLiteral("QQ: 10001"));
    // A missing key gives the label with an empty value.
    EXPECT_EQ(first.Label5->text(), QStringLiteral("微信: "));
    ini.WriteString("Setting", "weixi", QStringLiteral("cenzhou"));
    // A dialog built after the write shows the new value.
    AboutDialog second(ini);
    EXPECT_EQ(second.Label5->text(), QStringLiteral("微信: cenzhou"));
}

// Receives the addresses handed to the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

TEST(Dialogs, UpdateCheckShowsVersionsAndOpensOnlyWebAddresses) {
    UrlCatcher catcher;
    // The slot is named by its string "open", and QDesktopServices calls it for each address it is
    // asked to open.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    fixtures::TempFolder dir;
    CIniFile ini;
    ini.SpecifyIni(
        dir.write("Setting.ini", "[Setting]\r\nnewVision=2.6\r\nhttpdown=https://example.invalid/\r\n"));
    CheckUpdateDialog dialog(ini);
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("当前版本号：2.5"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("最新版本号：2.6"));
    // The installer address is httpdown followed by download/QVsetup.exe.
    EXPECT_EQ(dialog.Label3->text(), QStringLiteral("https://example.invalid/download/QVsetup.exe"));
    dialog.show();
    QTest::mouseClick(dialog.Label3, Qt::LeftButton);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0].toString(), QStringLiteral("https://example.invalid/download/QVsetup.exe"));

    // The address is built afresh at the click; a downloaded file may name anything.
    for (const char* unsafe : {"file:///etc/", "javascript:alert(1)//", "", "\\\\server\\share\\"}) {
        ini.WriteString("Setting", "httpdown", QString::fromLatin1(unsafe));
        // Each httpdown value is read when the installer is opened; none of these is an http or
        // https address, so nothing reaches the catcher.
        dialog.openInstaller();
    }
    EXPECT_EQ(catcher.opened.size(), 1);
    // Handlers are removed so later tests open addresses normally.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

TEST(DesktopTools, StartOnlyProgramsOfTheirListFromThePath) {
    fixtures::TempFolder dir;
    const QString marker = dir.path("started");
    // A script that only creates the marker file when run.
    const QString script = dir.write("bin/gnome-calculator", ("#!/bin/sh\n: > '" + marker + "'\n").toUtf8());
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // PATH holds only the temporary bin folder, so the calculator is found and no text editor is.
    qputenv("PATH", dir.path("bin").toUtf8());
    EXPECT_TRUE(platform::startDesktopTool(platform::DesktopTool::Calculator));
    EXPECT_FALSE(platform::startDesktopTool(platform::DesktopTool::TextEditor));
    // PATH is restored before waiting; the started program still writes its marker.
    qputenv("PATH", path);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 5000));
}

// The tool menu's items on a machine with a calculator and no text editor: the one starts quietly,
// the other says that it could not be started instead of doing nothing.
TEST(DesktopTools, AToolThatCannotStartIsSaidSo) {
    ProgramFolder folder;
    platform::ScriptedMessages script;
    auto window = startedWindow(folder);
    // Drops the start-up boxes, such as the failed update, so only the tool messages are counted.
    script.clear();
    fixtures::TempFolder dir;
    const QString calculator = dir.write("bin/xcalc", "#!/bin/sh\n");
    QFile::setPermissions(calculator, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path("bin").toUtf8());
    window->menuAction(QStringLiteral("Calculator"))->trigger();
    EXPECT_TRUE(script.shown().empty());
    // No text editor on PATH, so the command reports one warning instead of doing nothing.
    window->menuAction(QStringLiteral("Notepad"))->trigger();
    qputenv("PATH", path);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, QStringLiteral("岑舟双色球"));
    EXPECT_EQ(script.shown()[0].text, QStringLiteral("无法启动记事本。"));
    EXPECT_EQ(script.shown()[0].icon, platform::MessageIcon::Warning);
}

} // namespace

#include "shell_test.moc"
