/*
 * Builds three check-box matrix dialogs from the rowMatrices table. Dialog row k (0-based) edits
 * row k+1 of the store grid that the spec's array callback returns, and its boxes show the values
 * from firstValue onward. The constructor places a label and the boxes for each row and then
 * restores them. OK clears and rewrites the whole grid, and unload passes it to
 * recomputeMasterFlag.
 */
#include "shrink/conditions/conditiondialog.h"
#include "shrink/conditionstore.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <vector>

namespace conditions {
namespace {

// One row: its label, its values first..first+count-1 (box of value v writes (k, v+1) = v+1), and
// its label and box tops.
struct MatrixRow {
    const char* label;
    int firstValue;
    int count;
    int labelTop;
    int boxTop;
    int labelWidth; // 0: the dialog's label width
};

struct RowMatrixSpec {
    const char* name;
    const char* title;
    CondGridView (*array)(ConditionStore&);
    std::vector<MatrixRow> rows;
    int clientWidth;
    int clientHeight;
    int labelWidth;
    int boxLeft; // the left of the row's first box
    TwipsRect ok;
};

const std::vector<RowMatrixSpec>& rowMatrices() {
    // Built on first call and kept for the program's life, so the references that factories and
    // dialogs hold into it stay valid.
    static const std::vector<RowMatrixSpec> table = {
        {"Dialog_ChongHao", "重号设置", [](ConditionStore& s) { return viewOf(s.ChongHaoCond); },
         {{"前1期重号个数：", 0, 7, 360, 330, 0},
          {"前2期重号个数：", 0, 7, 750, 720, 0},
          {"前3期重号个数：", 0, 7, 1110, 1080, 0},
          {"前4期重号个数：", 0, 7, 1470, 1440, 0},
          {"前5期重号个数：", 0, 7, 1830, 1800, 0}},
         6255, 2805, 1455, 1920, {4800, 2280, 1215, 375}},
        {"Dialog_LianHao", "连号设置", [](ConditionStore& s) { return viewOf(s.LianHaoCond); },
         {{"连号个数：", 0, 6, 270, 240, 0},
          {"连号组数：", 0, 4, 660, 630, 0},
          {"奇连个数：", 0, 6, 1020, 990, 0},
          {"偶连个数：", 0, 6, 1380, 1350, 0}},
         5175, 2295, 975, 1440, {3720, 1800, 1215, 375}},
        {"Dialog_WeiShu", "尾数常规设置", [](ConditionStore& s) { return viewOf(s.WeiShuCond); },
         {{"尾数组数：", 2, 5, 270, 240, 975},
          {"尾数奇数个数：", 0, 7, 630, 600, 0},
          {"尾数质数个数：", 0, 7, 990, 960, 0},
          {"尾数大号个数：", 0, 7, 1350, 1320, 0},
          {"同尾组数：", 0, 4, 1710, 1680, 0},
          {"尾数0路个数：", 0, 7, 2070, 2040, 0},
          {"尾数1路个数：", 0, 7, 2430, 2400, 0},
          {"尾数2路个数：", 0, 7, 2790, 2760, 0}},
         6135, 3615, 1455, 1800, {4680, 3120, 1215, 375}},
    };
    return table;
}

class RowMatrixDialog : public ConditionDialog {
public:
    RowMatrixDialog(const RowMatrixSpec& desc, const DialogContext& c)
        : ConditionDialog(c.mainWindow, QString::fromUtf8(desc.title), desc.clientWidth, desc.clientHeight),
          spec_(desc), array_(desc.array(c.store)) {
        placeOkButton(desc.ok);
        // Box names run on across rows: in the LianHao dialog, row 1 has Check1..Check6 and row 2
        // has Check7..Check10.
        int box = 0;
        for (std::size_t k = 0; k < desc.rows.size(); ++k) {
            const MatrixRow& row = desc.rows[k];
            auto* label = place<QLabel>(QStringLiteral("Label%1").arg(k + 1),
                                        {240, row.labelTop, row.labelWidth ? row.labelWidth : desc.labelWidth, 255});
            label->setText(QString::fromUtf8(row.label));
            std::vector<QCheckBox*> boxes;
            for (int i = 0; i < row.count; ++i) {
                auto* check = place<QCheckBox>(QStringLiteral("Check%1").arg(++box),
                                               {desc.boxLeft + 600 * i, row.boxTop, 495, 255});
                check->setText(QString::number(row.firstValue + i));
                boxes.push_back(check);
            }
            boxes_.push_back(std::move(boxes));
        }
        restore();
    }

private:
    // A box's value plus one: WeiShu row 1 starts at value 2, so box i = 0 shows 2 and uses slot
    // 3, which holds 3.
    int slotOf(std::size_t k, int i) const { return spec_.rows[k].firstValue + i + 1; }

    void restore() {
        // The master flag is not consulted: a row shows its ticks whenever its own flag is 1.
        for (std::size_t k = 0; k < boxes_.size(); ++k) {
            const int r = int(k) + 1;
            // Inside a row whose flag is 1, every box is set from its slot, ticked or cleared.
            if (array_(r, 0) != 1)
                continue;
            for (int i = 0; i < int(boxes_[k].size()); ++i)
                boxes_[k][std::size_t(i)]->setChecked(array_(r, slotOf(k, i)) == slotOf(k, i));
        }
    }

    void onOk() override {
        // Row 0 is cleared too; a row with no ticked box ends with flag 0 and all its slots empty.
        std::fill(array_.data, array_.data + array_.rowCount * array_.slotCount, std::uint8_t(0));
        for (std::size_t k = 0; k < boxes_.size(); ++k)
            for (int i = 0; i < int(boxes_[k].size()); ++i)
                if (boxes_[k][std::size_t(i)]->isChecked()) {
                    // Row flag and value slot are set together, so a row is on exactly when some
                    // box in it is ticked.
                    array_(int(k) + 1, 0) = 1;
                    array_(int(k) + 1, slotOf(k, i)) = std::uint8_t(slotOf(k, i));
                }
        accept();
    }

    void unload() override { recomputeMasterFlag(array_); }

    const RowMatrixSpec& spec_;
    CondGridView array_;
    std::vector<std::vector<QCheckBox*>> boxes_;
};

} // namespace

void addRowMatrixDialogs(std::vector<std::pair<QString, DialogFactory>>& out) {
    for (const RowMatrixSpec& desc : rowMatrices())
        out.emplace_back(QLatin1String(desc.name), factoryOf<RowMatrixDialog>(desc));
}

} // namespace conditions
