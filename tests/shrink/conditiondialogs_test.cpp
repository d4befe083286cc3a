#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "shrink/conditions/conditiondialog.h"
#include "shrink/conditionstore.h"
#include "shrink/page/ballgrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <optional>
#include <random>

using conditions::ConditionDialog;
using conditions::DialogContext;
using platform::MessageAnswer;
using platform::MessageIcon;

namespace {

// One dialog on a store of its own, with message boxes scripted.
struct DialogFixture {
    platform::ScriptedMessages messages;
    platform::PictureRegistry pictures;
    ConditionStore store;
    std::array<std::int16_t, 10> FenQuSel{};
    std::array<std::int16_t, 10> YuShuSel{};
    std::unique_ptr<ConditionDialog> dialog;

    ConditionDialog& open(const char* name) {
        dialog = conditions::makeConditionDialog(QLatin1String(name),
                                                 DialogContext{store, nullptr, &pictures, &FenQuSel, &YuShuSel});
        EXPECT_NE(dialog, nullptr) << name;
        dialog->show();
        return *dialog;
    }
    template <typename W> W& get(const QString& name) {
        W* w = dialog->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return *w;
    }
    QCheckBox& check(int i) { return get<QCheckBox>(QStringLiteral("Check%1").arg(i)); }
    QComboBox& combo(int i) { return get<QComboBox>(QStringLiteral("Combo%1").arg(i)); }
    void tick(int i) { QTest::mouseClick(&check(i), Qt::LeftButton, {}, QPoint(5, check(i).height() / 2)); }
    void select(int combo, const QString& text) {
        auto& list = this->combo(combo);
        list.setCurrentIndex(list.findText(text));
    }
    void click(const char* name) { get<QPushButton>(QLatin1String(name)).click(); }
    void ok() { dialog->OKButton().click(); }
    void closeBox() { dialog->close(); }
    bool isOpen() const { return dialog->isVisible(); }
    BallGrid& balls(const char* grid) {
        auto* b = get<platform::ChartGrid>(QLatin1String(grid)).findChild<BallGrid*>();
        EXPECT_NE(b, nullptr);
        return *b;
    }
    std::vector<QString> shownTexts() const {
        std::vector<QString> out;
        for (const auto& m : messages.shown())
            out.push_back(m.text);
        return out;
    }
};

// ---------------------------------------------------------------- every dialog through the page table

struct Geometry {
    const char* name;
    const char* title;
    int width, height;                       // client size, twips
    int okLeft, okTop;                       // twips
    int n;                                   // 0, or the selector's n for the twins
};

const Geometry kGeometries[] = {
    {"Dialog_JO", "奇偶设置", 5055, 1680, 3600, 1200, 0},
    {"Dialog_ZH", "质合设置", 5055, 1695, 3600, 1200, 0},
    {"Dialog_DaXiao", "大小设置", 5055, 1710, 3600, 1200, 0},
    {"Dialog_AC", "AC值设置", 7455, 1695, 6000, 1200, 0},
    {"Dialog_WeiShuKuaDu", "尾数跨度设置", 6135, 1695, 4680, 1200, 0},
    {"Dialog_ChongHao", "重号设置", 6255, 2805, 4800, 2280, 0},
    {"Dialog_LianHao", "连号设置", 5175, 2295, 3720, 1800, 0},
    {"Dialog_WeiShu", "尾数常规设置", 6135, 3615, 4680, 3120, 0},
    {"Dialog_RedHe", "红球和值设置", 4350, 1335, 2880, 840, 0},
    {"Dialog_ShouWeiBianJu", "首尾边距设置", 4335, 1215, 2880, 720, 0},
    {"Dialog_ShouWeiHe", "首尾和值设置", 4350, 1230, 2880, 720, 0},
    {"Dialog_SanDu", "散度设置", 4095, 1215, 2640, 720, 0},
    {"Dialog_PianDu", "偏度设置", 4095, 1215, 2640, 720, 0},
    {"Dialog_WeiShuHe", "尾数和值设置", 4335, 1215, 2880, 720, 0},
    {"Dialog_LinWei", "邻位间距设置", 4830, 3750, 3360, 3240, 0},
    {"Dialog_WeiShuZhenFu", "尾数振幅设置", 7800, 3390, 6360, 2880, 0},
    {"Dialog_DanMa", "胆码设置", 5460, 1935, 4080, 120, 0},
    {"Dialog_DaDe", "红球大底设置", 7950, 6255, 6480, 5250, 0},
    {"Dialog_DingWei", "按位条件设置", 10900, 5430, 9390, 4455, 0},
    {"Dialog_YuShu", "除11余数设置", 6015, 4695, 4560, 4200, 11},
    {"Dialog_FenQu", "11分区(1-3,4-6,7-9,10-12,13-15,16-18,19-21,22-24,25-27,28-30,31-33)", 6015, 4695,
     4560, 4200, 11},
};

int px(int twips) {
    return (twips + 7) / 15;
}

TEST(ConditionDialogs, EveryDialogHasItsTitleSizeAndOkButtonAndEscKeepsItOpen) {
    ASSERT_EQ(conditions::conditionDialogNames().size(), std::size(kGeometries));
    for (const Geometry& g : kGeometries) {
        SCOPED_TRACE(g.name);
        DialogFixture f;
        f.FenQuSel[9] = f.YuShuSel[9] = g.n ? -1 : 0;
        ConditionDialog& d = f.open(g.name);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(g.title));
        EXPECT_EQ(d.size(), QSize(px(g.width), px(g.height)));
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        QPushButton& ok = d.OKButton();
        EXPECT_EQ(ok.objectName(), QStringLiteral("OKButton"));
        EXPECT_EQ(ok.text(), QStringLiteral("确定"));
        EXPECT_EQ(ok.geometry(), QRect(px(g.okLeft), px(g.okTop), px(1215), px(375)));
        EXPECT_FALSE(ok.isDefault());
        EXPECT_FALSE(ok.autoDefault());
        QWidget* first = d.nextInFocusChain();
        while (first != &d && !(first->focusPolicy() & Qt::TabFocus))
            first = first->nextInFocusChain();
        EXPECT_EQ(first, &ok);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        d.close();
        EXPECT_FALSE(d.isVisible());
    }
}

// The controls each dialog is built of, counted by kind as its layout tables list them (n = 11 for
// the twins); a missing or extra control of any dialog shows here.
TEST(ConditionDialogs, EveryDialogHasTheDocumentedControls) {
    struct Counts {
        const char* name;
        int checks, lists, labels, buttons, frames, grids, listViews;
    };
    const Counts kCounts[] = {
        {"Dialog_JO", 7, 0, 0, 1, 1, 0, 0},
        {"Dialog_ZH", 7, 0, 0, 1, 1, 0, 0},
        {"Dialog_DaXiao", 7, 0, 0, 1, 1, 0, 0},
        {"Dialog_AC", 11, 0, 0, 1, 1, 0, 0},
        {"Dialog_WeiShuKuaDu", 9, 0, 0, 1, 1, 0, 0},
        {"Dialog_ChongHao", 35, 0, 5, 1, 0, 0, 0},
        {"Dialog_LianHao", 22, 0, 4, 1, 0, 0, 0},
        {"Dialog_WeiShu", 51, 0, 8, 1, 0, 0, 0},
        {"Dialog_RedHe", 1, 2, 1, 1, 0, 0, 0},
        {"Dialog_ShouWeiBianJu", 1, 2, 1, 1, 0, 0, 0},
        {"Dialog_ShouWeiHe", 1, 2, 1, 1, 0, 0, 0},
        {"Dialog_SanDu", 1, 2, 1, 1, 0, 0, 0},
        {"Dialog_PianDu", 1, 2, 1, 1, 0, 0, 0},
        {"Dialog_WeiShuHe", 1, 2, 1, 1, 0, 0, 0},
        {"Dialog_LinWei", 8, 16, 8, 1, 0, 0, 0},
        {"Dialog_WeiShuZhenFu", 61, 2, 7, 1, 0, 0, 0},
        {"Dialog_DanMa", 0, 0, 0, 1, 0, 1, 0},
        {"Dialog_DaDe", 7, 0, 2, 4, 0, 1, 1},
        {"Dialog_DingWei", 20, 0, 8, 4, 0, 1, 1},
        {"Dialog_YuShu", 77, 0, 11, 1, 0, 0, 0},
        {"Dialog_FenQu", 77, 0, 11, 1, 0, 0, 0},
    };
    ASSERT_EQ(conditions::conditionDialogNames().size(), std::size(kCounts));
    for (const Counts& c : kCounts) {
        SCOPED_TRACE(c.name);
        DialogFixture f;
        f.FenQuSel[9] = f.YuShuSel[9] = -1;
        ConditionDialog& d = f.open(c.name);
        auto named = [&d]<typename W>(W*) {
            int count = 0;
            for (const W* w : d.findChildren<W*>())
                count += !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
            return count;
        };
        EXPECT_EQ(named(static_cast<QCheckBox*>(nullptr)), c.checks);
        EXPECT_EQ(named(static_cast<QComboBox*>(nullptr)), c.lists);
        EXPECT_EQ(named(static_cast<QLabel*>(nullptr)), c.labels);
        EXPECT_EQ(named(static_cast<QPushButton*>(nullptr)), c.buttons);
        EXPECT_EQ(named(static_cast<QGroupBox*>(nullptr)), c.frames);
        EXPECT_EQ(named(static_cast<platform::ChartGrid*>(nullptr)), c.grids);
        EXPECT_EQ(named(static_cast<QTreeWidget*>(nullptr)), c.listViews);
        d.close();
    }
}

// ---------------------------------------------------------------- count sets

TEST(CountSetDialogs, RestoreAndStoreFollowTheValueEncoding) {
    struct Case {
        const char* dialog;
        std::vector<std::pair<int, int>> stored; // element, value
        std::vector<int> shownChecked;           // boxes checked after the load
        std::vector<int> ticks;                  // boxes clicked before OK
        std::vector<std::pair<int, int>> after;  // the non-zero elements after OK
    };
    const Case cases[] = {
        // Element 0 is 0: the entries are not shown, and OK clears them.
        {"Dialog_JO", {{2, 2}, {4, 4}}, {}, {}, {}},
        // Element 0 must be exactly 1; a value other than v+1 shows unchecked and is cleared.
        {"Dialog_ZH", {{0, 2}, {2, 2}}, {}, {}, {}},
        {"Dialog_DaXiao", {{0, 1}, {2, 2}, {4, 3}}, {2}, {}, {{0, 1}, {2, 2}}},
        // Box "10" of the AC dialog is element 11.
        {"Dialog_AC", {}, {}, {11}, {{0, 1}, {11, 11}}},
        // No box for span 0: element 1 is never shown and is cleared; box "1" is element 2.
        {"Dialog_WeiShuKuaDu", {{0, 1}, {1, 1}, {2, 2}}, {1}, {9}, {{0, 1}, {2, 2}, {10, 10}}},
        // Unticking the only value switches the condition off.
        {"Dialog_JO", {{0, 1}, {7, 7}}, {7}, {7}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        DialogFixture f;
        auto array = [&]() -> std::span<std::uint8_t> {
            const QString name = QLatin1String(c.dialog);
            if (name == "Dialog_JO") return f.store.JOCond;
            if (name == "Dialog_ZH") return f.store.ZHCond;
            if (name == "Dialog_DaXiao") return f.store.DaXiaoCond;
            if (name == "Dialog_AC") return f.store.ACCond;
            return f.store.WeiShuKuaDuCond;
        };
        for (auto [e, v] : c.stored)
            array()[std::size_t(e)] = std::uint8_t(v);
        const ConditionStore before = f.store;
        f.open(c.dialog);
        for (int i = 1; f.dialog->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(i)); ++i)
            EXPECT_EQ(f.check(i).isChecked(), std::count(c.shownChecked.begin(), c.shownChecked.end(), i) == 1) << i;
        for (int i : c.ticks)
            f.tick(i);
        EXPECT_EQ(f.store, before); // ticking writes nothing
        f.ok();
        EXPECT_FALSE(f.isOpen());
        std::vector<std::uint8_t> expected(array().size(), 0);
        for (auto [e, v] : c.after)
            expected[std::size_t(e)] = std::uint8_t(v);
        EXPECT_EQ(std::vector<std::uint8_t>(array().begin(), array().end()), expected);
    }
}

TEST(CountSetDialogs, CloseBoxLeavesTheArrayAndFrameHoldsTheBoxes) {
    DialogFixture f;
    f.store.ACCond = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const ConditionStore before = f.store;
    f.open("Dialog_AC");
    EXPECT_EQ(f.get<QGroupBox>(QStringLiteral("Frame1")).title(), QStringLiteral("AC值"));
    EXPECT_EQ(f.check(11).parentWidget()->objectName(), QStringLiteral("Frame1"));
    EXPECT_EQ(f.check(11).text(), QStringLiteral("10"));
    EXPECT_EQ(f.check(11).width(), px(615));
    f.tick(5);
    f.tick(1);
    f.closeBox();
    EXPECT_EQ(f.store, before);
}

// ---------------------------------------------------------------- row matrices

TEST(RowMatrixDialogs, TheCloseRecomputesTheMasterFromTheRowFlags) {
    {
        SCOPED_TRACE("master 1 without rows");
        DialogFixture f;
        f.store.ChongHaoCond(0, 0) = 1;
        f.store.ChongHaoCond(2, 3) = 3; // a count without its row flag
        f.open("Dialog_ChongHao");
        EXPECT_FALSE(f.check(8 + 2).isChecked());
        f.closeBox();
        EXPECT_EQ(f.store.ChongHaoCond(0, 0), 0);
        EXPECT_EQ(f.store.ChongHaoCond(2, 3), 3);
    }
    {
        SCOPED_TRACE("master 0 with a row");
        DialogFixture f;
        f.store.LianHaoCond(2, 0) = 1;
        f.store.LianHaoCond(2, 4) = 4; // two runs: box "3" of row 2 is Check7 + 3
        f.open("Dialog_LianHao");
        EXPECT_TRUE(f.check(10).isChecked());
        f.closeBox();
        EXPECT_EQ(f.store.LianHaoCond(0, 0), 1);
    }
    {
        SCOPED_TRACE("a row flag of 2 is off");
        DialogFixture f;
        f.store.WeiShuCond(0, 0) = 1;
        f.store.WeiShuCond(3, 0) = 2;
        f.store.WeiShuCond(3, 1) = 1;
        f.open("Dialog_WeiShu");
        EXPECT_FALSE(f.check(13).isChecked());
        f.closeBox();
        EXPECT_EQ(f.store.WeiShuCond(0, 0), 0);
        EXPECT_EQ(f.store.WeiShuCond(3, 0), 2);
    }
}

TEST(RowMatrixDialogs, OkStoresExactlyTheTickedRows) {
    DialogFixture f;
    f.store.WeiShuCond(1, 0) = 1;
    f.store.WeiShuCond(1, 1) = 1; // one distinct tail digit has no box
    f.store.WeiShuCond(5, 0) = 1;
    f.store.WeiShuCond(5, 7) = 7; // nor has a sixth shared tail
    f.open("Dialog_WeiShu");
    EXPECT_EQ(f.check(1).text(), QStringLiteral("2"));
    EXPECT_EQ(f.check(1).x(), px(1800));
    EXPECT_EQ(f.get<QLabel>(QStringLiteral("Label1")).width(), px(975));
    EXPECT_EQ(f.get<QLabel>(QStringLiteral("Label8")).text(), QStringLiteral("尾数2路个数："));
    f.tick(1);  // row 1 "2": (1, 3) = 3
    f.tick(51); // row 8 "6": (8, 7) = 7
    f.ok();
    CondGrid<9, 8> expected;
    expected(0, 0) = 1;
    expected(1, 0) = 1;
    expected(1, 3) = 3;
    expected(8, 0) = 1;
    expected(8, 7) = 7;
    EXPECT_EQ(f.store.WeiShuCond, expected);
}

// ---------------------------------------------------------------- ranges

TEST(RangeDialogs, TestsAndStoreOfTheRangeRow) {
    struct Case {
        const char* name;
        std::array<std::uint8_t, 3> stored;
        bool checkedAtLoad;
        std::optional<bool> tickTo; // the state Check1 is clicked to
        const char* lower;          // item picked, or null
        const char* upper;
        const char* message;        // or null: accepted
        std::array<std::uint8_t, 3> after;
    };
    const Case cases[] = {
        {"unset store", {0, 0, 0}, false, {}, nullptr, nullptr, nullptr, {0, 0, 0}},
        {"equal bounds", {0, 0, 0}, false, true, "30", "30", nullptr, {1, 30, 30}},
        {"both empty", {0, 0, 0}, false, true, nullptr, nullptr, "选号范围不能为空！", {0, 0, 0}},
        {"only the lower", {0, 0, 0}, false, true, "40", nullptr, "大小顺序设置有误！", {0, 0, 0}},
        {"only the upper", {0, 0, 0}, false, true, nullptr, "40", "选号范围不能为空！", {0, 0, 0}},
        {"unchecked and reversed", {1, 20, 30}, true, false, "90", "80", nullptr, {0, 90, 80}},
        {"flag 1, bounds no item", {1, 0, 200}, true, {}, nullptr, nullptr, "选号范围不能为空！", {1, 0, 200}},
        {"flag 2 shows off", {2, 30, 40}, false, {}, nullptr, nullptr, nullptr, {0, 30, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogFixture f;
        f.store.RedHeCond = c.stored;
        f.open("Dialog_RedHe");
        EXPECT_EQ(f.check(1).isChecked(), c.checkedAtLoad);
        EXPECT_EQ(f.combo(1).isEnabled(), c.checkedAtLoad);
        EXPECT_EQ(f.combo(2).isEnabled(), c.checkedAtLoad);
        EXPECT_EQ(f.combo(1).count(), 163);
        EXPECT_EQ(f.combo(1).itemText(0), QStringLiteral("21"));
        if (c.tickTo && *c.tickTo != f.check(1).isChecked())
            f.tick(1);
        if (c.tickTo) {
            EXPECT_EQ(f.combo(1).isEnabled(), *c.tickTo);
        }
        if (c.lower)
            f.select(1, QLatin1String(c.lower));
        if (c.upper)
            f.select(2, QLatin1String(c.upper));
        f.ok();
        if (c.message) {
            ASSERT_EQ(f.messages.shown().size(), 1u);
            EXPECT_EQ(f.messages.shown()[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(f.messages.shown()[0].title, QStringLiteral("岑舟双色球"));
            EXPECT_EQ(f.messages.shown()[0].icon, MessageIcon::Warning);
            EXPECT_TRUE(f.isOpen());
        } else {
            EXPECT_TRUE(f.messages.shown().empty());
            EXPECT_FALSE(f.isOpen());
        }
        EXPECT_EQ(f.store.RedHeCond, c.after);
    }
}

TEST(RangeDialogs, EachDialogListsItsOwnRangeIntoItsOwnArray) {
    struct Case {
        const char* name;
        const char* caption;
        int first, last;
        std::array<std::uint8_t, 3> ConditionStore::*array;
    };
    const Case cases[] = {
        {"Dialog_RedHe", "红球和值范围：", 21, 183, &ConditionStore::RedHeCond},
        {"Dialog_ShouWeiBianJu", "首尾边距范围：", 5, 32, &ConditionStore::ShouWeiBianJuCond},
        {"Dialog_ShouWeiHe", "首尾和值范围：", 7, 61, &ConditionStore::ShouWeiHeCond},
        {"Dialog_SanDu", "散度范围：", 1, 28, &ConditionStore::SanDuCond},
        {"Dialog_PianDu", "偏度范围：", 1, 28, &ConditionStore::PianDuCond},
        {"Dialog_WeiShuHe", "尾数和值范围：", 3, 51, &ConditionStore::WeiShuHeCond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogFixture f;
        f.store.*c.array = {1, std::uint8_t(c.first), std::uint8_t(c.last)};
        const ConditionStore before = f.store;
        f.open(c.name);
        EXPECT_EQ(f.check(1).text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(f.get<QLabel>(QStringLiteral("Label1")).text(), QStringLiteral("至"));
        EXPECT_EQ(f.combo(1).count(), c.last - c.first + 1);
        EXPECT_EQ(f.combo(1).currentText(), QString::number(c.first));
        EXPECT_EQ(f.combo(2).currentText(), QString::number(c.last));
        // OK without a change gives back the stored range; nothing else is touched.
        f.ok();
        EXPECT_EQ(f.store, before);
    }
}

// ---------------------------------------------------------------- neighbour gaps

TEST(NeighbourGapDialog, RowsAreTestedBeforeAnyIsStored) {
    {
        SCOPED_TRACE("row 7 alone, 3 to 3");
        DialogFixture f;
        f.store.LinWeiCond(0, 0) = 1; // stale master with no row
        f.open("Dialog_LinWei");
        EXPECT_EQ(f.combo(13).count(), 6);
        EXPECT_EQ(f.check(7).text(), QStringLiteral("最小邻位(不含6-1)："));
        f.tick(7);
        f.select(13, QStringLiteral("3"));
        f.select(14, QStringLiteral("3"));
        f.ok();
        EXPECT_FALSE(f.isOpen());
        CondGrid<9, 3> expected;
        expected(0, 0) = 1;
        expected(7, 0) = 1;
        expected(7, 1) = 3;
        expected(7, 2) = 3;
        EXPECT_EQ(f.store.LinWeiCond, expected);
    }
    {
        SCOPED_TRACE("row 1 valid, row 4 reversed, row 6 empty: the first message, nothing stored");
        DialogFixture f;
        f.store.LinWeiCond(1, 1) = 9;
        f.store.LinWeiCond(1, 2) = 9;
        const ConditionStore before = f.store;
        f.open("Dialog_LinWei");
        f.tick(1);
        f.select(1, QStringLiteral("2"));
        f.select(2, QStringLiteral("5"));
        f.tick(4);
        f.select(7, QStringLiteral("10"));
        f.tick(6);
        f.ok();
        EXPECT_EQ(f.shownTexts(), std::vector<QString>{QStringLiteral("4-5邻位间距大小顺序设置有误！")});
        EXPECT_TRUE(f.isOpen());
        EXPECT_EQ(f.store, before);
        f.closeBox();
        EXPECT_EQ(f.store, before);
    }
    {
        SCOPED_TRACE("a stored minimum gap of 7 is no item");
        DialogFixture f;
        f.store.LinWeiCond(7, 0) = 1;
        f.store.LinWeiCond(7, 1) = 7;
        f.store.LinWeiCond(7, 2) = 2;
        f.open("Dialog_LinWei");
        EXPECT_TRUE(f.check(7).isChecked());
        EXPECT_EQ(f.combo(13).currentIndex(), -1);
        EXPECT_EQ(f.combo(14).currentText(), QStringLiteral("2"));
        f.ok();
        EXPECT_EQ(f.shownTexts(), std::vector<QString>{QStringLiteral("最小邻位间距选号范围不能为空！")});
    }
}

// ---------------------------------------------------------------- tail amplitudes

TEST(TailAmplitudeDialog, ZeroIsABoundAndTheSumIsTestedFirst) {
    {
        SCOPED_TRACE("unset store, then 0 to 0");
        DialogFixture f;
        f.open("Dialog_WeiShuZhenFu");
        EXPECT_FALSE(f.check(71).isChecked());
        EXPECT_EQ(f.combo(1).currentText(), QStringLiteral("0"));
        EXPECT_EQ(f.combo(2).currentText(), QStringLiteral("0"));
        EXPECT_FALSE(f.combo(1).isEnabled());
        EXPECT_EQ(f.combo(2).count(), 55);
        f.tick(71);
        f.tick(60); // position 6, amplitude 9
        f.ok();
        EXPECT_FALSE(f.isOpen());
        EXPECT_EQ(f.store.ZhenFuHeCond, (std::array<std::uint8_t, 3>{1, 0, 0}));
        EXPECT_EQ(f.store.WeiShuZhenFuCond(6, 10), 10);
        EXPECT_EQ(f.store.WeiShuZhenFuCond(6, 0), 1);
        EXPECT_EQ(f.store.WeiShuZhenFuCond(0, 0), 1);
    }
    struct Case {
        const char* name;
        std::array<std::uint8_t, 3> stored;
        const char* lower;
        const char* upper;
        const char* message;
    };
    const Case cases[] = {
        {"lower 5, upper no item", {1, 0, 90}, "5", nullptr, "尾数振幅和大小顺序设置有误！"},
        {"lower no item, upper 10", {1, 90, 0}, nullptr, "10", "尾数振幅和选号范围不能为空！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogFixture f;
        f.store.ZhenFuHeCond = c.stored;
        f.store.WeiShuZhenFuCond(0, 0) = 1;
        f.store.WeiShuZhenFuCond(2, 0) = 1;
        f.store.WeiShuZhenFuCond(2, 4) = 4;
        const ConditionStore before = f.store;
        f.open("Dialog_WeiShuZhenFu");
        EXPECT_TRUE(f.check(14).isChecked());
        f.tick(14); // the amplitude boxes are not written by a refused OK
        f.tick(1);
        if (c.lower)
            f.select(1, QLatin1String(c.lower));
        if (c.upper)
            f.select(2, QLatin1String(c.upper));
        f.ok();
        EXPECT_EQ(f.shownTexts(), std::vector<QString>{QString::fromUtf8(c.message)});
        EXPECT_EQ(f.store, before);
        f.closeBox();
        EXPECT_EQ(f.store, before);
    }
}

// ---------------------------------------------------------------- banker numbers

TEST(BankerDialog, AtMostSixAndARefusedOkKeepsTheStore) {
    {
        SCOPED_TRACE("six stored");
        DialogFixture f;
        f.open("Dialog_DanMa");
        for (int n : {1, 5, 9, 17, 28, 33})
            f.balls("DanMaGrid").setPicked(n, true);
        f.ok();
        EXPECT_FALSE(f.isOpen());
        std::array<std::uint8_t, 34> expected{};
        expected[0] = 1;
        for (int n : {1, 5, 9, 17, 28, 33})
            expected[std::size_t(n)] = std::uint8_t(n);
        EXPECT_EQ(f.store.DanMaCond, expected);
    }
    {
        SCOPED_TRACE("seven refused");
        DialogFixture f;
        f.store.DanMaCond[0] = 1;
        f.store.DanMaCond[7] = 7;
        const ConditionStore before = f.store;
        f.open("Dialog_DanMa");
        EXPECT_EQ(f.balls("DanMaGrid").picks(), std::vector<int>{7});
        for (int n : {1, 2, 3, 4, 5, 6})
            f.balls("DanMaGrid").setPicked(n, true);
        f.ok();
        EXPECT_EQ(f.shownTexts(), std::vector<QString>{QStringLiteral("胆码个数不能多于6个！")});
        EXPECT_TRUE(f.isOpen());
        EXPECT_EQ(f.balls("DanMaGrid").picks().size(), 7u);
        EXPECT_EQ(f.store, before);
        f.closeBox();
        EXPECT_EQ(f.store, before); // the banker condition stays on
    }
    {
        SCOPED_TRACE("element 0 = 0 with numbers, and a damaged value");
        DialogFixture f;
        f.store.DanMaCond[3] = 3;
        f.store.DanMaCond[20] = 99;
        f.open("Dialog_DanMa");
        EXPECT_EQ(f.balls("DanMaGrid").picks(), (std::vector<int>{3, 20}));
        f.closeBox();
        EXPECT_EQ(f.store.DanMaCond[0], 1);
        EXPECT_EQ(f.store.DanMaCond[20], 99);
    }
}

// ---------------------------------------------------------------- number groups

void defineGroup(ConditionStore& s, int g, std::vector<int> reds, std::vector<int> hits) {
    s.DaDeCond(g, 0) = 1;
    for (int n : reds)
        s.DaDeCond(g, n) = std::uint8_t(n);
    for (int h : hits)
        s.DaDeCond(g, 34 + h) = std::uint8_t(h + 1);
}

QStringList listRow(QTreeWidget& list, int i) {
    QTreeWidgetItem* item = list.topLevelItem(i);
    return item ? QStringList{item->text(0), item->text(1)} : QStringList{};
}

TEST(NumberGroupDialog, AddDeleteAndTheList) {
    DialogFixture f;
    defineGroup(f.store, 1, {3, 8, 15}, {0, 3, 6});
    f.open("Dialog_DaDe");
    auto& list = f.get<QTreeWidget>(QStringLiteral("ListView1"));
    EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("大底号码"));
    EXPECT_EQ(listRow(list, 0), (QStringList{QStringLiteral("3,8,15,"), QStringLiteral("0,3,6,")}));

    f.click("AddDaDe");
    EXPECT_EQ(f.shownTexts(), std::vector<QString>{QStringLiteral("请选择号码！")});
    f.balls("DaDeGrid").setPicked(33, true);
    f.click("AddDaDe");
    EXPECT_EQ(f.shownTexts().back(), QStringLiteral("请选择命中个数！"));
    EXPECT_EQ(f.store.DaDeCond(2, 0), 0);
    EXPECT_EQ(list.topLevelItemCount(), 1);
    f.tick(2);
    f.click("AddDaDe");
    EXPECT_EQ(f.store.DaDeCond(2, 0), 1);
    EXPECT_EQ(f.store.DaDeCond(2, 33), 33);
    EXPECT_EQ(f.store.DaDeCond(2, 35), 2);
    EXPECT_EQ(listRow(list, 1), (QStringList{QStringLiteral("33,"), QStringLiteral("1,")}));
    EXPECT_EQ(f.store.DaDeCond(0, 0), 0); // raised only by the close
    f.ok();
    EXPECT_EQ(f.store.DaDeCond(0, 0), 1);
}

TEST(NumberGroupDialog, TheThirtyThirdGroupAndDeletingMovesLaterGroupsUp) {
    DialogFixture f;
    for (int g = 1; g <= 32; ++g)
        defineGroup(f.store, g, {g}, {1});
    f.open("Dialog_DaDe");
    auto& list = f.get<QTreeWidget>(QStringLiteral("ListView1"));
    f.balls("DaDeGrid").setPicked(33, true);
    f.tick(1);
    const ConditionStore full = f.store;
    f.click("AddDaDe");
    EXPECT_EQ(f.shownTexts(), std::vector<QString>{QStringLiteral("最多可以增加32组大底，您已超出范围！")});
    EXPECT_EQ(f.store, full);
    // 删除 without a selection does nothing.
    f.click("DelDaDe");
    EXPECT_EQ(f.store, full);
    list.topLevelItem(4)->setSelected(true);
    list.setCurrentItem(list.topLevelItem(4));
    f.click("DelDaDe");
    EXPECT_EQ(list.topLevelItemCount(), 31);
    EXPECT_EQ(f.store.DaDeCond(5, 6), 6);
    EXPECT_EQ(f.store.DaDeCond(31, 32), 32);
    for (int s = 0; s < 41; ++s)
        EXPECT_EQ(f.store.DaDeCond(32, s), 0);
    EXPECT_EQ(listRow(list, 4)[0], QStringLiteral("6,"));
    f.click("AddDaDe");
    EXPECT_EQ(f.store.DaDeCond(32, 33), 33);
    EXPECT_EQ(f.store.DaDeCond(32, 34), 1);
}

TEST(NumberGroupDialog, DeleteAllAsksAndGapsListInRowOrder) {
    DialogFixture f;
    defineGroup(f.store, 2, {4}, {1});
    defineGroup(f.store, 7, {9}, {2});
    f.store.DaDeCond(0, 0) = 1;
    f.open("Dialog_DaDe");
    auto& list = f.get<QTreeWidget>(QStringLiteral("ListView1"));
    ASSERT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(listRow(list, 1)[0], QStringLiteral("9,"));
    // Deleting the second listed group removes row 7, not row 2.
    list.setCurrentItem(list.topLevelItem(1));
    list.topLevelItem(1)->setSelected(true);
    f.click("DelDaDe");
    EXPECT_EQ(f.store.DaDeCond(7, 0), 0);
    EXPECT_EQ(f.store.DaDeCond(2, 4), 4);
    const ConditionStore before = f.store;
    f.messages.answerNext(MessageAnswer::No);
    f.click("DelAllDaDe");
    EXPECT_EQ(f.store, before);
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_EQ(f.messages.shown()[0].text, QStringLiteral("想要删除所有大底数据吗？"));
    EXPECT_EQ(f.messages.shown()[0].icon, MessageIcon::Question);
    EXPECT_EQ(f.messages.shown()[0].defaultAnswer, MessageAnswer::No);
    f.messages.answerNext(MessageAnswer::Yes);
    f.click("DelAllDaDe");
    EXPECT_EQ(f.store.DaDeCond, (CondGrid<33, 41>{}));
    EXPECT_EQ(list.topLevelItemCount(), 0);
}

// ---------------------------------------------------------------- by position

// The list of the six positions is exactly as high as the six rows and its header need: none is
// hidden behind a scroll bar, at load and after the list was rebuilt by a command.
TEST(ByPositionDialog, AllSixPositionsShowInTheList) {
    DialogFixture f;
    f.open("Dialog_DingWei");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.dialog.get()));
    auto& list = f.get<QTreeWidget>(QStringLiteral("ListView1"));
    for (const char* after : {"load", "AddDingWei", "Recovery"}) {
        SCOPED_TRACE(after);
        if (QLatin1String(after) != QLatin1String("load"))
            f.click(after);
        QCoreApplication::processEvents();
        ASSERT_EQ(list.topLevelItemCount(), 6);
        EXPECT_FALSE(list.verticalScrollBar()->isVisible());
        for (int k = 0; k < 6; ++k) {
            const QRect row = list.visualItemRect(list.topLevelItem(k));
            EXPECT_TRUE(list.viewport()->rect().contains(row)) << "position " << k + 1;
        }
    }
}

TEST(ByPositionDialog, ListColumnsPairsAndStoring) {
    DialogFixture f;
    for (int n = 1; n <= 14; ++n)
        f.store.DingWeiCond(1, n) = std::uint8_t(n);
    f.store.DingWeiCond(1, 33) = 33; // outside 1..28: kept, not shown
    f.store.DingWeiCond(1, 33 + 7) = 1;
    f.store.DingWeiCond(1, 33 + 9) = 1;
    f.open("Dialog_DingWei");
    auto& list = f.get<QTreeWidget>(QStringLiteral("ListView1"));
    ASSERT_EQ(list.topLevelItemCount(), 6);
    EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("第1位"));
    EXPECT_EQ(list.topLevelItem(0)->text(1), QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,"));
    EXPECT_EQ(list.topLevelItem(0)->text(5), QStringLiteral("02"));
    EXPECT_TRUE(list.topLevelItem(0)->isSelected()); // item 1 at load
    EXPECT_FALSE(f.balls("DingWeiGrid").isPicked(33));
    EXPECT_TRUE(f.check(7).isChecked());

    // The pairs exclude each other; unchecking changes nothing else; 012 are independent.
    f.tick(1);
    f.tick(2);
    EXPECT_FALSE(f.check(1).isChecked());
    EXPECT_TRUE(f.check(2).isChecked());
    f.tick(2);
    EXPECT_FALSE(f.check(1).isChecked());
    f.tick(3);
    f.tick(4);
    EXPECT_FALSE(f.check(3).isChecked());
    f.tick(5);
    f.tick(6);
    EXPECT_FALSE(f.check(5).isChecked());
    f.tick(8);
    EXPECT_TRUE(f.check(7).isChecked() && f.check(8).isChecked() && f.check(9).isChecked());

    // 保存条件 rewrites the 33 reds and the flags but does not enable the position.
    f.click("AddDingWei");
    EXPECT_EQ(f.store.DingWeiCond(1, 0), 0);
    EXPECT_EQ(f.store.DingWeiCond(1, 33), 0);
    EXPECT_EQ(f.store.DingWeiCond(1, 14), 14);
    EXPECT_EQ(f.store.DingWeiCond(1, 33 + 4), 1);
    EXPECT_EQ(list.topLevelItem(0)->text(3), QStringLiteral("合"));
    EXPECT_EQ(list.topLevelItem(0)->text(4), QStringLiteral("小"));

    // Ticking an empty position enables it for now; the close disables it again.
    list.topLevelItem(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(f.store.DingWeiCond(3, 0), 1);
    EXPECT_TRUE(list.topLevelItem(2)->isSelected());
    list.topLevelItem(0)->setCheckState(0, Qt::Checked);
    f.ok();
    EXPECT_EQ(f.store.DingWeiCond(3, 0), 0);
    EXPECT_EQ(f.store.DingWeiCond(1, 0), 1);
    EXPECT_EQ(f.store.DingWeiCond(0, 0), 1);
}

TEST(ByPositionDialog, ClearOneAndClearAll) {
    DialogFixture f;
    f.store.DingWeiCond(0, 0) = 1;
    f.store.DingWeiCond(2, 0) = 1;
    f.store.DingWeiCond(2, 5) = 5;
    f.store.DingWeiCond(4, 0) = 1;
    f.store.DingWeiCond(4, 33 + 20) = 1;
    f.open("Dialog_DingWei");
    auto& list = f.get<QTreeWidget>(QStringLiteral("ListView1"));
    list.setCurrentItem(list.topLevelItem(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.topLevelItem(1)).center());
    EXPECT_EQ(f.balls("DingWeiGrid").picks(), std::vector<int>{5});
    f.click("Recovery");
    for (int s = 0; s < 54; ++s)
        EXPECT_EQ(f.store.DingWeiCond(2, s), 0);
    EXPECT_EQ(list.topLevelItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(f.balls("DingWeiGrid").picks().empty());
    const ConditionStore before = f.store;
    f.messages.answerNext(MessageAnswer::No);
    f.click("RecoveryAll");
    EXPECT_EQ(f.store, before);
    EXPECT_EQ(f.messages.shown().back().text, QStringLiteral("想要清除全部数据吗？"));
    f.messages.answerNext(MessageAnswer::Yes);
    f.click("RecoveryAll");
    EXPECT_EQ(f.store.DingWeiCond, (CondGrid<7, 54>{}));
    EXPECT_TRUE(list.topLevelItem(0)->isSelected());
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(list.topLevelItem(k)->text(8), QString());
    f.closeBox();
    EXPECT_EQ(f.store.DingWeiCond, (CondGrid<7, 54>{}));
}

// Moving through the list by keys shows the position moved to exactly as a click on it does, and
// 保存条件 then stores into that position what the user set there; a click on the position already
// selected throws its unsaved changes away as well.
struct PositionMove {
    const char* what;
    std::optional<Qt::Key> key; // none: a mouse click on position `to`
    int from;                   // the position clicked, changed and stored first
    int to;
};

const PositionMove kPositionMoves[] = {
    {"Down", Qt::Key_Down, 1, 2},
    {"Up", Qt::Key_Up, 3, 2},
    {"Home", Qt::Key_Home, 4, 1},
    {"End", Qt::Key_End, 2, 6}, // position 6 holds nothing
    {"click on the selected item", std::nullopt, 3, 3},
};

void clickItem(QTreeWidget& list, int k) {
    const QRect row = list.visualItemRect(list.topLevelItem(k - 1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(list.columnWidth(0) / 2, row.center().y()));
}

// The grid and the twenty boxes show position k as `store` holds it.
void expectShows(DialogFixture& f, const ConditionStore& store, int k) {
    std::vector<int> reds;
    for (int n = k; n <= k + 27; ++n)
        if (store.DingWeiCond(k, n) != 0)
            reds.push_back(n);
    EXPECT_EQ(f.balls("DingWeiGrid").picks(), reds) << "position " << k;
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(f.check(i).isChecked(), store.DingWeiCond(k, 33 + i) == 1) << "position " << k << ", box " << i;
}

TEST(ByPositionDialog, KeysAndClicksShowThePositionAndStoreIntoIt) {
    for (const PositionMove& move : kPositionMoves) {
        SCOPED_TRACE(move.what);
        DialogFixture f;
        for (int k = 1; k <= 5; ++k) {
            f.store.DingWeiCond(k, k + 10) = std::uint8_t(k + 10);
            f.store.DingWeiCond(k, 33 + 6 + k) = 1; // one of 重邻孤红绿, no pair
        }
        f.open("Dialog_DingWei");
        auto& list = f.get<QTreeWidget>(QStringLiteral("ListView1"));
        BallGrid& balls = f.balls("DingWeiGrid");
        clickItem(list, move.from);
        expectShows(f, f.store, move.from);

        // Stored with a red the grid of that position does not show (33 lies beyond from + 27):
        // rebuilding the list after 保存条件 leaves the grid and the boxes as they are.
        balls.setPicked(move.from + 10, false);
        balls.setPicked(30, true);
        balls.setPicked(33, true);
        f.tick(5);
        f.click("AddDingWei");
        EXPECT_EQ(balls.picks(), (std::vector<int>{30, 33}));
        EXPECT_TRUE(f.check(5).isChecked());
        EXPECT_TRUE(f.check(6 + move.from).isChecked());
        const ConditionStore stored = f.store;

        // Unsaved changes go with the move.
        balls.setPicked(20, true);
        f.tick(16);
        if (move.key) {
            list.setFocus();
            QTest::keyClick(&list, *move.key);
        } else {
            clickItem(list, move.to);
        }
        ASSERT_TRUE(list.topLevelItem(move.to - 1)->isSelected());
        expectShows(f, stored, move.to);

        balls.setPicked(25, true);
        f.tick(1);
        f.click("AddDingWei");
        ConditionStore expected = stored;
        expected.DingWeiCond(move.to, 25) = 25;
        expected.DingWeiCond(move.to, 33 + 1) = 1;
        // What the grid shows is stored: a red beyond the position's reach, not shown, is dropped.
        for (int n = move.to + 28; n <= 33; ++n)
            expected.DingWeiCond(move.to, n) = 0;
        EXPECT_EQ(f.store, expected);
        EXPECT_TRUE(list.topLevelItem(move.to - 1)->isSelected());
    }
}

// ---------------------------------------------------------------- remainders and zones

// The row sizes: counted here from the definitions (x mod n = r - 1; zones as the titles read).
TEST(RemainderZoneDialogs, TitlesHiddenRowsAndDisabledCountsForEveryN) {
    const char* const zoneTitles[] = {
        "3分区(1-11,12-22,23-33)",
        "4分区(1-8,9-16,17-24,25-33)",
        "5分区(1-7,8-13,14-20,21-26,27-33)",
        "6分区(1-6,7-11,12-16,17-21,22-27,28-33)",
        "7分区(1-5,6-10,11-14,15-19,20-23,24-28,29-33)",
        "8分区(1-4,5-8,9-12,13-16,17-20,21-24,25-28,29-33)",
        "9分区(1-4,5-8,9-12,13-15,16-18,19-21,22-25,26-29,30-33)",
        "10分区(1-4,5-7,8-10,11-13,14-16,17-19,20-22,23-25,26-29,30-33)",
        "11分区(1-3,4-6,7-9,10-12,13-15,16-18,19-21,22-24,25-27,28-30,31-33)",
    };
    const char* const zoneSizes[] = {"11 11 11", "8 8 8 9", "7 6 7 6 7", "6 5 5 5 6 6", "5 5 4 5 4 5 5",
                                     "4 4 4 4 4 4 4 5", "4 4 4 3 3 3 4 4 4", "4 3 3 3 3 3 3 3 4 4",
                                     "3 3 3 3 3 3 3 3 3 3 3"};
    for (int n = 3; n <= 11; ++n)
        for (bool zone : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (zone ? "zones " : "remainders ") << n);
            DialogFixture f;
            (zone ? f.FenQuSel : f.YuShuSel)[std::size_t(n - 2)] = -1;
            f.open(zone ? "Dialog_FenQu" : "Dialog_YuShu");
            EXPECT_EQ(f.dialog->windowTitle(),
                      zone ? QString::fromUtf8(zoneTitles[n - 3]) : QStringLiteral("除%1余数设置").arg(n));
            const QStringList sizes = QString::fromUtf8(zoneSizes[n - 3]).split(QLatin1Char(' '));
            for (int r = 1; r <= 11; ++r) {
                auto& label = f.get<QLabel>(QStringLiteral("Label%1").arg(r));
                EXPECT_EQ(label.isVisible(), r <= n) << r;
                int size = 0;
                if (r <= n && zone)
                    size = sizes[r - 1].toInt();
                for (int x = 1; r <= n && !zone && x <= 33; ++x)
                    size += x % n == r - 1;
                if (r <= n) {
                    EXPECT_EQ(label.text(), zone ? QStringLiteral("%1分区%2个数：").arg(n).arg(r)
                                                 : QStringLiteral("除%1余%2个数：").arg(n).arg(r - 1));
                }
                for (int c = 0; c <= 6; ++c) {
                    QCheckBox& box = f.check(7 * (r - 1) + c + 1);
                    EXPECT_EQ(box.isVisible(), r <= n);
                    if (r <= n) {
                        EXPECT_EQ(box.isEnabled(), c <= size) << r << " " << c;
                    }
                }
            }
        }
}

TEST(RemainderZoneDialogs, WorkedRestoresAndStoredBytes) {
    {
        SCOPED_TRACE("remainders n = 5");
        DialogFixture f;
        f.YuShuSel[3] = -1;
        auto a = f.store.YuShuCond(5);
        a(1, 0) = 1, a(1, 1) = 1, a(1, 3) = 3, a(3, 0) = 1, a(3, 2) = 2;
        f.open("Dialog_YuShu");
        for (int k = 1; k <= 77; ++k)
            EXPECT_EQ(f.check(k).isChecked(), k == 1 || k == 3 || k == 16) << k;
    }
    {
        SCOPED_TRACE("zones n = 3, selectors 1 and 4: the lowest n wins");
        DialogFixture f;
        f.FenQuSel[1] = f.FenQuSel[4] = -1;
        auto a = f.store.FenQuCond(3);
        a(2, 0) = 1, a(2, 2) = 2, a(2, 3) = 3;
        f.open("Dialog_FenQu");
        for (int k = 1; k <= 77; ++k)
            EXPECT_EQ(f.check(k).isChecked(), k == 9 || k == 10) << k;
    }
    struct Bytes {
        int n;
        int box;
        int flagByte;
        int countByte;
        int count;
    };
    for (const Bytes& b : {Bytes{3, 21, 3, 31, 7}, Bytes{11, 77, 11, 95, 7}, Bytes{3, 2, 1, 9, 2}}) {
        SCOPED_TRACE(b.box);
        DialogFixture f;
        f.YuShuSel[std::size_t(b.n - 2)] = -1;
        f.store.YuShuCond(b.n)(1, 0) = 1; // a stored row the dialog does not show is dropped
        f.open("Dialog_YuShu");
        f.check(b.box).setChecked(true);
        f.ok();
        const auto a = f.store.YuShuCond(b.n);
        std::vector<std::uint8_t> expected(std::size_t(a.rowCount * a.slotCount), 0);
        expected[0] = 1;
        expected[std::size_t(b.flagByte)] = 1;
        expected[std::size_t(b.countByte)] = std::uint8_t(b.count);
        EXPECT_EQ(std::vector<std::uint8_t>(a.data, a.data + expected.size()), expected);
    }
}

TEST(RemainderZoneDialogs, ACloseRefreshesAllNineFlagsOfItsKindOnly) {
    DialogFixture f;
    f.FenQuSel[5] = -1;
    for (int n = 3; n <= 11; ++n) {
        f.store.FenQuCond(n)(0, 0) = 1;              // stale: no row
        f.store.YuShuCond(n)(0, 0) = 1;              // the other kind is never touched
    }
    f.store.FenQuCond(9)(4, 0) = 1;                  // a row without the flag
    f.store.FenQuCond(10)(2, 0) = 2;                 // a damaged row flag does not count
    f.store.FenQuCond(10)(0, 0) = 0;
    ConditionStore expected = f.store;
    for (int n = 3; n <= 11; ++n)
        expected.FenQuCond(n)(0, 0) = n == 9 ? 1 : 0;
    f.open("Dialog_FenQu");
    f.tick(3);
    f.closeBox();
    EXPECT_EQ(f.store, expected);

    DialogFixture none; // no selector set: the title stays, OK stores nothing
    none.store = expected;
    none.open("Dialog_YuShu");
    EXPECT_EQ(none.dialog->windowTitle(), QStringLiteral("余数设置"));
    none.check(1).setChecked(true);
    none.ok();
    for (int n = 3; n <= 11; ++n)
        expected.YuShuCond(n)(0, 0) = 0;
    EXPECT_EQ(none.store, expected);
}

// ---------------------------------------------------------------- damaged stores

// A store read from a "Condition.bin" whose bytes first..last-1 are random: mostly 0, 1 and 2, now
// and then any byte.
QByteArray damagedBytes(std::mt19937& random, int first, int last) {
    ConditionStore damaged;
    damaged.CondFileMark = 1;
    QByteArray bytes = conditionFileBytes(damaged);
    for (int i = first; i < last; ++i)
        bytes[i] = char(random() % 4 == 0 ? random() % 256 : random() % 3);
    return bytes;
}

ConditionStore conditionsOf(const QByteArray& bytes) {
    ConditionStore store;
    EXPECT_TRUE(readConditionFileBytes(store, bytes));
    return store;
}

// Where each dialog's arrays lie in "Condition.bin" (cell (r, s) of an array of R rows at byte
// r + R * s of its block; a one-dimensional array is one slot) and what its close recomputes.
enum class Unload { Nothing, Master, Banker, Positions };
struct Block {
    int offset, rowCount, slotCount;
};
struct Footprint {
    const char* name;
    Unload unload;
    std::vector<Block> blocks;
};

std::vector<Block> nineBlocks(int first) {
    std::vector<Block> blocks;
    for (int n = 3; n <= 11; first += (n + 1) * 8, ++n)
        blocks.push_back({first, n + 1, 8});
    return blocks;
}

const std::vector<Footprint>& footprints() {
    static const std::vector<Footprint> table = {
        {"Dialog_JO", Unload::Nothing, {{1807, 8, 1}}},
        {"Dialog_ZH", Unload::Nothing, {{1815, 8, 1}}},
        {"Dialog_DaXiao", Unload::Nothing, {{1823, 8, 1}}},
        {"Dialog_AC", Unload::Nothing, {{1831, 12, 1}}},
        {"Dialog_WeiShuKuaDu", Unload::Nothing, {{3195, 11, 1}}},
        {"Dialog_ChongHao", Unload::Master, {{1843, 6, 8}}},
        {"Dialog_LianHao", Unload::Master, {{1891, 5, 7}}},
        {"Dialog_WeiShu", Unload::Master, {{3120, 9, 8}}},
        {"Dialog_RedHe", Unload::Nothing, {{1926, 3, 1}}},
        {"Dialog_ShouWeiBianJu", Unload::Nothing, {{1929, 3, 1}}},
        {"Dialog_ShouWeiHe", Unload::Nothing, {{1932, 3, 1}}},
        {"Dialog_SanDu", Unload::Nothing, {{1962, 3, 1}}},
        {"Dialog_PianDu", Unload::Nothing, {{1965, 3, 1}}},
        {"Dialog_WeiShuHe", Unload::Nothing, {{3192, 3, 1}}},
        {"Dialog_LinWei", Unload::Master, {{1935, 9, 3}}},
        // The sum range is the second array; only the first has a master cell.
        {"Dialog_WeiShuZhenFu", Unload::Master, {{3206, 7, 11}, {3283, 3, 1}}},
        {"Dialog_DanMa", Unload::Banker, {{42, 34, 1}}},
        {"Dialog_DaDe", Unload::Master, {{76, 33, 41}}},
        {"Dialog_DingWei", Unload::Positions, {{1429, 7, 54}}},
        {"Dialog_YuShu", Unload::Master, nineBlocks(2544)},
        {"Dialog_FenQu", Unload::Master, nineBlocks(1968)},
    };
    return table;
}

// The file image as the close of the dialog should leave it, worked out on the bytes alone.
QByteArray afterUnload(QByteArray bytes, const Footprint& footprint) {
    auto at = [&bytes](const Block& b, int r, int s) -> char& { return bytes[b.offset + r + b.rowCount * s]; };
    for (const Block& b : footprint.blocks) {
        if (footprint.unload == Unload::Nothing)
            continue;
        if (footprint.unload == Unload::Banker) {
            bool on = false;
            for (int n = 1; n <= 33; ++n)
                on = on || at(b, n, 0) == char(n);
            at(b, 0, 0) = on ? 1 : 0;
            continue;
        }
        if (b.slotCount == 1) // the sum range beside the amplitudes has no master cell
            continue;
        if (footprint.unload == Unload::Positions)
            for (int k = 1; k <= 6; ++k) {
                bool empty = true;
                for (int s = 1; s < b.slotCount; ++s)
                    empty = empty && at(b, k, s) == 0;
                if (at(b, k, 0) == 1 && empty)
                    at(b, k, 0) = 0;
            }
        bool on = false;
        for (int r = 1; r < b.rowCount; ++r)
            on = on || at(b, r, 0) == 1;
        at(b, 0, 0) = on ? 1 : 0;
    }
    return bytes;
}

// Random bytes in every array, the zone and remainder dialogs for 3..7 zones and divisors 7..11:
// the close box straight after opening changes exactly what the dialog's close recomputes; an
// accepted OK writes nothing outside the dialog's arrays and is a fixed point (a second OK changes
// nothing more); the close box then changes nothing at all.
TEST(ConditionDialogs, OnDamagedStoresCloseRecomputesItsFlagsAndOkStaysInItsArraysAndSettles) {
    ASSERT_EQ(footprints().size(), std::size_t(conditions::conditionDialogNames().size()));
    std::mt19937 random(1919);
    for (const Footprint& footprint : footprints()) {
        SCOPED_TRACE(footprint.name);
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(round);
            QByteArray bytes = damagedBytes(random, 4, kConditionFileSize - 5);
            // Some rows on with nothing else: the close of the by-position dialog disables those.
            for (const Block& b : footprint.blocks)
                for (int r = 1; b.slotCount > 1 && r < b.rowCount; ++r)
                    if (random() % 3 == 0)
                        for (int s = 0; s < b.slotCount; ++s)
                            bytes[b.offset + r + b.rowCount * s] = char(s == 0 ? 1 : 0);
            const ConditionStore damaged = conditionsOf(bytes);
            const QByteArray before = conditionFileBytes(damaged);
            DialogFixture f;
            f.store = damaged;
            f.FenQuSel[std::size_t(round + 1)] = f.YuShuSel[std::size_t(round + 5)] = -1;
            f.open(footprint.name);
            f.closeBox();
            EXPECT_EQ(conditionFileBytes(f.store), afterUnload(before, footprint));

            f.store = damaged;
            f.open(footprint.name);
            f.ok();
            if (f.isOpen()) { // a range whose stored bounds are no items is refused
                f.closeBox();
                continue;
            }
            QByteArray outside = conditionFileBytes(f.store);
            QByteArray expected = before;
            for (const Block& b : footprint.blocks)
                for (int i = b.offset; i < b.offset + b.rowCount * b.slotCount; ++i)
                    outside[i] = expected[i] = 0;
            EXPECT_EQ(outside, expected);

            const ConditionStore once = f.store;
            f.open(footprint.name);
            f.ok();
            EXPECT_FALSE(f.isOpen());
            EXPECT_EQ(f.store, once);
            f.open(footprint.name);
            f.closeBox();
            EXPECT_EQ(f.store, once);
        }
    }
}

} // namespace
