#pragma once

#include "charts/chartlayout.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class CIniFile;
struct HistoryStore;
struct StyleState;
namespace platform {
class ChartGrid;
class PictureRegistry;
} // namespace platform

// What a chart fill may read: the history, the live styles and row counts, the pictures, and
// "ParaSet.ini" for the settings a fill reads anew each time (the tail orders). Nothing else of the
// program's state reaches a fill.
struct ChartContext {
    const HistoryStore& history;
    const StyleState& style;
    const platform::PictureRegistry& pictures;
    CIniFile* paraSetIni = nullptr; // none: every setting read from it is empty
};

// Fills one tab's grid and returns the layout it laid out; the chart area publishes it for the
// trend lines and the marking.
using TabFill = std::function<ChartLayout(platform::ChartGrid& grid, const ChartContext& context)>;

// What a failing fill does to the rest of its family's ShowTab.
enum class FillFailure {
    Continue,  // the grid is still shown and focused
    EndsShow,  // the show ends where the fill failed
};

// A chart family of toolbar buttons 1..11 as it registers with the chart area: one fill per tab,
// tab t always in grid SSGrid(t+1).
struct ChartFamily {
    std::vector<TabFill> fills;
    // The row count a filled grid of tab t has at least; a grid below it is filled when shown.
    // By default the history's draw count, so that with no draw loaded nothing is filled; a family
    // that builds a chart from no draw at all says so here.
    std::function<int(int tab, const ChartContext& context)> filledRowCount;
    FillFailure failure = FillFailure::Continue;
};

// A page of toolbar buttons 12..14: the statistics, the history look-ups and the shrink page.
class ChartPage {
public:
    virtual ~ChartPage() = default;
    // Prepares the page from the current history: at start-up, and again after every change of the
    // history when `initOnRefresh` said so at registration.
    virtual void init() {}
    // Shows the page; the chart area has been reset before.
    virtual void show() {}
    // Hides what the page shows outside its own tab control; part of every reset of the chart area.
    virtual void hide() {}
};

// Where families and pages register; the chart area of the main window is one.
class FamilyRegistry {
public:
    virtual ~FamilyRegistry() = default;
    virtual void setFamily(int button, ChartFamily family) = 0;
    virtual void setPage(int button, std::shared_ptr<ChartPage> page, bool initOnRefresh) = 0;
};

// The fixed part of every family: captions and names of buttons 1..14.
struct FamilyCaptions {
    QString toolbar;        // the toolbar button's caption
    QString tabControlName; // the name of its tab control; empty for the shrink page
    QStringList tabs;       // the tab captions, in tab order
};
const FamilyCaptions& familyCaptions(int button); // 1..14
