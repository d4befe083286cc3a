/*
 * Builds three condition dialogs that edit red-ball conditions through a 33-cell ball grid: banker
 * numbers, numbered groups with hit counts, and per-position picks with attribute flags. Each
 * dialog holds a reference or grid view into a ConditionStore array, loads from it in its
 * constructor, and writes back on OK or through its own buttons. Grid views are addressed as (row,
 * slot); slot 0 of row 0 is the master flag, which the unload step recomputes from the rows' own
 * slot-0 flags at every close. addBallGridDialogs registers each class under its dialog name.
 */
#include "shrink/conditions/conditiondialog.h"

#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "shrink/page/ballgrid.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <array>
#include <vector>

namespace conditions {
namespace {

constexpr int kLastRed = 33;

// Yes/No question with No as the default answer; returns true only when the user answers Yes.
bool ask(const QString& question) {
    return platform::showMessage({QStringLiteral("岑舟双色球"), question, platform::MessageIcon::Question,
                                  platform::MessageButtons::YesNo, platform::MessageAnswer::No}) ==
           platform::MessageAnswer::Yes;
}

// A report-style list of the documented columns (widths in twips), without a tree's indentation.
QTreeWidget* placeList(ConditionDialog& dialog, const TwipsRect& r,
                       std::initializer_list<std::pair<const char*, int>> columns) {
    auto* list = dialog.place<QTreeWidget>(QStringLiteral("ListView1"), r);
    list->setRootIsDecorated(false);
    list->setColumnCount(int(columns.size()));
    QStringList headers;
    for (const auto& column : columns)
        headers << QString::fromUtf8(column.first);
    list->setHeaderLabels(headers);
    int i = 0;
    for (const auto& column : columns)
        list->setColumnWidth(i++, platform::pixelsFromTwips(column.second));
    // One row at a time can be selected, and each dialog maps the selected row back to its data by
    // the row's index.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

QLabel* placeLabel(ConditionDialog& dialog, const QString& name, const QString& text, const TwipsRect& r) {
    auto* label = dialog.place<QLabel>(name, r);
    label->setText(text);
    return label;
}

// "3,8,15,": every number followed by a comma.
QString commaList(const std::vector<int>& values) {
    // An empty list gives an empty string.
    QString text;
    for (int v : values)
        text += QString::number(v) + QLatin1Char(',');
    return text;
}

// ---------------------------------------------------------------- banker numbers

class BankerDialog : public ConditionDialog {
public:
    // Edits DanMaCond: element n holds n when red n is a banker number. Element 0 is the on flag,
    // which only unload writes.
    explicit BankerDialog(const DialogContext& c)
        : ConditionDialog(c.mainWindow, QStringLiteral("胆码设置"), 5460, 1935), array_(c.store.DanMaCond) {
        // The OK button is placed first so that it leads the tab order.
        placeOkButton({4080, 120, 1215, 375});
        balls_ = &InitBallGrid(QStringLiteral("DanMaGrid"), 180, 180, c.pictures);
        // Any non-zero element marks its own cell, whatever value it holds.
        for (int n = 1; n <= kLastRed; ++n)
            if (array_[std::size_t(n)] != 0)
                balls_->setPicked(n, true);
    }

private:
    void onOk() override {
        const std::vector<int> picks = balls_->picks();
        // Refused before anything is written, so the stored banker numbers survive a refused OK.
        if (picks.size() > 6) {
            warn(QStringLiteral("胆码个数不能多于6个！"));
            return;
        }
        // Element 0 is left alone here; accept() reaches done(), which runs unload and sets it.
        std::fill(array_.begin() + 1, array_.end(), std::uint8_t(0));
        for (int n : picks)
            array_[std::size_t(n)] = std::uint8_t(n);
        accept();
    }

    void unload() override {
        // Runs at every close, so the close box also recomputes the flag from whatever is stored.
        // Only an element holding its own index counts, e.g. element 7 holding 7.
        std::uint8_t on = 0;
        for (int n = 1; n <= kLastRed; ++n)
            if (array_[std::size_t(n)] == n) {
                on = 1;
                break;
            }
        array_[0] = on;
    }

    // Reference into the store, so OK writes straight into ConditionStore.
    std::array<std::uint8_t, 34>& array_;
    BallGrid* balls_;
};

// ---------------------------------------------------------------- number groups

class NumberGroupDialog : public ConditionDialog {
public:
    // Groups are rows 1..32 of the grid; row 0 holds the master flag in its slot 0.
    static constexpr int kGroups = 32;
    // Hit count h (0..6) is stored at slot 34+h as h+1, so a zero slot means unchecked: h = 0 goes
    // to slot 34 as 1, and h = 6 goes to slot 40 as 7.
    static constexpr int kHitSlot = 34; // (g, 34 + h) = h + 1

    explicit NumberGroupDialog(const DialogContext& c)
        : ConditionDialog(c.mainWindow, QStringLiteral("红球大底设置"), 7950, 6255), array_(viewOf(c.store.DaDeCond)) {
        placeOkButton({6480, 5250, 1215, 375});
        placeLabel(*this, QStringLiteral("RedLab"), QStringLiteral("[选择号码]"), {180, 180, 1095, 255});
        balls_ = &InitBallGrid(QStringLiteral("DaDeGrid"), 180, 405, c.pictures);
        placeLabel(*this, QStringLiteral("NumberLab"), QStringLiteral("[命中个数]"), {4050, 180, 1095, 255});
        // Seven boxes, captioned with the hit counts 0 to 6 and named Check1..Check7.
        for (int h = 0; h <= 6; ++h) {
            hits_[std::size_t(h)] = place<QCheckBox>(QStringLiteral("Check%1").arg(h + 1), {4050 + 525 * h, 450, 495, 255});
            hits_[std::size_t(h)]->setText(QString::number(h));
        }
        connect(placeButton(QStringLiteral("AddDaDe"), QStringLiteral("增加"), {180, 2025, 1215, 375}),
                &QPushButton::clicked, this, [this] { add(); });
        connect(placeButton(QStringLiteral("DelDaDe"), QStringLiteral("删除"), {1635, 2025, 1215, 375}),
                &QPushButton::clicked, this, [this] { remove(); });
        connect(placeButton(QStringLiteral("DelAllDaDe"), QStringLiteral("全部删除"), {3090, 2025, 1215, 375}),
                &QPushButton::clicked, this, [this] { removeAll(); });
        list_ = placeList(*this, {180, 2475, 7500, 2655}, {{"大底号码", 5550}, {"命中个数", 1500}});
        FillDaDeList();
    }

private:
    void onOk() override { accept(); }

    void unload() override { recomputeMasterFlag(array_); }

    // The defined groups in row order; a store written elsewhere may leave gaps, so each list row
    // remembers its group.
    void FillDaDeList() {
        list_->clear();
        listed_.clear();
        for (int g = 1; g <= kGroups; ++g) {
            // Only groups whose flag is exactly 1 are listed.
            if (array_(g, 0) != 1)
                continue;
            std::vector<int> reds, hits;
            for (int n = 1; n <= kLastRed; ++n)
                if (array_(g, n) == n)
                    reds.push_back(n);
            for (int h = 0; h <= 6; ++h)
                if (array_(g, kHitSlot + h) == h + 1)
                    hits.push_back(h);
            // Each row shows the group's reds and hit counts as lists with trailing commas, e.g.
            // "3,8,15," and "0,2,".
            new QTreeWidgetItem(list_, QStringList{commaList(reds), commaList(hits)});
            // listed_[row] is the group number of that row, which remove() relies on.
            listed_.push_back(g);
        }
        // The last row in view, once the list is complete.
        if (QTreeWidgetItem* last = list_->topLevelItem(list_->topLevelItemCount() - 1))
            list_->scrollToItem(last);
    }

    void add() {
        int g = 1;
        // The first group whose flag is zero is reused. When all 32 flags are non-zero, the add is
        // refused.
        while (g <= kGroups && array_(g, 0) != 0)
            ++g;
        if (g > kGroups) {
            warn(QStringLiteral("最多可以增加32组大底，您已超出范围！"));
            return;
        }
        // Clears the reds and hit slots of the chosen group, leaving its flag for last.
        for (int s = 1; s < array_.slotCount; ++s)
            array_(g, s) = 0;
        const std::vector<int> picks = balls_->picks();
        for (int n : picks)
            array_(g, n) = std::uint8_t(n);
        // These checks run after the reds are written, but the group's flag is still 0. A refused
        // group therefore stays unlisted, and the next add clears it again.
        if (picks.empty()) {
            warn(QStringLiteral("请选择号码！"));
            return;
        }
        if (std::none_of(hits_.begin(), hits_.end(), [](QCheckBox* box) { return box->isChecked(); })) {
            warn(QStringLiteral("请选择命中个数！"));
            return;
        }
        // Setting the flag last makes the group defined only once both checks have passed.
        array_(g, 0) = 1;
        for (int h = 0; h <= 6; ++h)
            if (hits_[std::size_t(h)]->isChecked())
                array_(g, kHitSlot + h) = std::uint8_t(h + 1);
        FillDaDeList();
    }

    // RemoveDaDeGroup of the selected row's group: the later rows move up, the last becomes empty.
    void remove() {
        // Row index of the current item, or -1 when there is none.
        const int i = list_->indexOfTopLevelItem(list_->currentItem());
        // Needs a current item that is also selected, and a row that FillDaDeList recorded.
        if (i < 0 || i >= int(listed_.size()) || !list_->currentItem()->isSelected())
            return;
        // Example: removing group 5 copies rows 6..32 into rows 5..31 and then zeroes row 32, so
        // each later group moves down one number.
        for (int r = listed_[std::size_t(i)]; r < kGroups; ++r)
            for (int s = 0; s < array_.slotCount; ++s)
                array_(r, s) = array_(r + 1, s);
        for (int s = 0; s < array_.slotCount; ++s)
            array_(kGroups, s) = 0;
        FillDaDeList();
    }

    void removeAll() {
        if (!ask(QStringLiteral("想要删除所有大底数据吗？")))
            return;
        // Zeroes every row, including the master flag in row 0; unload recomputes that flag at
        // close anyway.
        std::fill(array_.data, array_.data + array_.rowCount * array_.slotCount, std::uint8_t(0));
        FillDaDeList();
    }

    CondGridView array_;
    BallGrid* balls_;
    std::array<QCheckBox*, 7> hits_{};
    QTreeWidget* list_;
    // Group number of each list row, in row order.
    std::vector<int> listed_;
};

// ---------------------------------------------------------------- by position

struct FlagGroup {
    const char* label;  // object name
    const char* caption;
    int left;
    int labelWidth;
    int boxWidth;
    int first; // flags first..last (1..20)
    int last;
};

// Seven attribute groups laid out left to right in 900-twip steps, covering flags 1..20 without
// gaps. Flags 1..6 form the three pairs that exclude each other.
const FlagGroup kFlagGroups[] = {
    {"JOLab", "[奇偶]", 4200, 735, 735, 1, 2},     {"ZHLab", "[质合]", 5100, 735, 735, 3, 4},
    {"DXLab", "[大小]", 6000, 735, 735, 5, 6},     {"ThreeLab", "[012路]", 6900, 735, 615, 7, 9},
    {"CLGLab", "[重邻孤]", 7800, 855, 615, 10, 12}, {"SBLab", "[色波]", 8700, 735, 615, 13, 15},
    {"WHLab", "[五行]", 9600, 735, 615, 16, 20},
};

// Flag i: its box caption and its letter in the list.
const char* const kFlagCaptions[] = {"奇数", "偶数", "质数", "合数", "大号", "小号", "0路", "1路", "2路", "重",
                                     "邻",   "孤",   "红",   "绿",   "蓝",   "金",   "木",  "水",  "火",  "土"};
// Shorter forms of the same flags, joined without separators in the list's attribute columns; e.g.
// flags 1 and 5 show as 奇 under 奇偶 and 大 under 大小.
const char* const kFlagLetters[] = {"奇", "偶", "质", "合", "大", "小", "0", "1", "2", "重",
                                    "邻", "孤", "红", "绿", "蓝", "金", "木", "水", "火", "土"};

// Edits DingWeiCond. Rows 1..6 are red positions. In row k, slot 0 is the on flag shown as the
// list row's check box, slots 1..33 hold picked reds as their own values, and slots 34..53 hold
// the 20 flags as 1 or 0.
class ByPositionDialog : public ConditionDialog {
public:
    static constexpr int kFlags = 20;
    // Flag i goes to slot 33+i, so flag 1 is slot 34 and flag 20 is slot 53, just after red 33.
    static constexpr int kFlagSlot = 33; // (k, 33 + i)
    // Position 1 reads slots 1..28; position 6 reads slots 6..33.
    static constexpr int kReach = 27;    // position k shows reds k..k+27

    explicit ByPositionDialog(const DialogContext& c)
        : ConditionDialog(c.mainWindow, QStringLiteral("按位条件设置"), 10900, 5430),
          array_(viewOf(c.store.DingWeiCond)) {
        placeOkButton({9390, 4455, 1215, 375});
        placeLabel(*this, QStringLiteral("RedLab"), QStringLiteral("[选择号码]"), {180, 180, 1095, 255});
        balls_ = &InitBallGrid(QStringLiteral("DingWeiGrid"), 180, 405, c.pictures);
        // Each group's boxes stack downward from y = 405 in 270-twip steps, and box i is kept at
        // flags_[i-1].
        for (const FlagGroup& group : kFlagGroups) {
            placeLabel(*this, QLatin1String(group.label), QString::fromUtf8(group.caption),
                       {group.left, 180, group.labelWidth, 255});
            for (int i = group.first; i <= group.last; ++i) {
                auto* box = place<QCheckBox>(QStringLiteral("Check%1").arg(i),
                                             {group.left, 405 + 270 * (i - group.first), group.boxWidth, 255});
                box->setText(QString::fromUtf8(kFlagCaptions[i - 1]));
                flags_[std::size_t(i - 1)] = box;
            }
        }
        // Odd/even, prime/composite and big/small exclude each other.
        for (int i = 1; i <= 5; i += 2) {
            QCheckBox* a = flags_[std::size_t(i - 1)];
            QCheckBox* b = flags_[std::size_t(i)];
            connect(a, &QCheckBox::toggled, b, [b](bool on) { if (on) b->setChecked(false); });
            connect(b, &QCheckBox::toggled, a, [a](bool on) { if (on) a->setChecked(false); });
        }
        connect(placeButton(QStringLiteral("AddDingWei"), QStringLiteral("保存条件"), {180, 2055, 1215, 375}),
                &QPushButton::clicked, this, [this] { store(); });
        connect(placeButton(QStringLiteral("Recovery"), QStringLiteral("清除条件"), {1695, 2055, 1215, 375}),
                &QPushButton::clicked, this, [this] { clearPosition(); });
        connect(placeButton(QStringLiteral("RecoveryAll"), QStringLiteral("全部清除"), {3210, 2055, 1215, 375}),
                &QPushButton::clicked, this, [this] { clearAll(); });
        list_ = placeList(*this, {180, 2505, 10425, 1830},
                          {{"号码位", 900}, {"选定号码", 4200}, {"奇偶", 600}, {"质合", 600}, {"大小", 600},
                           {"012路", 675}, {"重邻孤", 750}, {"色波", 750}, {"五行", 1095}});
        // The list is just high enough for its header and six compact rows: the rows share that
        // room, so that no position hides behind a scroll bar.
        const int room = list_->height() - 2 * list_->frameWidth() - list_->header()->sizeHint().height();
        // At least 1 pixel, so even a very small list still gives a valid size hint.
        rowHeight_ = std::max(1, room / 6);
        // Keys and drags move the selection as well as clicks do, and whatever moves it must show
        // the position it lands on; a click on the item already selected shows it again.
        connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { ShowDingWeiPosition(); });
        connect(list_, &QTreeWidget::itemClicked, this, [this] { ShowDingWeiPosition(); });
        // A change to a row, including a change to its check box, goes to toggled. FillDingWeiList
        // blocks signals, so only user edits arrive here.
        connect(list_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { toggled(item); });
        // The fill blocks signals, so position 1 must be shown explicitly after it is selected.
        FillDingWeiList(1);
        ShowDingWeiPosition();
    }

private:
    void onOk() override { accept(); }

    // A position that is flagged on but has every slot from 1 up at zero (no reds, no flags) is
    // switched off. The master flag is then recomputed from the six rows.
    void unload() override {
        for (int k = 1; k <= 6; ++k) {
            bool empty = true;
            for (int s = 1; s < array_.slotCount && empty; ++s)
                empty = array_(k, s) == 0;
            if (array_(k, 0) == 1 && empty)
                array_(k, 0) = 0;
        }
        recomputeMasterFlag(array_);
    }

    // The selected position 1..6, or 0 with none selected.
    int selected() const {
        const auto items = list_->selectedItems();
        // Position = row index + 1; an empty selection gives 0.
        return items.isEmpty() ? 0 : list_->indexOfTopLevelItem(items.front()) + 1;
    }

    // Rebuilds the six rows from the array and selects position `select` (none for 0).
    void FillDingWeiList(int select) {
        // Blocks itemChanged and itemSelectionChanged while the rows are rebuilt. Without this,
        // setCheckState would write slot 0 through toggled, and the grid would be redrawn in the
        // middle of the fill. Callers show the position themselves when they need to.
        const QSignalBlocker quiet(list_);
        list_->clear();
        for (int k = 1; k <= 6; ++k) {
            QStringList columns{QStringLiteral("第%1位").arg(k)};
            std::vector<int> reds;
            // Lists the values held in slots k..k+27, not the slot indexes.
            for (int n = k; n <= k + kReach; ++n)
                if (array_(k, n) != 0)
                    reds.push_back(array_(k, n));
            columns << commaList(reds);
            for (const FlagGroup& group : kFlagGroups) {
                QString letters;
                for (int i = group.first; i <= group.last; ++i)
                    if (array_(k, kFlagSlot + i) == 1)
                        letters += QString::fromUtf8(kFlagLetters[i - 1]);
                columns << letters;
            }
            auto* item = new QTreeWidgetItem(list_, columns);
            // Every cell gets the shared rowHeight_, so that all six rows fit the list.
            for (int c = 0; c < list_->columnCount(); ++c)
                item->setSizeHint(c, QSize(list_->columnWidth(c), rowHeight_));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Only a slot-0 value of exactly 1 shows as checked.
            item->setCheckState(0, array_(k, 0) == 1 ? Qt::Checked : Qt::Unchecked);
        }
        if (select >= 1 && select <= 6) {
            list_->setCurrentItem(list_->topLevelItem(select - 1));
            list_->topLevelItem(select - 1)->setSelected(true);
        }
    }

    void ShowDingWeiPosition() {
        // The grid is cleared first so that cells of the previous position never linger. With
        // nothing selected, the grid stays empty while the flag boxes keep their last state.
        balls_->clearPicks();
        const int k = selected();
        if (k == 0)
            return;
        for (int n = k; n <= k + kReach; ++n)
            if (array_(k, n) != 0)
                balls_->setPicked(array_(k, n), true);
        for (int i = 1; i <= kFlags; ++i) {
            // Blocked so that loading a pair such as 奇/偶 does not let one box's toggled handler
            // uncheck the other.
            const QSignalBlocker quiet(flags_[std::size_t(i - 1)]);
            flags_[std::size_t(i - 1)]->setChecked(array_(k, kFlagSlot + i) == 1);
        }
    }

    void store() {
        const int k = selected();
        if (k == 0)
            return;
        // Writes all 33 red slots and all 20 flags of the selected position, but leaves its slot-0
        // flag; only the row's check box sets that flag.
        for (int n = 1; n <= kLastRed; ++n)
            array_(k, n) = balls_->isPicked(n) ? std::uint8_t(n) : 0;
        for (int i = 1; i <= kFlags; ++i)
            array_(k, kFlagSlot + i) = flags_[std::size_t(i - 1)]->isChecked() ? 1 : 0;
        // Reselects position k; the grid and boxes already show what was stored.
        FillDingWeiList(k);
    }

    void clearPosition() {
        const int k = selected();
        if (k == 0)
            return;
        // Includes slot 0, so the position is also switched off.
        for (int s = 0; s < array_.slotCount; ++s)
            array_(k, s) = 0;
        FillDingWeiList(k);
        ShowDingWeiPosition();
    }

    void clearAll() {
        if (!ask(QStringLiteral("想要清除全部数据吗？")))
            return;
        // Row 0 is included. The list is then rebuilt with position 1 selected and shown.
        std::fill(array_.data, array_.data + array_.rowCount * array_.slotCount, std::uint8_t(0));
        FillDingWeiList(1);
        ShowDingWeiPosition();
    }

    void toggled(QTreeWidgetItem* item) {
        // An item not in the list gives -1 + 1 = 0, which the range check drops.
        const int k = list_->indexOfTopLevelItem(item) + 1;
        if (k < 1 || k > 6)
            return;
        {
            // Selects the changed row with signals blocked, so the position is shown only once,
            // explicitly, below.
            const QSignalBlocker quiet(list_);
            list_->setCurrentItem(item);
            item->setSelected(true);
        }
        // The row's check box is the only place that writes a position's on flag.
        array_(k, 0) = item->checkState(0) == Qt::Checked ? 1 : 0;
        ShowDingWeiPosition();
    }

    CondGridView array_;
    BallGrid* balls_;
    std::array<QCheckBox*, kFlags> flags_{};
    QTreeWidget* list_;
    int rowHeight_ = 1; // pixels of each of the six rows of the list
};

} // namespace

// Maps each dialog name to a factory; makeConditionDialog uses the first entry whose name matches.
void addBallGridDialogs(std::vector<std::pair<QString, DialogFactory>>& out) {
    out.emplace_back(QStringLiteral("Dialog_DanMa"), factoryOf<BankerDialog>());
    out.emplace_back(QStringLiteral("Dialog_DaDe"), factoryOf<NumberGroupDialog>());
    out.emplace_back(QStringLiteral("Dialog_DingWei"), factoryOf<ByPositionDialog>());
}

} // namespace conditions
