#pragma once

#include "charts/family.h"
#include "shrink/bigpredic.h"
#include "shrink/page/runprogress.h"

#include <QObject>
#include <QSize>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class BallSelectGrids;
class QWidget;
class ResultPages;
struct ConditionStore;
struct HistoryStore;
struct ShrinkResults;

namespace platform {
class ChartGrid;
} // namespace platform

// What the shrink page works on; the main window hands it over and keeps it alive.
struct ShrinkPageContext {
    QWidget* window = nullptr; // the main window, disabled while a run works
    QWidget* parent = nullptr; // the client area that holds the page's controls
    ConditionStore& conditions;
    ShrinkResults& shrink;
    const HistoryStore& history;
    bool& ShrinkProgressMode;
    BallSelectGrids& balls;
    std::function<QSize()> screenSize;                         // in pixels
    std::function<std::unique_ptr<RunProgress>()> openProgress; // the progress window of a run
};

// The shrink page of toolbar button 14 ("缩水预测区"): 45 controls of the main window laid out from
// one table, the handlers that keep the condition store in step with them, and the commands: the
// run, the recommended and cleared sets, the prediction, the result pages and the export.
class ShrinkPage : public QObject, public ChartPage {
    Q_OBJECT

public:
    explicit ShrinkPage(ShrinkPageContext context);
    ~ShrinkPage() override;

    // InitResultGrid, at start-up.
    void init() override;
    // ShowShrinkPage after the chart area's reset: LayoutShrinkPage.
    void show() override;
    // Part of every reset of the chart area: HideBallSelectGrids, then HideShrinkPage.
    void hide() override;

    void LayoutShrinkPage();
    void HideShrinkPage();

    // A control of the page by its name ("StartShrink", "TextNum", "Result", ...).
    QWidget* control(const QString& name) const;
    template <typename T> T* control(const QString& name) const { return qobject_cast<T*>(control(name)); }
    // The names of the 45 controls in the order they are placed.
    static QStringList controlNames();

    platform::ChartGrid& Result() const;
    ResultPages& pages() const { return *pages_; }

    // The condition dialogs the buttons and selectors open, by the dialog's name ("Dialog_DanMa",
    // "Dialog_FenQu", ...); a button whose dialog is not set opens nothing.
    void setConditionDialog(const QString& dialog, std::function<void()> open);
    // The selectors of the zone and remainder dialogs: flag k (1..9) asks for n = k + 2.
    const std::array<std::int16_t, 10>& FenQuSel() const { return FenQuSel_; }
    const std::array<std::int16_t, 10>& YuShuSel() const { return YuShuSel_; }

    // The commands behind the page's buttons. A run works on other threads: RunShrink returns at
    // once and runFinished() follows when page 1 is shown. No command starts while a run, a page,
    // the prediction or an export is under way.
    void RunShrink();
    void Recommend();
    void DelAll();
    void StartBigPredic();
    void ExportResult();
    bool running() const { return run_ != nullptr; }

    const BigPrediction& prediction() const { return prediction_; }

signals:
    void runFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Run;
    struct Controls;
    void createControls();
    void connectHandlers();
    void place(int row);
    void fitPageRow();
    void finishRun();
    void showRunResult(bool randomMode, int picks);
    void clearAllCondition();
    bool ask(const QString& question) const;
    void tell(const QString& text) const;
    template <typename Command> void exclusive(Command&& command);

    ShrinkPageContext c_;
    std::map<QString, QWidget*> controls_;
    std::vector<QWidget*> ordered_;
    ResultPages* pages_ = nullptr;
    std::map<QString, std::function<void()>> dialogs_;
    std::array<std::int16_t, 10> FenQuSel_{};
    std::array<std::int16_t, 10> YuShuSel_{};
    BigPrediction prediction_;
    std::unique_ptr<Run> run_;
    std::unique_ptr<RunProgress> progress_;
    QTimer progressTimer_;
    bool busy_ = false;
};
