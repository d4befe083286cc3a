/*
 * Drives two dialogs from one class, one per GroupKind. Each edits the store grid for a chosen n,
 * in which row r (1..n) marks the allowed counts 0..6 of reds in class or zone r. n comes from the
 * kind's selector; without it, the dialog keeps its initial title, shows all eleven rows and
 * neither restores nor stores. Placement and tab order come first; then SetupDialog hides and
 * disables what n excludes, and RestoreCondition ticks the stored counts. OK rewrites that grid,
 * and unload passes every grid 3..11 to recomputeMasterFlag.
 */
#include "shrink/conditions/conditiondialog.h"

#include "indicators/zones.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <optional>

namespace conditions {
namespace {

constexpr int kRows = 11;   // n = 11 at most
constexpr int kCounts = 7;  // counts 0..6
// Lowest n with a grid in the store; RefreshMasterFlags walks kFirstN..kRows.
constexpr int kFirstN = 3;

// What the twins differ in: the remainder classes of n, or the zones of the n-zone partition.
struct GroupKind {
    const char* name;
    const char* initialTitle;
    // DialogContext member pointing at a ten-element array; a null pointer leaves n unset.
    const std::array<std::int16_t, 10>* DialogContext::*selector;
    CondGridView (ConditionStore::*array)(int);
    int firstRowTop;
    bool tabBackwards; // the boxes follow OKButton from the last to the first
    // Whether red x belongs to row r (1..n) of n.
    bool (*holds)(int n, int r, int x);
    // The window title and the label of row r for n.
    QString (*title)(int n);
    QString (*label)(int n, int r);
};

// Each zone 1..n prints as its lowest and highest red per zones::ZoneOf; a zone that no red falls
// into prints as 0-0.
QString zoneTitle(int n) {
    QStringList ranges;
    for (int z = 1; z <= n; ++z) {
        int first = 0, last = 0;
        for (int x = 1; x <= 33; ++x)
            if (zones::ZoneOf(n, x) == z) {
                if (!first)
                    first = x;
                last = x;
            }
        ranges << QStringLiteral("%1-%2").arg(first).arg(last);
    }
    return QStringLiteral("%1分区(%2)").arg(n).arg(ranges.join(QLatin1Char(',')));
}

const GroupKind kKinds[] = {
    {"Dialog_YuShu", "余数设置", &DialogContext::YuShuSel, &ConditionStore::YuShuCond, 240, true,
     [](int n, int r, int x) { return x % n == r - 1; },
     [](int n) { return QStringLiteral("除%1余数设置").arg(n); },
     [](int n, int r) { return QStringLiteral("除%1余%2个数：").arg(n).arg(r - 1); }},
    {"Dialog_FenQu", "分区设置", &DialogContext::FenQuSel, &ConditionStore::FenQuCond, 210, false,
     [](int n, int r, int x) { return zones::ZoneOf(n, x) == r; }, zoneTitle,
     [](int n, int r) { return QStringLiteral("%1分区%2个数：").arg(n).arg(r); }},
};

int rowTop(const GroupKind& kind, int k) {
    // Row 2 sits 390 below row 1, and later rows are 360 apart: starting from 240, rows 1, 2 and 3
    // are at 240, 630 and 990.
    return k == 1 ? kind.firstRowTop : kind.firstRowTop + 390 + 360 * (k - 2);
}

// The n the selector asks for: the lowest set element 1..9 gives n = element + 2.
std::optional<int> chosenN(const std::array<std::int16_t, 10>* selector) {
    if (!selector)
        return std::nullopt;
    // Element 0 is never read; with elements 2 and 5 set, the lowest is 2 and n is 4.
    for (int k = 1; k <= 9; ++k)
        if ((*selector)[std::size_t(k)] != 0)
            return k + 2;
    return std::nullopt;
}

class RemainderZoneDialog : public ConditionDialog {
public:
    RemainderZoneDialog(const GroupKind& kind, const DialogContext& c)
        : ConditionDialog(c.mainWindow, QString::fromUtf8(kind.initialTitle), 6015, 4695), kind_(kind),
          store_(c.store), n_(chosenN(c.*kind.selector)) {
        placeOkButton({4560, 4200, 1215, 375});
        for (int k = 1; k <= kRows; ++k) {
            // Labels start with the wording for n = 11; SetupDialog relabels rows 1..n once n is
            // known.
            labels_[std::size_t(k - 1)] = place<QLabel>(QStringLiteral("Label%1").arg(k), {240, rowTop(kind, k) + 30, 1455, 255});
            labels_[std::size_t(k - 1)]->setText(kind.label(kRows, k));
            for (int count = 0; count < kCounts; ++count) {
                // Boxes are numbered row by row: row 2, count 3 is Check11, stored at index 10.
                auto* box = place<QCheckBox>(QStringLiteral("Check%1").arg(kCounts * (k - 1) + count + 1),
                                             {1680 + 600 * count, rowTop(kind, k), 495, 255});
                box->setText(QString::number(count));
                boxes_[std::size_t(kCounts * (k - 1) + count)] = box;
            }
        }
        QWidget* previous = &OKButton();
        for (int i = 0; i < kRows * kCounts; ++i) {
            // Hidden boxes stay in the chain; tabBackwards runs it from Check77 down to Check1.
            QWidget* next = boxes_[std::size_t(kind.tabBackwards ? kRows * kCounts - 1 - i : i)];
            setTabOrder(previous, next);
            previous = next;
        }
        // Both calls index labels_ and boxes_, so they come after placement.
        SetupDialog();
        RestoreCondition();
    }

private:
    QCheckBox& box(int r, int count) const { return *boxes_[std::size_t(kCounts * (r - 1) + count)]; }

    void SetupDialog() {
        if (!n_)
            return;
        setWindowTitle(kind_.title(*n_));
        LayoutRows(*n_);
        for (int r = 1; r <= *n_; ++r)
            labels_[std::size_t(r - 1)]->setText(kind_.label(*n_, r));
    }

    void LayoutRows(int n) {
        for (int r = n + 1; r <= kRows; ++r) {
            labels_[std::size_t(r - 1)]->hide();
            for (int count = 0; count < kCounts; ++count)
                box(r, count).hide();
        }
        for (int r = 1; r <= n; ++r) {
            // A count above the number of reds the row can hold is disabled. For remainders of 6,
            // row 1 holds 6, 12, 18, 24 and 30, five reds, so its box 6 is disabled; row 2 holds
            // six reds and keeps all its boxes.
            int size = 0;
            for (int x = 1; x <= 33; ++x)
                size += kind_.holds(n, r, x) ? 1 : 0;
            for (int count = size + 1; count < kCounts; ++count)
                box(r, count).setEnabled(false);
        }
    }

    void RestoreCondition() {
        if (!n_)
            return;
        // Read only: the view of the store is not written here.
        const CondGridView array = (store_.*kind_.array)(*n_);
        for (int r = 1; r <= *n_; ++r) {
            if (array(r, 0) != 1)
                continue;
            for (int count = 0; count < kCounts; ++count)
                if (array(r, count + 1) == count + 1)
                    box(r, count).setChecked(true);
        }
    }

    void onOk() override {
        // Without an n, OK only accepts and stores nothing.
        if (n_)
            StoreCondition(*n_);
        accept();
    }

    void StoreCondition(int n) {
        const CondGridView array = (store_.*kind_.array)(n);
        // Clearing the whole grid, row 0 included, leaves unticked rows at flag 0. A ticked count
        // c then writes c+1 into slot c+1, so a ticked 0 is stored as 1.
        std::fill(array.data, array.data + array.rowCount * array.slotCount, std::uint8_t(0));
        for (int r = 1; r <= n; ++r)
            for (int count = 0; count < kCounts; ++count)
                if (box(r, count).isChecked()) {
                    array(r, 0) = 1;
                    array(r, count + 1) = std::uint8_t(count + 1);
                }
    }

    void unload() override { RefreshMasterFlags(); }

    // Every array of this kind, not only the one shown: a loaded file may have let them drift.
    void RefreshMasterFlags() {
        for (int n = kFirstN; n <= kRows; ++n)
            recomputeMasterFlag((store_.*kind_.array)(n));
    }

    const GroupKind& kind_;
    ConditionStore& store_;
    std::optional<int> n_;
    std::array<QLabel*, kRows> labels_{};
    std::array<QCheckBox*, kRows * kCounts> boxes_{};
};

} // namespace

void addRemainderZoneDialogs(std::vector<std::pair<QString, DialogFactory>>& out) {
    for (const GroupKind& kind : kKinds)
        out.emplace_back(QLatin1String(kind.name), factoryOf<RemainderZoneDialog>(kind));
}

} // namespace conditions
