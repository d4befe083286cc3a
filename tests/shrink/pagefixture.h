#pragma once

#include "history/history.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "shrink/conditionstore.h"
#include "shrink/filtrate.h"
#include "shrink/page/ballgrid.h"
#include "shrink/page/resultpages.h"
#include "shrink/page/shrinkpage.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWidget>
#include <memory>
#include <vector>

// The progress window of the runs, as a record of what the page asked of it.
struct ProgressLog {
    int opened = 0;
    int open = 0; // windows not closed yet
    std::vector<int> maxima;
    std::vector<int> values;
};

class RecordingProgress : public RunProgress {
public:
    explicit RecordingProgress(ProgressLog& log) : log_(log) {
        ++log_.opened;
        ++log_.open;
    }
    ~RecordingProgress() override { --log_.open; }
    void setMaximum(int maximum) override { log_.maxima.push_back(maximum); }
    void setValue(int value) override { log_.values.push_back(value); }

private:
    ProgressLog& log_;
};

// A shrink page on a window of its own, on a screen of 1024 x 768 pixels unless told, with messages
// scripted.
struct PageFixture {
    QSize screen;
    platform::ScriptedMessages messages;
    QWidget window;
    QWidget* client = new QWidget(&window);
    ConditionStore conditions;
    ShrinkResults shrink;
    HistoryStore history;
    bool progressMode = false;
    platform::PictureRegistry pictures;
    bool shrinkShown = true;
    ProgressLog progress;
    BallSelectGrids balls{client, pictures, conditions.SelRedHao, [this] { return shrinkShown; }};
    ShrinkPage page{ShrinkPageContext{&window, client, conditions, shrink, history, progressMode, balls,
                                      [this] { return screen; },
                                      [this] { return std::make_unique<RecordingProgress>(progress); }}};

    explicit PageFixture(QSize screenSize = QSize(1024, 768)) : screen(screenSize) {
        window.resize(screen);
        client->resize(screen);
        page.init();
    }

    template <typename T> T* control(const char* name) { return page.control<T>(QLatin1String(name)); }
    QString yenum() { return control<QLabel>("Yenum")->text(); }
    platform::ChartGrid& result() { return page.Result(); }

    // Clicks StartShrink and waits until page 1 is shown; false when no run started.
    bool runAndWait() {
        QSignalSpy finished(&page, &ShrinkPage::runFinished);
        page.RunShrink();
        if (!page.running())
            return false;
        return finished.wait(20000);
    }

    // A click on red n in the red ball grid.
    void clickRed(int n) {
        platform::ChartGrid& grid = balls.SelRedQiuGrid();
        grid.setCurrentRow((n - 1) / 10);
        grid.setCurrentColumn((n - 1) % 10);
        emit grid.Click();
    }

    void pickReds(std::initializer_list<int> reds) {
        balls.ClearRedBallSelection();
        for (int n : reds) {
            conditions.SelRedHao[std::size_t(n)] = std::uint8_t(n);
            conditions.SelRedHao[0] = 1;
        }
    }

    // A list of `count` combinations, the k-th (from 0) being 1..5 and 6 + k % 28.
    void listOf(int count) {
        shrink.ShrinkResult.clear();
        for (int k = 0; k < count; ++k)
            shrink.ShrinkResult.insert(shrink.ShrinkResult.end(),
                                       {1, 2, 3, 4, 5, std::uint8_t(6 + k % 28)});
        shrink.ShrinkAll = shrink.ShrinkResult;
    }
};
