/*
 * Implements clickable ball grids whose picks live only as pictures in chart-grid cells, the
 * eight-button quick-select toolbar, and the pair of red and blue grids that mirrors red picks
 * into the shared red pool. In that pool, element n holds n while red n is picked and 0 otherwise,
 * and element 0 is 1 exactly when some red is picked. Every path that writes the pool keeps this
 * rule: a click, a quick selection, select-all and clear. Blue picks never reach the pool. Grids
 * must be formatted before picks can be set, since setPicked checks cells against the grid's
 * current row and column counts.
 */
#include "shrink/page/ballgrid.h"

#include "history/history.h"
#include "indicators/indicators.h"
#include "platform/chartgrid.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

using platform::CellSetting;
using platform::ChartGrid;

namespace {
constexpr int kCentred = 4;
constexpr int kCellTwips = 355;
constexpr std::uint32_t kButtonFace = 0x8000000F;
} // namespace

BallGrid::BallGrid(ChartGrid& grid, BallGridSpec desc, QObject* parent)
    : QObject(parent), grid_(grid), spec_(desc) {
    // toggleCurrentCell returns nothing for a blank cell, so toggled is emitted only for a real
    // number.
    connect(&grid_, &ChartGrid::Click, this, [this] {
        if (const auto change = toggleCurrentCell())
            emit toggled(change->first, change->second);
    });
}

void BallGrid::format() {
    const int last = rows() - 1;
    grid_.setRedrawMode(0);
    grid_.setOwnerDrawMode(0);
    grid_.setRowCount(rows());
    grid_.setColumnCount(kColumns);
    grid_.setAuxColorA(kButtonFace);
    grid_.setAuxModeA(0);
    grid_.setAuxModeB(0);
    grid_.setAuxFlag(true);
    grid_.setForeColor(0);
    grid_.setBackColor(kBackColour);
    grid_.setFixedRowCount(0);
    grid_.setFixedColumnCount(0);
    grid_.setRedrawMode(2);
    grid_.setMergeMode(1);
    // Worked numbers: for 33 reds there are 4 rows, last = 3 and firstBlank = 3, so columns 3..9
    // are merge-flagged; for 16 blues, last = 1 and firstBlank = 6.
    const int firstBlank = spec_.balls - last * kColumns;
    grid_.setRowMergeFlag(last, true);
    for (int c = firstBlank; c < kColumns; ++c)
        grid_.setColumnMergeFlag(c, true);
    for (int r = 0; r <= last; ++r)
        grid_.setRowHeight(r, kCellTwips);
    for (int c = 0; c < kColumns; ++c)
        grid_.setColumnWidth(c, kCellTwips);
    grid_.setCellProperty(CellSetting::CellAlignment, 0, 0, last, kColumns - 1, kCentred);
    for (int r = 0; r <= last; ++r)
        for (int c = 0; c < kColumns; ++c) {
            // Blank cells all get the same single space, which matches the one empty cell the
            // header describes for the rest of the last row.
            const int n = numberAt(r, c);
            grid_.setCellText(r, c, n ? ballText(n) : QStringLiteral(" "));
        }
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(9);
    grid_.setFont(font);
    grid_.viewport()->setCursor(Qt::PointingHandCursor);
}

// Row 3, column 2 gives 33 and column 3 gives 34, which is above 33 and so 0. A negative row, such
// as when there is no current cell, is also 0. Rows past the last need no check of their own,
// since their numbers exceed balls.
int BallGrid::numberAt(int row, int column) const {
    if (row < 0 || column < 0 || column >= kColumns)
        return 0;
    const int n = row * kColumns + column + 1;
    return n <= spec_.balls ? n : 0;
}

// A grid not yet formatted has too few rows or columns, so it reports nothing as picked.
bool BallGrid::isPicked(int n) const {
    if (n < 1 || n > spec_.balls)
        return false;
    const auto [r, c] = cellOf(n);
    return r < grid_.RowCount() && c < grid_.ColumnCount() && grid_.CellPicture(r, c).has_value();
}

void BallGrid::setPicked(int n, bool picked) {
    if (n < 1 || n > spec_.balls)
        return;
    const auto [r, c] = cellOf(n);
    if (r >= grid_.RowCount() || c >= grid_.ColumnCount())
        return;
    // Unpicking removes the picture and puts the text colour back to 0. Only picking sets the
    // picture's alignment.
    grid_.setCellPicture(r, c, r, c, picked ? std::optional(spec_.picture) : std::nullopt);
    grid_.setCellProperty(CellSetting::CellForeColor, r, c, r, c, picked ? kWhite : 0);
    if (picked)
        grid_.setCellProperty(CellSetting::CellPictureAlignment, r, c, r, c, kCentred);
}

void BallGrid::clearPicks() {
    for (int n = 1; n <= spec_.balls; ++n)
        setPicked(n, false);
}

// Reads each cell in turn, so the result is in ascending order and matches the grid even when the
// pool differs.
std::vector<int> BallGrid::picks() const {
    std::vector<int> out;
    for (int n = 1; n <= spec_.balls; ++n)
        if (isPicked(n))
            out.push_back(n);
    return out;
}

std::optional<std::pair<int, bool>> BallGrid::toggleCurrentCell() {
    const int n = numberAt(grid_.CurrentRow(), grid_.CurrentColumn());
    if (n == 0)
        return std::nullopt;
    const bool picked = !isPicked(n);
    setPicked(n, picked);
    return std::pair{n, picked};
}

// Built once; index k-1 is toolbar button k. Big is above half the balls: for 33 that is 17..33,
// for 16 it is 9..16. Composite takes every number that IsPrime does not report as 1.
const std::array<QuickSelectClass, 8>& quickSelectClasses() {
    static const std::array<QuickSelectClass, 8> classes{{
        {"全选", "全", [](int, int) { return true; }},
        {"全清", "清", [](int, int) { return false; }},
        {"奇", "奇", [](int n, int) { return IsOdd(std::int16_t(n)) == 1; }},
        {"偶", "偶", [](int n, int) { return IsOdd(std::int16_t(n)) == 0; }},
        {"质", "质", [](int n, int) { return IsPrime(std::int16_t(n)) == 1; }},
        {"合", "合", [](int n, int) { return IsPrime(std::int16_t(n)) != 1; }},
        {"大", "大", [](int n, int balls) { return n > balls / 2; }},
        {"小", "小", [](int n, int balls) { return n <= balls / 2; }},
    }};
    return classes;
}

namespace {
// A 16 x 16 picture of a class's character.
QPixmap classPicture(const QString& glyph) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0xB0, 0x30, 0x30));
    painter.setBrush(QColor(0xFF, 0xF4, 0xE0));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(0x80, 0x10, 0x10));
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, glyph);
    return picture;
}
} // namespace

QuickSelectToolbar::QuickSelectToolbar(QWidget* parent) : QWidget(parent) {
    setFixedSize(184, 22);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // k counts from 1, so the object names are Button1..Button8, and the value each click reports
    // matches quickSelect's 1-based index.
    for (int k = 1; k <= 8; ++k) {
        const QuickSelectClass& chosen = quickSelectClasses()[std::size_t(k - 1)];
        const QString tip = QString::fromUtf8(chosen.tip);
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Button%1").arg(k));
        b->setToolTip(tip);
        b->setText(tip);
        b->setIcon(classPicture(QString::fromUtf8(chosen.glyph)));
        b->setIconSize(QSize(16, 16));
        b->setAutoRaise(true);
        b->setFixedSize(23, 22);
        row->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, k] { emit ButtonClick(k); });
        buttons_[std::size_t(k - 1)] = b;
    }
    row->addStretch();
}

QToolButton* QuickSelectToolbar::button(int k) const {
    // at throws std::out_of_range for k outside 1..8.
    return buttons_.at(std::size_t(k - 1));
}

BallSelectGrids::BallSelectGrids(QWidget* parent, const platform::PictureRegistry& pictures,
                                 RedPool& SelRedHao, std::function<bool()> shrinkPageShown)
    : QObject(parent), pool_(SelRedHao), shrinkPageShown_(std::move(shrinkPageShown)) {
    // Both grids are created hidden as children of parent. Each BallGrid is a child of this object
    // and keeps a reference to its ChartGrid.
    auto makeGrid = [&](const char* name, BallGridSpec desc) {
        auto* grid = new ChartGrid(parent);
        grid->setObjectName(QLatin1String(name));
        grid->setPictureRegistry(&pictures);
        grid->setVisible(false);
        return new BallGrid(*grid, desc, this);
    };
    red_ = makeGrid("SelRedQiuGrid", kRedBallGrid);
    blue_ = makeGrid("SelBlueQiuGrid", kBlueBallGrid);
    toolbarRed_ = new QuickSelectToolbar(parent);
    toolbarRed_->setObjectName(QStringLiteral("ToolbarRed"));
    toolbarRed_->setVisible(false);
    toolbarBlue_ = new QuickSelectToolbar(parent);
    toolbarBlue_->setObjectName(QStringLiteral("ToolbarBlue"));
    toolbarBlue_->setVisible(false);

    // Clicks change the pool only while the shrink page is shown. Element 0 is then worked out
    // again by scanning 1..33, so unpicking the last red clears it.
    connect(red_, &BallGrid::toggled, this, [this](int n, bool picked) {
        if (!shrinkPageShown_())
            return;
        pool_[std::size_t(n)] = picked ? std::uint8_t(n) : 0;
        pool_[0] = 0;
        for (int i = 1; i <= 33; ++i)
            if (pool_[std::size_t(i)] != 0) {
                pool_[0] = 1;
                break;
            }
    });
    connect(toolbarRed_, &QuickSelectToolbar::ButtonClick, this, &BallSelectGrids::ToolbarRedClick);
    connect(toolbarBlue_, &QuickSelectToolbar::ButtonClick, this, &BallSelectGrids::ToolbarBlueClick);
}

void BallSelectGrids::InitBallSelectGrids() {
    red_->format();
    blue_->format();
}

// Only the cells are unpicked; the pool stays, and ShowSelectedRedBalls can show its picks again
// later.
void BallSelectGrids::HideBallSelectGrids() {
    red_->grid().setVisible(false);
    blue_->grid().setVisible(false);
    toolbarRed_->setVisible(false);
    toolbarBlue_->setVisible(false);
    red_->clearPicks();
    blue_->clearPicks();
}

void BallSelectGrids::SelectAllRedBalls() {
    for (int n = 1; n <= 33; ++n) {
        red_->setPicked(n, true);
        // Element 0 is set on every pass; it ends as 1 either way.
        pool_[std::size_t(n)] = std::uint8_t(n);
        pool_[0] = 1;
    }
}

void BallSelectGrids::ShowSelectedRedBalls() {
    // Only an element equal to its own number counts as picked. Cells already picked are never
    // unpicked here.
    for (int n = 1; n <= 33; ++n)
        if (pool_[std::size_t(n)] == n)
            red_->setPicked(n, true);
}

void BallSelectGrids::ClearRedBallSelection() {
    for (int n = 1; n <= 33; ++n) {
        red_->setPicked(n, false);
        pool_[std::size_t(n)] = 0;
        pool_[0] = 0;
    }
}

void BallSelectGrids::ToolbarRedClick(int k) {
    // When the shrink page is hidden, a null pool limits the quick selection to the cells.
    quickSelect(*red_, k, shrinkPageShown_() ? &pool_ : nullptr);
}

void BallSelectGrids::ToolbarBlueClick(int k) {
    quickSelect(*blue_, k, nullptr);
}

// A k outside 1..8 is ignored. The pool is zeroed first, so a class replaces the earlier picks
// instead of adding to them; after 全清 it stays all zero, element 0 included.
void BallSelectGrids::quickSelect(BallGrid& balls, int k, RedPool* pool) {
    if (k < 1 || k > 8)
        return;
    const QuickSelectClass& chosen = quickSelectClasses()[std::size_t(k - 1)];
    if (pool)
        pool->fill(0);
    const int count = balls.desc().balls;
    for (int n = 1; n <= count; ++n) {
        const bool in = chosen.holds(n, count);
        balls.setPicked(n, in);
        if (in && pool) {
            (*pool)[std::size_t(n)] = std::uint8_t(n);
            (*pool)[0] = 1;
        }
    }
}
