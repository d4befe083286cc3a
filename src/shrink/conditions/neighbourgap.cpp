/*
 * Builds the neighbour-gap dialog as eight RangeRow objects over rows 1..8 of the LinWeiCond grid,
 * where each row keeps its flag, lower bound and upper bound in slots 0, 1 and 2. The constructor
 * places the rows from kGapRows and restores them from the grid. OK tests all rows and writes them
 * back only if none fails. Unload hands the grid to recomputeMasterFlag.
 */
#include "shrink/conditions/conditiondialog.h"
#include "shrink/conditions/rangerow.h"

#include <QPushButton>
#include <memory>
#include <vector>

namespace conditions {
namespace {

// The eight rows of the neighbour-gap dialog, top to bottom: rows 1..8 of `LinWeiCond`.
struct GapRow {
    // Text of the row's check box; subject is the shorter form that leads its error messages.
    const char* caption;
    const char* subject;
    int last; // items 1..last
};

const GapRow kGapRows[] = {
    {"1-2邻位间距：", "1-2邻位间距", 28},        {"2-3邻位间距：", "2-3邻位间距", 28},
    {"3-4邻位间距：", "3-4邻位间距", 28},        {"4-5邻位间距：", "4-5邻位间距", 28},
    {"5-6邻位间距：", "5-6邻位间距", 28},        {"6-1邻位间距：", "6-1邻位间距", 28},
    {"最小邻位(不含6-1)：", "最小邻位间距", 6}, {"最大邻位(不含6-1)：", "最大邻位间距", 28},
};

class NeighbourGapDialog : public ConditionDialog {
public:
    explicit NeighbourGapDialog(const DialogContext& c)
        : ConditionDialog(c.mainWindow, QStringLiteral("邻位间距设置"), 4830, 3750), array_(viewOf(c.store.LinWeiCond)) {
        placeOkButton({3360, 3240, 1215, 375});
        for (int i = 0; i < 8; ++i) {
            const GapRow& row = kGapRows[i];
            // Rows sit 360 twips apart, and the last two get a wider check box; row i = 2 uses
            // Combo5 and Combo6, with its box at 990.
            const int step = 360 * i;
            rows_.push_back(std::make_unique<RangeRow>(
                *this,
                RangeRowPlace{QStringLiteral("Check%1").arg(i + 1), QStringLiteral("Combo%1").arg(2 * i + 1),
                              QStringLiteral("Label%1").arg(i + 1), QStringLiteral("Combo%1").arg(2 * i + 2), 240,
                              270 + step, i < 6 ? 1695 : 2055, 2400, 3360, 3720, 240 + step, 75},
                QString::fromUtf8(row.caption), 1, row.last, QString::fromUtf8(row.subject)));
        }
        // Grid row k feeds rows_[k-1]; row 0 of the grid is never read here.
        for (int k = 1; k <= 8; ++k)
            rows_[std::size_t(k - 1)]->restore(array_(k, 0), array_(k, 1), array_(k, 2));
    }

private:
    void onOk() override {
        // Every row is tested before any is stored, so a refused OK leaves the whole condition as it was.
        for (const auto& row : rows_)
            if (const auto message = row->check()) {
                warn(*message);
                return;
            }
        for (int k = 1; k <= 8; ++k) {
            const auto values = rows_[std::size_t(k - 1)]->values();
            for (int s = 0; s < 3; ++s)
                array_(k, s) = values[std::size_t(s)];
        }
        accept();
    }

    void unload() override { recomputeMasterFlag(array_); }

    CondGridView array_;
    std::vector<std::unique_ptr<RangeRow>> rows_;
};

} // namespace

void addNeighbourGapDialog(std::vector<std::pair<QString, DialogFactory>>& out) {
    out.emplace_back(QStringLiteral("Dialog_LinWei"), factoryOf<NeighbourGapDialog>());
}

} // namespace conditions
