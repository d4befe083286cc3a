/*
 * Tests LoadHistory, which reads the [History] section of a Number.ini through CIniFile into a
 * HistoryStore. HistoryHao holds one row per draw (six reds ascending, then the blue) plus a
 * trailing kGuardRow, HistoryQiHao holds the issue keys in the same order, and HistoryCount holds
 * the number of draws. The tests load the shipped file against a CSV copy, shuffled copies,
 * damaged lines, duplicate keys, numbering gaps, quoted entries, files without draws, binary junk
 * and repeated loads. Any warning shown is captured by a ScriptedMessages that lives for the whole
 * load.
 */
#include "history/history.h"
#include "history/inifile.h"
#include "platform/messages.h"
#include "support/fixtures.h"

#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

using platform::ScriptedMessages;

struct Loaded {
    HistoryStore store;
    std::vector<platform::MessageRequest> messages;
};

// The ScriptedMessages is created before loading so that every message request made during
// LoadHistory is recorded and returned with the store.
Loaded loadFile(const QString& path) {
    ScriptedMessages script;
    CIniFile ini;
    ini.SpecifyIni(path);
    Loaded out;
    LoadHistory(out.store, ini);
    out.messages = script.shown();
    return out;
}

// The temporary folder is removed when this returns, which is fine because the store is already
// filled.
Loaded loadText(const QByteArray& text) {
    fixtures::TempFolder dir;
    return loadFile(dir.write("Number.ini", text));
}

QByteArray historyText(const QStringList& lines) {
    return "[History]\r\n" + lines.join("\r\n").toLatin1() + "\r\n";
}

// Invariants of every load: one guard row beyond the draws, and no zero in any draw slot. A zero
// would mean an unfilled slot. Each key is a 7-character string.
void expectNoZeroRowAndGuard(const HistoryStore& h) {
    ASSERT_EQ(h.HistoryHao.size(), std::size_t(h.HistoryCount) + 1);
    ASSERT_EQ(h.HistoryQiHao.size(), h.HistoryCount);
    for (int q = 0; q < h.HistoryCount; ++q) {
        for (int slot = 0; slot < 7; ++slot)
            ASSERT_GT(h.HistoryHao[q][slot], 0) << "row " << q;
        ASSERT_EQ(h.HistoryQiHao[q].size(), 7);
    }
    EXPECT_EQ(h.HistoryHao.back(), kGuardRow);
}

// Exactly one warning, however many bad lines the file holds.
void expectWarnedOnce(const Loaded& loaded) {
    ASSERT_EQ(loaded.messages.size(), 1u);
    EXPECT_EQ(loaded.messages[0].text, QStringLiteral("历史数据有误，请立即在线更新数据！"));
    EXPECT_EQ(loaded.messages[0].title, QStringLiteral("岑舟双色球提醒您"));
    EXPECT_EQ(loaded.messages[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(loaded.messages[0].buttons, platform::MessageButtons::Ok);
}

const QStringList kThreeDraws = {"2003001=10111213262811", "2003002=04091920212612",
                                 "2003003=01071023283216"};

TEST(LoadHistory, RealHistoryLoadsCompletely) {
    const Loaded loaded = loadFile(fixtures::shippedPath("Resources/Number.ini"));
    const fixtures::CsvHistory csv = fixtures::readCsvHistory();
    ASSERT_EQ(csv.rows.size(), 3531u);
    EXPECT_TRUE(loaded.messages.empty());
    ASSERT_EQ(loaded.store.HistoryCount, int(csv.rows.size()));
    EXPECT_EQ(loaded.store.HistoryQiHao, csv.drawNumbers);
    EXPECT_TRUE(std::equal(csv.rows.begin(), csv.rows.end(), loaded.store.HistoryHao.begin()));
    EXPECT_EQ(loaded.store.HistoryQiHao.last(), QStringLiteral("2026134"));
    expectNoZeroRowAndGuard(loaded.store);
}

// Lines in any order and the reds of each line in any order load as the clean history does.
TEST(LoadHistory, OrderOfEntriesAndOfRedsDoesNotMatter) {
    QFile file(fixtures::shippedPath("Resources/Number.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    lines.removeFirst(); // [History]
    std::mt19937 random(42);
    std::shuffle(lines.begin(), lines.end(), random);
    for (QString& line : lines) {
        QStringList reds;
        for (int slot = 0; slot < 6; ++slot)
            reds.append(line.mid(8 + 2 * slot, 2));
        std::shuffle(reds.begin(), reds.end(), random);
        line = line.left(8) + reds.join(QString()) + line.right(2);
    }
    const Loaded shuffled = loadText(historyText(lines));
    const Loaded sorted = loadFile(fixtures::shippedPath("Resources/Number.ini"));
    EXPECT_TRUE(shuffled.messages.empty());
    EXPECT_EQ(shuffled.store.HistoryCount, sorted.store.HistoryCount);
    EXPECT_EQ(shuffled.store.HistoryHao, sorted.store.HistoryHao);
    EXPECT_EQ(shuffled.store.HistoryQiHao, sorted.store.HistoryQiHao);
}

struct DamagedCase {
    const char* name;
    const char* line;
};

class DamagedLine : public testing::TestWithParam<DamagedCase> {};

// Each damaged line is skipped with one warning; the good draws around it all load.
TEST_P(DamagedLine, IsSkippedWithOneWarning) {
    // The bad line goes in the middle and again at the end, so two bad lines must still produce a
    // single warning and leave the three good draws.
    QStringList lines = kThreeDraws;
    lines.insert(1, QString::fromLatin1(GetParam().line));
    lines.append(QString::fromLatin1(GetParam().line));
    const Loaded loaded = loadText(historyText(lines));
    expectWarnedOnce(loaded);
    EXPECT_EQ(loaded.store.HistoryCount, 3);
    EXPECT_EQ(loaded.store.HistoryQiHao, QStringList({"2003001", "2003002", "2003003"}));
    expectNoZeroRowAndGuard(loaded.store);
}

// Taken together, these cases show that a key must be seven digits with a year from 2003 to 2100
// and an issue from 001. The value must be 14 digits: six distinct reds from 01 to 33 and a blue
// from 01 to 16.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedLine,
                         testing::Values(DamagedCase{"duplicateKey", "2003002=01020304050607"},
                                         DamagedCase{"strayLine", "garbage"},
                                         DamagedCase{"year2002", "2002154=01020304050607"},
                                         DamagedCase{"year2101", "2101001=01020304050607"},
                                         DamagedCase{"issue000", "2010000=01020304050607"},
                                         DamagedCase{"eightDigitKey", "20100011=01020304050607"},
                                         DamagedCase{"twelveDigitValue", "2010001=010203040506"},
                                         DamagedCase{"fifteenDigitValue", "2010001=010203040506071"},
                                         DamagedCase{"letterInValue", "2010001=01020304050x07"},
                                         DamagedCase{"red34", "2010001=01020304053407"},
                                         DamagedCase{"red00", "2010001=00020304050607"},
                                         DamagedCase{"blue17", "2010001=01020304050617"},
                                         DamagedCase{"repeatedRed", "2010001=01010203040506"},
                                         DamagedCase{"oneRedSixTimes", "2010001=01010101010101"},
                                         DamagedCase{"emptyValue", "2010001="}),
                         [](const testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

TEST(LoadHistory, VeryLongLineIsSkipped) {
    QStringList lines = kThreeDraws;
    // A 10000-digit value is rejected like any other wrong-length value.
    lines.append("2010001=" + QString(10000, u'1'));
    const Loaded loaded = loadText(historyText(lines));
    expectWarnedOnce(loaded);
    EXPECT_EQ(loaded.store.HistoryCount, 3);
}

// A key is decided by its first line, as a look-up finds it; any later line of it is a bad line.
TEST(LoadHistory, DuplicateKeyIsDecidedByItsFirstLine) {
    struct Case {
        const char* name;
        QStringList lines;
        QStringList drawNumbers;
        DrawRow first;
    };
    // In firstInvalid and firstEmpty, the first line for 2003001 is bad, so the key is dropped and
    // the later valid line does not restore it. Row 0 then belongs to 2003002.
    const Case cases[] = {
        {"firstValid",
         {"2003001=10111213262811", "2003001=01020304050607", "2003002=04091920212612"},
         {"2003001", "2003002"},
         {10, 11, 12, 13, 26, 28, 11}},
        {"firstInvalid",
         {"2003001=10101213262811", "2003001=01020304050607", "2003002=04091920212612"},
         {"2003002"},
         {4, 9, 19, 20, 21, 26, 12}},
        {"firstEmpty", {" 2003001 =", "2003001=01020304050607", "2003002=04091920212612"}, {"2003002"},
         {4, 9, 19, 20, 21, 26, 12}},
    };
    for (const Case& c : cases) {
        const Loaded loaded = loadText(historyText(c.lines));
        expectWarnedOnce(loaded);
        EXPECT_EQ(loaded.store.HistoryQiHao, c.drawNumbers) << c.name;
        ASSERT_GT(loaded.store.HistoryCount, 0) << c.name;
        EXPECT_EQ(loaded.store.HistoryHao[0], c.first) << c.name;
    }
}

TEST(LoadHistory, GapsInTheNumberingLoadEveryDrawWithoutWarning) {
    // A year without draws, a history that starts after 2003 and a missing issue inside a year.
    const Loaded loaded =
        loadText(historyText({"2005001=01020304050607", "2005002=01020304050608", "2005004=01020304050609",
                              "2007001=01020304050610", "2100999=01020304050611"}));
    EXPECT_TRUE(loaded.messages.empty());
    EXPECT_EQ(loaded.store.HistoryQiHao,
              QStringList({"2005001", "2005002", "2005004", "2007001", "2100999"}));
    EXPECT_EQ(loaded.store.HistoryHao[4][6], 11);
}

TEST(LoadHistory, EntriesReadAsTheirKeysWouldBeLookedUp) {
    // Blanks around key and value and enclosing quotes do not make an entry invalid.
    const Loaded loaded =
        loadText(historyText({" 2003001 = \"10111213262811\" ", "2003002='04091920212612'"}));
    EXPECT_TRUE(loaded.messages.empty());
    ASSERT_EQ(loaded.store.HistoryCount, 2);
    EXPECT_EQ(loaded.store.HistoryHao[0], (DrawRow{10, 11, 12, 13, 26, 28, 11}));
    EXPECT_EQ(loaded.store.HistoryQiHao[1], QStringLiteral("2003002"));
}

TEST(LoadHistory, RedsAreStoredAscending) {
    // The reds 33 01 02 03 04 05 are stored sorted while the blue 16 stays in the last slot.
    const Loaded loaded = loadText(historyText({"2003001=33010203040516"}));
    EXPECT_TRUE(loaded.messages.empty());
    EXPECT_EQ(loaded.store.HistoryHao[0], (DrawRow{1, 2, 3, 4, 5, 33, 16}));
}

// A missing or blank file is a history not yet fetched; a file with content but no draw is damaged.
TEST(LoadHistory, AFileWithoutDrawsGivesOnlyTheGuardRowAndWarnsWhenItHoldsAnything) {
    fixtures::TempFolder dir;
    // A missing, empty or whitespace-only file loads silently. Any content that yields no draw,
    // even a bare [History] header, warns once.
    const std::pair<QString, bool> cases[] = {
        {dir.path("missing.ini"), false},
        {dir.write("empty.ini", ""), false},
        {dir.write("blank.ini", " \r\n\r\n"), false},
        {dir.write("nosection.ini", "[Setting]\r\nmsg=x\r\n"), true},
        {dir.write("emptysection.ini", "[History]\r\n\r\n"), true},
        {dir.write("onlyBadLines.ini", "[History]\r\n2003001=01010101010101\r\n"), true},
    };
    for (const auto& [path, warned] : cases) {
        const Loaded loaded = loadFile(path);
        EXPECT_EQ(loaded.store.HistoryCount, 0) << path.toStdString();
        EXPECT_EQ(loaded.store.HistoryHao, std::vector<DrawRow>{kGuardRow});
        EXPECT_TRUE(loaded.store.HistoryQiHao.isEmpty());
        if (warned)
            expectWarnedOnce(loaded);
        else
            EXPECT_TRUE(loaded.messages.empty()) << path.toStdString();
    }
}

TEST(LoadHistory, DamagedFilesNeverCrash) {
    QByteArray binary(4096, '\0');
    // The fixed seed 7 makes the random bytes the same on every run.
    QRandomGenerator random(7);
    for (char& c : binary)
        c = char(random.bounded(256));
    const QByteArray real = [] {
        QFile f(fixtures::shippedPath("Resources/Number.ini"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    struct Case {
        const char* name;
        QByteArray text;
        int count;
        bool warned;
    };
    // Dropping the last 5 bytes damages only the final line, so 3530 of 3531 draws load with a
    // warning. LF line ends and a UTF-8 byte order mark load everything silently.
    const Case cases[] = {
        {"binary", "[History]\r\n" + binary, 0, true},
        {"truncatedMidLine", real.left(real.size() - 5), 3530, true},
        {"lfLineEnds", QByteArray(real).replace("\r\n", "\n"), 3531, false},
        {"utf8Bom", "\xEF\xBB\xBF" + real, 3531, false},
        {"noSectionHeader", real.mid(real.indexOf('\n') + 1), 0, true},
        {"chineseStrayLine",
         "[History]\r\n" + QStringLiteral("备注").toUtf8() + "\r\n2003001=10111213262811\r\n", 1, true},
    };
    for (const Case& c : cases) {
        const Loaded loaded = loadText(c.text);
        EXPECT_EQ(loaded.store.HistoryCount, c.count) << c.name;
        EXPECT_EQ(loaded.messages.size(), c.warned ? 1u : 0u) << c.name;
        expectNoZeroRowAndGuard(loaded.store);
    }
}

// Reloading the same file gives an identical store. After the file is rewritten with one draw, the
// store holds that draw plus the guard row (2 rows) and one key, and keeps nothing of the earlier
// three.
TEST(LoadHistory, EachLoadReplacesTheWholeStoreAndIsRepeatable) {
    fixtures::TempFolder dir;
    const QString path = dir.write("Number.ini", historyText(kThreeDraws));
    ScriptedMessages script;
    CIniFile ini;
    ini.SpecifyIni(path);
    HistoryStore store;
    LoadHistory(store, ini);
    const HistoryStore first = store;
    LoadHistory(store, ini);
    EXPECT_EQ(store.HistoryCount, first.HistoryCount);
    EXPECT_EQ(store.HistoryHao, first.HistoryHao);
    EXPECT_EQ(store.HistoryQiHao, first.HistoryQiHao);
    dir.write("Number.ini", historyText({kThreeDraws[0]}));
    LoadHistory(store, ini);
    EXPECT_EQ(store.HistoryCount, 1);
    EXPECT_EQ(store.HistoryHao.size(), 2u);
    EXPECT_EQ(store.HistoryQiHao.size(), 1);
}

// at() accepts rows 0 to HistoryCount, where the last is the guard row with 255 in slot 0, and
// slots 0 to 6. Any other index throws SubscriptOutOfRange, and reds() throws on a row past the
// guard.
TEST(HistoryStore, CheckedAccessAllowsTheGuardRowAndNothingBeyond) {
    const HistoryStore h = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}});
    EXPECT_EQ(h.at(0, 6), 7);
    EXPECT_EQ(h.at(1, 0), 255);
    EXPECT_THROW(h.at(2, 0), SubscriptOutOfRange);
    EXPECT_THROW(h.at(-1, 0), SubscriptOutOfRange);
    EXPECT_THROW(h.at(0, 7), SubscriptOutOfRange);
    EXPECT_THROW(h.reds(2), SubscriptOutOfRange);
}

} // namespace
