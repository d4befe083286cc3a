/*
 * Fills the three tabs of the history page from the history store: the draws that carried the
 * chosen issue number in earlier years, the draws most like a pick of red and blue balls, and two
 * co-occurrence tables (red with red, red with blue) on a nested tab control. The constructor
 * binds the named controls and wires their lists and buttons. InitTab refills every list, hides
 * every control and computes each view once. LayoutTab places and shows only the tab on show, then
 * rebuilds its grid. The stats helpers count and search; the handlers copy their results into
 * ChartGrid cells and keep them in members between calls.
 */
#include "stats/historypage.h"

#include "history/history.h"
#include "platform/chartgrid.h"
#include "shrink/page/ballgrid.h"
#include "stats/pageplace.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>

using platform::CellSetting;
using platform::ChartGrid;

namespace {

constexpr int kCentred = 4;
// Colours are packed with red in the low byte, green next and blue above it, the order swatch
// unpacks them in.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRedText = 0x0000FF;
constexpr std::uint32_t kBlueText = 0xFF0000;
constexpr std::uint32_t kRedHeader = 0xB3CBFF;  // red 255, green 203, blue 179
constexpr std::uint32_t kBlueHeader = 0xFFB3CB; // red 203, green 179, blue 255

// What differs between the two co-occurrence tabs.
struct PairTabSpec {
    stats::PairKind kind;
    const char* grid;
    const char* range;
    const char* start;
    const char* toto;
    const char* end;
    const char* shengColor;
    const char* sheng;
    const char* shengCombo;
    const char* keColor;
    const char* ke;
    const char* keCombo;
    // Indexes into thresholds(), whose item k reads k, so a default of 72 selects the threshold
    // 72.
    int shengDefault;
    int keDefault;
    std::uint32_t rowHeaderColour; // column 0
    bool cornerColoured;           // cell (0, 0) on the red header colour
    bool diagonal;                 // cells (i, i) read "\" and hold no count
    int gridWidth;                 // twips
    int gridHeight;                // twips; 0: ShengKe's height − 600
};

constexpr std::array<PairTabSpec, 2> kPairTabs{{
    {stats::PairKind::RedRed, "ShengKeGrid2", "RangeSel2", "StartQi2", "Toto2", "EndQi2", "ShengColor", "Sheng2",
     "ShengCombo2", "KeColor", "Ke2", "KeCombo2", 72, 55, kRedHeader, true, true, 11250, 0},
    {stats::PairKind::RedBlue, "ShengKeGridRedBlue", "RangeSelRedBlue", "StartQiRedBlue", "TotoRedBlue",
     "EndQiRedBlue", "ShengColorRedBlue", "ShengRedBlue", "ShengComboRedBlue", "KeColorRedBlue", "KeRedBlue",
     "KeComboRedBlue", 31, 20, kBlueHeader, false, false, 10800, 5445},
}};

// A plain label that paints its whole background in the given colour; autoFillBackground makes the
// Window role of its palette fill it.
QLabel* swatch(QWidget* parent, const char* name, std::uint32_t bgr) {
    auto* w = new QLabel(parent);
    w->setObjectName(QLatin1String(name));
    w->setAutoFillBackground(true);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)));
    w->setPalette(palette);
    return w;
}

// Signals are blocked so neither the rebuild nor the new selection reports an index change to a
// handler.
void refill(QComboBox& list, const QStringList& items, int selected) {
    const QSignalBlocker block(&list);
    // The fixed lists (thresholds, classes) are rebuilt only when they differ, which keeps a refresh cheap.
    bool same = list.count() == items.size();
    for (int i = 0; same && i < items.size(); ++i)
        same = list.itemText(i) == items[i];
    if (!same) {
        list.clear();
        list.addItems(items);
    }
    // A selection outside the items leaves the list with none: an end list refilled with n − 1
    // when there are no draws gets -1.
    list.setCurrentIndex(selected >= 0 && selected < items.size() ? selected : -1);
}

QStringList drawNumbers(const HistoryStore& history) {
    return history.HistoryQiHao.mid(0, std::min(history.HistoryCount, int(history.HistoryQiHao.size())));
}

const QStringList& thresholds() {
    // Built on first use and shared by every threshold list: 1001 items, "0" to "1000", so index
    // and value agree.
    static const QStringList items = [] {
        QStringList out;
        for (int k = 0; k <= 1000; ++k)
            out << QString::number(k);
        return out;
    }();
    return items;
}

int threshold(const QComboBox& list) {
    // The selected text is clamped into the 16-bit signed range before it becomes an int.
    return int(std::clamp<qint64>(stats::numberValue(list.currentText()), -32768, 32767));
}

// The shape every look-up table starts from: size, fixed rows and columns, grid colours, one height
// for every row, centred cells.
void shapeGrid(ChartGrid& g, int rows, int columns, int fixedColumns, int rowHeight, std::uint32_t fore) {
    g.setRowCount(rows);
    g.setColumnCount(columns);
    g.setForeColor(fore);
    g.setBackColor(kWhite);
    // Row 0 is always the fixed header row; fixedColumns sets how many leading columns stay fixed
    // with it.
    g.setFixedRowCount(1);
    g.setFixedColumnCount(fixedColumns);
    for (int r = 0; r < rows; ++r)
        g.setRowHeight(r, rowHeight);
    g.setCellProperty(CellSetting::CellAlignment, 0, 0, rows - 1, columns - 1, kCentred);
}

} // namespace

struct HistoryDzb::PairTab {
    const PairTabSpec& desc;
    QWidget* page;
    ChartGrid* grid;
    QLabel* range;
    QComboBox* start;
    QLabel* toto;
    QComboBox* end;
    QLabel* shengColor;
    QLabel* sheng;
    QComboBox* shengCombo;
    QLabel* keColor;
    QLabel* ke;
    QComboBox* keCombo;
    stats::PairCounts counts;

    // The widgets InitTab hides and layoutPairPage shows; the two colour swatches are not among
    // them.
    std::vector<QWidget*> shown() const {
        return {grid, range, start, toto, end, sheng, ke, shengCombo, keCombo};
    }
};

HistoryDzb::HistoryDzb(StatsPageContext context, BallSelectGrids& balls, std::function<int()> currentYear)
    : context_(std::move(context)), balls_(balls), currentYear_(std::move(currentYear)) {
    QWidget* same = context_.tabs->widget(0);
    sameGrid_ = stats::named<ChartGrid>(same, "SSGridHistorySame");
    selQihaoLabel_ = stats::named<QLabel>(same, "SelQihaoLabel", QStringLiteral("选择期号"));
    selQihaoCombo_ = stats::named<QComboBox>(same, "SelQihaoCombo");
    // activated fires only on a user's choice, not on refill's setCurrentIndex, so the grid
    // redraws only when the user picks or InitTab calls the handler directly.
    QObject::connect(selQihaoCombo_, &QComboBox::activated, selQihaoCombo_, [this] { SelQihaoComboClick(); });

    QWidget* similar = context_.tabs->widget(1);
    selRedLabel_ = stats::named<QLabel>(similar, "SelRedLabel", QStringLiteral("[选择红球]"));
    selBlueLabel_ = stats::named<QLabel>(similar, "SelBlueLabel", QStringLiteral("[选择蓝球]"));
    calculate_ = stats::named<QPushButton>(similar, "calculate", QStringLiteral("开始统计"));
    resultLabel_ = stats::named<QLabel>(similar, "ResultLabel", QStringLiteral("结果中筛选"));
    resultCombo_ = stats::named<QComboBox>(similar, "ResultCombo");
    resultGrid_ = stats::named<ChartGrid>(similar, "GridHisResult");
    QObject::connect(calculate_, &QPushButton::clicked, calculate_, [this] { calculateClick(); });
    QObject::connect(resultCombo_, &QComboBox::activated, resultCombo_, [this] { ResultComboClick(); });

    // A ShengKe tab control already under tab 2 is reused; otherwise one is built with the two
    // pages the pair tabs need.
    shengKe_ = context_.tabs->widget(2)->findChild<QTabWidget*>(QStringLiteral("ShengKe"));
    if (!shengKe_) {
        shengKe_ = new QTabWidget(context_.tabs->widget(2));
        shengKe_->setObjectName(QStringLiteral("ShengKe"));
        shengKe_->addTab(new QWidget(shengKe_), QStringLiteral("红球相生相克"));
        shengKe_->addTab(new QWidget(shengKe_), QStringLiteral("红蓝相生相克"));
    }
    for (int t = 0; t < 2; ++t) {
        const PairTabSpec& s = kPairTabs[std::size_t(t)];
        QWidget* page = shengKe_->widget(t);
        auto* tab = new PairTab{s,
                                page,
                                stats::named<ChartGrid>(page, s.grid),
                                stats::named<QLabel>(page, s.range, QStringLiteral("选择期数范围：")),
                                stats::named<QComboBox>(page, s.start),
                                stats::named<QLabel>(page, s.toto, QStringLiteral("至")),
                                stats::named<QComboBox>(page, s.end),
                                swatch(page, s.shengColor, kShengColour),
                                stats::named<QLabel>(page, s.sheng, QStringLiteral("相生次数大于")),
                                stats::named<QComboBox>(page, s.shengCombo),
                                swatch(page, s.keColor, kKeColour),
                                stats::named<QLabel>(page, s.ke, QStringLiteral("相克次数小于")),
                                stats::named<QComboBox>(page, s.keCombo),
                                {}};
        // A new range changes the counts, so it recounts before redrawing.
        for (QComboBox* range : {tab->start, tab->end})
            QObject::connect(range, &QComboBox::activated, range, [this, t] {
                CountPairs(t);
                ShowPairs(t);
            });
        // Thresholds only decide cell colours, so the counts are kept and only the table is
        // redrawn.
        for (QComboBox* limit : {tab->shengCombo, tab->keCombo})
            QObject::connect(limit, &QComboBox::activated, limit, [this, t] { ShowPairs(t); });
        pairTabs_[std::size_t(t)] = tab;
    }
    // A click on a nested tab shows the whole page again through reshow, which lays out the newly
    // chosen pair tab.
    if (context_.reshow)
        QObject::connect(shengKe_, &QTabWidget::currentChanged, shengKe_, [this] { context_.reshow(); });
}

HistoryDzb::~HistoryDzb() {
    for (PairTab* t : pairTabs_)
        delete t;
}

void HistoryDzb::hide() {}

void HistoryDzb::showWidgets(const std::vector<QWidget*>& widgets, bool shown) {
    for (QWidget* w : widgets)
        w->setVisible(shown);
}

// Searches every descendant of the tab control by object name and gives null when none matches.
QComboBox* HistoryDzb::list(const QString& name) const {
    return context_.tabs->findChild<QComboBox*>(name);
}

QPushButton* HistoryDzb::button(const QString& name) const {
    return context_.tabs->findChild<QPushButton*>(name);
}

platform::ChartGrid& HistoryDzb::pairGrid(int tab) const {
    return *pairTabs_.at(std::size_t(tab))->grid;
}

const stats::PairCounts& HistoryDzb::RedPairCount() const { return pairTabs_[0]->counts; }
const stats::PairCounts& HistoryDzb::RedBluePairCount() const { return pairTabs_[1]->counts; }

void HistoryDzb::InitTab() {
    const HistoryStore& h = context_.history;
    const QStringList numbers = drawNumbers(h);
    const int n = int(numbers.size());

    showWidgets({sameGrid_, selQihaoLabel_, selQihaoCombo_}, false);
    QStringList issues = numbers;
    // The next issue, when stats::nextIssue gives one, follows the drawn ones, and selecting index
    // n picks it: with three draws and a next issue, index 3 is that issue; without one, index 3
    // is out of range and the list has no selection, so the check below skips the lookup.
    if (const QString next = stats::nextIssue(h); !next.isEmpty())
        issues << next;
    refill(*selQihaoCombo_, issues, n);

    similarHitBalls_.assign(1, DrawRow{});
    similarHitQiHao_ = QStringList{QString()};
    showWidgets({selRedLabel_, selBlueLabel_, calculate_, resultLabel_, resultCombo_, resultGrid_}, false);
    refill(*resultCombo_, stats::resultClasses(), 0);

    shengKe_->setVisible(false);
    for (PairTab* t : pairTabs_) {
        showWidgets(t->shown(), false);
        refill(*t->start, numbers, 0);
        refill(*t->end, numbers, n - 1);
        refill(*t->shengCombo, thresholds(), t->desc.shengDefault);
        refill(*t->keCombo, thresholds(), t->desc.keDefault);
    }

    // Each view once, with the selections as they stand after the refills.
    if (selQihaoCombo_->currentIndex() >= 0)
        SelQihaoComboClick();
    // Runs with whatever similarPick_ holds, the pick captured by the last calculateClick.
    ResultComboClick();
    // Both pair tables are counted now, so RedPairCount and RedBluePairCount hold data before any
    // pair tab is shown.
    for (int t = 0; t < 2; ++t) {
        CountPairs(t);
        ShowPairs(t);
    }
}

void HistoryDzb::ShowTab() {
    LayoutTab();
}

void HistoryDzb::LayoutTab() {
    switch (context_.tabs->currentIndex()) {
    case 0:
        layoutSamePage();
        break;
    case 1:
        layoutSimilarPage();
        break;
    case 2: {
        const QSize tab = context_.tabs->size();
        // The nested tab control fills the tab area less a margin, converted from pixels to twips
        // at 15 per pixel.
        stats::placeInTab(shengKe_, context_.tabs, 150, 450, (tab.width() - 20) * 15, (tab.height() - 40) * 15);
        shengKe_->setVisible(true);
        // Only the nested tab on show is laid out; the other keeps the widgets InitTab hid hidden.
        const int page = shengKe_->currentIndex();
        if (page == 0 || page == 1)
            layoutPairPage(page);
        break;
    }
    default:
        break;
    }
}

void HistoryDzb::layoutSamePage() {
    const int sh = context_.screenSize().height();
    const int gridLeft = 300, gridTop = 525, gridWidth = 4830;
    // The grid height follows the screen: (height − 220) × 15 twips, e.g. 6150 for a screen 630
    // pixels high.
    stats::placeInTab(sameGrid_, context_.tabs, gridLeft, gridTop, gridWidth, (sh - 220) * 15);
    const int labelLeft = gridLeft + gridWidth + 500;
    stats::placeInTab(selQihaoLabel_, context_.tabs, labelLeft, gridTop + 100, 855, 255);
    stats::placeInTab(selQihaoCombo_, context_.tabs, labelLeft + 855 + 20, gridTop + 50, 1335, 300);
    showWidgets({sameGrid_, selQihaoLabel_, selQihaoCombo_}, true);
    SetupSameIssueGrid();
}

void HistoryDzb::layoutSimilarPage() {
    // The ball grids are placed in pixels relative to the tab control's geometry in its parent,
    // not with placeInTab.
    const QRect tab = context_.tabs->geometry();
    const int left = tab.x(), top = tab.y();
    ChartGrid& red = balls_.SelRedQiuGrid();
    ChartGrid& blue = balls_.SelBlueQiuGrid();
    red.setGeometry(left + 22, top + 58, 244, 100);
    // The blue grid sits 40 pixels under the red one, and the blue toolbar 14 pixels under the red
    // grid, above the blue grid.
    blue.setGeometry(left + 22, red.y() + red.height() + 40, 244, 52);
    QWidget& toolbarRed = balls_.ToolbarRed();
    QWidget& toolbarBlue = balls_.ToolbarBlue();
    toolbarRed.move(left + 80, top + 32);
    toolbarBlue.move(left + 80, red.y() + red.height() + 14);
    for (QWidget* w : std::initializer_list<QWidget*>{&red, &blue, &toolbarRed, &toolbarBlue}) {
        w->setVisible(true);
        // raise puts the grids and toolbars above the tab control, which would otherwise cover
        // them.
        w->raise();
    }
    balls_.InitBallSelectGrids();

    const int sh = context_.screenSize().height();
    stats::placeInTab(selBlueLabel_, context_.tabs, 300, 2680, 975, 255);
    stats::placeInTab(selRedLabel_, context_.tabs, 300, 585, 975, 255);
    stats::placeInTab(calculate_, context_.tabs, 980, 4000, 2295, 420);
    stats::placeInTab(resultLabel_, context_.tabs, 4800, 525, 975, 255);
    stats::placeInTab(resultCombo_, context_.tabs, 4800 + 975 + 100, 445, 3720, 300);
    stats::placeInTab(resultGrid_, context_.tabs, 4800, 445 + 400, 4800, (sh - 220) * 15 - 345);
    showWidgets({selRedLabel_, selBlueLabel_, calculate_, resultLabel_, resultCombo_, resultGrid_}, true);
    SetupSimilarGrid();
}

void HistoryDzb::layoutPairPage(int tabIndex) {
    PairTab& t = *pairTabs_[std::size_t(tabIndex)];
    const int gridLeft = 150, gridTop = 450;
    // A zero height in the spec means filling the nested tab control less 600 twips: at 500 pixels
    // high that is 500 × 15 − 600 = 6900.
    const int gridHeight = t.desc.gridHeight > 0 ? t.desc.gridHeight : shengKe_->height() * 15 - 600;
    stats::placeInTab(t.grid, shengKe_, gridLeft, gridTop, t.desc.gridWidth, gridHeight);
    // The controls form a column 300 twips right of the grid; the swatches sit left of their 相生
    // and 相克 labels, and the threshold lists line up under the end list.
    const int x = gridLeft + t.desc.gridWidth + 300;
    const int rangeTop = 450, rangeHeight = 255;
    const int listTop = rangeTop + rangeHeight + 75, listWidth = 1215, listHeight = 300;
    const int totoLeft = x + listWidth + 120;
    const int endLeft = totoLeft + 255 + 75;
    const int shengTop = listTop + listHeight + 450;
    const int keTop = shengTop + 255 + 450;
    stats::placeInTab(t.range, shengKe_, x, rangeTop, 1455, rangeHeight);
    stats::placeInTab(t.start, shengKe_, x, listTop, listWidth, listHeight);
    stats::placeInTab(t.toto, shengKe_, totoLeft, rangeTop + rangeHeight + 135, 255, 255);
    stats::placeInTab(t.end, shengKe_, endLeft, listTop, listWidth, listHeight);
    stats::placeInTab(t.shengColor, shengKe_, x, listTop + listHeight + 405, 255, 255);
    stats::placeInTab(t.sheng, shengKe_, x + 255 + 150, shengTop, 1215, 255);
    stats::placeInTab(t.shengCombo, shengKe_, endLeft, shengTop - 75, listWidth, listHeight);
    stats::placeInTab(t.keColor, shengKe_, x, shengTop + 255 + 405, 255, 255);
    stats::placeInTab(t.ke, shengKe_, x + 255 + 150, keTop, 1215, 255);
    stats::placeInTab(t.keCombo, shengKe_, endLeft, keTop - 75, listWidth, listHeight);
    showWidgets(t.shown(), true);
    SetupPairGrid(tabIndex);
    // Each layout rebuilds the grid and recounts, so the table follows the range lists as they
    // stand.
    CountPairs(tabIndex);
    ShowPairs(tabIndex);
}

// ---- same issue in earlier years

void HistoryDzb::SelQihaoComboClick() {
    // The row counter is reset before the grid is rebuilt, since AddSameIssueRow writes at the row
    // after it.
    sameIssueRow_ = 0;
    sameGrid_->ClearGrid();
    SetupSameIssueGrid();
    for (int d : stats::sameIssueDraws(context_.history, selQihaoCombo_->currentText(), currentYear_()))
        AddSameIssueRow(d);
}

void HistoryDzb::SetupSameIssueGrid() {
    ChartGrid& g = *sameGrid_;
    // Every year after 2003 adds a row; the floor of 2 keeps the header and one data row when
    // currentYear_() returns 2003 or less.
    const int rows = std::max(2, (currentYear_() - 2003) + 2);
    shapeGrid(g, rows, 3, 1, 355, kWhite);
    const std::array<int, 3> widths{1500, 2200, 600};
    const std::array<const char*, 3> headers{"期号", "红球", "蓝球"};
    for (int c = 0; c < 3; ++c) {
        g.setColumnWidth(c, widths[std::size_t(c)]);
        g.setCellText(0, c, QString::fromUtf8(headers[std::size_t(c)]));
    }
    // The four colour blocks: header row, first column, red column, blue column.
    struct Block {
        int row1, column1, row2, column2;
        std::uint32_t back, fore;
    };
    // Row 0 and column 0 share one background; columns 1 and 2 take the red and blue text colours
    // as background, with white text.
    for (const Block& b : {Block{0, 0, 0, 2, kLightYellow, kBlack}, Block{1, 0, rows - 1, 0, kLightYellow, kBlack},
                           Block{1, 1, rows - 1, 1, kRedText, kWhite}, Block{1, 2, rows - 1, 2, kBlueText, kWhite}}) {
        g.setCellProperty(CellSetting::CellBackColor, b.row1, b.column1, b.row2, b.column2, b.back);
        g.setCellProperty(CellSetting::CellForeColor, b.row1, b.column1, b.row2, b.column2, b.fore);
    }
}

void HistoryDzb::AddSameIssueRow(int d) {
    const HistoryStore& h = context_.history;
    // Bad draw indexes are skipped, and so is any draw once the grid has no free row left, so
    // excess draws are dropped without growing the grid.
    if (d < 0 || d >= h.HistoryCount || d >= h.HistoryQiHao.size() || sameIssueRow_ + 1 >= sameGrid_->RowCount())
        return;
    const int r = ++sameIssueRow_;
    const DrawRow& row = h.HistoryHao[std::size_t(d)];
    sameGrid_->setCellText(r, 0, h.HistoryQiHao[d] + QStringLiteral("期"));
    sameGrid_->setCellText(r, 1, stats::redsText(row));
    sameGrid_->setCellText(r, 2, ballText(row[6]));
}

// ---- similar historical draws

void HistoryDzb::calculateClick() {
    // The pick is captured only here; a later change of result class filters this same pick again.
    similarPick_ = stats::pickOf(balls_.redBalls().picks(), balls_.blueBalls().picks());
    FindSimilarDraws();
    ShowSimilarDraws();
}

void HistoryDzb::ResultComboClick() {
    FindSimilarDraws();
    ShowSimilarDraws();
}

void HistoryDzb::FindSimilarDraws() {
    const HistoryStore& h = context_.history;
    const std::vector<int> listed = stats::findSimilarDraws(h, similarPick_, resultCombo_->currentIndex());
    // Both arrays get one element per draw, filled from the front with the listed draws in the
    // order findSimilarDraws gives; the rest stay empty.
    similarHitBalls_.assign(std::size_t(h.HistoryCount), DrawRow{});
    similarHitQiHao_ = QStringList();
    for (int i = 0; i < h.HistoryCount; ++i)
        similarHitQiHao_ << QString();
    for (std::size_t t = 0; t < listed.size(); ++t) {
        const int d = listed[t];
        similarHitBalls_[t] = h.HistoryHao[std::size_t(d)];
        // A draw past the issue list's end gets an empty issue text.
        similarHitQiHao_[int(t)] = d < h.HistoryQiHao.size() ? h.HistoryQiHao[d] : QString();
    }
    similarListed_ = int(listed.size());
}

void HistoryDzb::ShowSimilarDraws() {
    ChartGrid& g = *resultGrid_;
    g.ClearGrid();
    SetupSimilarGrid();
    // Rows written are bounded by the listed count, both arrays and the grid's rows below the
    // header.
    const int rows = std::min({similarListed_, int(similarHitBalls_.size()), int(similarHitQiHao_.size()),
                               g.RowCount() - 1});
    for (int i = 0; i < rows; ++i) {
        const int row = i + 1;
        g.setCellText(row, 0, QString::number(row));
        g.setCellText(row, 1, similarHitQiHao_[i] + QStringLiteral("期"));
        // Slots 0..5 are red balls in columns 2..7 and slot 6 is the blue ball in column 8; a ball
        // that was in the pick takes its colour as text colour.
        for (int s = 0; s < 7; ++s) {
            const int n = similarHitBalls_[std::size_t(i)][std::size_t(s)];
            g.setCellText(row, s + 2, ballText(n));
            const bool red = s < 6 && stats::redPicked(similarPick_, n);
            const bool blue = s == 6 && stats::bluePicked(similarPick_, n);
            if (red || blue)
                g.setCellProperty(CellSetting::CellForeColor, row, s + 2, row, s + 2, red ? kRedText : kBlueText);
        }
    }
    // Scrolls back to the first data row after a refill.
    g.setTopVisibleRow(g.FixedRowCount());
}

void HistoryDzb::SetupSimilarGrid() {
    ChartGrid& g = *resultGrid_;
    const int rows = context_.history.HistoryCount + 1;
    shapeGrid(g, rows, 9, 2, 355, kBlack);
    const std::array<int, 9> widths{800, 1200, 300, 300, 300, 300, 300, 300, 500};
    for (int c = 0; c < 9; ++c) {
        g.setColumnWidth(c, widths[std::size_t(c)]);
        // Columns 2..7 and row 0 are flagged for merging, so the six equal 红球 headers can join
        // into one cell.
        g.setColumnMergeFlag(c, c >= 2 && c <= 7);
    }
    g.setCellText(0, 0, QStringLiteral("序号"));
    g.setCellText(0, 1, QStringLiteral("期号"));
    for (int c = 2; c <= 7; ++c)
        g.setCellText(0, c, QStringLiteral("红球"));
    g.setCellText(0, 8, QStringLiteral("蓝球"));
    g.setMergeMode(5);
    g.setRowMergeFlag(0, true);
    g.setCellProperty(CellSetting::CellBackColor, 0, 0, 0, 8, kLightYellow);
    // The two leading columns take the header background down every row, as row 0 does across.
    g.setCellProperty(CellSetting::CellBackColor, 0, 0, rows - 1, 1, kLightYellow);
    g.setGridLinesOn(1);
}

// ---- co-occurrence tables

void HistoryDzb::SetupPairGrid(int tab) {
    const PairTab& t = *pairTabs_.at(std::size_t(tab));
    ChartGrid& g = *t.grid;
    // Before the first count partners is 0, so the red-red table gets 34 rows and the red-blue one
    // 17: the header plus 33 or 16.
    const int rows = t.counts.partners > 0 ? t.counts.partners + 1 : (t.desc.kind == stats::PairKind::RedRed ? 34 : 17);
    // 34 columns: the row header and one column each for 1..33.
    shapeGrid(g, rows, 34, 1, 320, kBlack);
    for (int c = 0; c < 34; ++c)
        g.setColumnWidth(c, 320);
    for (int r = 1; r < rows; ++r)
        g.setCellText(r, 0, QString::number(r));
    for (int c = 1; c < 34; ++c)
        g.setCellText(0, c, QString::number(c));
    // With a diagonal, cell (i, i) reads a backslash; ShowPairs skips those cells.
    if (t.desc.diagonal)
        for (int i = 1; i < rows; ++i)
            g.setCellText(i, i, QStringLiteral("\\"));
    g.setCellProperty(CellSetting::CellBackColor, 1, 0, rows - 1, 0, t.desc.rowHeaderColour);
    g.setCellProperty(CellSetting::CellBackColor, 0, 1, 0, 33, kRedHeader);
    if (t.desc.cornerColoured)
        g.setCellProperty(CellSetting::CellBackColor, 0, 0, 0, 0, kRedHeader);
    // The body background comes last, over every count cell; ShowPairs then recolours the cells
    // past a threshold.
    g.setCellProperty(CellSetting::CellBackColor, 1, 1, rows - 1, 33, kPairBody);
}

void HistoryDzb::CountPairs(int tab) {
    PairTab& t = *pairTabs_.at(std::size_t(tab));
    // Counts are redone from the selected issue numbers as numbers, not from list indexes.
    t.counts = stats::countPairs(context_.history, t.desc.kind, stats::numberValue(t.start->currentText()),
                                 stats::numberValue(t.end->currentText()));
}

void HistoryDzb::ShowPairs(int tab) {
    PairTab& t = *pairTabs_.at(std::size_t(tab));
    ChartGrid& g = *t.grid;
    // Clearing and reshaping first drops colours left by earlier thresholds.
    g.ClearGrid();
    SetupPairGrid(tab);
    const int sheng = threshold(*t.shengCombo);
    const int ke = threshold(*t.keCombo);
    const bool redRed = t.desc.kind == stats::PairKind::RedRed;
    for (int i = 1; i < g.RowCount(); ++i) {
        for (int j = 1; j <= 33; ++j) {
            if (t.desc.diagonal && i == j)
                continue;
            // Red-red counts are read from the upper triangle only, so (i, j) and (j, i) show the
            // same number; in the red-blue table the column is the first index and the row the
            // second.
            const int m = redRed ? t.counts.at(std::min(i, j), std::max(i, j)) : t.counts.at(j, i);
            g.setCellText(i, j, QString::number(m));
            // The 相生 test wins over the 相克 one: with thresholds 72 and 55, a count of 80 gets the
            // sheng colour, 40 the ke colour and 60 keeps the body colour.
            if (m > sheng)
                g.setCellProperty(CellSetting::CellBackColor, i, j, i, j, kShengColour);
            else if (m < ke)
                g.setCellProperty(CellSetting::CellBackColor, i, j, i, j, kKeColour);
        }
    }
}
