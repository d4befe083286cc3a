/*
 * Drives the GraphCustom dialog over a SettingsProgram whose ParaSet.ini bytes, live row counts
 * and refresh count can be inspected. The dialog loads ten tail orders and the red and blue row
 * counts. The user composes an order by pressing digit buttons or typing into digit-only boxes. 确定
 * checks each group's length, writes only the keys that differ, updates the live counts and asks
 * for one refresh. 默认 asks before resetting the controls, while cancel or close leaves file and
 * counts alone. Messages go through ScriptedMessages, so each request can be checked.
 */
#include "settings/graphcustom.h"

#include "platform/atomicfile.h"
#include "platform/messages.h"
#include "settings/buttons.h"
#include "settings/digitedit.h"
#include "settings/parasettext.h"
#include "settings/settingsprogram.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

using fixtures::paraSetFile;
using fixtures::SettingsProgram;
using platform::MessageAnswer;

namespace {

// The ten orders that paraSetFile() holds and that 默认 restores; each is a permutation of the
// digits 0 to 9.
const QStringList kDefaultOrders = {"0123456789", "0246813579", "0369147258", "0481592637", "0516273849",
                                    "6789501234", "3257968041", "8743125690", "9258063417", "2963074185"};

// A dialog over a program, with what it showed and whether it closed.
struct Opened {
    SettingsProgram program;
    platform::ScriptedMessages messages;
    std::unique_ptr<GraphCustom> dialog;
    // Set by the dialog's finished signal, so it becomes true on accept and on reject alike.
    bool closed = false;

    // Defaults to the fixture file with 4 red and 3 blue live rows. The counts are set before
    // open(), so the dialog sees them when it loads.
    explicit Opened(const QByteArray& paraSet = paraSetFile(), std::int16_t red = 4, std::int16_t blue = 3)
        : program(paraSet, {}, SettingsProgram::Pictures::None) {
        program.style.TianYeRedRows = red;
        program.style.TianYeBlueRows = blue;
        open();
    }
    void open() {
        // Replacing the pointer destroys any earlier dialog, which gives each open a fresh press
        // state.
        dialog = std::make_unique<GraphCustom>(program.context());
        closed = false;
        // The lambda captures this, which is fine because the Opened owns the dialog through the
        // unique_ptr.
        QObject::connect(dialog.get(), &QDialog::finished, [this] { closed = true; });
    }
    // WText and WOption are indexed by group number, 1 to 10.
    QString text(int k) const { return dialog->WText[std::size_t(k)]->text(); }
    // weiButton is numbered 1 to 10 for the digits 0 to 9, so press(d) clicks button d + 1.
    void press(int digit) { dialog->weiButton(digit + 1)->click(); }
    // Lists the digits whose buttons are checked in ascending order, not in the order they were
    // pressed.
    QStringList pressedDigits() const {
        QStringList out;
        for (int k = 1; k <= 10; ++k)
            if (dialog->weiButton(k)->isChecked())
                out << QString::number(k - 1);
        return out;
    }
};

} // namespace

TEST(GraphCustom, LoadsTheOrdersAndRowCounts) {
    Opened o;
    EXPECT_EQ(o.dialog->windowTitle(), QStringLiteral("图表自定义"));
    EXPECT_EQ(o.dialog->GraphTab->currentIndex(), 0);
    EXPECT_EQ(o.dialog->GraphTab->tabText(0), QStringLiteral("尾数定位图"));
    EXPECT_EQ(o.dialog->GraphTab->tabText(1), QStringLiteral("田野定位图"));
    // Group 1 is the selected group when the dialog opens.
    EXPECT_TRUE(o.dialog->WOption[1]->isChecked());
    const QStringList captions = {"第一组", "第二组", "第三组", "第四组", "第五组", "第六组", "第七组", "第八组", "第九组", "第十组"};
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(o.dialog->WOption[std::size_t(k)]->text(), captions[k - 1]);
        EXPECT_EQ(o.text(k), kDefaultOrders[k - 1]);
    }
    EXPECT_TRUE(o.pressedDigits().isEmpty());
    // The red list runs from 2 rows at index 0 to 6, so its index is count − 2. The blue list
    // starts at one row, so its index is count − 1, as 4行 at index 3 shows.
    EXPECT_EQ(o.dialog->RedCombo->count(), 5);
    EXPECT_EQ(o.dialog->RedCombo->itemText(0), QStringLiteral("2行"));
    EXPECT_EQ(o.dialog->BlueCombo->itemText(3), QStringLiteral("4行"));
    EXPECT_EQ(o.dialog->RedCombo->currentIndex(), 2); // 4 rows
    EXPECT_EQ(o.dialog->BlueCombo->currentIndex(), 2); // 3 rows
}

// A RedRows text that reads as a whole 16-bit number replaces the live count, even outside the
// list, where nothing is selected (7 gives index −1). A fraction is rounded, 4.5 to 4, and
// surrounding blanks are ignored. Any other text, an empty one, or a missing key keeps the live
// count and selects it if the list has it.
TEST(GraphCustom, RowCountsAtLoad) {
    struct Case {
        const char* name;
        const char* red;     // the stored text; nullptr: no key
        std::int16_t before; // the live count before the opening
        std::int16_t live;   // after it
        int index;
    };
    const Case cases[] = {
        {"in the list", "5", 3, 5, 3},
        {"seven is taken over and selects nothing", "7", 3, 7, -1},
        {"not a number keeps the live count", "abc", 3, 3, 1},
        {"empty keeps the live count", "", 6, 6, 4},
        {"missing keeps the live count", nullptr, 2, 2, 0},
        {"missing with a count outside the list", nullptr, 0, 0, -1},
        {"a half goes to the even count", "4.5", 3, 4, 2},
        {"blanks around a number", " 6 ", 3, 6, 4},
        {"beyond 16 bits keeps the live count", "40000", 5, 5, 3},
        {"a number and a letter keeps it", "3x", 5, 5, 3},
    };
    for (const Case& c : cases) {
        QByteArray file = "[TianYeCustom]\r\n";
        if (c.red)
            file += QByteArray("RedRows=") + c.red + "\r\n";
        file += "BlueRows=2\r\n";
        // The live blue count 1 is always replaced by the stored BlueRows=2, which selects index
        // 1.
        Opened o(file, c.before, 1);
        EXPECT_EQ(o.program.style.TianYeRedRows, c.live) << c.name;
        EXPECT_EQ(o.dialog->RedCombo->currentIndex(), c.index) << c.name;
        EXPECT_EQ(o.program.style.TianYeBlueRows, 2) << c.name;
        EXPECT_EQ(o.dialog->BlueCombo->currentIndex(), 1) << c.name;
        // The ten boxes of a file without tail orders are empty.
        EXPECT_EQ(o.text(1), QString()) << c.name;
    }
}

// With no file every key is new, so each section is created at the end in write order. The ten wei
// keys go under [WeiShuCustom], then RedRows and BlueRows under [TianYeCustom].
TEST(GraphCustom, OkWritesEveryKeyInTheirOrderAndRebuildsTheChart) {
    // No file at all: every key is new, so the file shows the order they were written in.
    Opened o(QByteArray(), 3, 2);
    ASSERT_FALSE(QFile::exists(o.program.dir.path("Resources/ParaSet.ini")));
    EXPECT_EQ(o.dialog->RedCombo->currentIndex(), 1);
    o.messages.answerNext(MessageAnswer::Yes);
    // Without a file the boxes start empty and would fail the length check, so 默认 fills them
    // first. The live counts 3 and 2 already equal the defaults at index 1.
    o.dialog->Default->click();
    o.dialog->OKButton->click();
    QByteArray expected = "[WeiShuCustom]\r\n";
    for (int k = 1; k <= 10; ++k)
        expected += QStringLiteral("wei%1=%2\r\n").arg(k, 2, 10, QLatin1Char('0')).arg(kDefaultOrders[k - 1]).toLatin1();
    expected += "[TianYeCustom]\r\nRedRows=3\r\nBlueRows=2\r\n";
    EXPECT_EQ(o.program.file(), expected);
    EXPECT_EQ(o.program.style.TianYeRedRows, 3);
    EXPECT_EQ(o.program.style.TianYeBlueRows, 2);
    // A successful 确定 asks the program to rebuild the chart exactly once.
    EXPECT_EQ(o.program.refreshes, 1);
    EXPECT_TRUE(o.closed);
    EXPECT_EQ(o.dialog->result(), QDialog::Accepted);
}

TEST(GraphCustom, OkChangesOnlyItsOwnKeysOfTheFile) {
    Opened o;
    // Group 2 is selected, so pressing 9 down to 0 composes 9876543210 into its box. Red index 3
    // is 5 rows.
    o.dialog->WOption[2]->click();
    for (int digit = 9; digit >= 0; --digit)
        o.press(digit);
    o.dialog->RedCombo->setCurrentIndex(3);
    o.dialog->OKButton->click();
    EXPECT_TRUE(o.messages.shown().empty());
    // Only wei02 and RedRows differ from the loaded file, so the fixture with those two replaced
    // is the whole expected file.
    EXPECT_EQ(o.program.file(), paraSetFile({{"wei02", "9876543210"}, {"RedRows", "5"}}));
    EXPECT_EQ(o.program.style.TianYeRedRows, 5);
    EXPECT_EQ(o.program.style.TianYeBlueRows, 3);
}

// Groups are checked from 1 to 10, and only the first that is not exactly ten characters long is
// reported, once. Nothing is written and the dialog stays open. Only the length is checked, so ten
// zeros or ten letters save.
TEST(GraphCustom, OnlyTheFirstGroupOfAWrongLengthIsReportedAndNothingIsWritten) {
    struct Case {
        const char* name;
        std::map<int, QString> texts;
        QString message; // empty: saved
    };
    const Case cases[] = {
        {"groups 3 and 7 too short", {{3, "012345678"}, {7, "1"}}, "第三组数据长度有误"},
        {"eleven characters", {{10, "01234567890"}}, "第十组数据长度有误"},
        {"an empty first group", {{1, ""}}, "第一组数据长度有误"},
        {"ten zeros pass", {{5, "0000000000"}}, ""},
        {"ten characters of anything pass", {{6, "aaaaaaaaaa"}}, ""},
    };
    for (const Case& c : cases) {
        Opened o;
        for (const auto& [k, text] : c.texts)
            o.dialog->WText[std::size_t(k)]->setTextAsIs(text);
        o.dialog->OKButton->click();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(o.messages.shown().empty()) << c.name;
            EXPECT_TRUE(o.closed) << c.name;
            std::map<QString, QString> changed;
            for (const auto& [k, text] : c.texts)
                changed[QStringLiteral("wei%1").arg(k, 2, 10, QLatin1Char('0'))] = text;
            EXPECT_EQ(o.program.file(), paraSetFile(changed)) << c.name;
            continue;
        }
        ASSERT_EQ(o.messages.shown().size(), 1u) << c.name;
        const platform::MessageRequest& m = o.messages.shown()[0];
        EXPECT_EQ(m.title, QStringLiteral("岑舟双色球提醒您")) << c.name;
        EXPECT_EQ(m.text, c.message) << c.name;
        // A length error is a warning with only an OK button; its text begins with the same
        // caption the group's option shows.
        EXPECT_EQ(m.icon, platform::MessageIcon::Warning) << c.name;
        EXPECT_EQ(m.buttons, platform::MessageButtons::Ok) << c.name;
        EXPECT_EQ(o.program.file(), paraSetFile()) << c.name;
        EXPECT_FALSE(o.closed) << c.name;
        EXPECT_EQ(o.program.refreshes, 0) << c.name;
        // The dialog stays as it was.
        for (const auto& [k, text] : c.texts)
            EXPECT_EQ(o.text(k), text) << c.name;
    }
}

TEST(GraphCustom, DefaultAsksFirstAndWritesNothingItself) {
    const QByteArray file = paraSetFile({{"wei02", "9876543210"}, {"wei09", "1"}});
    {
        Opened o(file);
        // After No, the box of group 2 and the red list at index 2 (4 rows) keep the values loaded
        // from the file.
        o.dialog->Default->click(); // No is the default answer
        ASSERT_EQ(o.messages.shown().size(), 1u);
        const platform::MessageRequest& m = o.messages.shown()[0];
        EXPECT_EQ(m.title, QStringLiteral("岑舟双色球"));
        EXPECT_EQ(m.text, QStringLiteral("将全部恢复为默认设置，是否继续？"));
        EXPECT_EQ(m.icon, platform::MessageIcon::Question);
        EXPECT_EQ(m.buttons, platform::MessageButtons::YesNo);
        EXPECT_EQ(m.defaultAnswer, MessageAnswer::No);
        EXPECT_EQ(o.text(2), QStringLiteral("9876543210"));
        EXPECT_EQ(o.dialog->RedCombo->currentIndex(), 2);
    }
    {
        // Yes, then 取消: the controls show the defaults, the file and the live counts keep theirs.
        Opened o(file);
        // The press of 3 comes before 默认, which resets the box texts and both lists but keeps the
        // pressed button and its rank.
        o.press(3);
        o.messages.answerNext(MessageAnswer::Yes);
        o.dialog->Default->click();
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(o.text(k), kDefaultOrders[k - 1]);
        EXPECT_EQ(o.dialog->RedCombo->currentIndex(), 1);
        EXPECT_EQ(o.dialog->BlueCombo->currentIndex(), 1);
        // The composition goes on: the next press rebuilds the selected group from both presses.
        EXPECT_EQ(o.pressedDigits(), QStringList{"3"});
        o.press(7);
        EXPECT_EQ(o.text(1), QStringLiteral("37"));
        o.dialog->CancelButton->click();
        EXPECT_TRUE(o.closed);
        EXPECT_EQ(o.program.file(), file);
        // 取消 after 默认 leaves the live counts at the 4 and 3 set before opening.
        EXPECT_EQ(o.program.style.TianYeRedRows, 4);
        EXPECT_EQ(o.program.style.TianYeBlueRows, 3);
        EXPECT_EQ(o.program.refreshes, 0);
    }
    {
        // Yes, then 确定: the ten default orders with three red and two blue rows.
        Opened o(file);
        o.messages.answerNext(MessageAnswer::Yes);
        o.dialog->Default->click();
        o.dialog->OKButton->click();
        // wei02 and wei09 go back to their defaults, so the file equals the plain fixture except
        // for the two counts, 3 and 2.
        EXPECT_EQ(o.program.file(), paraSetFile({{"RedRows", "3"}, {"BlueRows", "2"}}));
        EXPECT_EQ(o.program.style.TianYeRedRows, 3);
        EXPECT_EQ(o.program.style.TianYeBlueRows, 2);
    }
}

TEST(GraphCustom, AListWithoutASelectionKeepsItsKeyAndCount) {
    // RedRows 7 selects nothing; 确定 must not store 1 for it.
    const QByteArray file = paraSetFile({{"RedRows", "7"}, {"BlueRows", "abc"}});
    // BlueRows "abc" is not a number, so the live 9 stays, and the blue list has no 9 either. Both
    // lists are therefore unselected, and 确定 must write neither key nor change either count.
    Opened o(file, 4, 9);
    EXPECT_EQ(o.program.style.TianYeRedRows, 7);
    EXPECT_EQ(o.dialog->RedCombo->currentIndex(), -1);
    EXPECT_EQ(o.program.style.TianYeBlueRows, 9);
    EXPECT_EQ(o.dialog->BlueCombo->currentIndex(), -1);
    o.dialog->OKButton->click();
    EXPECT_TRUE(o.closed);
    EXPECT_EQ(o.program.file(), file);
    EXPECT_EQ(o.program.style.TianYeRedRows, 7);
    EXPECT_EQ(o.program.style.TianYeBlueRows, 9);

    Opened picked(file, 4, 9);
    // Picking 4 blue rows writes BlueRows alone; RedRows keeps its stored 7.
    picked.dialog->BlueCombo->setCurrentIndex(3);
    picked.dialog->OKButton->click();
    EXPECT_EQ(picked.program.file(), paraSetFile({{"RedRows", "7"}, {"BlueRows", "4"}}));
    EXPECT_EQ(picked.program.style.TianYeRedRows, 7);
    EXPECT_EQ(picked.program.style.TianYeBlueRows, 4);
}

TEST(GraphCustom, AFailedSaveIsReportedAndChangesNothing) {
    Opened o;
    // Red index 0 is 2 rows.
    o.dialog->RedCombo->setCurrentIndex(0);
    {
        platform::AtomicWriteFailure failure;
        o.dialog->OKButton->click();
    }
    ASSERT_EQ(o.messages.shown().size(), 1u);
    const platform::MessageRequest& m = o.messages.shown()[0];
    EXPECT_EQ(m.title, QStringLiteral("岑舟双色球"));
    // The warning tells the user to check that the Resources folder can be written; the file, the
    // live count and the refresh count stay as they were.
    EXPECT_EQ(m.text, QStringLiteral("设置未能保存，请检查程序文件夹中的 Resources 文件夹是否可以写入。"));
    EXPECT_EQ(m.icon, platform::MessageIcon::Warning);
    EXPECT_EQ(o.program.file(), paraSetFile());
    EXPECT_EQ(o.program.style.TianYeRedRows, 4);
    EXPECT_EQ(o.program.refreshes, 0);
    EXPECT_FALSE(o.closed);
    // The dialog is still there to try again.
    o.dialog->OKButton->click();
    EXPECT_TRUE(o.closed);
    EXPECT_EQ(o.program.file(), paraSetFile({{"RedRows", "2"}}));
    EXPECT_EQ(o.program.style.TianYeRedRows, 2);
}

TEST(GraphCustom, OpeningAndClosingWithoutOkChangesNoByte) {
    // Both closing paths, 取消 and closing the shown window, must discard a press, a typed box and a
    // changed blue count.
    for (const bool closeBox : {false, true}) {
        Opened o;
        o.press(1);
        o.dialog->WText[4]->setTextAsIs("1");
        o.dialog->BlueCombo->setCurrentIndex(0);
        if (closeBox) {
            o.dialog->show();
            o.dialog->close();
        } else {
            o.dialog->CancelButton->click();
        }
        EXPECT_TRUE(o.closed);
        EXPECT_EQ(o.program.file(), paraSetFile());
        EXPECT_EQ(o.program.style.TianYeBlueRows, 3);
        EXPECT_EQ(o.program.refreshes, 0);
    }
}

TEST(GraphCustom, EnterPressesOkWhereverTheFocusIs) {
    Opened o;
    // 确定 is the only default button and the others have autoDefault off, so Return in any focused
    // control accepts the dialog.
    ASSERT_TRUE(o.dialog->OKButton->isDefault());
    for (QPushButton* b : {o.dialog->CancelButton, o.dialog->Default})
        EXPECT_FALSE(b->autoDefault() || b->isDefault());
    // Each control in turn, on a fresh dialog: Enter saves and closes, nothing else happens.
    for (int which = 0; which < 5; ++which) {
        // Each pass opens a new dialog, but refreshes keeps counting across passes, so pass which
        // has made which + 1 refreshes.
        o.open();
        o.dialog->show();
        // The targets are the two other buttons, a text box, a group option and a digit button.
        // Return on 默认 must accept rather than ask its question.
        QWidget* targets[] = {o.dialog->CancelButton, o.dialog->Default, o.dialog->WText[3], o.dialog->WOption[2],
                              o.dialog->weiButton(4)};
        QWidget* target = targets[which];
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_TRUE(o.closed) << which;
        EXPECT_EQ(o.dialog->result(), QDialog::Accepted) << which;
        EXPECT_EQ(o.program.refreshes, which + 1) << which;
        EXPECT_TRUE(o.messages.shown().empty()) << which; // 默认 never asked
    }
}

TEST(GraphCustom, FixedSizeAndControlsAtTheirPlaces) {
    Opened o;
    o.dialog->show();
    // 15 twips a pixel, to the nearest pixel.
    auto pixelsFromTwips = [](int twips) { return int(std::lround(twips / 15.0)); };
    EXPECT_EQ(o.dialog->size(), QSize(pixelsFromTwips(6690), pixelsFromTwips(5910)));
    EXPECT_EQ(o.dialog->minimumSize(), o.dialog->maximumSize());
    EXPECT_FALSE(o.dialog->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(o.dialog->isModal());
    auto at = [&](QWidget* w) { return QRect(w->mapTo(o.dialog.get(), QPoint(0, 0)), w->size()); };
    // The tab page starts 120 twips (8 pixels) in. Each part is converted on its own before
    // adding, so left 240 becomes 8 + 16 = 24 pixels.
    auto onTab = [&](int left, int top, int width, int height) {
        return QRect(pixelsFromTwips(120) + pixelsFromTwips(left), pixelsFromTwips(120) + pixelsFromTwips(top),
                     pixelsFromTwips(width), pixelsFromTwips(height));
    };
    EXPECT_EQ(at(o.dialog->GraphTab), QRect(8, 8, pixelsFromTwips(6405), pixelsFromTwips(5175)));
    EXPECT_EQ(at(o.dialog->WOption[1]), onTab(240, 1320, 855, 375));
    // Options are 360 twips apart, so WOption[10] sits nine steps below the first, at 1320 + 3240
    // = 4560 twips.
    EXPECT_EQ(at(o.dialog->WOption[10]), onTab(240, 1320 + 360 * 9, 855, 375));
    EXPECT_EQ(at(o.dialog->WText[1]), onTab(1200, 1335, 4815, 315));
    EXPECT_EQ(at(o.dialog->WText[4]), onTab(1200, 2420, 4815, 315));
    EXPECT_EQ(at(o.dialog->WText[10]), onTab(1200, 4575, 4815, 315));
    EXPECT_EQ(at(o.dialog->WeiToolbar).topLeft(), onTab(240, 480, 0, 0).topLeft());
    // The toolbar may be narrower than 5925 twips but not wider.
    EXPECT_LE(o.dialog->WeiToolbar->width(), pixelsFromTwips(5925));
    // 确定 has a fixed size of 81 by 23 pixels, while its place is given in twips.
    EXPECT_EQ(at(o.dialog->OKButton), QRect(pixelsFromTwips(2400), pixelsFromTwips(5430), 81, 23));
    EXPECT_EQ(at(o.dialog->CancelButton).topLeft(), QPoint(pixelsFromTwips(3840), pixelsFromTwips(5430)));
    EXPECT_EQ(at(o.dialog->Default).topLeft(), QPoint(pixelsFromTwips(5280), pixelsFromTwips(5430)));
    // The row counts show with their tab only.
    EXPECT_FALSE(o.dialog->RedCombo->isVisible());
    o.dialog->GraphTab->setCurrentIndex(1);
    EXPECT_TRUE(o.dialog->RedCombo->isVisible());
    // Switching to the second tab hides the order boxes of the first.
    EXPECT_FALSE(o.dialog->WText[1]->isVisible());
    EXPECT_EQ(at(o.dialog->RedCombo), onTab(1800, 680, 1215, 300));
    EXPECT_EQ(at(o.dialog->BlueCombo), onTab(1800, 1140, 1215, 300));
}

// ---------------------------------------------------------------- the composer

TEST(TailOrderComposer, DigitsAppearInTheOrderOfPressing) {
    Opened o;
    // Group 2 is selected, so the pressed digits are appended to its box in the order pressed.
    o.dialog->WOption[2]->click();
    o.press(3);
    EXPECT_EQ(o.text(2), QStringLiteral("3"));
    o.press(1);
    EXPECT_EQ(o.text(2), QStringLiteral("31"));
    o.press(4);
    EXPECT_EQ(o.text(2), QStringLiteral("314"));
    // WeiPressOrder holds the pressed buttons by rank from index 1: button 4 (digit 3), then
    // button 2 (digit 1), then button 5 (digit 4). Zero marks an empty slot, and index 0 stays
    // zero.
    const std::array<std::uint8_t, 11> order = {0, 4, 2, 5, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(o.dialog->WeiPressOrder(), order);
    EXPECT_EQ(o.pressedDigits(), (QStringList{"1", "3", "4"}));
    EXPECT_EQ(o.text(1), kDefaultOrders[0]); // other groups untouched

    // Releasing any pressed digit discards the whole composition.
    o.press(1);
    // The box is emptied, not restored to the default it held before the first press.
    EXPECT_EQ(o.text(2), QString());
    EXPECT_TRUE(o.pressedDigits().isEmpty());
    EXPECT_EQ(o.dialog->WeiPressOrder(), (std::array<std::uint8_t, 11>{}));
}

// Selecting another group releases every digit button and starts a new composition for that group,
// while the old group keeps its text.
TEST(TailOrderComposer, AnotherGroupKeepsWhatWasComposed) {
    Opened o;
    o.dialog->WOption[2]->click();
    for (int d : {3, 1, 4})
        o.press(d);
    o.dialog->WOption[5]->click();
    EXPECT_EQ(o.text(2), QStringLiteral("314"));
    EXPECT_EQ(o.text(5), kDefaultOrders[4]);
    EXPECT_TRUE(o.pressedDigits().isEmpty());
    o.press(9);
    EXPECT_EQ(o.text(5), QStringLiteral("9"));
    EXPECT_EQ(o.text(2), QStringLiteral("314"));
}

// After ten presses every button is down. An eleventh click can only release one, which, like any
// release, clears the composition and the box.
TEST(TailOrderComposer, TenPressesMakeAnOrderAndAnEleventhClickClearsIt) {
    Opened o;
    o.dialog->WOption[10]->click();
    for (int d = 9; d >= 0; --d)
        o.press(d);
    EXPECT_EQ(o.text(10), QStringLiteral("9876543210"));
    EXPECT_EQ(o.pressedDigits().size(), 10);
    o.press(5);
    EXPECT_EQ(o.text(10), QString());
    EXPECT_TRUE(o.pressedDigits().isEmpty());
    // Nothing moved on to another group by itself.
    EXPECT_TRUE(o.dialog->WOption[10]->isChecked());
}

// The press state lives in the dialog. A new dialog starts with no button down and group 1
// selected, so pressing 6 replaces group 1's order.
TEST(TailOrderComposer, ReopeningStartsWithAllDigitsUp) {
    Opened o;
    for (int d : {2, 7})
        o.press(d);
    o.dialog->CancelButton->click();
    o.open();
    EXPECT_TRUE(o.pressedDigits().isEmpty());
    EXPECT_EQ(o.dialog->WeiPressOrder(), (std::array<std::uint8_t, 11>{}));
    EXPECT_EQ(o.text(1), kDefaultOrders[0]);
    o.press(6);
    EXPECT_EQ(o.text(1), QStringLiteral("6"));
}

TEST(TailOrderComposer, BoxesTakeOnlyDigitsFromTheUser) {
    Opened o;
    DigitEdit* box = o.dialog->WText[3];
    box->setTextAsIs(QString());
    // Each character is sent as a key press, and only digits are kept, so "a-1 2+" types 12.
    QTest::keyClicks(box, QStringLiteral("a-1 2+"));
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    // Pasted and inserted text loses everything but its digits, wherever the cursor stands.
    QApplication::clipboard()->setText(QStringLiteral("x3y４4"));
    box->paste();
    EXPECT_EQ(box->text(), QStringLiteral("134"));
    box->setCursorPosition(1);
    // The insert at position 1 is filtered to 5, and the cursor ends just after it, at 2.
    box->insert(QStringLiteral("-5-"));
    EXPECT_EQ(box->text(), QStringLiteral("1534"));
    EXPECT_EQ(box->cursorPosition(), 2);
    // What came from the file keeps its letters until the user edits them away.
    box->setTextAsIs(QStringLiteral("ab12"));
    // Moving to the end without a selection makes the typed 5 an append; the typed c is dropped,
    // while the loaded ab stays.
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("c5"));
    EXPECT_EQ(box->text(), QStringLiteral("ab125"));
    // Typing changes neither the buttons nor the selected group; ten typed zeros are saved.
    box->setTextAsIs(QString());
    QTest::keyClicks(box, QStringLiteral("0000000000"));
    EXPECT_TRUE(o.pressedDigits().isEmpty());
    EXPECT_TRUE(o.dialog->WOption[1]->isChecked());
    o.dialog->OKButton->click();
    EXPECT_TRUE(o.closed);
    // Typing went into group 3's box while group 1 stayed selected; its ten zeros pass the length
    // check, so wei03 is the only key that changes.
    EXPECT_EQ(o.program.file(), paraSetFile({{"wei03", "0000000000"}}));
}
