/*
 * Runs ExportShrinkResult against scripted save dialogs, scripted message boxes and a temporary
 * folder. Each test queues its answers on the dialog and message fixtures before the call. It then
 * checks what the dialog was asked, which messages were recorded in order, and which bytes reached
 * the disk. exportText and defaultExportName are also called directly, to pin down the line format
 * and the proposed file name without going through a dialog.
 */
#include "platform/atomicfile.h"
#include "platform/messages.h"
#include "platform/savedialog.h"
#include "shrink/export.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using platform::MessageAnswer;

// Starts from a one-draw store and replaces its issue list with drawNumber alone, so the proposed
// export name depends only on that string.
HistoryStore historyEndingAt(const QString& drawNumber) {
    HistoryStore h = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}});
    h.HistoryQiHao = {drawNumber};
    return h;
}

// Each combination adds six bytes, and only the fifth number varies, cycling through 23..31: k = 0
// gives 23, k = 8 gives 31 and k = 9 gives 23 again.
std::vector<std::uint8_t> listOf(int count) {
    std::vector<std::uint8_t> list;
    for (int k = 0; k < count; ++k)
        list.insert(list.end(), {1, 9, 10, 22, std::uint8_t(23 + k % 9), 33});
    return list;
}

// The line the format gives for combination k: k, blanks up to column 9, the numbers from column 10.
QByteArray lineOf(int k, const std::uint8_t* six) {
    QByteArray line = QByteArray::number(k);
    // Pads the counter to nine characters: "1" gets eight blanks and "2500" five. With six
    // blank-plus-two-digit numbers and CR LF, every line is 9 + 18 + 2 = 29 bytes.
    line += QByteArray(9 - line.size(), ' ');
    for (int i = 0; i < 6; ++i)
        line += ' ' + QByteArray::number(six[i]).rightJustified(2, '0');
    return line + "\r\n";
}

// Every test gets fresh scripted dialogs and messages, an empty temporary folder and a history
// whose newest issue is 2012042.
struct Export : testing::Test {
    platform::ScriptedMessages messages;
    platform::ScriptedSaveDialogs dialogs;
    fixtures::TempFolder dir;
    HistoryStore history = historyEndingAt(QStringLiteral("2012042"));
};

TEST_F(Export, TheDialogProposesTheNextDrawsName) {
    // The queued cancel makes the dialog return no path, so the export returns false and this test
    // inspects only the request the dialog received.
    dialogs.cancelNext();
    EXPECT_FALSE(ExportShrinkResult(listOf(1), history));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const platform::SaveFileRequest& asked = dialogs.shown()[0];
    EXPECT_EQ(asked.title, QStringLiteral("导出结果"));
    // The proposed name is the issue after the history's last one: 2012042 + 1 = 2012043, followed
    // by a fixed suffix.
    EXPECT_EQ(asked.defaultName, QStringLiteral("2012043期预测结果"));
    ASSERT_EQ(asked.filters.size(), 2u);
    EXPECT_EQ(asked.filters[0].description, QStringLiteral("文本文档(*.txt)"));
    EXPECT_EQ(asked.filters[0].pattern, QStringLiteral("*.txt"));
    EXPECT_EQ(asked.filters[1].description, QStringLiteral("所有文件"));
    EXPECT_EQ(asked.filters[1].pattern, QStringLiteral("*.*"));
    // A cancelled dialog must lead to no message and no file in the folder.
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(QDir(dir.root()).isEmpty());

    // The last issue of a year grows in the same year.
    EXPECT_EQ(defaultExportName(historyEndingAt(QStringLiteral("2012154"))), QStringLiteral("2012155期预测结果"));
}

TEST_F(Export, EveryCombinationOnALineOfItsOwn) {
    std::vector<std::uint8_t> list = listOf(2500);
    const std::uint8_t last[] = {1, 9, 10, 22, 31, 33};
    std::copy(std::begin(last), std::end(last), list.end() - 6);
    const QString path = dir.path("out.txt");
    dialogs.answerNext(path);
    ASSERT_TRUE(ExportShrinkResult(list, history));
    const QByteArray written = dir.read("out.txt");
    // The text ends with a line break, so splitting on LF gives one piece more than there are
    // lines. The last piece is empty and every other piece keeps its CR.
    const QList<QByteArray> lines = written.split('\n');
    ASSERT_EQ(lines.size(), 2501) << "2500 lines, each ended by CR LF";
    EXPECT_TRUE(lines.last().isEmpty());
    QByteArray expected;
    for (int k = 1; k <= 2500; ++k)
        expected += lineOf(k, list.data() + (k - 1) * 6);
    // The whole file must equal the concatenation of lineOf for k = 1..2500, with numbering
    // starting at 1.
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(written.startsWith("1         01 09 10 22 23 33\r\n2         01 09 10 22 24 33\r\n"));
    EXPECT_TRUE(lines[2499].startsWith("2500      "));
    EXPECT_TRUE(lines[2499].endsWith(" 01 09 10 22 31 33\r"));
    EXPECT_TRUE(messages.shown().empty()) << "an export finishes silently";
}

// The second export meets the file written by the first, so a Yes is queued for the overwrite
// question, and the rewritten bytes must be identical.
TEST_F(Export, TheSameListTwiceGivesTheSameBytes) {
    const QString path = dir.path("same.txt");
    dialogs.answerNext(path);
    ASSERT_TRUE(ExportShrinkResult(listOf(30), history));
    const QByteArray first = dir.read("same.txt");
    dialogs.answerNext(path);
    messages.answerNext(MessageAnswer::Yes);
    ASSERT_TRUE(ExportShrinkResult(listOf(30), history));
    EXPECT_EQ(dir.read("same.txt"), first);
}

// Each case first plants old content, then answers the overwrite question. No makes the export
// return false and keep the file; Yes makes it return true and replace the file. The names
// beginning with a dot must behave like ordinary names.
TEST_F(Export, AnExistingFileIsReplacedOnlyAfterYes) {
    struct Case {
        const char* name;
        MessageAnswer answer;
        bool replaced;
    };
    for (const Case& c : {Case{"out.txt", MessageAnswer::No, false}, Case{"out.txt", MessageAnswer::Yes, true},
                          Case{".hidden", MessageAnswer::No, false}, Case{".hidden", MessageAnswer::Yes, true}}) {
        // Clearing the recorded messages lets each case expect exactly one question, its own.
        messages.clear();
        dir.write(QLatin1String(c.name), "old content");
        dialogs.answerNext(dir.path(QLatin1String(c.name)));
        messages.answerNext(c.answer);
        EXPECT_EQ(ExportShrinkResult(listOf(3), history), c.replaced) << c.name;
        ASSERT_EQ(messages.shown().size(), 1u) << c.name;
        EXPECT_EQ(messages.shown()[0].text, QStringLiteral("文件已存在，想要覆盖吗？"));
        EXPECT_EQ(messages.shown()[0].icon, platform::MessageIcon::Question);
        EXPECT_EQ(messages.shown()[0].buttons, platform::MessageButtons::YesNo);
        // The question defaults to No, so dismissing it keeps the old file.
        EXPECT_EQ(messages.shown()[0].defaultAnswer, MessageAnswer::No);
        // A replaced file holds three 29-byte lines for listOf(3), numbered 1 to 3.
        EXPECT_EQ(dir.read(QLatin1String(c.name)), c.replaced ? QByteArray(
            "1         01 09 10 22 23 33\r\n2         01 09 10 22 24 33\r\n3         01 09 10 22 25 33\r\n")
                                                           : QByteArray("old content")) << c.name;
    }
}

// Crosses the chosen filter with which file already exists. With the text filter, a name lacking
// .txt gets .txt appended, and both the overwrite question and the write concern the appended
// name. A file under only the typed name is then neither asked about nor changed. With the
// all-files filter the typed name is used as it stands.
TEST_F(Export, TheNameWrittenHasTheChosenFiltersExtension) {
    const QString typed = QStringLiteral("2012043期预测结果");
    struct Case {
        const char* name;
        QString typed;
        int filter; // 0 "文本文档(*.txt)", 1 "所有文件"
        QString existing;
        QString written;
        bool asked;
    };
    const Case cases[] = {
        {"text, no extension", typed, 0, {}, typed + QStringLiteral(".txt"), false},
        {"text, typed with .txt", QStringLiteral("name.txt"), 0, {}, QStringLiteral("name.txt"), false},
        {"all files", typed, 1, {}, typed, false},
        {"text, the .txt file exists", typed, 0, typed + QStringLiteral(".txt"), typed + QStringLiteral(".txt"), true},
        {"text, only the typed name exists", typed, 0, typed, typed + QStringLiteral(".txt"), false},
        {"all files, the typed name exists", typed, 1, typed, typed, true},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder so a file planted by one case cannot make another case's
        // target exist.
        fixtures::TempFolder folder;
        messages.clear();
        if (!c.existing.isEmpty())
            folder.write(c.existing, "old content");
        // The second argument is the index of the filter the dialog reports as chosen, matching
        // the order of the filters in the request.
        dialogs.answerNext(folder.path(c.typed), c.filter);
        // Yes is queued in every case; the count check below tells whether the question was
        // actually shown.
        messages.answerNext(MessageAnswer::Yes);
        EXPECT_TRUE(ExportShrinkResult(listOf(3), history)) << c.name;
        ASSERT_EQ(messages.shown().size(), c.asked ? 1u : 0u) << c.name;
        if (c.asked) {
            EXPECT_EQ(messages.shown()[0].text, QStringLiteral("文件已存在，想要覆盖吗？"));
        }
        // The expected bytes come from exportText, so this test depends on the line format only
        // through that function.
        EXPECT_EQ(folder.read(c.written), exportText(listOf(3))) << c.name;
        // When the planted file is not the one written, it must still hold its old content.
        if (!c.existing.isEmpty() && c.existing != c.written) {
            EXPECT_EQ(folder.read(c.existing), "old content") << c.name;
        }
    }
}

// Every unwritable target must make the export return false and show a warning whose text contains
// the path in native separators. After all cases, kept.txt must be unchanged and no part of the
// missing folder chain may have been created.
TEST_F(Export, AFileThatCannotBeWrittenIsNamedAndTheOldOneStays) {
    dir.write("kept.txt", "old content");
    struct Case {
        const char* name;
        QString path;
        bool failCommit; // the rename at the end fails, as on a full disk
    };
    const Case cases[] = {
        {"missing folder", dir.path("no/such/folder/out.txt"), false},
        {"read-only folder", QStringLiteral("/proc/ssq-export.txt"), false},
        {"failed write over a file", dir.path("kept.txt"), true},
    };
    for (const Case& c : cases) {
        messages.clear();
        dialogs.answerNext(c.path);
        // Only an existing target brings the overwrite question, so Yes is queued just then; for
        // kept.txt it lets the export go on to the write that fails.
        if (QFileInfo::exists(c.path))
            messages.answerNext(MessageAnswer::Yes);
        // Constructed only for the commit case and destroyed at the end of the loop body, so it
        // exists only during that case's export.
        std::optional<platform::AtomicWriteFailure> failing;
        if (c.failCommit)
            failing.emplace();
        EXPECT_FALSE(ExportShrinkResult(listOf(3), history)) << c.name;
        ASSERT_FALSE(messages.shown().empty()) << c.name;
        // back() is read because an overwrite question may come before the warning.
        const platform::MessageRequest& warning = messages.shown().back();
        EXPECT_EQ(warning.icon, platform::MessageIcon::Warning) << c.name;
        EXPECT_TRUE(warning.text.contains(QDir::toNativeSeparators(c.path))) << c.name;
    }
    EXPECT_EQ(dir.read("kept.txt"), "old content");
    // The export must not create the missing folders of the first case.
    EXPECT_FALSE(QFile::exists(dir.path("no")));
}

TEST_F(Export, NothingHappensForAnEmptyListOrACancel) {
    // An empty list returns false before any dialog is opened.
    EXPECT_FALSE(ExportShrinkResult({}, history));
    EXPECT_TRUE(dialogs.shown().empty());
    dialogs.cancelNext();
    // A cancel after a non-empty list opens exactly one dialog, shows no message and writes
    // nothing.
    EXPECT_FALSE(ExportShrinkResult(listOf(2), history));
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(QDir(dir.root()).isEmpty());
}

TEST_F(Export, WithNoDrawTheDialogOpensWithoutAName) {
    dialogs.answerNext(dir.path("nameless.txt"));
    // With an empty history the dialog gets an empty default name, yet the export still writes:
    // two lines of 29 bytes.
    EXPECT_TRUE(ExportShrinkResult(listOf(2), HistoryStore{}));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].defaultName, QString());
    EXPECT_EQ(dir.read("nameless.txt").size(), 2 * 29);
}

TEST(ExportText, ThePlacesOfLongNumbers) {
    // Enough combinations that the counter reaches seven digits, still inside the nine-character
    // column.
    const std::vector<std::uint8_t> list(std::size_t(1107568) * 6, 7);
    const QByteArray text = exportText(list);
    ASSERT_EQ(text.size(), 1107568LL * 29);
    EXPECT_EQ(text.right(29), QByteArray("1107568   07 07 07 07 07 07\r\n"));
    EXPECT_EQ(text.mid(999999LL * 29, 29), QByteArray("1000000   07 07 07 07 07 07\r\n"));
}

} // namespace
