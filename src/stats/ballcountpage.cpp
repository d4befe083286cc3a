/*
 * Draws, for each of the two tabs of a statistics page, a bar chart of how often each ball came up
 * over a chosen range of draws. The constructor binds each tab's named controls into a CountPage
 * and wires its query button to drawChart. InitTab fills both range lists from the history and
 * hides the range controls. ShowTab lays out and redraws only the tab on show, recounting from the
 * lists' current text, and RedHitCount and BlueHitCount read the counts of the last draw.
 */
#include "stats/ballcountpage.h"

#include "history/history.h"
#include "stats/barchart.h"
#include "stats/lookups.h"
#include "stats/pageplace.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// What differs between the two pages: the names of their controls, the slots they count, the balls.
struct CountPageSpec {
    const char* chart;
    const char* range;
    const char* start;
    const char* toto;
    const char* end;
    const char* query;
    // Slots firstSlot..lastSlot of each draw row are counted: 0..5 for the red page, 6 alone for
    // the blue one.
    int firstSlot;
    int lastSlot;
    // The highest ball number; counts holds balls + 1 elements so that a ball number indexes its
    // own count.
    int balls;
};

constexpr std::array<CountPageSpec, 2> kCountPages{{
    {"MSChart1", "Range", "StartQi", "Toto", "EndQi", "Query", 0, 5, 33},
    {"MSChart2", "Range1", "StartQi1", "Toto1", "EndQi1", "Query1", 6, 6, 16},
}};

// Sizes of the range controls in twips.
constexpr int kRangeLabelWidth = 1215, kRangeLabelHeight = 255;
constexpr int kListWidth = 1215, kListHeight = 300;
constexpr int kTotoSize = 255;
constexpr int kQueryWidth = 1095, kQueryHeight = 320;

} // namespace

// One tab's controls and the counts of its last query; the widgets belong to the tab, so the
// destructor frees only these structs.
struct ZongheTjt::CountPage {
    const CountPageSpec& desc;
    BarChart* chart;
    QLabel* range;
    QComboBox* start;
    QLabel* toto;
    QComboBox* end;
    QPushButton* query;
    std::vector<int> counts;
};

ZongheTjt::ZongheTjt(StatsPageContext context) : context_(std::move(context)) {
    for (int p = 0; p < 2; ++p) {
        const CountPageSpec& desc = kCountPages[std::size_t(p)];
        QWidget* page = context_.tabs->widget(p);
        auto* cp = new CountPage{desc,
                                 stats::named<BarChart>(page, desc.chart),
                                 stats::named<QLabel>(page, desc.range, QStringLiteral("选择期数范围")),
                                 stats::named<QComboBox>(page, desc.start),
                                 stats::named<QLabel>(page, desc.toto, QStringLiteral("至")),
                                 stats::named<QComboBox>(page, desc.end),
                                 stats::named<QPushButton>(page, desc.query, QStringLiteral("查询")),
                                 std::vector<int>(std::size_t(desc.balls + 1), 0)};
        // The button is the connection's context, so the handler goes away with the button; p is
        // captured by value as the page index.
        QObject::connect(cp->query, &QPushButton::clicked, cp->query, [this, p] { drawChart(p); });
        pages_[std::size_t(p)] = cp;
    }
}

ZongheTjt::~ZongheTjt() {
    for (CountPage* p : pages_)
        delete p;
}

void ZongheTjt::InitTab() {
    for (CountPage* p : pages_) {
        for (QWidget* w : std::initializer_list<QWidget*>{p->range, p->start, p->toto, p->end, p->query})
            w->setVisible(false);
        // Blocking signals keeps clear and addItems from reporting index changes to any handler
        // while the lists are rebuilt.
        const QSignalBlocker blockStart(p->start);
        const QSignalBlocker blockEnd(p->end);
        p->start->clear();
        p->end->clear();
        // HistoryCount is clamped to the issue list's length so mid never asks for more issues
        // than exist.
        const int n = std::min(context_.history.HistoryCount, int(context_.history.HistoryQiHao.size()));
        const QStringList numbers = context_.history.HistoryQiHao.mid(0, n);
        p->start->addItems(numbers);
        p->end->addItems(numbers);
        // Start selects the first issue and end the last, so the default range spans every listed
        // draw; with no draws both get -1, no selection.
        p->start->setCurrentIndex(n > 0 ? 0 : -1);
        p->end->setCurrentIndex(n - 1);
    }
}

void ZongheTjt::ShowTab() {
    LayoutTab();
    // Only tabs 0 and 1 are count pages; any other index leaves the tab untouched.
    const int page = context_.tabs->currentIndex();
    if (page == 0 || page == 1)
        drawChart(page);
}

void ZongheTjt::LayoutTab() {
    const int page = context_.tabs->currentIndex();
    if (page == 0 || page == 1)
        layoutPage(page);
}

void ZongheTjt::layoutPage(int page) {
    CountPage& p = *pages_[std::size_t(page)];
    const QSize screen = context_.screenSize();
    const int chartLeft = 75, chartTop = 375;
    // Pixels become twips at 15 per pixel: a screen 1000 pixels wide gives (1000 − 20) × 15 =
    // 14700 twips.
    const int chartWidth = (screen.width() - 20) * 15;
    const int chartHeight = (screen.height() - 230) * 15;
    stats::placeInTab(p.chart, context_.tabs, chartLeft, chartTop, chartWidth, chartHeight);
    const int labelLeft = chartLeft + 800;
    const int labelTop = chartTop + chartHeight + 100;
    // Each control starts 100 twips (60 after the 至 label) right of the one before it, so the row
    // runs label, start list, 至, end list, query.
    const int startLeft = labelLeft + kRangeLabelWidth + 100;
    const int totoLeft = startLeft + kListWidth + 100;
    const int endLeft = totoLeft + kTotoSize + 60;
    const int queryLeft = endLeft + kListWidth + 100;
    stats::placeInTab(p.range, context_.tabs, labelLeft, labelTop, kRangeLabelWidth, kRangeLabelHeight);
    stats::placeInTab(p.start, context_.tabs, startLeft, labelTop - 50, kListWidth, kListHeight);
    stats::placeInTab(p.toto, context_.tabs, totoLeft, labelTop, kTotoSize, kTotoSize);
    stats::placeInTab(p.end, context_.tabs, endLeft, labelTop - 50, kListWidth, kListHeight);
    stats::placeInTab(p.query, context_.tabs, queryLeft, labelTop - 50, kQueryWidth, kQueryHeight);
    for (QWidget* w : std::initializer_list<QWidget*>{p.range, p.start, p.toto, p.end, p.query})
        w->setVisible(true);
}

void ZongheTjt::count(int page) {
    CountPage& p = *pages_[std::size_t(page)];
    // The range ends come from the selected texts as numbers, not from list indexes.
    p.counts = stats::countHits(context_.history, stats::numberValue(p.start->currentText()),
                                stats::numberValue(p.end->currentText()), p.desc.firstSlot, p.desc.lastSlot,
                                p.desc.balls);
}

void ZongheTjt::drawChart(int page) {
    count(page);
    CountPage& p = *pages_[std::size_t(page)];
    QStringList labels;
    for (int b = 1; b <= p.desc.balls; ++b)
        labels << QString::number(b);
    p.chart->setVisible(true);
    // Element 0 of counts is skipped, so bar b − 1 shows ball b.
    p.chart->setBars(labels, std::vector<int>(p.counts.begin() + 1, p.counts.end()));
}

const std::vector<int>& ZongheTjt::RedHitCount() const { return pages_[0]->counts; }
const std::vector<int>& ZongheTjt::BlueHitCount() const { return pages_[1]->counts; }
// These accessors use at(), so a page other than 0 or 1 throws std::out_of_range, while the two
// hit-count getters index directly.
BarChart& ZongheTjt::chart(int page) const { return *pages_.at(std::size_t(page))->chart; }
QComboBox& ZongheTjt::startList(int page) const { return *pages_.at(std::size_t(page))->start; }
QComboBox& ZongheTjt::endList(int page) const { return *pages_.at(std::size_t(page))->end; }
QPushButton& ZongheTjt::queryButton(int page) const { return *pages_.at(std::size_t(page))->query; }
