/*
 * Shows the shrink result list in a chart grid one page of kPageSize combinations at a time, and
 * shows the big-data prediction in the same grid. The results vector is held by reference and read
 * as consecutive six-byte combinations. Every page, and the prediction, rebuilds the grid through
 * resetGrid, so the header and column widths come back after a prediction. pageTotal_ is computed
 * only in ShowFirstPage, so that must run after the results change; pageCur_ records the last page
 * built.
 */
#include "shrink/page/resultpages.h"

#include "history/history.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "shrink/bigpredic.h"

#include <QLabel>
#include <QLineEdit>

using platform::CellSetting;

namespace {
constexpr int kLeftCentred = 1; // left-aligned, vertically centred
constexpr int kNumberTwips = 1050;
constexpr int kResultTwips = 2100;
constexpr int kPredictionTwips = 6000;

// The page number that a text spells: its digits, leading zeros allowed; -1 for anything else (a
// sign, a point, letters pasted in), and a number past any page for digits beyond an int.
long long typedPage(const QString& text) {
    // An empty box reads as 0, which GotoPage takes as "stay on the current page"; a run of zeros
    // such as "000" also gives 0.
    if (text.isEmpty())
        return 0;
    for (const QChar ch : text)
        if (ch < u'0' || ch > u'9')
            return -1;
    bool ok = false;
    const unsigned long long v = text.toULongLong(&ok);
    // Digits that fit an int give their value, so "0012" gives 12. Longer digit strings, such as
    // "99999999999", or a failed conversion give 2147483648, which is above any int page count.
    return ok && v <= 0x7FFFFFFFULL ? (long long)v : 0x80000000LL;
}
} // namespace

QString resultRowText(const std::uint8_t* six) {
    QString text;
    // Six numbers of two digits and a blank each make 6 × 3 = 18 characters.
    text.reserve(18);
    for (int i = 0; i < 6; ++i)
        text += ballText(six[i]) + u' ';
    return text;
}

ResultPages::ResultPages(platform::ChartGrid& Result, QLabel& Yenum, QLineEdit& Text1,
                         const std::vector<std::uint8_t>& ShrinkResult, std::function<QSize()> screenSize,
                         QObject* parent)
    : QObject(parent), grid_(Result), yenum_(Yenum), text1_(Text1), results_(ShrinkResult),
      screenSize_(std::move(screenSize)) {}

void ResultPages::InitResultGrid() {
    // The size comes from the screen, not the window: a 1920 × 1080 screen gives a grid 1350 wide
    // (1920 − 550 − 20) and 855 high (1080 − 85 − 140).
    const QSize screen = screenSize_();
    const int left = 550, top = 85;
    grid_.setGeometry(left, top, screen.width() - left - 20, screen.height() - top - 140);
    grid_.setRowCount(1);
    grid_.setColumnCount(2);
    grid_.setFixedRowCount(1);
    grid_.setFixedColumnCount(1);
    // This covers every cell that exists at this point, which is only the header row.
    grid_.setCellProperty(CellSetting::CellAlignment, 0, 0, grid_.RowCount() - 1, grid_.ColumnCount() - 1,
                          kLeftCentred);
    grid_.setColumnWidth(0, kNumberTwips);
    grid_.setColumnWidth(1, kResultTwips);
    grid_.setCellText(0, 0, QStringLiteral("序号"));
    grid_.setCellText(0, 1, QStringLiteral("缩水结果"));
}

void ResultPages::resetGrid() {
    grid_.ClearGrid();
    InitResultGrid();
}

int ResultPages::combinations() const {
    // A trailing group of fewer than six bytes is not counted.
    return int(results_.size() / 6);
}

void ResultPages::buildPage(int p) {
    pageCur_ = p;
    resetGrid();
    const int n = combinations();
    // On page 3 of 2500 combinations, first = 2000 and count = min(500, 1000) = 500, so the rows
    // are numbered 2001 to 2500. Page 0, which ShowFirstPage asks for when the list is empty,
    // gives count 0 and leaves only the header.
    const int first = (p - 1) * kPageSize; // index of the page's first combination
    const int count = p >= 1 ? std::max(0, std::min(n - first, kPageSize)) : 0;
    // The grid is filled between the two redraw-mode calls; the alignment range below depends on
    // the row count set here.
    grid_.setRedrawMode(0);
    grid_.setRowCount(1 + count);
    grid_.setColumnCount(2);
    // pageTotal_ comes from the last ShowFirstPage; this call only shows it.
    yenum_.setText(QStringLiteral("%1/%2").arg(pageCur_).arg(pageTotal_));
    grid_.setCellProperty(CellSetting::CellAlignment, 0, 0, grid_.RowCount() - 1, 1, kLeftCentred);
    for (int i = 0; i < count; ++i) {
        const int k = first + i;
        // Row numbers give the combination's place in the whole list, counted from 1.
        grid_.setCellText(i + 1, 0, QString::number(k + 1));
        grid_.setCellText(i + 1, 1, resultRowText(results_.data() + std::size_t(k) * 6));
    }
    grid_.setTopVisibleRow(1);
    grid_.setRedrawMode(2);
}

void ResultPages::ShowFirstPage() {
    const int n = combinations();
    // The division rounds up: 2500 combinations make 3 pages, and 0 combinations make 0 pages,
    // shown as "0/0".
    pageTotal_ = (n + kPageSize - 1) / kPageSize;
    buildPage(n == 0 ? 0 : 1);
}

void ResultPages::ShowPrevPage() {
    // This also stops on page 0, so an empty list never builds page -1.
    if (pageCur_ <= 1)
        return;
    buildPage(pageCur_ - 1);
}

void ResultPages::ShowNextPage() {
    // With no pages, both counts are 0, so this button does nothing.
    if (pageCur_ >= pageTotal_)
        return;
    buildPage(pageCur_ + 1);
}

void ResultPages::ShowEndPage() {
    if (pageCur_ >= pageTotal_)
        return;
    buildPage(pageTotal_);
}

void ResultPages::GotoPage() {
    // With no pages there is nothing to go to, and no warning is shown.
    if (pageTotal_ == 0)
        return;
    const long long v = typedPage(text1_.text());
    // For an empty box or all zeros, the box is set back to the current page, and that page is
    // rebuilt.
    if (v == 0) {
        text1_.setText(QString::number(pageCur_));
        buildPage(pageCur_);
        return;
    }
    // Letters, signs and numbers past the last page leave both the page and the box unchanged,
    // with only a warning.
    if (v < 0 || v > pageTotal_) {
        platform::showMessage({QStringLiteral("岑舟双色球"), QStringLiteral("不能转到此页，超出范围！"),
                               platform::MessageIcon::Warning, platform::MessageButtons::Ok,
                               platform::MessageAnswer::Ok});
        return;
    }
    buildPage(int(v));
}

void ResultPages::showPrediction(const BigPredicTexts& texts) {
    resetGrid();
    // The prediction replaces the page in the grid and widens column 1; pageCur_ is kept, so the
    // page buttons move on from the last page built.
    grid_.setRowCount(3);
    grid_.setColumnCount(2);
    grid_.setColumnWidth(0, kNumberTwips);
    grid_.setColumnWidth(1, kPredictionTwips);
    grid_.setCellProperty(CellSetting::CellAlignment, 0, 0, 2, 1, kLeftCentred);
    grid_.setCellText(0, 0, QString());
    grid_.setCellText(0, 1, texts.title);
    grid_.setCellText(1, 0, QStringLiteral("红球"));
    grid_.setCellText(1, 1, texts.red);
    grid_.setCellText(2, 0, QStringLiteral("蓝球"));
    grid_.setCellText(2, 1, texts.blue);
}
