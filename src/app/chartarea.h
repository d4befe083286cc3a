#pragma once

#include "charts/chartlayout.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QTabWidget;
class QToolButton;
class QWidget;
struct HistoryStore;

namespace platform {
class ChartGrid;
class PictureRegistry;
} // namespace platform

class ChartArea;

// A chart family of toolbar buttons 1..11: tab t of its tab control shows in grid SSGrid(t+1),
// placed by PlaceGrid and filled by the tab's fill routine only while the grid holds fewer rows
// than the history has draws. ShowTab is the only way a family is shown.
class ChartFamily {
public:
    using Fill = std::function<void(platform::ChartGrid& grid)>;

    ChartFamily(ChartArea& area, int button, QTabWidget* tabs);
    virtual ~ChartFamily() = default;

    virtual void PlaceGrid();
    virtual void ShowTab();

    // Plugs in the fill routine of tab t.
    void setFill(int tab, Fill fill);

    int button() const { return button_; }
    QTabWidget* tabControl() const { return tabs_; }

protected:
    // The row count below which the grid of tab t is filled again.
    virtual int filledRowCount(int tab) const;

    ChartArea& area_;
    int button_;
    QTabWidget* tabs_;
    std::vector<Fill> fills_;
};

// The chart area of the main window: the category toolbar Toolbar1, one tab control per chart
// family, the thirteen chart grids that the families share, and the switching between them.
class ChartArea : public QObject {
    Q_OBJECT

public:
    static constexpr int kButtons = 14;
    static constexpr int kGrids = 13;

    // Creates the toolbar, the tab controls and the grids as children of `parent`.
    ChartArea(QWidget* parent, const HistoryStore& history, const platform::PictureRegistry& pictures);
    ~ChartArea() override;

    // Toolbar1: Buttons(k).Value is 1 while button k (1..14) is down.
    int ButtonValue(int k) const;
    QToolButton* button(int k) const;
    // The ButtonClick event: clears the grids, hides the tab controls, shows family k.
    void ButtonClick(int k);

    platform::ChartGrid& SSGrid(int n) const; // 1..13
    QTabWidget* tabControl(int k) const;      // the tab control of button k = 1..13
    ChartFamily& family(int k) const;         // the grid families of buttons 1..11

    // The show routine of button k (1..14).
    void showFamily(int k);

    void ResetChartArea();
    void HideChartTabs();
    void ClearChartGrids();
    void RefreshCharts();

    // Places the thirteen tab controls: left 5, top 72, screen width minus 10, screen height minus
    // 170 pixels.
    void LayoutChartTabs();

    // The screen size in pixels that the tab controls and grids are sized from.
    static QSize screenSize();

    const HistoryStore& history() const { return history_; }

    // The layout that the fill of grid n published, for the trend lines and the marking; empty
    // while the grid holds no chart.
    void publishLayout(int n, ChartLayout layout);
    const ChartLayout& layout(int n) const;

    // Neighbouring services, called by their names in the order of the shell; the subsystems that
    // own them give them their content.
    std::function<void()> HideBallSelectGrids;
    std::function<void()> HideShrinkPage;
    std::function<void()> ShowShrinkPage;
    std::function<void()> ZongheTjtInitTab;
    std::function<void()> HistoryDzbInitTab;
    std::function<void()> ZongheTjtShowTab;
    std::function<void()> HistoryDzbShowTab;

private:
    const HistoryStore& history_;
    QButtonGroup* toolbar_;
    std::array<QToolButton*, kButtons + 1> buttons_{};
    std::array<QTabWidget*, kButtons> tabs_{};
    std::array<platform::ChartGrid*, kGrids + 1> grids_{};
    std::array<std::unique_ptr<ChartFamily>, 12> families_;
    std::array<ChartLayout, kGrids + 1> layouts_;
};

// The toolbar captions of buttons 1..14 and the tab captions of the thirteen tab controls.
extern const std::array<QString, ChartArea::kButtons> kToolbarCaptions;
QStringList tabCaptions(int button);
