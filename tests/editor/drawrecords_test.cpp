/*
 * Tests the editor's draw-record helpers. `valueText` turns a pick array into the fourteen-digit
 * value a history line stores, and `isLoadableDrawNumber` decides which draw numbers the loader
 * takes. `importedHistory` either refuses a chosen file or returns the bytes to write, and
 * `copyFileAtomically` replaces a target whole or not at all. The import cases check that a file
 * is accepted and also that the written bytes parse, through `ProfileText` and
 * `parseHistorySection`, to the same rows as the source. The copy cases run in a `TempFolder`, and
 * an `AtomicWriteFailure` guard makes writes fail while it is in scope.
 */
#include "editor/drawrecords.h"
#include "history/history.h"
#include "platform/atomicfile.h"
#include "platform/profile.h"
#include "support/fixtures.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace editor;

TEST(DrawRecords, ValueTextListsTheRedsAscendingThenTheFirstBlue) {
    // A value-initialised array is all zero, and zero marks a free slot; red n sits at index n and
    // blue b at index 33 + b.
    SelHaoArray picks{};
    for (const int n : {33, 3, 21, 9, 27, 14})
        picks[std::size_t(n)] = std::int16_t(n);
    // Blue 8 goes to index 41 and blue 12 to index 45.
    picks[33 + 8] = 33 + 8;
    picks[33 + 12] = 33 + 12; // a second blue is never reached
    // The reds come out two digits each in ascending order, 03 09 14 21 27 33, whatever order they
    // were stored in; only the blue at 41 follows, as 08.
    EXPECT_EQ(valueText(picks), QStringLiteral("03091421273308"));
    picks.fill(0);
    for (const int n : {1, 2, 3, 4, 5, 6})
        picks[std::size_t(n)] = std::int16_t(n);
    // Index 49 is blue 16, which becomes the closing "16" after reds 01 to 06.
    picks[49] = 49;
    EXPECT_EQ(valueText(picks), QStringLiteral("01020304050616"));
}

// The cases bound the rule: seven characters, all digits, a year from 2003 to 2100 and an issue
// that is not 000.
TEST(DrawRecords, DrawNumbersAreTheOnesTheLoaderTakes) {
    const struct {
        const char* number;
        bool loadable;
    } cases[] = {
        {"2003001", true},  {"2026135", true},   {"2100999", true},  {"2012155", true},
        {"1999001", false}, {"2002154", false},  {"2026000", false}, {"2101001", false},
        {"202613", false},  {"20261350", false}, {"2026a35", false}, {"", false},
    };
    // Streaming the number names the failing case in the gtest output.
    for (const auto& c : cases)
        EXPECT_EQ(isLoadableDrawNumber(QString::fromLatin1(c.number)), c.loadable) << c.number;
}

// A value comes back only when the History section has at least one draw and every line in it
// reads as one; a single bad line refuses the whole file, but reds out of order are still
// accepted.
TEST(DrawRecords, OnlyAWholeValidHistoryFileIsTakenForImport) {
    const struct {
        const char* name;
        QByteArray bytes;
        bool valid;
    } cases[] = {
        {"valid", "[History]\r\n2003001=10111213262811\r\n2003002=04091920212612\r\n", true},
        {"valid with other sections and blank lines",
         "[Other]\r\nx=1\r\n[History]\r\n\r\n2003001=10111213262811\r\n\r\n", true},
        {"valid, LF line ends", "[History]\n2003001=10111213262811\n", true},
        {"HTML page", "<!DOCTYPE html>\n<html><body>404 Not Found</body></html>\n", false},
        {"truncated inside a line", "[History]\r\n2003001=10111213262811\r\n2003002=0409192", false},
        {"empty file", "", false},
        {"section without draws", "[History]\r\n", false},
        {"no History section", "[Setting]\r\n2003001=10111213262811\r\n", false},
        {"red 34", "[History]\r\n2003001=10111213263411\r\n", false},
        {"blue 17", "[History]\r\n2003001=10111213262817\r\n", false},
        {"blue 0", "[History]\r\n2003001=10111213262800\r\n", false},
        {"repeated red", "[History]\r\n2003001=10111213131411\r\n", false},
        {"reds not ascending", "[History]\r\n2003001=11101213262811\r\n", true},
        {"duplicate key", "[History]\r\n2003001=10111213262811\r\n2003001=04091920212612\r\n", false},
        {"year before 2003", "[History]\r\n1999001=10111213262811\r\n", false},
        {"stray line", "[History]\r\n2003001=10111213262811\r\nhello\r\n", false},
        {"thirteen digits", "[History]\r\n2003001=1011121326281\r\n", false},
        {"bytes valid in no encoding", "[Other]\r\nx=\xff\xff\xff\r\n[History]\r\n2003001=10111213262811\r\n", false},
    };
    // Only acceptance is checked here; the bytes written are checked in the next test.
    for (const auto& c : cases)
        EXPECT_EQ(importedHistory(c.bytes).has_value(), c.valid) << c.name;
}

TEST(DrawRecords, AnImportWritesEveryDrawAsTheLoaderReadsIt) {
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray written;
    } cases[] = {
        {"ascending reds: the file as it is", "[History]\r\n2003001=10111213262811\r\n", "[History]\r\n2003001=10111213262811\r\n"},
        {"reds out of order: that value sorted, the rest byte for byte",
         "; mine\n[Other]\nx = 1\n[History]\n2003001 = 10111213262811\n2003002=06051119242816\n\n[Tail]\ny=2",
         "; mine\n[Other]\nx = 1\n[History]\n2003001 = 10111213262811\n2003002=05061119242816\n\n[Tail]\ny=2"},
        {"a quoted value in order stays quoted", "[History]\r\n2003001=\"10111213262811\"\r\n",
         "[History]\r\n2003001=\"10111213262811\"\r\n"},
        {"a GB18030 comment survives the rewrite", "; \xc0\xfa\xca\xb7\r\n[History]\r\n2003001=11101213262811\r\n",
         "; \xc0\xfa\xca\xb7\r\n[History]\r\n2003001=10111213262811\r\n"},
    };
    for (const auto& c : cases) {
        // The written bytes are the chosen file with only the values whose reds were out of order
        // changed, as the expectations show.
        const std::optional<QByteArray> written = importedHistory(c.bytes);
        ASSERT_TRUE(written) << c.name;
        EXPECT_EQ(*written, c.written) << c.name;
        // The loader reads the written file as it reads the chosen one.
        const auto draws = [](const QByteArray& bytes) {
            // This reads the History section as the loader does, so the test compares real loads
            // rather than byte patterns.
            return parseHistorySection(platform::ProfileText::fromBytes(bytes).sectionLines(u"History"));
        };
        // Draws and draw numbers must match, so sorting a value changes nothing the loader sees.
        EXPECT_EQ(draws(*written).rows, draws(c.bytes).rows) << c.name;
        EXPECT_EQ(draws(*written).drawNumbers, draws(c.bytes).drawNumbers) << c.name;
    }
    // A file with one line the loader skips is no history to import, however good the others are.
    EXPECT_FALSE(importedHistory("[History]\r\n2003001=11101213262811\r\n2003002=10101213262811\r\n"));
    // A key of year 1999 refuses the file even though the first line would only need its reds
    // sorted.
    EXPECT_FALSE(importedHistory("[History]\r\n2003001=11101213262811\r\n1999001=10111213262811\r\n"));
}

TEST(DrawRecords, TheShippedHistoryIsAHistoryFile) {
    QFile shipped(fixtures::shippedPath(QStringLiteral("Resources/Number.ini")));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray bytes = shipped.readAll();
    // Every value in the shipped file is already ascending, so the import returns its bytes
    // unchanged.
    EXPECT_EQ(importedHistory(bytes), bytes) << "every draw there lists its reds ascending";
}

TEST(DrawRecords, ACopyReplacesTheTargetWholeOrNotAtAll) {
    fixtures::TempFolder dir;
    const QString from = dir.write(QStringLiteral("a.ini"), "[History]\r\n2003001=10111213262811\r\n");
    const QString to = dir.write(QStringLiteral("b.ini"), "old");
    // After a good copy the target holds exactly the source bytes and the old "old" content is
    // gone.
    EXPECT_TRUE(copyFileAtomically(from, to));
    EXPECT_EQ(dir.read(QStringLiteral("b.ini")), dir.read(QStringLiteral("a.ini")));

    // Onto itself: nothing changes, and the source is never removed first.
    EXPECT_TRUE(copyFileAtomically(from, from));
    EXPECT_EQ(dir.read(QStringLiteral("a.ini")), QByteArray("[History]\r\n2003001=10111213262811\r\n"));
    // A target spelled through "/./" names the source file too, and the content must still come
    // through intact.
    EXPECT_TRUE(copyFileAtomically(from, dir.root() + QStringLiteral("/./a.ini")));
    EXPECT_EQ(dir.read(QStringLiteral("a.ini")), QByteArray("[History]\r\n2003001=10111213262811\r\n"));

    dir.write(QStringLiteral("b.ini"), "old");
    {
        // The failure guard lasts only for this block, so later copies write normally.
        platform::AtomicWriteFailure failing;
        EXPECT_FALSE(copyFileAtomically(from, to));
    }
    // A failed write leaves the old target bytes in place.
    EXPECT_EQ(dir.read(QStringLiteral("b.ini")), QByteArray("old"));
    // A missing source fails the copy and leaves the target untouched.
    EXPECT_FALSE(copyFileAtomically(dir.path(QStringLiteral("missing.ini")), to));
    EXPECT_EQ(dir.read(QStringLiteral("b.ini")), QByteArray("old"));
    // A target in a folder that does not exist fails rather than creating the folders.
    EXPECT_FALSE(copyFileAtomically(from, dir.path(QStringLiteral("no/such/folder/c.ini"))));
}
