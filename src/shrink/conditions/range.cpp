/*
 * Defines six single-range dialogs from one table: each kRanges entry gives a dialog's name,
 * title, caption, list items, the three-byte store array it edits and its layout in twips.
 * RangeDialog binds a reference to that array, builds one RangeRow and restores it from [flag,
 * lower, upper]. On an OK that passes the row's check, it overwrites the array with the row's
 * values. addRangeDialogs registers one factory per entry under the entry's name.
 */
#include "shrink/conditions/conditiondialog.h"
#include "shrink/conditions/rangerow.h"
#include "shrink/conditionstore.h"

#include <QPushButton>
#include <memory>

namespace conditions {
namespace {

using RangeArray = std::array<std::uint8_t, 3> ConditionStore::*;

// One range dialog: its captions, list items, array and layout in twips.
struct RangeSpec {
    const char* name;
    const char* title;
    const char* caption;
    // Both lists hold first..last; the first entry's lists run 21..183, 163 items each.
    int first;
    int last;
    // The store member the dialog edits, reached as c.store.*desc.array.
    RangeArray array;
    int clientWidth;
    int clientHeight;
    int checkTop;
    int checkWidth;
    int lowerLeft;
    int labelLeft;
    int upperLeft;
    int listsTop;
    int labelDrop;
    int okLeft;
    int okTop;
};

const RangeSpec kRanges[] = {
    {"Dialog_RedHe", "红球和值设置", "红球和值范围：", 21, 183, &ConditionStore::RedHeCond, 4350, 1335, 360, 1695,
     1920, 2880, 3240, 330, 70, 2880, 840},
    {"Dialog_ShouWeiBianJu", "首尾边距设置", "首尾边距范围：", 5, 32, &ConditionStore::ShouWeiBianJuCond, 4335,
     1215, 270, 1695, 1920, 2880, 3240, 240, 75, 2880, 720},
    {"Dialog_ShouWeiHe", "首尾和值设置", "首尾和值范围：", 7, 61, &ConditionStore::ShouWeiHeCond, 4350, 1230, 270,
     1695, 1920, 2880, 3240, 240, 75, 2880, 720},
    {"Dialog_SanDu", "散度设置", "散度范围：", 1, 28, &ConditionStore::SanDuCond, 4095, 1215, 270, 1335, 1680, 2640,
     3000, 240, 75, 2640, 720},
    {"Dialog_PianDu", "偏度设置", "偏度范围：", 1, 28, &ConditionStore::PianDuCond, 4095, 1215, 270, 1335, 1680, 2640,
     3000, 240, 75, 2640, 720},
    {"Dialog_WeiShuHe", "尾数和值设置", "尾数和值范围：", 3, 51, &ConditionStore::WeiShuHeCond, 4335, 1215, 270,
     1695, 1920, 2880, 3240, 240, 75, 2880, 720},
};

class RangeDialog : public ConditionDialog {
public:
    RangeDialog(const RangeSpec& desc, const DialogContext& c)
        : ConditionDialog(c.mainWindow, QString::fromUtf8(desc.title), desc.clientWidth, desc.clientHeight),
          array_(c.store.*desc.array) {
        placeOkButton({desc.okLeft, desc.okTop, 1215, 375});
        row_ = std::make_unique<RangeRow>(
            *this,
            RangeRowPlace{QStringLiteral("Check1"), QStringLiteral("Combo1"), QStringLiteral("Label1"),
                          QStringLiteral("Combo2"), 240, desc.checkTop, desc.checkWidth, desc.lowerLeft,
                          desc.labelLeft, desc.upperLeft, desc.listsTop, desc.labelDrop},
            QString::fromUtf8(desc.caption), desc.first, desc.last);
        row_->restore(array_[0], array_[1], array_[2]);
    }

private:
    void onOk() override {
        if (const auto message = row_->check()) {
            warn(*message);
            return;
        }
        // An unchecked row passes check, so it still stores flag 0 together with whatever bounds
        // its lists show.
        array_ = row_->values();
        accept();
    }

    std::array<std::uint8_t, 3>& array_;
    std::unique_ptr<RangeRow> row_;
};

} // namespace

void addRangeDialogs(std::vector<std::pair<QString, DialogFactory>>& out) {
    for (const RangeSpec& desc : kRanges)
        out.emplace_back(QLatin1String(desc.name), factoryOf<RangeDialog>(desc));
}

} // namespace conditions
