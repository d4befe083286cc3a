/*
 * Widget tests of the shrink page, each built on a fresh PageFixture. The fixture holds the page,
 * its ball grids, the ConditionStore and history it edits, a recorder that shows and answers
 * message boxes, and a progress counter. The tests check where the 45 controls sit on given
 * screens and how stored settings reach the controls and back. They check that selectors and
 * buttons open the dialogs registered with setConditionDialog, and they cover the recommend and
 * clear commands. They also cover the run with its refusals, background work and progress, and the
 * prediction view in the result grid.
 */
#include "pagefixture.h"
#include "shrink/conditionsets.h"
#include "support/fixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::MessageAnswer;
using platform::MessageIcon;

// The expected geometry of one control, found by its object name.
struct Place {
    const char* name;
    int x, y, w, h;
};

TEST(ShrinkPageLayout, WorkedPositionsOnA768PixelScreen) {
    PageFixture f;
    f.page.show();
    // B = 230 + 17 + 10 + 17 = 274; Result 550, 85, 1024 - 570, 768 - 225; its page row at 638. These
    // are the places the layout gives; the row's fitting into the client area follows once events run.
    const Place places[] = {
        {"SelRedLab", 20, 90, 73, 17},     {"SelRedQiuGrid", 22, 110, 244, 100}, {"ToolbarRed", 80, 85, 184, 22},
        {"OptionAnge", 20, 230, 73, 17},   {"OptionRandom", 20, 257, 73, 17},    {"TextNum", 93, 257, 81, 18},
        {"LabelZhu", 179, 261, 17, 17},    {"DanMa", 20, 294, 73, 23},           {"DaDe", 103, 294, 73, 23},
        {"AnWei", 186, 294, 73, 23},       {"JiOu", 20, 324, 73, 23},            {"ZhiHe", 103, 324, 73, 23},
        {"DaXiao", 186, 324, 73, 23},      {"AC", 20, 354, 73, 23},              {"ChongHao", 103, 354, 73, 23},
        {"LianHao", 186, 354, 73, 23},     {"HongQiuHe", 20, 384, 73, 23},       {"ShouWeiJu", 103, 384, 73, 23},
        {"ShouWeiHe", 186, 384, 73, 23},   {"LinWeiJu", 20, 414, 73, 23},        {"SanDu", 103, 414, 73, 23},
        {"PianDu", 186, 414, 73, 23},      {"FenQu", 20, 444, 73, 20},           {"YuShu", 103, 444, 73, 20},
        {"WeiShuButton", 20, 474, 73, 23}, {"WeiShuHe", 103, 474, 73, 23},       {"WeiShuKuaDu", 186, 474, 73, 23},
        {"WeiShuZhenFu", 20, 504, 73, 23}, {"Check1", 20, 534, 257, 17},         {"Check2", 20, 554, 233, 17},
        {"RongCuoLab", 20, 607, 81, 17},   {"RongCuo", 101, 603, 73, 20},        {"Recommend", 20, 644, 97, 23},
        {"DelAll", 127, 644, 97, 23},      {"StartBigPredic", 364, 200, 105, 33}, {"StartShrink", 364, 250, 105, 33},
        {"ExportResult", 364, 298, 105, 33}, {"FirstPage", 550, 638, 73, 23},    {"LastPage", 633, 638, 73, 23},
        {"NextPage", 716, 638, 73, 23},    {"EndPage", 799, 638, 73, 23},        {"Zhuan", 882, 638, 73, 23},
        {"Text1", 965, 641, 57, 18},       {"Yenum", 1032, 643, 81, 17},         {"Result", 550, 85, 454, 543},
    };
    // Both counts being 45 ties the table to controlNames, so a control added to the page without
    // a place here fails the test.
    ASSERT_EQ(std::size(places), 45u);
    ASSERT_EQ(ShrinkPage::controlNames().size(), 45);
    for (const Place& p : places) {
        QWidget* w = f.page.control(QLatin1String(p.name));
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->geometry(), QRect(p.x, p.y, p.w, p.h)) << p.name;
        EXPECT_FALSE(w->isHidden()) << p.name;
    }
    EXPECT_TRUE(f.balls.SelBlueQiuGrid().isHidden()) << "the blue grid is not part of the page";
    EXPECT_TRUE(f.balls.ToolbarBlue().isHidden());
    EXPECT_EQ(f.yenum(), QStringLiteral("0/0"));
    EXPECT_EQ(f.result().CellText(0, 0), QStringLiteral("序号"));
    EXPECT_EQ(f.result().CellText(0, 1), QStringLiteral("缩水结果"));
    EXPECT_EQ(f.result().ColumnWidth(0), 1050);
    EXPECT_EQ(f.result().ColumnWidth(1), 2100);
    EXPECT_EQ(f.result().FixedRowCount(), 1);
    EXPECT_EQ(f.result().FixedColumnCount(), 1);
}

// The page row in the client area, maximised or narrowed. Where its documented place fits (1600 x
// 900) it stays there; on 1024 x 768 it would reach 1113, so the whole row moves 99 pixels left and
// ends 10 pixels inside. In a narrower window it moves no further than 10 pixels right of
// "清除全部条件" (which ends at 224 and shares its rows of pixels) and is cut on the right, never laid
// over another control. Alike whether the client area had its size when the page was laid out or
// gets it only afterwards, as a window being maximised or resized does.
TEST(ShrinkPageLayout, ThePageRowStaysInsideTheClientAreaAndBesideTheOtherControls) {
    struct Case {
        QSize screen;
        int clientWidth;
        int rowLeft, rowTop; // of "首页"; the others follow 10 pixels apart
        bool fits;
    };
    const Case cases[] = {
        {{1600, 900}, 1600, 550, 770, true}, {{1024, 768}, 1024, 451, 638, true},
        {{1024, 768}, 800, 234, 638, false}, {{1024, 768}, 700, 234, 638, false},
        {{1024, 768}, 500, 234, 638, false},
    };
    const QStringList row = {"FirstPage", "LastPage", "NextPage", "EndPage", "Zhuan", "Text1", "Yenum"};
    for (const Case& c : cases) {
        // Each button is 73 wide and starts 83 after the previous one, leaving 10-pixel gaps; the
        // page box sits 3 pixels lower and the label 5 pixels lower. At rowLeft 451 the label ends
        // at 451 + 482 + 81 = 1014.
        const QRect expected[] = {{c.rowLeft, c.rowTop, 73, 23},       {c.rowLeft + 83, c.rowTop, 73, 23},
                                  {c.rowLeft + 166, c.rowTop, 73, 23}, {c.rowLeft + 249, c.rowTop, 73, 23},
                                  {c.rowLeft + 332, c.rowTop, 73, 23}, {c.rowLeft + 415, c.rowTop + 3, 57, 18},
                                  {c.rowLeft + 482, c.rowTop + 5, 81, 17}};
        const QSize client(c.clientWidth, c.screen.height());
        // With sizedLater, the client is shrunk to 200 x 55 while the page is first laid out and
        // gets its real size only after events run, so the layout must follow a later resize.
        for (const bool sizedLater : {false, true}) {
            const QString name = QStringLiteral("%1 wide on %2x%3%4")
                                     .arg(c.clientWidth).arg(c.screen.width()).arg(c.screen.height())
                                     .arg(sizedLater ? QStringLiteral(", sized later") : QString());
            PageFixture f(c.screen);
            f.window.resize(client);
            f.client->resize(client);
            f.window.show();
            if (sizedLater)
                f.client->resize(200, 55);
            f.page.show();
            QCoreApplication::processEvents();
            if (sizedLater)
                f.client->resize(client);
            for (int i = 0; i < row.size(); ++i)
                EXPECT_EQ(f.page.control(row[i])->geometry(), expected[i]) << qPrintable(name) << " " << qPrintable(row[i]);
            for (const QString& control : ShrinkPage::controlNames()) {
                const QRect place = f.page.control(control)->geometry();
                // Containment is checked only where the row fits; in narrower windows the row is
                // cut on the right.
                if (c.fits) {
                    EXPECT_TRUE(f.client->rect().contains(place)) << qPrintable(name) << " " << qPrintable(control);
                }
                if (row.contains(control))
                    continue;
                // Even when the row is cut, no row control may overlap any other control of the
                // page.
                for (const QString& rowControl : row)
                    EXPECT_FALSE(f.page.control(rowControl)->geometry().intersects(place))
                        << qPrintable(name) << ": " << qPrintable(rowControl) << " over " << qPrintable(control);
            }
        }
    }
}

TEST(ShrinkPageLayout, HideHidesAllFortyFiveAndThePicks) {
    PageFixture f;
    f.pickReds({1, 2});
    f.page.show();
    f.page.hide();
    for (const QString& name : ShrinkPage::controlNames())
        EXPECT_TRUE(f.page.control(name)->isHidden()) << qPrintable(name);
    // Hiding clears the ball grid's picks but leaves SelRedHao, from which a later show restores
    // them.
    EXPECT_TRUE(f.balls.redBalls().picks().empty());
    EXPECT_EQ(f.conditions.SelRedHao[2], 2) << "the pool stays";
}

TEST(ShrinkPageLayout, RestoresTheStoredSettings) {
    struct Case {
        const char* name;
        std::int16_t randomMode, yuShuGroupOn, fenQuGroupOn;
        std::int32_t randomNum;
        std::uint8_t tolerance;
        bool random;
        QString pickText, toleranceText;
        bool check1, check2;
        std::uint8_t storedTolerance;
    };
    // -1 is the only value that ticks a box or selects random mode. A stored tolerance above 20
    // shows as 20 and is written back as 20.
    const Case cases[] = {
        {"first start", 0, 0, 0, 100, 0, false, "100", "0", false, false, 0},
        {"random, both switches, 250, 3", -1, -1, -1, 250, 3, true, "250", "3", true, true, 3},
        {"flags other than -1 tick nothing", 1, 1, 0, 7, 20, false, "7", "20", false, false, 20},
        {"a damaged tolerance shows the largest", 0, 0, 0, 100, 25, false, "100", "20", false, false, 20},
    };
    for (const Case& c : cases) {
        PageFixture f;
        f.conditions.RandomMode = c.randomMode;
        f.conditions.YuShuGroupOn = c.yuShuGroupOn;
        f.conditions.FenQuGroupOn = c.fenQuGroupOn;
        f.conditions.RandomNum = c.randomNum;
        f.conditions.RongCuoNum = c.tolerance;
        f.page.show();
        EXPECT_EQ(f.control<QRadioButton>("OptionRandom")->isChecked(), c.random) << c.name;
        EXPECT_EQ(f.control<QRadioButton>("OptionAnge")->isChecked(), !c.random) << c.name;
        EXPECT_EQ(f.control<QLineEdit>("TextNum")->isEnabled(), c.random) << c.name;
        EXPECT_EQ(f.control<QLineEdit>("TextNum")->text(), c.pickText) << c.name;
        EXPECT_EQ(f.control<QCheckBox>("Check1")->isChecked(), c.check1) << c.name;
        EXPECT_EQ(f.control<QCheckBox>("Check2")->isChecked(), c.check2) << c.name;
        EXPECT_EQ(f.control<QComboBox>("RongCuo")->currentText(), c.toleranceText) << c.name;
        EXPECT_EQ(f.conditions.RongCuoNum, c.storedTolerance) << c.name;
        EXPECT_EQ(f.control<QComboBox>("FenQu")->currentText(), QStringLiteral("分区设置")) << c.name;
        EXPECT_EQ(f.control<QComboBox>("YuShu")->currentText(), QStringLiteral("余数设置")) << c.name;
        EXPECT_TRUE(f.balls.redBalls().picks().empty()) << c.name;
        EXPECT_EQ(f.conditions.YuShuGroupOn, c.yuShuGroupOn) << c.name << ": an unticked box changes nothing";
    }
}

// After another page moves the ball grids and picks 30, the page must return its grids to their
// places and restore its picks. It must keep the random mode and the typed count, and reset the
// zone selector to its first item. It must stay on page 3 of 2500 rows, whose 500 rows start at
// 2001.
TEST(ShrinkPageLayout, ComingBackKeepsTheUsersChoices) {
    PageFixture f;
    f.conditions.RandomNum = 100;
    f.pickReds({1, 5, 17});
    f.page.show();
    QTest::mouseClick(f.control<QRadioButton>("OptionRandom"), Qt::LeftButton);
    auto* count = f.control<QLineEdit>("TextNum");
    count->selectAll();
    QTest::keyClicks(count, "250");
    f.control<QComboBox>("FenQu")->setCurrentIndex(3);
    f.listOf(2500);
    f.page.pages().ShowFirstPage();
    f.control<QLineEdit>("Text1")->setText(QStringLiteral("3"));
    QTest::mouseClick(f.control<QPushButton>("Zhuan"), Qt::LeftButton);

    // Another page shows and moves the ball grids about; then the shrink page again.
    f.page.hide();
    f.balls.SelRedQiuGrid().setGeometry(500, 500, 300, 300);
    f.balls.ToolbarRed().move(400, 400);
    f.balls.InitBallSelectGrids();
    f.balls.redBalls().setPicked(30, true);
    // The second hide meets a page that is already hidden.
    f.page.hide();
    f.page.show();

    EXPECT_TRUE(f.control<QRadioButton>("OptionRandom")->isChecked()) << "the mode chosen stays";
    EXPECT_EQ(f.conditions.RandomMode, -1);
    EXPECT_TRUE(count->isEnabled());
    EXPECT_EQ(count->text(), QStringLiteral("250"));
    EXPECT_EQ(f.control<QComboBox>("FenQu")->currentText(), QStringLiteral("分区设置"));
    EXPECT_EQ(f.balls.SelRedQiuGrid().geometry(), QRect(22, 110, 244, 100));
    EXPECT_EQ(f.balls.ToolbarRed().pos(), QPoint(80, 85));
    EXPECT_EQ(f.balls.redBalls().picks(), (std::vector<int>{1, 5, 17}));
    EXPECT_EQ(f.yenum(), QStringLiteral("3/3"));
    EXPECT_EQ(f.control<QLineEdit>("Text1")->text(), QStringLiteral("3"));
    EXPECT_EQ(f.result().RowCount(), 501);
    EXPECT_EQ(f.result().CellText(1, 0), QStringLiteral("2001"));
}

// A click anywhere on a control of the page reaches that control: the label "[选择红球]" reaches
// into the place of the quick-select toolbar, whose first button ("全选") must stay clickable.
TEST(ShrinkPageControls, EveryClickableControlIsOnTopWhereItIsShown) {
    // Labels, the toolbar itself and the result grid are left out, and each of the toolbar's eight
    // buttons is checked instead. Three points are probed: 2 pixels inside the top-left corner,
    // the centre, and 2 pixels inside the bottom-right corner.
    PageFixture f;
    f.page.show();
    std::vector<std::pair<QString, QWidget*>> targets;
    for (const QString& name : ShrinkPage::controlNames()) {
        QWidget* w = f.page.control(name);
        if (!qobject_cast<QLabel*>(w) && w != &f.balls.ToolbarRed() && w != &f.result())
            targets.emplace_back(name, w);
    }
    for (int k = 1; k <= 8; ++k)
        targets.emplace_back(QStringLiteral("ToolbarRed button %1").arg(k), f.balls.ToolbarRed().button(k));
    for (const auto& [name, w] : targets) {
        const QRect place(w->mapTo(f.client, QPoint(0, 0)), w->size());
        for (const QPoint p : {place.topLeft() + QPoint(2, 2), place.center(), place.bottomRight() - QPoint(2, 2)}) {
            QWidget* hit = f.client->childAt(p);
            EXPECT_TRUE(hit == w || w->isAncestorOf(hit))
                << qPrintable(name) << " at " << p.x() << "," << p.y() << " is under "
                << (hit ? qPrintable(hit->objectName()) : "nothing");
        }
    }
}

TEST(ShrinkPageControls, NumberBoxesTakeOnlyDigitsAndBackspace) {
    PageFixture f;
    f.page.show();
    QTest::mouseClick(f.control<QRadioButton>("OptionRandom"), Qt::LeftButton);
    for (const char* name : {"TextNum", "Text1"}) {
        auto* box = f.control<QLineEdit>(name);
        box->clear();
        // Only the digits of the typed text get in, giving 250; Return and a paste with Ctrl+V
        // leave the text unchanged.
        QTest::keyClicks(box, "2a5-.+ 0x");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QStringLiteral("250")) << name;
        if (box == f.control<QLineEdit>("TextNum")) {
            EXPECT_EQ(f.conditions.RandomNum, 250);
        }
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QStringLiteral("25")) << name;
    }
    EXPECT_EQ(f.conditions.RandomNum, 25) << "backspace updates the count";
}

TEST(ShrinkPageControls, PickCountTexts) {
    PageFixture f;
    f.page.show();
    QTest::mouseClick(f.control<QRadioButton>("OptionRandom"), Qt::LeftButton);
    auto* box = f.control<QLineEdit>("TextNum");
    struct Case {
        const char* typed;
        const char* shown;
        std::int32_t count;
    };
    // 2147483647 is the largest 32-bit signed value; a digit that would pass it is refused, and
    // the text stops short.
    const Case cases[] = {
        {"007", "007", 7},
        {"", "", 0},
        {"2147483647", "2147483647", 2147483647},
        {"2147483648", "214748364", 214748364},   // the digit past 32 bits is refused
        {"99999999999", "999999999", 999999999}, // ten nines are past 32 bits already
    };
    for (const Case& c : cases) {
        box->clear();
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(f.conditions.RandomNum, c.count) << c.typed;
    }
}

TEST(ShrinkPageControls, ModeOptionsSwitchThePickCountBox) {
    PageFixture f;
    f.page.show();
    auto* box = f.control<QLineEdit>("TextNum");
    // Leaving random mode disables the box but keeps its text and RandomNum. RandomMode goes back
    // to 0, whereas random mode stores -1.
    QTest::mouseClick(f.control<QRadioButton>("OptionRandom"), Qt::LeftButton);
    EXPECT_TRUE(box->isEnabled());
    box->setText(QStringLiteral("250"));
    QTest::mouseClick(f.control<QRadioButton>("OptionAnge"), Qt::LeftButton);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->text(), QStringLiteral("250"));
    EXPECT_EQ(f.conditions.RandomNum, 250);
    EXPECT_EQ(f.conditions.RandomMode, 0);
}

TEST(ShrinkPageControls, SwitchesAndTolerance) {
    PageFixture f;
    f.page.show();
    struct Case {
        const char* box;
        std::int16_t ConditionStore::*member;
    };
    // A member pointer per check box: ticking stores -1 and unticking stores 0.
    for (const Case& c : {Case{"Check1", &ConditionStore::YuShuGroupOn}, Case{"Check2", &ConditionStore::FenQuGroupOn}}) {
        QTest::mouseClick(f.control<QCheckBox>(c.box), Qt::LeftButton);
        EXPECT_EQ(f.conditions.*c.member, -1) << c.box;
        QTest::mouseClick(f.control<QCheckBox>(c.box), Qt::LeftButton);
        EXPECT_EQ(f.conditions.*c.member, 0) << c.box;
    }
    auto* tolerance = f.control<QComboBox>("RongCuo");
    // There are 21 items, 0..20, and the chosen index becomes RongCuoNum.
    ASSERT_EQ(tolerance->count(), 21);
    tolerance->setCurrentIndex(20);
    EXPECT_EQ(f.conditions.RongCuoNum, 20);
    tolerance->setCurrentIndex(0);
    EXPECT_EQ(f.conditions.RongCuoNum, 0);
}

TEST(ShrinkPageControls, SelectorsSetOneFlagAndOpenTheirDialog) {
    PageFixture f;
    std::vector<QString> opened;
    std::vector<std::array<std::int16_t, 10>> flagsSeen;
    for (const char* dialog : {"Dialog_FenQu", "Dialog_YuShu"})
        f.page.setConditionDialog(QLatin1String(dialog), [&, dialog] {
            opened.push_back(QLatin1String(dialog));
            flagsSeen.push_back(QLatin1String(dialog) == QLatin1String("Dialog_FenQu") ? f.page.FenQuSel()
                                                                                        : f.page.YuShuSel());
        });
    f.page.show();
    auto* zones = f.control<QComboBox>("FenQu");
    auto* remainders = f.control<QComboBox>("YuShu");
    ASSERT_EQ(zones->count(), 10);
    EXPECT_EQ(zones->itemText(9), QStringLiteral("11分区"));
    EXPECT_EQ(remainders->itemText(5), QStringLiteral("除7余数"));

    // Emitting activated stands for a user choice and fires even when the item is already current.
    auto choose = [](QComboBox* list, int item) { emit list->activated(item); };
    std::array<std::int16_t, 10> expected{};
    choose(zones, 0);
    EXPECT_TRUE(opened.empty()) << "分区设置 opens nothing";
    EXPECT_EQ(f.page.FenQuSel(), expected);

    choose(remainders, 5); // 除7余数
    // The flag index equals the item index, and a chosen item stores -1.
    expected[5] = -1;
    ASSERT_EQ(opened, std::vector<QString>{QStringLiteral("Dialog_YuShu")});
    EXPECT_EQ(f.page.YuShuSel(), expected);
    EXPECT_EQ(f.page.FenQuSel(), (std::array<std::int16_t, 10>{})) << "the zone flags stay";

    choose(zones, 1); // 3分区
    choose(zones, 9); // 11分区
    choose(zones, 9); // the same again opens again
    std::array<std::int16_t, 10> eleven{};
    eleven[9] = -1;
    EXPECT_EQ(opened.size(), 4u);
    // flagsSeen[2] belongs to the third opening, the first choice of item 9. Only slot 9 is set,
    // so the earlier choice of item 1 was cleared.
    EXPECT_EQ(flagsSeen[2], eleven);
    EXPECT_EQ(f.page.FenQuSel(), eleven);
    EXPECT_EQ(f.page.YuShuSel(), expected);
}

TEST(ShrinkPageControls, ConditionButtonsOpenTheirDialogs) {
    PageFixture f;
    const std::pair<const char*, const char*> buttons[] = {
        {"DanMa", "Dialog_DanMa"},           {"DaDe", "Dialog_DaDe"},
        {"AnWei", "Dialog_DingWei"},         {"JiOu", "Dialog_JO"},
        {"ZhiHe", "Dialog_ZH"},              {"DaXiao", "Dialog_DaXiao"},
        {"AC", "Dialog_AC"},                 {"ChongHao", "Dialog_ChongHao"},
        {"LianHao", "Dialog_LianHao"},       {"HongQiuHe", "Dialog_RedHe"},
        {"ShouWeiJu", "Dialog_ShouWeiBianJu"}, {"ShouWeiHe", "Dialog_ShouWeiHe"},
        {"LinWeiJu", "Dialog_LinWei"},       {"SanDu", "Dialog_SanDu"},
        {"PianDu", "Dialog_PianDu"},         {"WeiShuButton", "Dialog_WeiShu"},
        {"WeiShuHe", "Dialog_WeiShuHe"},     {"WeiShuKuaDu", "Dialog_WeiShuKuaDu"},
        {"WeiShuZhenFu", "Dialog_WeiShuZhenFu"},
    };
    QStringList opened;
    f.page.show();
    QTest::mouseClick(f.control<QPushButton>("DanMa"), Qt::LeftButton); // no dialog set yet: nothing
    for (const auto& [button, dialog] : buttons)
        f.page.setConditionDialog(QLatin1String(dialog), [&opened, dialog] { opened << QLatin1String(dialog); });
    for (const auto& [button, dialog] : buttons) {
        QTest::mouseClick(f.control<QPushButton>(button), Qt::LeftButton);
        ASSERT_FALSE(opened.isEmpty()) << button;
        EXPECT_EQ(opened.takeLast(), QLatin1String(dialog)) << button;
    }
    EXPECT_TRUE(opened.isEmpty());
}

// A store with hand-made conditions and a mode to be replaced.
void handMade(ConditionStore& s) {
    s.DanMaCond[0] = 1;
    s.DanMaCond[7] = 7;
    s.DaDeCond(0, 0) = 1;
    s.RongCuoNum = 5;
    s.RandomNum = 37;
    s.YuShuGroupOn = -1;
    s.SelRedHao[0] = 1;
    s.SelRedHao[4] = 4;
}

TEST(ShrinkPageCommands, RecommendAndDelAllAnsweredYesAndNo) {
    for (const bool recommend : {true, false}) {
        for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
            PageFixture f;
            handMade(f.conditions);
            f.page.show();
            QTest::mouseClick(f.control<QRadioButton>("OptionRandom"), Qt::LeftButton);
            const ConditionStore before = f.conditions;
            f.messages.answerNext(answer);
            QTest::mouseClick(f.control<QPushButton>(recommend ? "Recommend" : "DelAll"), Qt::LeftButton);
            const auto& shown = f.messages.shown();
            const char* label = recommend ? "Recommend" : "DelAll";
            ASSERT_GE(shown.size(), 1u) << label;
            EXPECT_EQ(shown[0].text, recommend ? QStringLiteral("系统将自动推荐优秀的条件范围，是否继续？")
                                               : QStringLiteral("即将清除当前所有的条件，是否继续？"));
            EXPECT_EQ(shown[0].icon, MessageIcon::Question);
            EXPECT_EQ(shown[0].buttons, platform::MessageButtons::YesNo);
            EXPECT_EQ(shown[0].defaultAnswer, MessageAnswer::No);
            EXPECT_EQ(shown[0].title, QStringLiteral("岑舟双色球"));
            // Answering No leaves the store and the single pick of 4 untouched and shows nothing
            // more.
            if (answer == MessageAnswer::No) {
                EXPECT_EQ(shown.size(), 1u) << label;
                EXPECT_EQ(f.conditions, before) << label;
                EXPECT_EQ(f.balls.redBalls().picks(), std::vector<int>{4}) << label;
                continue;
            }
            ASSERT_EQ(shown.size(), 2u) << label;
            EXPECT_EQ(shown[1].text, recommend ? QStringLiteral("全部条件已设置成功！") : QStringLiteral("已清除全部条件！"));
            EXPECT_EQ(shown[1].icon, MessageIcon::Information);

            // Answering Yes must give the same store as applying the command's own function to the
            // earlier store and then resetting the mode and the count.
            ConditionStore expected = before;
            if (recommend) {
                LoadRecommendCondition(expected);
            } else {
                ClearAllCondition(expected);
            }
            expected.RandomMode = 0;
            expected.RandomNum = 100;
            EXPECT_EQ(f.conditions, expected) << label;
            EXPECT_EQ(f.balls.redBalls().picks().size(), recommend ? 33u : 0u) << label;
            EXPECT_EQ(f.control<QCheckBox>("Check1")->isChecked(), recommend) << label;
            EXPECT_EQ(f.control<QCheckBox>("Check2")->isChecked(), recommend) << label;
            EXPECT_EQ(f.control<QComboBox>("RongCuo")->currentText(), QStringLiteral("0")) << label;
            EXPECT_TRUE(f.control<QRadioButton>("OptionAnge")->isChecked()) << label;
            EXPECT_FALSE(f.control<QLineEdit>("TextNum")->isEnabled()) << label;
            EXPECT_EQ(f.control<QLineEdit>("TextNum")->text(), QStringLiteral("100")) << label;
        }
    }
}

TEST(ShrinkPageCommands, RecommendedSetHasTheTableValues) {
    PageFixture f;
    f.page.show();
    f.messages.answerNext(MessageAnswer::Yes);
    f.page.Recommend();
    const ConditionStore& s = f.conditions;
    for (int n = 0; n <= 33; ++n)
        EXPECT_EQ(s.SelRedHao[std::size_t(n)], n == 0 ? 1 : n);
    EXPECT_EQ(s.RedHeCond, (std::array<std::uint8_t, 3>{1, 55, 149}));
    EXPECT_EQ(s.DingWeiCond(6, 18), 18);
    EXPECT_EQ(s.DingWeiCond(6, 17), 0);
    EXPECT_EQ(s.WeiShuCond(2, 0), 0) << "row 2 of the tails stays off";
    EXPECT_EQ(s.FenQuCond11(0, 0), 0);
    EXPECT_EQ(s.YuShuGroupOn, -1);
    EXPECT_EQ(s.FenQuGroupOn, -1);
    EXPECT_EQ(s.DanMaCond[0], 0);
}

// --- the run ---

TEST(ShrinkPageRun, RefusalsComeBeforeAnythingChanges) {
    struct Case {
        const char* name;
        std::vector<int> reds;
        bool random;
        const char* picks;
        const char* message;
    };
    // Each case first leaves a 1500-row list on page 2 of 2. A refused run must change neither
    // list nor page, open no progress and leave the window enabled. The last case shows that the
    // count is checked before the pool: with no reds picked, the count message still comes.
    const Case cases[] = {
        {"no pick", {}, false, "", "您还没有选号！"},
        {"five reds", {1, 2, 3, 4, 5}, false, "", "您的选号个数不能少于6个！"},
        {"10001 picks", {1, 2, 3, 4, 5, 6, 7}, true, "10001", "您的随机组号注数太多，不能多于10000注！"},
        {"10001 picks and no pool", {}, true, "10001", "您的随机组号注数太多，不能多于10000注！"},
    };
    for (const Case& c : cases) {
        PageFixture f;
        f.history = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}});
        f.listOf(1500);
        f.page.show();
        f.page.pages().ShowFirstPage();
        QTest::mouseClick(f.control<QPushButton>("NextPage"), Qt::LeftButton);
        for (int n : c.reds)
            f.clickRed(n);
        if (c.random) {
            QTest::mouseClick(f.control<QRadioButton>("OptionRandom"), Qt::LeftButton);
            f.control<QLineEdit>("TextNum")->setText(QString::fromUtf8(c.picks));
        }
        const std::vector<std::uint8_t> before = f.shrink.ShrinkResult;
        EXPECT_FALSE(f.runAndWait()) << c.name;
        ASSERT_EQ(f.messages.shown().size(), 1u) << c.name;
        EXPECT_EQ(f.messages.shown()[0].text, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(f.messages.shown()[0].icon, MessageIcon::Warning);
        EXPECT_EQ(f.shrink.ShrinkResult, before) << c.name;
        EXPECT_EQ(f.shrink.ShrinkAll, before) << c.name;
        EXPECT_EQ(f.yenum(), QStringLiteral("2/2")) << c.name << ": the shown page stays";
        EXPECT_EQ(f.result().RowCount(), 501) << c.name;
        EXPECT_EQ(f.progress.opened, 0) << c.name;
        EXPECT_TRUE(f.window.isEnabled()) << c.name;
    }
}

TEST(ShrinkPageRun, ANeededNewestDrawRefusesOnAnEmptyHistory) {
    PageFixture f;
    f.page.show();
    QTest::mouseClick(f.balls.ToolbarRed().button(1), Qt::LeftButton);
    // With PianDu switched on the run needs the newest draw, so an empty history is refused with a
    // message.
    f.conditions.PianDuCond = {1, 0, 30};
    EXPECT_FALSE(f.runAndWait());
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_EQ(f.messages.shown()[0].text,
              QStringLiteral("没有历史开奖数据，无法按所选条件缩水！请先更新历史开奖数据。"));
}

TEST(ShrinkPageRun, RecommendedRunOfAllRedsKeepsTheEnginesList) {
    PageFixture f;
    f.history = fixtures::realHistory();
    f.page.show();
    f.messages.answerNext(MessageAnswer::Yes);
    f.page.Recommend();
    // Index 1 sets a tolerance of 1.
    f.control<QComboBox>("RongCuo")->setCurrentIndex(1);
    f.messages.clear();

    ShrinkResults engine;
    // The engine, run inline, gives the list that the page's background run must match.
    ASSERT_EQ(GenerateAndFiltrate(f.conditions, f.history, engine), 1);

    QSignalSpy finished(&f.page, &ShrinkPage::runFinished);
    QTest::mouseClick(f.control<QPushButton>("StartShrink"), Qt::LeftButton);
    // The click returns while the run works: the window is disabled and takes no command.
    ASSERT_TRUE(f.page.running());
    EXPECT_FALSE(f.window.isEnabled());
    EXPECT_TRUE(f.progressMode);
    EXPECT_EQ(f.progress.open, 1);
    EXPECT_TRUE(f.shrink.ShrinkAll.empty());
    // While a run is going, these commands must not start anything, so progress.opened stays 1.
    f.page.RunShrink();
    f.page.StartBigPredic();
    f.page.pages().ShowFirstPage();
    f.page.ExportResult();
    EXPECT_EQ(f.progress.opened, 1) << "no second run";
    ASSERT_TRUE(finished.wait(20000));

    EXPECT_EQ(f.shrink.ShrinkAll, engine.ShrinkAll);
    EXPECT_EQ(f.shrink.ShrinkResult, engine.ShrinkAll);
    EXPECT_TRUE(f.messages.shown().empty());
    const int kept = int(engine.ShrinkAll.size() / 6);
    // A page holds 1000 rows, so the page count is the kept count rounded up to thousands.
    EXPECT_EQ(f.yenum(), QStringLiteral("1/%1").arg((kept + 999) / 1000));
    EXPECT_EQ(f.result().CellText(1, 1), resultRowText(engine.ShrinkAll.data()));
    EXPECT_TRUE(f.window.isEnabled());
    EXPECT_EQ(f.progress.open, 0);
    EXPECT_EQ(f.progress.maxima, std::vector<int>{1107568});
    ASSERT_FALSE(f.progress.values.empty());
    EXPECT_EQ(f.progress.values.front(), 0);
    EXPECT_EQ(f.progress.values.back(), 1107568) << "the bar reaches C(33, 6) at the end";
    EXPECT_TRUE(std::is_sorted(f.progress.values.begin(), f.progress.values.end()));
}

TEST(ShrinkPageRun, RandomModePicksAmongTheKept) {
    PageFixture f;
    f.history = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}});
    f.page.show();
    f.pickReds({1, 2, 3, 4, 5, 6, 7, 8});
    QTest::mouseClick(f.control<QRadioButton>("OptionRandom"), Qt::LeftButton);
    struct Case {
        const char* picks;
        std::size_t listed;
        const char* page;
    };
    // 8 picked reds give C(8, 6) = 28 kept combinations. Asking for 10000 still lists 10000 rows,
    // so picks repeat; an empty count lists none.
    for (const Case& c : {Case{"10000", 10000, "1/10"}, Case{"", 0, "0/0"}, Case{"3", 3, "1/1"}}) {
        f.control<QLineEdit>("TextNum")->setText(QString::fromUtf8(c.picks));
        ASSERT_TRUE(f.runAndWait()) << c.picks;
        EXPECT_EQ(f.shrink.ShrinkAll.size(), 28u * 6) << c.picks;
        EXPECT_EQ(f.shrink.ShrinkResult.size(), c.listed * 6) << c.picks;
        for (std::size_t i = 0; i < f.shrink.ShrinkResult.size(); i += 6) {
            const auto first = f.shrink.ShrinkResult.begin() + std::ptrdiff_t(i);
            ASSERT_TRUE(std::is_sorted(first, first + 6));
            ASSERT_LE(*(first + 5), 8);
        }
        EXPECT_EQ(f.yenum(), QString::fromUtf8(c.page)) << c.picks;
        EXPECT_TRUE(f.window.isEnabled());
        EXPECT_EQ(f.progress.open, 0);
    }
    EXPECT_TRUE(f.messages.shown().empty());
}

// A run that keeps nothing, after a run of six pages was left on page 3: the pages start afresh at
// "0/0" in either mode, and no page button brings back a page of the earlier run.
TEST(ShrinkPageRun, ARunKeepingNothingLeavesNoPagesToMoveThrough) {
    for (const bool random : {true, false}) {
        const char* mode = random ? "random" : "full";
        PageFixture f;
        f.page.show();
        f.pickReds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}); // C(15, 6) = 5005 kept
        ASSERT_TRUE(f.runAndWait()) << mode;
        QTest::mouseClick(f.control<QPushButton>("NextPage"), Qt::LeftButton);
        QTest::mouseClick(f.control<QPushButton>("NextPage"), Qt::LeftButton);
        ASSERT_EQ(f.yenum(), QStringLiteral("3/6")) << mode;

        // JOCond[0] = 1 switches the odd count on while every slot v + 1 is 0, so no count of odd
        // reds passes.
        f.conditions.JOCond = {1, 0, 0, 0, 0, 0, 0, 0}; // no odd count allowed: nothing is kept
        QTest::mouseClick(f.control<QRadioButton>(random ? "OptionRandom" : "OptionAnge"), Qt::LeftButton);
        f.control<QLineEdit>("TextNum")->setText(QStringLiteral("5"));
        ASSERT_TRUE(f.runAndWait()) << mode;
        EXPECT_TRUE(f.shrink.ShrinkResult.empty()) << mode;
        EXPECT_TRUE(f.window.isEnabled()) << mode;
        f.control<QLineEdit>("Text1")->setText(QStringLiteral("2"));
        // The empty name checks the state straight after the run. Then every page command,
        // including Zhuan with 2 in the box, must leave 0/0 without a warning.
        for (const char* button : {"", "NextPage", "EndPage", "LastPage", "FirstPage", "Zhuan"}) {
            if (*button)
                QTest::mouseClick(f.control<QPushButton>(button), Qt::LeftButton);
            EXPECT_EQ(f.yenum(), QStringLiteral("0/0")) << mode << " " << button;
            EXPECT_EQ(f.result().RowCount(), 1) << mode << " " << button;
            EXPECT_EQ(f.result().CellText(0, 1), QStringLiteral("缩水结果")) << mode << " " << button;
            EXPECT_EQ(f.page.pages().PageCur(), 0) << mode << " " << button;
            EXPECT_EQ(f.page.pages().PageTotal(), 0) << mode << " " << button;
        }
        EXPECT_EQ(f.control<QLineEdit>("Text1")->text(), QStringLiteral("2")) << mode;
        EXPECT_TRUE(f.messages.shown().empty()) << mode;
    }
}

TEST(ShrinkPageRun, FullModeWithNothingKeptShowsZeroPages) {
    PageFixture f;
    f.page.show();
    f.pickReds({1, 2, 3, 4, 5, 6});
    f.conditions.JOCond = {1, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(f.runAndWait());
    EXPECT_EQ(f.yenum(), QStringLiteral("0/0"));
    EXPECT_EQ(f.result().RowCount(), 1);
    // Six reds make one combination, so the bar's maximum and its last value are both 1.
    EXPECT_EQ(f.progress.maxima, std::vector<int>{1});
    EXPECT_EQ(f.progress.values.back(), 1);
}

TEST(ShrinkPageRun, ClosingThePageDuringARunStopsIt) {
    auto f = std::make_unique<PageFixture>();
    f->page.show();
    QTest::mouseClick(f->balls.ToolbarRed().button(1), Qt::LeftButton);
    f->page.RunShrink();
    EXPECT_TRUE(f->page.running());
    f.reset(); // joins the run's threads; nothing is left behind
    QCoreApplication::processEvents();
}

// --- the prediction in the result grid ---

TEST(ShrinkPagePrediction, ShowsTitleRedsAndBlues) {
    struct Case {
        const char* name;
        std::vector<std::int16_t> blue;
        std::vector<int> redsFound;
        const char* redText;
        const char* blueText;
    };
    // Each tail t lists the numbers ending in t from 1 up: 3 gives 3 and 13, 0 gives only 10, and
    // 8 gives only 8. -1 shows the no-recommendation text.
    const Case cases[] = {
        {"tails 3, 8, 0", {3, 8, 0}, {}, nullptr, "3 13 8 "},
        {"tail 0 first", {0, 5}, {}, nullptr, "10 5 15 "},
        {"tail 9 alone", {9}, {}, nullptr, "9 "},
        {"nothing", {-1}, {}, nullptr, "本期无推荐"},
        {"reds found are left out", {-1}, {1, 2, 4, 33}, nullptr, "本期无推荐"},
    };
    for (const Case& c : cases) {
        PageFixture f;
        f.history = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}});
        f.history.HistoryQiHao = {QStringLiteral("2012042")};
        f.page.show();
        f.listOf(1500);
        f.page.pages().ShowFirstPage();
        BigPrediction prediction;
        prediction.PredicBlue = c.blue;
        QString reds;
        for (int n = 1; n <= 33; ++n) {
            // A red set in PredicRed is left out of the red row; the rest are listed in order,
            // each followed by a space.
            if (std::find(c.redsFound.begin(), c.redsFound.end(), n) != c.redsFound.end())
                prediction.PredicRed[std::size_t(n)] = std::int16_t(n);
            else
                reds += QString::number(n) + u' ';
        }
        f.page.pages().showPrediction(bigPredicTexts(f.history, prediction));
        const platform::ChartGrid& grid = f.result();
        ASSERT_EQ(grid.RowCount(), 3) << c.name;
        EXPECT_EQ(grid.ColumnCount(), 2);
        EXPECT_EQ(grid.ColumnWidth(0), 1050);
        EXPECT_EQ(grid.ColumnWidth(1), 6000);
        EXPECT_EQ(grid.CellText(0, 0), QString());
        // The title is built from the issue after the newest one in HistoryQiHao.
        EXPECT_EQ(grid.CellText(0, 1), QStringLiteral("2012043期号码预测"));
        EXPECT_EQ(grid.CellText(1, 0), QStringLiteral("红球"));
        EXPECT_EQ(grid.CellText(1, 1), reds) << c.name;
        EXPECT_EQ(grid.CellText(2, 0), QStringLiteral("蓝球"));
        EXPECT_EQ(grid.CellText(2, 1), QString::fromUtf8(c.blueText)) << c.name;
        EXPECT_EQ(f.yenum(), QStringLiteral("1/2")) << "the page controls are not touched";
        EXPECT_EQ(f.page.pages().PageCur(), 1);
    }
}

TEST(ShrinkPagePrediction, TheButtonComputesAndAPageCommandBringsTheListBack) {
    PageFixture f;
    // Blue tails 3 1 4, then 3 1 4 again followed by 5: the last three tails were followed by 5.
    f.history = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 3},
                                   {1, 2, 3, 4, 5, 6, 11},
                                   {1, 2, 3, 4, 5, 6, 14},
                                   {1, 2, 3, 4, 5, 6, 5},
                                   {1, 2, 3, 4, 5, 6, 13},
                                   {1, 2, 3, 4, 5, 6, 1},
                                   {1, 2, 3, 4, 5, 6, 4}});
    f.history.HistoryQiHao = {"2012001", "2012002", "2012003", "2012004", "2012005", "2012006", "2012007"};
    f.listOf(20);
    f.page.show();
    f.page.pages().ShowFirstPage();
    QTest::mouseClick(f.control<QPushButton>("StartBigPredic"), Qt::LeftButton);
    EXPECT_EQ(f.result().CellText(0, 1), QStringLiteral("2012008期号码预测"));
    EXPECT_EQ(f.result().CellText(2, 1), QStringLiteral("5 15 "));
    EXPECT_EQ(f.result().CellText(1, 1).split(u' ', Qt::SkipEmptyParts).size(), 33) << "fewer than 15 draws";
    QTest::mouseClick(f.control<QPushButton>("FirstPage"), Qt::LeftButton);
    // A page command replaces the prediction with page 1 again: 20 rows plus the header.
    EXPECT_EQ(f.result().RowCount(), 21);
    EXPECT_EQ(f.result().CellText(0, 1), QStringLiteral("缩水结果"));
}

TEST(ShrinkPagePrediction, AnEmptyHistoryShowsAnEmptyTitle) {
    PageFixture f;
    f.page.show();
    QTest::mouseClick(f.control<QPushButton>("StartBigPredic"), Qt::LeftButton);
    // With no draws the title is empty and no blue is recommended, and no message is shown.
    EXPECT_EQ(f.result().CellText(0, 1), QString());
    EXPECT_EQ(f.result().CellText(2, 1), QStringLiteral("本期无推荐"));
    EXPECT_TRUE(f.messages.shown().empty());
}

} // namespace
