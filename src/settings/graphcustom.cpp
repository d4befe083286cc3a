/*
 * Implements the 图表自定义 dialog over ParaSet.ini. The constructor lays out both tabs through
 * settingsui and pages_, then load fills the ten order boxes and the two row-count lists. The
 * digit toolbar composes an order for the selected group. Each press records its button in
 * weiPressOrder_ at the slot numbered by how many buttons are now pressed, and the box is
 * rewritten from the slots; any release or option click clears slots and buttons together. 确定
 * requires every box to hold ten characters, writes all keys in one save, and only then updates
 * the live row counts and refreshes the charts.
 */
#include "settings/graphcustom.h"

#include "history/inifile.h"
#include "history/style.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "settings/buttons.h"
#include "settings/digitedit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// One tail order group: the caption of its option (also the start of its length message) and the
// order 默认 puts back.
struct TailGroup {
    const char* caption;
    const char* defaultOrder;
};
constexpr TailGroup kTailGroups[GraphCustom::kGroups] = {
    {"第一组", "0123456789"}, {"第二组", "0246813579"}, {"第三组", "0369147258"}, {"第四组", "0481592637"},
    {"第五组", "0516273849"}, {"第六组", "6789501234"}, {"第七组", "3257968041"}, {"第八组", "8743125690"},
    {"第九组", "9258063417"}, {"第十组", "2963074185"},
};
// The tops of WText1..WText10 in twips, as laid out.
constexpr int kTextTops[GraphCustom::kGroups] = {1335, 1695, 2055, 2420, 2775, 3135, 3495, 3855, 4215, 4575};

// save compares only the text length with this, counting characters.
constexpr int kOrderLength = 10;

// A row-count list: its items and the count its first item stands for.
struct RowCountList {
    QStringList items;
    int firstCount;
    const char* key;
};
const RowCountList& redRows() {
    // Items stand for 2..6 rows, so an item's index is the count minus firstCount; a stored 4
    // selects "4行" at index 2.
    static const RowCountList list{{"2行", "3行", "4行", "5行", "6行"}, 2, "RedRows"};
    return list;
}
const RowCountList& blueRows() {
    static const RowCountList list{{"1行", "2行", "3行", "4行"}, 1, "BlueRows"};
    return list;
}

QString tailKey(int k) {
    // Zero-padded to two digits: group 1 is wei01 and group 10 is wei10.
    return QStringLiteral("wei%1").arg(k, 2, 10, QLatin1Char('0'));
}

const QString kTailSection = QStringLiteral("WeiShuCustom");
const QString kRowSection = QStringLiteral("TianYeCustom");

// Reads a row count into the live count (a text that is not a whole 16-bit number leaves it) and
// selects the item that stands for the live count, or none.
void loadRowCount(CIniFile& ini, QComboBox* combo, const RowCountList& list, std::int16_t& live) {
    if (const auto stored = rowCountOf(ini.ReadString(kRowSection, QLatin1String(list.key), 120)))
        live = *stored;
    // A live count without an item leaves the list unselected, and save then skips that key. For
    // example, 7 red rows gives index 5, outside 0..4.
    const int index = live - list.firstCount;
    combo->setCurrentIndex(index >= 0 && index < list.items.size() ? index : -1);
}

} // namespace

GraphCustom::GraphCustom(SettingsContext context, QWidget* parent)
    : QDialog(parent), GraphTab(new QTabWidget(this)), context_(std::move(context)), pages_(GraphTab) {
    settingsui::makeTabbedDialog(*this, QStringLiteral("图表自定义"), {6690, 5910}, GraphTab, {120, 120, 6405, 5175},
                                 {QStringLiteral("尾数定位图"), QStringLiteral("田野定位图")});

    // 5925 twips is 395 pixels, room for all ten 39-pixel digit buttons in one row.
    WeiToolbar = new ButtonBar(ButtonBar::digits(), platform::pixelsFromTwips(5925), this);
    WeiToolbar->setObjectName(QStringLiteral("WeiToolbar"));
    WeiToolbar->setClickHandler([this](int k, bool pressed) { weiButtonClicked(k, pressed); });
    pages_.add(0, WeiToolbar, 240, 480);

    auto* groups = new QButtonGroup(this);
    for (int k = 1; k <= kGroups; ++k) {
        auto* option = new QRadioButton(QString::fromUtf8(kTailGroups[k - 1].caption), this);
        option->setObjectName(QStringLiteral("WOption%1").arg(k));
        groups->addButton(option, k);
        pages_.add(0, option, 240, 1320 + 360 * (k - 1), 855, 375);
        WOption[std::size_t(k)] = option;

        auto* text = new DigitEdit(this);
        text->setObjectName(QStringLiteral("WText%1").arg(k));
        QFont font(QStringLiteral("宋体"));
        font.setPointSizeF(10.5);
        text->setFont(font);
        pages_.add(0, text, 1200, kTextTops[k - 1], 4815, 315);
        WText[std::size_t(k)] = text;
    }
    WOption[1]->setChecked(true);
    // Clicking any option, even the one already checked, releases every digit and forgets the
    // press order, so a composition never carries into another group's box.
    connect(groups, &QButtonGroup::idClicked, this, [this] { releaseAllDigits(); });

    Label1 = new QLabel(QStringLiteral("红球行数定义："), this);
    pages_.add(1, Label1, 360, 720, 1335, 255);
    RedCombo = new QComboBox(this);
    RedCombo->setObjectName(QStringLiteral("RedCombo"));
    pages_.add(1, RedCombo, 1800, 680, 1215, 300);
    Label2 = new QLabel(QStringLiteral("蓝球行数定义："), this);
    pages_.add(1, Label2, 360, 1200, 1335, 255);
    BlueCombo = new QComboBox(this);
    BlueCombo->setObjectName(QStringLiteral("BlueCombo"));
    pages_.add(1, BlueCombo, 1800, 1140, 1215, 300);

    OKButton = settingsui::dialogButton(*this, QStringLiteral("确定"), 2400, 5430, true);
    CancelButton = settingsui::dialogButton(*this, QStringLiteral("取消"), 3840, 5430);
    Default = settingsui::dialogButton(*this, QStringLiteral("默认"), 5280, 5430);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    Default->setObjectName(QStringLiteral("Default"));
    connect(OKButton, &QPushButton::clicked, this, [this] { save(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(Default, &QPushButton::clicked, this, [this] { restoreDefaults(); });

    load();
    WText[1]->setFocus();
}

QToolButton* GraphCustom::weiButton(int k) const {
    return WeiToolbar->button(k);
}

void GraphCustom::load() {
    CIniFile& ini = context_.paraSetIni;
    for (int k = 1; k <= kGroups; ++k)
        WText[std::size_t(k)]->setTextAsIs(ini.ReadString(kTailSection, tailKey(k), 120));
    // Adding items to an empty list selects the first one; loadRowCount then replaces or clears
    // that selection.
    RedCombo->addItems(redRows().items);
    BlueCombo->addItems(blueRows().items);
    // Reading already updates the live style's row count when the file holds a valid number, even
    // if the dialog is later cancelled.
    loadRowCount(ini, RedCombo, redRows(), context_.style.TianYeRedRows);
    loadRowCount(ini, BlueCombo, blueRows(), context_.style.TianYeBlueRows);
}

void GraphCustom::AddWeiPress(std::uint8_t index) {
    // Counts after the click has checked the new button, so the first press lands in slot 1. For
    // example, pressing 4 then 1 fills slot 1 with 4 and slot 2 with 1.
    int pressed = 0;
    for (int k = 1; k <= kGroups; ++k)
        pressed += WeiToolbar->button(k)->isChecked() ? 1 : 0;
    if (pressed >= 1 && pressed <= kGroups)
        weiPressOrder_[std::size_t(pressed)] = index;
}

int GraphCustom::selectedGroup() const {
    for (int k = 1; k <= kGroups; ++k)
        if (WOption[std::size_t(k)]->isChecked())
            return k;
    return 1;
}

void GraphCustom::weiButtonClicked(int b, bool pressed) {
    // The composer always writes into the box of the checked option, or group 1 if none is
    // checked.
    DigitEdit* text = WText[std::size_t(selectedGroup())];
    if (!pressed) {
        // Releasing any digit discards the whole composition, not only that digit.
        text->setTextAsIs(QString());
        releaseAllDigits();
        return;
    }
    AddWeiPress(std::uint8_t(b));
    // Each filled slot adds its button's digit k - 1, so pressing buttons 3, 1 and 10 gives "209".
    QString order;
    for (int j = 1; j <= kGroups; ++j)
        if (weiPressOrder_[std::size_t(j)] != 0)
            order += QChar(u'0' + (weiPressOrder_[std::size_t(j)] - 1));
    // Replaces the whole text, so anything typed in that box before is lost.
    text->setTextAsIs(order);
}

void GraphCustom::releaseAllDigits() {
    for (int j = 1; j <= kGroups; ++j) {
        // setChecked emits no clicked signal, so releasing here does not re-enter
        // weiButtonClicked.
        WeiToolbar->setPressed(j, false);
        weiPressOrder_[std::size_t(j)] = 0;
    }
}

void GraphCustom::restoreDefaults() {
    const auto answer = platform::showMessage({QStringLiteral("岑舟双色球"), QStringLiteral("将全部恢复为默认设置，是否继续？"),
                                               platform::MessageIcon::Question, platform::MessageButtons::YesNo,
                                               platform::MessageAnswer::No});
    // Any answer but Yes keeps the current values.
    if (answer != platform::MessageAnswer::Yes)
        return;
    for (int k = 1; k <= kGroups; ++k)
        WText[std::size_t(k)]->setTextAsIs(QString::fromLatin1(kTailGroups[k - 1].defaultOrder));
    // Index 1 is 3行 in the red list and 2行 in the blue list.
    RedCombo->setCurrentIndex(1);
    BlueCombo->setCurrentIndex(1);
}

void GraphCustom::save() {
    for (int k = 1; k <= kGroups; ++k) {
        // The first box whose length is not ten stops the save before anything is written; an
        // empty box or "012345678" fails.
        if (WText[std::size_t(k)]->text().size() != kOrderLength) {
            platform::showMessage({QStringLiteral("岑舟双色球提醒您"),
                                   QString::fromUtf8(kTailGroups[k - 1].caption) + QStringLiteral("数据长度有误"),
                                   platform::MessageIcon::Warning, platform::MessageButtons::Ok,
                                   platform::MessageAnswer::Ok});
            return;
        }
    }
    std::vector<platform::ProfileWrite> entries;
    for (int k = 1; k <= kGroups; ++k)
        entries.push_back({kTailSection, {tailKey(k), WText[std::size_t(k)]->text()}});
    // A list without a selection stands for no count: its key and live count stay as they are.
    struct Count {
        QComboBox* combo;
        const RowCountList& list;
        std::int16_t& live;
    };
    const Count counts[] = {{RedCombo, redRows(), context_.style.TianYeRedRows},
                            {BlueCombo, blueRows(), context_.style.TianYeBlueRows}};
    for (const Count& c : counts)
        if (c.combo->currentIndex() >= 0)
            entries.push_back(
                {kRowSection, {QLatin1String(c.list.key), QString::number(c.combo->currentIndex() + c.list.firstCount)}});
    // The live counts change only after the file has been written, so a failed save leaves both as
    // they were; saveParaSet has already told the user.
    if (!settingsui::saveParaSet(context_.paraSetIni, entries))
        return;
    for (const Count& c : counts)
        if (c.combo->currentIndex() >= 0)
            c.live = std::int16_t(c.combo->currentIndex() + c.list.firstCount);
    // refreshCharts may be empty, and is then skipped.
    if (context_.refreshCharts)
        context_.refreshCharts();
    accept();
}

void showGraphCustom(const SettingsContext& context, QWidget* parent) {
    GraphCustom dialog(context, parent);
    // exec blocks until the dialog closes, and the dialog is destroyed on return.
    dialog.exec();
}
