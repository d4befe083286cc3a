/*
 * Builds and drives the main window's chart area: a toolbar of exclusive checkable buttons,
 * thirteen tab controls, and thirteen chart grids laid over the visible tab page. A button click
 * clears every grid, hides the tab controls, shows that button's control when it has one, then
 * runs showFamily. For buttons 1..kFamilies, showFamily fills the grid of the current tab through
 * the registered ChartFamily; for higher buttons it shows the registered ChartPage. Each fill
 * publishes its ChartLayout into layouts_, which the preselection marking reads on a grid click,
 * and a failed fill clears that layout.
 */
#include "app/chartarea.h"

#include "app/steps.h"

#include "charts/fillsteps.h"
#include "gridevents/marking.h"
#include "history/history.h"
#include "platform/chartgrid.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

ChartArea::ChartArea(QWidget* parent, ChartContext context) : QObject(parent), context_(context) {
    auto* strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("Toolbar1"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);
    toolbar_ = new QButtonGroup(this);
    toolbar_->setExclusive(true);
    // Button ids run 1..kButtons and match the indices of buttons_, so slot 0 stays null.
    for (int k = 1; k <= kButtons; ++k) {
        auto* b = new QToolButton(strip);
        b->setText(familyCaptions(k).toolbar);
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumHeight(56);
        row->addWidget(b);
        toolbar_->addButton(b, k);
        buttons_[std::size_t(k)] = b;
    }
    row->addStretch();
    // setChecked does not emit idClicked, so no family is shown until a click or RefreshCharts.
    buttons_[1]->setChecked(true);
    strip->setGeometry(0, 0, screenSize().width(), 64);
    connect(toolbar_, &QButtonGroup::idClicked, this, [this](int k) { ButtonClick(k); });

    // Only buttons 1..13 get a tab control; button 14 has none.
    for (int k = 1; k <= 13; ++k) {
        const FamilyCaptions& captions = familyCaptions(k);
        auto* tabs = new QTabWidget(parent);
        tabs->setUsesScrollButtons(false);
        for (const QString& caption : captions.tabs)
            tabs->addTab(new QWidget(tabs), caption);
        tabs->setVisible(false);
        tabs->setObjectName(captions.tabControlName);
        tabs_[std::size_t(k)] = tabs;
        // Switching tabs reruns showFamily for k, so the newly current tab's grid is placed,
        // filled and shown.
        connect(tabs, &QTabWidget::currentChanged, this, [this, k] { showFamily(k); });
    }
    // The third history tab holds a tab control of its own.
    auto* shengKe = new QTabWidget(tabs_[13]->widget(2));
    shengKe->setObjectName(QStringLiteral("ShengKe"));
    shengKe->addTab(new QWidget(shengKe), QStringLiteral("红球相生相克"));
    shengKe->addTab(new QWidget(shengKe), QStringLiteral("红蓝相生相克"));

    // The grids lie over the page of the visible tab control, not inside it.
    for (int n = 1; n <= kGrids; ++n) {
        // Grid n serves tab n−1 of whichever family is showing, so the families share these grids.
        auto* grid = new platform::ChartGrid(parent);
        grid->setObjectName(QStringLiteral("SSGrid%1").arg(n));
        grid->setPictureRegistry(&context_.pictures);
        grid->setVisible(false);
        grids_[std::size_t(n)] = grid;
        connect(grid, &platform::ChartGrid::Click, this, [this, n] { markPreselection(n); });
    }
}

ChartArea::~ChartArea() = default;

void ChartArea::markPreselection(int n) {
    // servedButton works out from the toolbar's checked state which button the clicked grid is
    // showing.
    const int button = gridevents::servedButton(n, [this](int k) { return ButtonValue(k) == 1; });
    gridevents::TogglePreselectionMark(SSGrid(n), button, layout(n), context_.history.HistoryCount);
}

void ChartArea::setFamily(int button, ChartFamily family) {
    if (button < 1 || button > kFamilies)
        throw std::out_of_range("no chart family on button " + std::to_string(button));
    families_[std::size_t(button)] = std::move(family);
}

void ChartArea::setPage(int button, std::shared_ptr<ChartPage> page, bool initOnRefresh) {
    // Pages register only on buttons kFamilies+1..kButtons (12..14); buttons 1..11 belong to
    // setFamily.
    if (button <= kFamilies || button > kButtons)
        throw std::out_of_range("no page on button " + std::to_string(button));
    pages_[std::size_t(button)] = {std::move(page), initOnRefresh};
}

const ChartFamily* ChartArea::familyOf(int k) const {
    // Returns null both for an out-of-range k and for a button that has no registered family.
    if (k < 1 || k > kFamilies || !families_[std::size_t(k)])
        return nullptr;
    return &*families_[std::size_t(k)];
}

ChartPage* ChartArea::pageOf(int k) const {
    if (k <= kFamilies || k > kButtons)
        return nullptr;
    return pages_[std::size_t(k)].page.get();
}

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

void ChartArea::ButtonClick(int k) {
    if (k < 1 || k > kButtons)
        return;
    // Checking the button here moves the toolbar even when ButtonClick is called from code rather
    // than by a click.
    buttons_[std::size_t(k)]->setChecked(true);
    ClearChartGrids();
    HideChartTabs();
    // Button 14 has no tab control, so only its page is shown.
    if (k <= 13)
        tabs_[std::size_t(k)]->setVisible(true);
    showFamily(k);
}

void ChartArea::showFamily(int k) {
    if (k >= 1 && k <= kFamilies) {
        ShowTab(k);
    } else if (k <= kButtons) {
        ignoringFailure([&] { ResetChartArea(); });
        if (ChartPage* page = pageOf(k))
            ignoringFailure([&] { page->show(); });
    }
}

void ChartArea::PlaceGrid(int k) {
    const QSize screen = screenSize();
    QTabWidget* tabs = tabControl(k);
    // currentIndex is −1 when the control has no tabs, and that case places nothing.
    const int t = tabs->currentIndex();
    if (t < 0 || t >= tabs->count())
        return;
    // On a 1920×1080 screen the grid sits at 10, 97 with size 1899×880.
    SSGrid(t + 1).setGeometry(10, 97, screen.width() - 21, screen.height() - 200);
}

void ChartArea::fill(int k, int tab, platform::ChartGrid& grid) {
    const ChartFamily* family = familyOf(k);
    // A family that is not registered, or a tab with no fill function, leaves the grid untouched.
    if (!family || std::size_t(tab) >= family->fills.size() || !family->fills[std::size_t(tab)])
        return;
    // The target row count comes from the family's filledRowCount when it has one, and otherwise
    // from the number of history draws.
    const int filled =
        family->filledRowCount ? family->filledRowCount(tab, context_) : context_.history.HistoryCount;
    // A grid that already holds the target rows is not refilled. ClearChartGrids sets the rows to
    // 0, which forces the next show to fill.
    if (grid.RowCount() >= filled)
        return;
    try {
        // Layout slot tab+1 matches grid number t+1, which layout(n) and the marking read.
        layouts_.publish(tab + 1, family->fills[std::size_t(tab)](grid, context_));
    } catch (...) {
        // On a throw the layout is cleared so the marking cannot use the previous chart's layout;
        // the grid is recovered and the exception is rethrown for ShowTab.
        layouts_.clear(tab + 1);
        chartfill::recoverFailedFill(grid);
        throw;
    }
}

void ChartArea::ShowTab(int k) {
    ignoringFailure([&] { ResetChartArea(); });
    ignoringFailure([&] { PlaceGrid(k); });
    QTabWidget* tabs = tabControl(k);
    const int t = tabs->currentIndex();
    if (t < 0 || t >= tabs->count())
        return;
    platform::ChartGrid& grid = SSGrid(t + 1);
    // failed stays true when fill throws, because the assignment after the call is then never
    // reached.
    bool failed = true;
    ignoringFailure([&] {
        fill(k, t, grid);
        failed = false;
    });
    const ChartFamily* family = familyOf(k);
    // A family marked EndsShow keeps its grid hidden after a failed fill; other families show and
    // focus the grid anyway.
    if (failed && family && family->failure == FillFailure::EndsShow)
        return;
    ignoringFailure([&] { grid.setVisible(true); });
    ignoringFailure([&] { grid.setFocus(); });
}

void ChartArea::initPage(int k) {
    if (ChartPage* page = pageOf(k))
        page->init();
}

void ChartArea::ResetChartArea() {
    // Hides the grids and the pages of buttons 12..14 but leaves the tab controls as they are.
    for (int n = 1; n <= kGrids; ++n)
        grids_[std::size_t(n)]->setVisible(false);
    for (int k = kFamilies + 1; k <= kButtons; ++k)
        if (ChartPage* page = pageOf(k))
            page->hide();
}

void ChartArea::HideChartTabs() {
    for (int k = 1; k <= 13; ++k)
        tabs_[std::size_t(k)]->setVisible(false);
}

void ChartArea::ClearChartGrids() {
    // Layouts are cleared along with the grids, so no published layout outlives the chart it
    // describes.
    layouts_.clearAll();
    for (int n = 1; n <= kGrids; ++n)
        grids_[std::size_t(n)]->ClearGrid();
    for (int n = 1; n <= kGrids; ++n) {
        grids_[std::size_t(n)]->setRowCount(0);
        grids_[std::size_t(n)]->setColumnCount(0);
    }
}

void ChartArea::RefreshCharts() {
    // Pages flagged initOnRefresh are prepared again first. Then the first checked button among
    // 1..13 is cleared and re-shown; when button 14 is down, no chart is redrawn.
    for (int k = kFamilies + 1; k <= kButtons; ++k)
        if (pages_[std::size_t(k)].initOnRefresh)
            initPage(k);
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
    // Without a primary screen the sizes fall back to 1024×768.
    return screen ? screen->size() : QSize(1024, 768);
}
