#pragma once

#include "stats/ballcountpage.h"
#include "stats/lookups.h"

#include <array>
#include <functional>
#include <vector>

class QWidget;

class BallSelectGrids;
class QComboBox;
class QLabel;
class QPushButton;
namespace platform {
class ChartGrid;
} // namespace platform

// Button 13, HistoryDzb: the same issue in earlier years, the similar historical draws and the two
// co-occurrence tables of the nested ShengKe.
class HistoryDzb : public ChartPage {
public:
    // `currentYear` is the clock's year, read afresh by every look-up.
    HistoryDzb(StatsPageContext context, BallSelectGrids& balls, std::function<int()> currentYear);
    ~HistoryDzb() override;

    void init() override { InitTab(); }
    void show() override { ShowTab(); }
    void hide() override;

    // Refills every list with signals blocked, then runs each view once with the final selections.
    void InitTab();
    // The chart area was reset before (the ball picks are gone); lays out the current page.
    void ShowTab();
    void LayoutTab();

    // Same issue in earlier years.
    void SelQihaoComboClick();
    void SetupSameIssueGrid();
    void AddSameIssueRow(int d);
    int SameIssueRow() const { return sameIssueRow_; }

    // Similar historical draws.
    void calculateClick();
    void ResultComboClick();
    void FindSimilarDraws();
    void ShowSimilarDraws();
    void SetupSimilarGrid();
    const stats::SimilarPick& SimilarPick() const { return similarPick_; }
    const std::vector<DrawRow>& SimilarHitBalls() const { return similarHitBalls_; }
    const QStringList& SimilarHitQiHao() const { return similarHitQiHao_; }

    // Co-occurrence tables, tab 0 red-red, tab 1 red-blue.
    void SetupPairGrid(int tab);
    void CountPairs(int tab);
    void ShowPairs(int tab);
    const stats::PairCounts& RedPairCount() const;
    const stats::PairCounts& RedBluePairCount() const;

    platform::ChartGrid& SSGridHistorySame() const { return *sameGrid_; }
    platform::ChartGrid& GridHisResult() const { return *resultGrid_; }
    platform::ChartGrid& pairGrid(int tab) const;
    QTabWidget& ShengKe() const { return *shengKe_; }
    // A drop-down list or button of the page by its object name; null when there is none.
    QComboBox* list(const QString& name) const;
    QPushButton* button(const QString& name) const;

    // Colours of the tables (0x00BBGGRR).
    static constexpr std::uint32_t kShengColour = 0x00FF00;
    static constexpr std::uint32_t kKeColour = 0x0000FF;
    static constexpr std::uint32_t kPairBody = 0xFEFED1;
    static constexpr std::uint32_t kLightYellow = 0xC0FFFF;

private:
    struct PairTab;
    void layoutSamePage();
    void layoutSimilarPage();
    void layoutPairPage(int tab);
    void showWidgets(const std::vector<QWidget*>& widgets, bool shown);

    StatsPageContext context_;
    BallSelectGrids& balls_;
    std::function<int()> currentYear_;

    platform::ChartGrid* sameGrid_;
    QLabel* selQihaoLabel_;
    QComboBox* selQihaoCombo_;
    int sameIssueRow_ = 0;

    QLabel* selRedLabel_;
    QLabel* selBlueLabel_;
    QPushButton* calculate_;
    QLabel* resultLabel_;
    QComboBox* resultCombo_;
    platform::ChartGrid* resultGrid_;
    stats::SimilarPick similarPick_{};
    std::vector<DrawRow> similarHitBalls_{DrawRow{}};
    QStringList similarHitQiHao_{QString()};
    int similarListed_ = 0;

    QTabWidget* shengKe_;
    std::array<PairTab*, 2> pairTabs_{};
};
