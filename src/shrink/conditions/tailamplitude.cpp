/*
 * Edits two store fields in one dialog. The first is a six-row grid where row k marks which values
 * 0..9 are allowed; the second is a [flag, lower, upper] sum range kept by a RangeRow over 0..54.
 * Grid rows are restored only when their flag is 1. OK checks the range first, then clears and
 * rewrites the grid and copies the row's values into the sum array; unload passes the grid to
 * recomputeMasterFlag.
 */
#include "shrink/conditions/conditiondialog.h"
#include "shrink/conditions/rangerow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <memory>

namespace conditions {
namespace {

const char* const kPositionLabels[] = {"红球第一位：", "红球第二位：", "红球第三位：",
                                       "红球第四位：", "红球第五位：", "红球第六位："};

class TailAmplitudeDialog : public ConditionDialog {
public:
    explicit TailAmplitudeDialog(const DialogContext& c)
        : ConditionDialog(c.mainWindow, QStringLiteral("尾数振幅设置"), 7800, 3390),
          array_(viewOf(c.store.WeiShuZhenFuCond)), sum_(c.store.ZhenFuHeCond) {
        placeOkButton({6360, 2880, 1215, 375});
        for (int k = 1; k <= 6; ++k) {
            // Row 1 sits at 240, row 2 at 630, then rows are 360 apart: row 4 sits at 1350.
            const int top = k == 1 ? 240 : 630 + 360 * (k - 2);
            auto* label = place<QLabel>(QStringLiteral("Label%1").arg(k), {240, top + 30, 1335, 255});
            label->setText(QString::fromUtf8(kPositionLabels[k - 1]));
            for (int a = 0; a <= 9; ++a) {
                // Numbered row by row: row 2, value 3 is Check14.
                auto* box = place<QCheckBox>(QStringLiteral("Check%1").arg(10 * (k - 1) + a + 1),
                                             {1680 + 600 * a, top, 495, 255});
                box->setText(QString::number(a));
                boxes_[std::size_t(k - 1)][std::size_t(a)] = box;
            }
        }
        row_ = std::make_unique<RangeRow>(
            *this,
            RangeRowPlace{QStringLiteral("Check71"), QStringLiteral("Combo1"), QStringLiteral("Label8"),
                          QStringLiteral("Combo2"), 240, 2550, 3495, 3840, 4800, 5160, 2520, 75},
            QStringLiteral("尾数振幅和(距离和)范围：(不含蓝球)"), 0, 54, QStringLiteral("尾数振幅和"));
        for (int k = 1; k <= 6; ++k) {
            if (array_(k, 0) != 1)
                continue;
            for (int a = 0; a <= 9; ++a)
                boxes_[std::size_t(k - 1)][std::size_t(a)]->setChecked(array_(k, a + 1) == a + 1);
        }
        row_->restore(sum_[0], sum_[1], sum_[2]);
    }

private:
    void onOk() override {
        // The sum row is tested before the positions are written, so a refused OK stores nothing.
        if (const auto message = row_->check()) {
            warn(*message);
            return;
        }
        // Row 0 is cleared too, so unticked rows end with flag 0.
        std::fill(array_.data, array_.data + array_.rowCount * array_.slotCount, std::uint8_t(0));
        for (int k = 1; k <= 6; ++k)
            for (int a = 0; a <= 9; ++a)
                if (boxes_[std::size_t(k - 1)][std::size_t(a)]->isChecked()) {
                    array_(k, 0) = 1;
                    array_(k, a + 1) = std::uint8_t(a + 1);
                }
        // An unticked sum row still stores flag 0 with the bounds shown.
        sum_ = row_->values();
        accept();
    }

    void unload() override { recomputeMasterFlag(array_); }

    CondGridView array_;
    // A reference into the store, so the assignment in onOk writes the store itself.
    std::array<std::uint8_t, 3>& sum_;
    std::array<std::array<QCheckBox*, 10>, 6> boxes_{};
    std::unique_ptr<RangeRow> row_;
};

} // namespace

void addTailAmplitudeDialog(std::vector<std::pair<QString, DialogFactory>>& out) {
    out.emplace_back(QStringLiteral("Dialog_WeiShuZhenFu"), factoryOf<TailAmplitudeDialog>());
}

} // namespace conditions
