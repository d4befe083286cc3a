#include "app/chartarea.h"

#include "app/steps.h"

#include "history/history.h"
#include "platform/chartgrid.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

const std::array<QString, ChartArea::kButtons> kToolbarCaptions{
    QStringLiteral("余数分布图"), QStringLiteral("余数个数图"), QStringLiteral("余数定位图"),
    QStringLiteral("分区分布图"), QStringLiteral("分区个数图"), QStringLiteral("常规定位图"),
    QStringLiteral("常规综合图"), QStringLiteral("尾数定位图"), QStringLiteral("尾数综合图"),
    QStringLiteral("田野定位图"), QStringLiteral("行列分布图"), QStringLiteral("综合统计图"),
    QStringLiteral("历史对照表"), QStringLiteral("缩水预测区"),
};

namespace {

// The tab controls of toolbar buttons 1..13.
constexpr std::array<const char*, 13> kTabControlNames{
    "YuShuFbt",  "YuShuNum",  "YuShuZbt",  "FenQuFbt",  "FenQuNum",  "ChangguiZbt", "ChangguiZht",
    "WeiShuZbt", "WeiShuZht", "TianYeZwt", "RowcolFbt", "ZongheTjt", "HistoryDzb"};

QStringList numbered(const QString& pattern, int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << pattern.arg(i);
    return out;
}

QStringList positions() {
    return numbered(QStringLiteral("红球第%1位"), 1, 6) << QStringLiteral("蓝色球号码");
}

} // namespace

QStringList tabCaptions(int button) {
    switch (button) {
    case 1:
        return QStringList{QStringLiteral("常规分布图")} + numbered(QStringLiteral("除%1余数图"), 2, 11);
    case 2:
        return numbered(QStringLiteral("除%1余数个数"), 2, 11);
    case 3:
    case 6:
    case 8:
    case 10:
        return positions();
    case 4:
        return numbered(QStringLiteral("%1分区分布图"), 2, 11);
    case 5:
        return numbered(QStringLiteral("%1分区个数"), 2, 11);
    case 7:
        return {QStringLiteral("奇偶比"),   QStringLiteral("大小比"),   QStringLiteral("质合比"),
                QStringLiteral("AC值"),     QStringLiteral("重号"),     QStringLiteral("连号"),
                QStringLiteral("红球和值"), QStringLiteral("首尾边距"), QStringLiteral("首尾和值"),
                QStringLiteral("邻位间距"), QStringLiteral("散度"),     QStringLiteral("偏度"),
                QStringLiteral("形态分布")};
    case 9:
        return {QStringLiteral("尾数常规图"),  QStringLiteral("尾数和值"),    QStringLiteral("尾数跨度"),
                QStringLiteral("尾数振幅"),    QStringLiteral("尾数距离和"),  QStringLiteral("尾数遗漏"),
                QStringLiteral("尾数除3余数"), QStringLiteral("尾数形态分布")};
    case 11:
        return {QStringLiteral("常规行列图"),   QStringLiteral("江恩螺旋行列图"),
                QStringLiteral("内螺旋行列图"), QStringLiteral("分区行列图"),
                QStringLiteral("斜型行列图"),   QStringLiteral("遥相望行列图"),
                QStringLiteral("魔方行列图"),   QStringLiteral("梅花阵行列图"),
                QStringLiteral("魔宫行列图"),   QStringLiteral("蓝球行列图")};
    case 12:
        return {QStringLiteral("红球个数统计图"), QStringLiteral("蓝球个数统计图")};
    case 13:
        return {QStringLiteral("历史同期号码"), QStringLiteral("历史相似号码"), QStringLiteral("相生相克")};
    default:
        return {};
    }
}

ChartFamily::ChartFamily(ChartArea& area, int button, QTabWidget* tabs)
    : area_(area), button_(button), tabs_(tabs), fills_(std::size_t(tabs->count())) {}

void ChartFamily::setFill(int tab, Fill fill) {
    fills_.at(std::size_t(tab)) = std::move(fill);
}

int ChartFamily::filledRowCount(int) const {
    return area_.history().HistoryCount;
}

void ChartFamily::PlaceGrid() {
    const QSize screen = ChartArea::screenSize();
    const int t = tabs_->currentIndex();
    if (t < 0 || t >= tabs_->count())
        return;
    area_.SSGrid(t + 1).setGeometry(10, 97, screen.width() - 21, screen.height() - 200);
}

void ChartFamily::ShowTab() {
    ignoringFailure([&] { area_.ResetChartArea(); });
    ignoringFailure([&] { PlaceGrid(); });
    const int t = tabs_->currentIndex();
    if (t < 0 || t >= tabs_->count())
        return;
    platform::ChartGrid& grid = area_.SSGrid(t + 1);
    ignoringFailure([&] {
        if (grid.RowCount() < filledRowCount(t) && fills_[std::size_t(t)]) {
            try {
                fills_[std::size_t(t)](grid);
            } catch (...) {
                // A fill that stopped half-way leaves an empty grid that paints again and counts
                // as unfilled, so the next showing builds it anew.
                area_.publishLayout(t + 1, {});
                grid.ClearGrid();
                grid.setRowCount(0);
                grid.setColumnCount(0);
                grid.setRedrawMode(2);
                throw;
            }
        }
    });
    ignoringFailure([&] { grid.setVisible(true); });
    ignoringFailure([&] { grid.setFocus(); });
}

ChartArea::ChartArea(QWidget* parent, const HistoryStore& history, const platform::PictureRegistry& pictures)
    : QObject(parent), history_(history) {
    auto* strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("Toolbar1"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);
    toolbar_ = new QButtonGroup(this);
    toolbar_->setExclusive(true);
    for (int k = 1; k <= kButtons; ++k) {
        auto* b = new QToolButton(strip);
        b->setText(kToolbarCaptions[std::size_t(k - 1)]);
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumHeight(56);
        row->addWidget(b);
        toolbar_->addButton(b, k);
        buttons_[std::size_t(k)] = b;
    }
    row->addStretch();
    buttons_[1]->setChecked(true);
    strip->setGeometry(0, 0, screenSize().width(), 64);
    connect(toolbar_, &QButtonGroup::idClicked, this, [this](int k) { ButtonClick(k); });

    for (int k = 1; k <= 13; ++k) {
        auto* tabs = new QTabWidget(parent);
        tabs->setUsesScrollButtons(false);
        for (const QString& caption : tabCaptions(k))
            tabs->addTab(new QWidget(tabs), caption);
        tabs->setVisible(false);
        tabs->setObjectName(QLatin1String(kTabControlNames[std::size_t(k - 1)]));
        tabs_[std::size_t(k)] = tabs;
    }
    // The third history tab holds a tab control of its own.
    auto* shengKe = new QTabWidget(tabs_[13]->widget(2));
    shengKe->setObjectName(QStringLiteral("ShengKe"));
    shengKe->addTab(new QWidget(shengKe), QStringLiteral("红球相生相克"));
    shengKe->addTab(new QWidget(shengKe), QStringLiteral("红蓝相生相克"));

    // The grids lie over the page of the visible tab control, not inside it.
    for (int n = 1; n <= kGrids; ++n) {
        auto* grid = new platform::ChartGrid(parent);
        grid->setObjectName(QStringLiteral("SSGrid%1").arg(n));
        grid->setPictureRegistry(&pictures);
        grid->setVisible(false);
        grids_[std::size_t(n)] = grid;
    }
    for (int k = 1; k <= 11; ++k) {
        families_[std::size_t(k)] = std::make_unique<ChartFamily>(*this, k, tabs_[std::size_t(k)]);
        connect(tabs_[std::size_t(k)], &QTabWidget::currentChanged, this, [this, k] { family(k).ShowTab(); });
    }
    connect(tabs_[12], &QTabWidget::currentChanged, this, [this] { showFamily(12); });
    connect(tabs_[13], &QTabWidget::currentChanged, this, [this] { showFamily(13); });
}

ChartArea::~ChartArea() = default;

int ChartArea::ButtonValue(int k) const {
    return buttons_.at(std::size_t(k))->isChecked() ? 1 : 0;
}

QToolButton* ChartArea::button(int k) const {
    return buttons_.at(std::size_t(k));
}

platform::ChartGrid& ChartArea::SSGrid(int n) const {
    if (n < 1 || n > kGrids)
        throw std::out_of_range("no such chart grid");
    return *grids_[std::size_t(n)];
}

QTabWidget* ChartArea::tabControl(int k) const {
    if (k < 1 || k > 13)
        throw std::out_of_range("no such tab control");
    return tabs_[std::size_t(k)];
}

ChartFamily& ChartArea::family(int k) const {
    if (k < 1 || k > 11)
        throw std::out_of_range("no such chart family");
    return *families_[std::size_t(k)];
}

void ChartArea::ButtonClick(int k) {
    if (k < 1 || k > kButtons)
        return;
    buttons_[std::size_t(k)]->setChecked(true);
    ClearChartGrids();
    HideChartTabs();
    if (k <= 13)
        tabs_[std::size_t(k)]->setVisible(true);
    showFamily(k);
}

void ChartArea::showFamily(int k) {
    auto lookUp = [this](const std::function<void()>& show) {
        if (show)
            show();
        else
            ResetChartArea();
    };
    if (k >= 1 && k <= 11)
        family(k).ShowTab();
    else if (k == 12)
        lookUp(ZongheTjtShowTab);
    else if (k == 13)
        lookUp(HistoryDzbShowTab);
    else if (k == 14)
        lookUp(ShowShrinkPage);
}

void ChartArea::ResetChartArea() {
    for (int n = 1; n <= kGrids; ++n)
        grids_[std::size_t(n)]->setVisible(false);
    if (HideBallSelectGrids)
        HideBallSelectGrids();
    if (HideShrinkPage)
        HideShrinkPage();
}

void ChartArea::HideChartTabs() {
    for (int k = 1; k <= 13; ++k)
        tabs_[std::size_t(k)]->setVisible(false);
}

void ChartArea::publishLayout(int n, ChartLayout layout) {
    SSGrid(n);
    layouts_[std::size_t(n)] = std::move(layout);
}

const ChartLayout& ChartArea::layout(int n) const {
    SSGrid(n);
    return layouts_[std::size_t(n)];
}

void ChartArea::ClearChartGrids() {
    layouts_.fill(ChartLayout{});
    for (int n = 1; n <= kGrids; ++n)
        grids_[std::size_t(n)]->ClearGrid();
    for (int n = 1; n <= kGrids; ++n) {
        grids_[std::size_t(n)]->setRowCount(0);
        grids_[std::size_t(n)]->setColumnCount(0);
    }
}

void ChartArea::RefreshCharts() {
    if (ZongheTjtInitTab)
        ZongheTjtInitTab();
    if (HistoryDzbInitTab)
        HistoryDzbInitTab();
    for (int k = 1; k <= 13; ++k) {
        if (ButtonValue(k) == 1) {
            ClearChartGrids();
            showFamily(k);
            return;
        }
    }
}

void ChartArea::LayoutChartTabs() {
    const QSize screen = screenSize();
    for (int k = 1; k <= 13; ++k)
        tabs_[std::size_t(k)]->setGeometry(5, 72, screen.width() - 10, screen.height() - 170);
}

QSize ChartArea::screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}
