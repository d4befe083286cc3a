/*
 * The main window owns the application state and builds the chart area, the ball-selection grids,
 * the shrink, statistics and history pages, the menus and the status bar in its constructor.
 * startUp must follow construction: it points the three ini files at Resources, downloads and
 * fetches draw data, loads history, conditions and style, shows the first chart tab and
 * initialises pages 12 to 14, reporting each stage in a progress window. Each start-up step runs
 * inside ignoringFailure, one call per step.
 */
#include "app/mainwindow.h"

#include "app/chartarea.h"
#include "app/dialogs.h"
#include "app/editorhelp.h"
#include "app/families.h"
#include "app/steps.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "shrink/conditions/conditiondialog.h"
#include "settings/graphcustom.h"
#include "settings/stylecustom.h"
#include "shrink/conditionstore.h"
#include "shrink/page/ballgrid.h"
#include "shrink/page/shrinkpage.h"
#include "stats/historypage.h"

#include <QApplication>
#include <QDate>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

// Joins the program folder and a Resources file name through platform::programPath; for example
// ("X", "Number.ini") asks for Resources/Number.ini under X.
QString resourcePath(const QString& programFolder, const QString& fileName) {
    return platform::programPath(programFolder, QStringLiteral("Resources/") + fileName);
}

MainWindow::MainWindow(MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)) {
    setWindowTitle(QStringLiteral("岑舟双色球"));
    state_.programFolder = options_.programFolder;
    options_.online->attach(state_);
    auto* central = new QWidget(this);
    setCentralWidget(central);
    // The area gets references into state_, so state_ must outlive it.
    area_ = new ChartArea(central, {state_.history, state_.style, state_.pictures, &state_.ParaSetIni});
    plugChartFamilies(*area_);
    plugGridEvents(*area_, state_.style);
    // The grids share the conditions' red selection; the callback reports whether toolbar button
    // 14, whose page is the shrink page, is pressed.
    balls_ = new BallSelectGrids(central, state_.pictures, state_.conditions.SelRedHao,
                                 [this] { return area_->ButtonValue(14) == 1; });
    // The area holds the page through the shared_ptr; shrinkPage_ is a raw pointer that stays
    // valid while the area keeps it. Each shrink run gets a fresh ProgressWindow, already shown
    // and raised.
    auto shrink = std::make_shared<ShrinkPage>(ShrinkPageContext{
        this, central, state_.conditions, state_.shrink, state_.history, state_.ShrinkProgressMode, *balls_,
        &ChartArea::screenSize, [this]() -> std::unique_ptr<RunProgress> {
            auto window = std::make_unique<ProgressWindow>(state_.ShrinkProgressMode);
            window->show();
            window->raise();
            return window;
        }});
    shrinkPage_ = shrink.get();
    conditions::registerConditionDialogs(*shrinkPage_, state_.conditions, this, state_.pictures);
    area_->setPage(14, std::move(shrink), false);
    area_->setPage(12, std::make_shared<ZongheTjt>(StatsPageContext{state_.history, area_->tabControl(12),
                                                                    &ChartArea::screenSize}),
                   true);
    area_->setPage(13,
                   std::make_shared<HistoryDzb>(
                       StatsPageContext{state_.history, area_->tabControl(13), &ChartArea::screenSize,
                                        [this] { area_->showFamily(13); }},
                       *balls_, options_.currentYear),
                   true);
    // Each dialog gets a fresh SettingsContext, whose refresh callback redraws this window's
    // charts.
    chartCustomCommand = [this] { showGraphCustom(settingsContext(), this); };
    styleCustomCommand = [this] { showStyleCustom(settingsContext(), this); };
    buildMenus();
    // This sets drawEditorCommand and helpCommand after buildMenus; the menu lambdas read those
    // members when triggered, so they still reach them.
    plugEditorAndHelp(*this);
    panel1_ = new QLabel(this);
    panel2_ = new QLabel(this);
    statusBar()->addWidget(panel1_);
    statusBar()->addWidget(panel2_);
}

MainWindow::~MainWindow() = default;

void MainWindow::startUp() {
    // ShrinkProgressMode is cleared before the start-up progress window is made from it.
    state_.ShrinkProgressMode = false;
    ProgressWindow progress(state_.ShrinkProgressMode);
    progress.show();
    progress.raise();
    // Progress runs on a 0 to 1000 scale; report sets value and text, then processes events so the
    // window repaints between blocking steps.
    progress.setMaximum(1000);
    auto report = [&](int value, const QString& text) {
        progress.setValue(value);
        progress.setText(text);
        QCoreApplication::processEvents();
    };
    const QString folder = state_.programFolder;
    // The three ini files must be specified before any download or load below uses them.
    state_.SettingIni.SpecifyIni(resourcePath(folder, QStringLiteral("Setting.ini")));
    state_.ParaSetIni.SpecifyIni(resourcePath(folder, QStringLiteral("ParaSet.ini")));
    state_.NumberIni.SpecifyIni(resourcePath(folder, QStringLiteral("Number.ini")));

    report(50, QStringLiteral("正在从服务器下载历史数据..."));
    ignoringFailure([&] { options_.online->DownloadDataFiles(); });

    report(300, QStringLiteral("正在从互联网站点获取最新开奖数据..."));
    int fetched = 0;
    // If this call fails before assigning, fetched stays 0 and the second source is tried; the
    // failure message appears only when both leave 0.
    ignoringFailure([&] { fetched = options_.online->FetchDrawsSource1(); });
    if (fetched == 0) {
        report(400, QStringLiteral("更新失败，正在从其它站点获取最新开奖数据..."));
        ignoringFailure([&] { fetched = options_.online->FetchDrawsSource2(); });
        if (fetched == 0)
            platform::showMessage({QStringLiteral("岑舟双色球"),
                                   QStringLiteral("更新数据失败，请连接网络后重试，或手动更新历史开奖数据。"),
                                   platform::MessageIcon::None, platform::MessageButtons::Ok,
                                   platform::MessageAnswer::Ok});
    }

    report(500, QStringLiteral("正在加载配置数据..."));
    // History is loaded before the tabs are laid out and the first tab is shown.
    ignoringFailure([&] { LoadHistory(state_.history, state_.NumberIni); });
    ignoringFailure([&] {
        setWindowState(windowState() | Qt::WindowMaximized);
        area_->LayoutChartTabs();
    });
    ignoringFailure([&] {
        // The damaged file stays until the save at close keeps it beside; the user hears of it now.
        if (LoadCondition(state_.conditions, conditionFilePath(folder)) == ConditionFileState::Damaged)
            platform::showMessage({kDamagedConditionTitle, kDamagedConditionText, platform::MessageIcon::Warning,
                                   platform::MessageButtons::Ok, platform::MessageAnswer::Ok});
    });
    // A RandomNum of 0 after loading becomes 100.
    if (state_.conditions.RandomNum == 0)
        state_.conditions.RandomNum = 100;
    ignoringFailure(
        [&] { LoadStyleSettings(state_.style, state_.ParaSetIni, folder, state_.pictures.loader()); });

    report(650, QStringLiteral("正在初始化登录界面..."));
    // All chart tabs are hidden, then only family 1's tab control is made visible and shown, so
    // the program opens on the first chart.
    ignoringFailure([&] { area_->HideChartTabs(); });
    ignoringFailure([&] { area_->tabControl(1)->setVisible(true); });
    ignoringFailure([&] { area_->ShowTab(1); });

    // The statistics, the history look-ups and the shrink page's result grid.
    progress.setValue(800);
    // Pages 12 to 14 are initialised after the first chart is shown, with progress set between
    // them.
    ignoringFailure([&] { area_->initPage(12); });
    progress.setValue(970);
    ignoringFailure([&] { area_->initPage(13); });
    ignoringFailure([&] { area_->initPage(14); });
    progress.setValue(1000);

    panel1_->setFixedWidth(300);
    panel2_->setMinimumWidth(0);
    panel2_->setMaximumWidth(3000);
    panel1_->setText(QStringLiteral("看不懂图表？请按F1键了解详情。"));
    // Panel 2 shows the "msg" value of Setting.ini; runOnlineUpdate reloads it.
    panel2_->setText(state_.SettingIni.settingValue("msg"));

    // The steps the progress window recorded are kept after it closes.
    progressSteps_ = progress.steps();
    progress.close();
}

QString MainWindow::statusPanelText(int panel) const {
    // Panels are numbered 1 and 2; any other number gives an empty string.
    return panel == 1 ? panel1_->text() : panel == 2 ? panel2_->text() : QString();
}

QAction* MainWindow::menuAction(const QString& name) const {
    const auto it = actions_.find(name);
    // Returns null for names that buildMenus did not register.
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::buildMenus() {
    // add stores each action under its object name in actions_ for menuAction. Shortcuts are
    // application-wide, so they work in any of the application's windows.
    auto add = [this](QMenu* menu, const char* name, const QString& caption, QKeySequence shortcut,
                      std::function<void()> run) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        if (!shortcut.isEmpty()) {
            action->setShortcut(shortcut);
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
        connect(action, &QAction::triggered, this, std::move(run));
        actions_[QLatin1String(name)] = action;
        return action;
    };
    // optional calls a command only when it is set, so menu items whose command is empty do
    // nothing.
    auto optional = [](const std::function<void()>& command) {
        if (command)
            command();
    };
    QMenu* sys = menuBar()->addMenu(QStringLiteral("更新(&S)"));
    sys->setObjectName(QStringLiteral("Sys"));
    add(sys, "AutoData", QStringLiteral("在线更新数据(&E)"), QKeySequence(Qt::CTRL | Qt::Key_E),
        [this] { runOnlineUpdate(); });
    // The lambda reads drawEditorCommand when triggered, not when built, so it picks up the
    // command set later by plugEditorAndHelp.
    add(sys, "HandData", QStringLiteral("手动更新数据(&H)..."), QKeySequence(Qt::CTRL | Qt::Key_H),
        [this, optional] { optional(drawEditorCommand); });
    sys->addSeparator();
    add(sys, "Exit", QStringLiteral("退出(&X)"), {}, [this] { close(); });

    QMenu* set = menuBar()->addMenu(QStringLiteral("设置(&E)"));
    set->setObjectName(QStringLiteral("Set"));
    add(set, "GraphCust", QStringLiteral("图表自定义(&C)..."), QKeySequence(Qt::CTRL | Qt::Key_C),
        [this, optional] { optional(chartCustomCommand); });
    add(set, "FaceCust", QStringLiteral("界面自定义(&I)..."), QKeySequence(Qt::CTRL | Qt::Key_I),
        [this, optional] { optional(styleCustomCommand); });

    QMenu* tool = menuBar()->addMenu(QStringLiteral("工具(&T)"));
    tool->setObjectName(QStringLiteral("Tool"));
    // A menu item that does nothing looks broken: a tool that cannot be started is said so.
    const auto startTool = [](platform::DesktopTool t, const QString& what) {
        return [t, what] {
            if (!platform::startDesktopTool(t))
                platform::showMessage({QStringLiteral("岑舟双色球"), QStringLiteral("无法启动%1。").arg(what),
                                       platform::MessageIcon::Warning});
        };
    };
    add(tool, "Calculator", QStringLiteral("计算器(&C)"), {},
        startTool(platform::DesktopTool::Calculator, QStringLiteral("计算器")));
    add(tool, "Notepad", QStringLiteral("记事本(&N)"), {},
        startTool(platform::DesktopTool::TextEditor, QStringLiteral("记事本")));

    // The update item sits directly on the menu bar, so it is connected and registered by hand
    // rather than through add, which needs a menu.
    QAction* update = menuBar()->addAction(QStringLiteral("升级(&U)"));
    update->setObjectName(QStringLiteral("SoftUpdata"));
    connect(update, &QAction::triggered, this, &MainWindow::showUpdateCheck);
    actions_[QStringLiteral("SoftUpdata")] = update;

    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("Help"));
    add(help, "HelpF", QStringLiteral("软件帮助(&H)"), QKeySequence(Qt::Key_F1),
        [this, optional] { optional(helpCommand); });
    help->addSeparator();
    add(help, "about", QStringLiteral("关于(&A)..."), {}, [this] { showAbout(); });
}

void MainWindow::runOnlineUpdate() {
    // updating_ and the disabled action keep a second update from starting while one runs.
    if (updating_)
        return;
    updating_ = true;
    QAction* command = menuAction(QStringLiteral("AutoData"));
    command->setEnabled(false);
    // The first callback writes progress text to panel 1; the second redraws the charts and
    // reloads panel 2 from "msg".
    updateDataOnline(
        *options_.online, state_, [this](const QString& text) { panel1_->setText(text); },
        [this] {
            ignoringFailure([&] { area_->RefreshCharts(); });
            panel2_->setText(state_.SettingIni.settingValue("msg"));
        });
    command->setEnabled(true);
    updating_ = false;
}

SettingsContext MainWindow::settingsContext() {
    return {state_.programFolder, state_.ParaSetIni, state_.style, state_.history, state_.pictures,
            [this] { ignoringFailure([&] { area_->RefreshCharts(); }); }};
}

void MainWindow::showAbout() {
    AboutDialog dialog(state_.SettingIni, this);
    dialog.exec();
}

void MainWindow::showUpdateCheck() {
    CheckUpdateDialog dialog(state_.SettingIni, this);
    dialog.exec();
}

bool MainWindow::event(QEvent* event) {
    // Whenever the main window is activated again, an open help window closes.
    if (event->type() == QEvent::WindowActivate && helpWindow_)
        helpWindow_->close();
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Conditions are saved only when saveOnClose is set; the third argument is true when
    // RandomMode is -1. A failed save only warns, and the close still goes ahead.
    if (options_.saveOnClose && !SaveCondition(state_.conditions, conditionFilePath(state_.programFolder),
                                               state_.conditions.RandomMode == -1))
        platform::showMessage(
            {QStringLiteral("岑舟双色球"),
             QStringLiteral("缩水条件未能保存，请检查程序文件夹中的 Resources 文件夹是否可以写入。"),
             platform::MessageIcon::Warning, platform::MessageButtons::Ok, platform::MessageAnswer::Ok});
    event->accept();
    if (helpWindow_)
        helpWindow_->close();
    // Quitting ends the event loop whatever other top-level windows remain.
    QCoreApplication::quit();
}

void MainWindow::keepTopOnScreen() {
    // Minimised and maximised windows are left alone; otherwise a frame whose top is above 0, for
    // example at -20, is moved to y 0 with x unchanged.
    if (isMinimized() || isMaximized())
        return;
    if (frameGeometry().top() < 0)
        move(x(), 0);
}

void MainWindow::changeEvent(QEvent* event) {
    // The base handler runs first, so the new window state is in place when it is checked.
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        keepTopOnScreen();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    // The check runs after the base resize handling, so it sees the new geometry.
    QMainWindow::resizeEvent(event);
    keepTopOnScreen();
}
