#pragma once

#include "app/appstate.h"
#include "app/onlineupdate.h"
#include "app/progresswindow.h"

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class BallSelectGrids;
class ChartArea;
class QLabel;
class ShrinkPage;
struct SettingsContext;

struct MainWindowOptions {
    // The folder that holds "Resources" and "Pic".
    QString programFolder;
    std::unique_ptr<OnlineUpdate> online = std::make_unique<NoOnlineUpdate>();
    // Whether closing the window writes "Condition.bin" (a tool that only looks saves nothing).
    bool saveOnClose = true;
    // The clock's year that the history look-ups read.
    std::function<int()> currentYear = [] { return QDate::currentDate().year(); };
};

// The main window "岑舟双色球": its start-up behind the progress window, the chart area, the menus
// and the status bar, and the shut-down that keeps the shrink settings.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(MainWindowOptions options, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up: binds the INI files, updates and loads the history, lays out the chart area,
    // loads the shrink settings and the styles and shows the first chart. Every step that fails is
    // skipped.
    void startUp();

    AppState& state() { return state_; }
    ChartArea& chartArea() { return *area_; }
    // The shrink page of button 14 and the ball selection grids it shares with the history page.
    ShrinkPage& shrinkPage() { return *shrinkPage_; }
    BallSelectGrids& ballSelectGrids() { return *balls_; }

    // The values and texts the progress window showed during the last start-up.
    const std::vector<ProgressWindow::Step>& startUpProgress() const { return progressSteps_; }
    QString statusPanelText(int panel) const;

    // The menu item or top-level command of that name (AutoData, HandData, Exit, GraphCust,
    // FaceCust, Calculator, Notepad, SoftUpdata, HelpF, about).
    QAction* menuAction(const QString& name) const;

    // The help window, closed whenever the main window becomes active again.
    void setHelpWindow(QWidget* window) { helpWindow_ = window; }

    // 在线更新数据: downloads, scrapes, reloads the history and redraws, reporting in the status bar
    // only. It cannot be started again while it runs.
    void runOnlineUpdate();

    // Commands whose windows later parts of the program provide.
    std::function<void()> drawEditorCommand;  // 手动更新数据
    std::function<void()> chartCustomCommand; // 图表自定义
    std::function<void()> styleCustomCommand; // 界面自定义
    std::function<void()> helpCommand;        // 软件帮助

    void showAbout();
    void showUpdateCheck();

    // What the customisation dialogs change: the settings file, styles, pictures, the chart on screen.
    SettingsContext settingsContext();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void keepTopOnScreen();

    MainWindowOptions options_;
    AppState state_;
    ChartArea* area_ = nullptr;
    BallSelectGrids* balls_ = nullptr;
    ShrinkPage* shrinkPage_ = nullptr;
    QLabel* panel1_ = nullptr;
    QLabel* panel2_ = nullptr;
    std::vector<ProgressWindow::Step> progressSteps_;
    QPointer<QWidget> helpWindow_;
    std::map<QString, QAction*> actions_;
    bool updating_ = false;
};
