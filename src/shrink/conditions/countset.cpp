/*
 * Builds the count-set dialogs from one table. Each table row gives the dialog's name and
 * captions, the range of values offered as check boxes, a function that picks its byte array out
 * of the ConditionStore, and its sizes in twips. A dialog restores its boxes from the array when
 * the condition is on and rewrites the whole array on OK. It has no unload step, so closing
 * without OK leaves the store untouched.
 */
#include "shrink/conditions/conditiondialog.h"
#include "shrink/conditionstore.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <span>
#include <vector>

namespace conditions {
namespace {

using ArrayOf = std::span<std::uint8_t> (*)(ConditionStore&);

// One dialog of the count-set kind: boxes of values first..first+count-1 in one frame; the box of
// value v stands for element v+1 holding v+1, element 0 for the condition being on.
struct CountSetSpec {
    const char* name;
    const char* title;
    const char* frame;
    int firstValue;
    int boxes;
    // Returns the condition's whole array as a span; element 0 is the on flag.
    ArrayOf array;
    int clientWidth;
    int clientHeight;
    int frameWidth;
    int okLeft;
};

// Example: AC offers values 0..10 in elements 1..11, and 尾数跨度 offers values 1..9 in elements
// 2..10.
const CountSetSpec kCountSets[] = {
    {"Dialog_JO", "奇偶设置", "奇数个数", 0, 7, [](ConditionStore& s) { return std::span<std::uint8_t>(s.JOCond); },
     5055, 1680, 4575, 3600},
    {"Dialog_ZH", "质合设置", "质数个数", 0, 7, [](ConditionStore& s) { return std::span<std::uint8_t>(s.ZHCond); },
     5055, 1695, 4575, 3600},
    {"Dialog_DaXiao", "大小设置", "大号个数", 0, 7,
     [](ConditionStore& s) { return std::span<std::uint8_t>(s.DaXiaoCond); }, 5055, 1710, 4575, 3600},
    {"Dialog_AC", "AC值设置", "AC值", 0, 11, [](ConditionStore& s) { return std::span<std::uint8_t>(s.ACCond); },
     7455, 1695, 6975, 6000},
    {"Dialog_WeiShuKuaDu", "尾数跨度设置", "尾数跨度", 1, 9,
     [](ConditionStore& s) { return std::span<std::uint8_t>(s.WeiShuKuaDuCond); }, 6135, 1695, 5655, 4680},
};

class CountSetDialog : public ConditionDialog {
public:
    CountSetDialog(const CountSetSpec& desc, const DialogContext& c)
        : ConditionDialog(c.mainWindow, QString::fromUtf8(desc.title), desc.clientWidth, desc.clientHeight),
          spec_(desc), array_(desc.array(c.store)) {
        placeOkButton({desc.okLeft, 1200, 1215, 375});
        auto* frame = place<QGroupBox>(QStringLiteral("Frame1"), {240, 240, desc.frameWidth, 855});
        frame->setTitle(QString::fromUtf8(desc.frame));
        for (int i = 0; i < desc.boxes; ++i) {
            const int value = desc.firstValue + i;
            auto* box = place<QCheckBox>(QStringLiteral("Check%1").arg(i + 1),
                                         {240 + 600 * i, 360, value >= 10 ? 615 : 495, 255}, frame);
            box->setText(QString::number(value));
            boxes_.push_back(box);
        }
        restore();
    }

private:
    // Box i stands for element value + 1; e.g. AC value 10 is element 11.
    int element(int i) const { return spec_.firstValue + i + 1; }

    void restore() {
        // With the condition off, every box stays unchecked, whatever the array holds.
        if (array_[0] != 1)
            return;
        for (int i = 0; i < spec_.boxes; ++i)
            boxes_[std::size_t(i)]->setChecked(array_[std::size_t(element(i))] == element(i));
    }

    void onOk() override {
        // Clears the flag and every value first, so with no box checked the condition ends up off.
        std::fill(array_.begin(), array_.end(), std::uint8_t(0));
        for (int i = 0; i < spec_.boxes; ++i)
            if (boxes_[std::size_t(i)]->isChecked()) {
                array_[0] = 1;
                array_[std::size_t(element(i))] = std::uint8_t(element(i));
            }
        accept();
    }

    // Reference to an entry of kCountSets, which has static storage.
    const CountSetSpec& spec_;
    std::span<std::uint8_t> array_;
    std::vector<QCheckBox*> boxes_;
};

} // namespace

void addCountSetDialogs(std::vector<std::pair<QString, DialogFactory>>& out) {
    for (const CountSetSpec& desc : kCountSets)
        out.emplace_back(QLatin1String(desc.name), factoryOf<CountSetDialog>(desc));
}

} // namespace conditions
