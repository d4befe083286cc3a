#pragma once

#include "charts/family.h"

#include <QSize>
#include <array>
#include <functional>
#include <vector>

class BarChart;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
struct HistoryStore;

// What the statistics and history pages read: the history, their tab control and the screen size
// in pixels that the layout derives from.
struct StatsPageContext {
    const HistoryStore& history;
    QTabWidget* tabs;
    std::function<QSize()> screenSize;
    // Shows the page again through the chart area (reset first), for a nested tab control's clicks.
    std::function<void()> reshow = {};
};

// Button 12, ZongheTjt: per page a bar chart of how often each ball was drawn in a range of draws.
class ZongheTjt : public ChartPage {
public:
    explicit ZongheTjt(StatsPageContext context);
    ~ZongheTjt() override;

    void init() override { InitTab(); }
    void show() override { ShowTab(); }

    void InitTab();
    // The chart area was reset before (ResetChartArea); lays out and draws the current page.
    void ShowTab();
    void LayoutTab();
    void DrawRedChart() { drawChart(0); }
    void DrawBlueChart() { drawChart(1); }
    void CountRed() { count(0); }
    void CountBlue() { count(1); }

    // Elements 1..33 and 1..16; element 0 unused.
    const std::vector<int>& RedHitCount() const;
    const std::vector<int>& BlueHitCount() const;

    // Page 0 (red) or 1 (blue).
    BarChart& chart(int page) const;
    QComboBox& startList(int page) const;
    QComboBox& endList(int page) const;
    QPushButton& queryButton(int page) const;

private:
    struct CountPage;
    void count(int page);
    void drawChart(int page);
    void layoutPage(int page);

    StatsPageContext context_;
    std::array<CountPage*, 2> pages_{};
};
