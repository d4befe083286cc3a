#pragma once

#include "charts/family.h"
#include "charts/layoutstore.h"

#include <QObject>
#include <QSize>
#include <array>
#include <memory>
#include <optional>

class QButtonGroup;
class QTabWidget;
class QToolButton;
class QWidget;

namespace platform {
class ChartGrid;
} // namespace platform

// The chart area of the main window: the category toolbar Toolbar1, one tab control per chart
// family, the thirteen chart grids that the families share, and the switching between them. The
// families of buttons 1..11 and the pages of buttons 12..14 register here; the dispatch knows none
// of them by name.
class ChartArea : public QObject, public FamilyRegistry {
    Q_OBJECT

public:
    static constexpr int kButtons = 14;
    static constexpr int kGrids = 13;
    static constexpr int kFamilies = 11;

    // Creates the toolbar, the tab controls and the grids as children of `parent`. The context is
    // what every fill reads; it must outlive the area.
    ChartArea(QWidget* parent, ChartContext context);
    ~ChartArea() override;

    void setFamily(int button, ChartFamily family) override;
    void setPage(int button, std::shared_ptr<ChartPage> page, bool initOnRefresh) override;

    // Toolbar1: Buttons(k).Value is 1 while button k (1..14) is down.
    int ButtonValue(int k) const;
    QToolButton* button(int k) const;
    // The ButtonClick event: clears the grids, hides the tab controls, shows family k.
    void ButtonClick(int k);

    platform::ChartGrid& SSGrid(int n) const; // 1..13
    QTabWidget* tabControl(int k) const;      // the tab control of button k = 1..13

    // The show routine of button k (1..14): a family's ShowTab or a page's show.
    void showFamily(int k);
    // A family's ShowTab: reset the area, place the grid of the current tab, fill it when it holds
    // fewer rows than a filled one, publish the fill's layout, show and focus the grid.
    void ShowTab(int k);
    // A family's PlaceGrid: the grid of the current tab at 10, 97, screen width - 21, screen
    // height - 200 pixels.
    void PlaceGrid(int k);

    // Prepares page k (12..14) from the current history; nothing when none is registered.
    void initPage(int k);

    void ResetChartArea();
    void HideChartTabs();
    void ClearChartGrids();
    void RefreshCharts();

    // Places the thirteen tab controls: left 5, top 72, screen width minus 10, screen height minus
    // 170 pixels.
    void LayoutChartTabs();

    // The screen size in pixels that the tab controls and grids are sized from.
    static QSize screenSize();

    const ChartContext& context() const { return context_; }

    // The layout that the fill of grid n published, for the trend lines and the marking; empty
    // while the grid holds no chart.
    const ChartLayout& layout(int n) const { return layouts_.layout(n); }

private:
    struct Page {
        std::shared_ptr<ChartPage> page;
        bool initOnRefresh = false;
    };
    const ChartFamily* familyOf(int k) const;
    ChartPage* pageOf(int k) const;
    void fill(int k, int tab, platform::ChartGrid& grid);
    // The click on grid n: the preselection marking of the family shown.
    void markPreselection(int n);

    ChartContext context_;
    QButtonGroup* toolbar_;
    std::array<QToolButton*, kButtons + 1> buttons_{};
    std::array<QTabWidget*, kButtons> tabs_{};
    std::array<platform::ChartGrid*, kGrids + 1> grids_{};
    std::array<std::optional<ChartFamily>, kFamilies + 1> families_;
    std::array<Page, kButtons + 1> pages_;
    ChartLayoutStore layouts_;
};
