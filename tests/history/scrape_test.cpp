/*
 * Tests for the page scraper and for the checks on downloaded files. scrapeDraws turns a page of
 * rows from either of two sources into key and value pairs: a seven-digit issue key, and fourteen
 * digits holding the six sorted reds and then the blue, two digits each. It skips rows whose
 * numbers are out of range, repeated or missing. isPlausibleHistoryFile and
 * isPlausibleSettingsFile judge whether downloaded bytes look like the matching INI file.
 * mayReplaceHistory decides whether a download may take the place of the local history. Pages are
 * built from the fixture row helpers.
 */
#include "history/scrape.h"
#include "support/pages.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using fixtures::firstSourceRow;
using fixtures::secondSourceRow;

// Six reds and a blue in page order; sorted and zero-padded they give the value 01051220273309.
const QStringList kDraw = {"1", "5", "12", "20", "27", "33", "9"};

TEST(Scrape, EachSourceReadsItsWorkedExample) {
    // The first source gives a five-digit issue, 12042, which becomes key 2012042; the second
    // source gives all seven digits.
    const auto first = scrapeDraws(firstSourceRow("12042", kDraw), DrawSource::First);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].key, QStringLiteral("2012042"));
    EXPECT_EQ(first[0].value, QStringLiteral("01051220273309"));
    const auto second = scrapeDraws(secondSourceRow("2012042", kDraw), DrawSource::Second);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].key, QStringLiteral("2012042"));
    EXPECT_EQ(second[0].value, QStringLiteral("01051220273309"));
    // A row in the first source's layout yields nothing when parsed as the second source.
    EXPECT_TRUE(scrapeDraws(firstSourceRow("12042", kDraw), DrawSource::Second).empty());
}

TEST(Scrape, MatchesComeInPageOrderAndBadOnesAreSkipped) {
    struct Case {
        const char* name;
        QStringList numbers;
        const char* value; // empty: skipped
    };
    // Reds 1..33 and blue 1..16 are accepted, and reds out of order are sorted into place. A red
    // of 0 or 34, a three-character number even with a leading zero, a repeated red, or blue 17
    // drops the row.
    const Case cases[] = {
        {"redsOutOfOrder", {"33", "5", "12", "1", "27", "20", "9"}, "01051220273309"},
        {"red34", {"34", "5", "12", "1", "27", "20", "9"}, ""},
        {"red0", {"0", "5", "12", "1", "27", "20", "9"}, ""},
        {"threeDigits", {"123", "5", "12", "1", "27", "20", "9"}, ""},
        {"leadingZeroThreeDigits", {"001", "5", "12", "1", "27", "20", "9"}, ""},
        {"sameRedTwice", {"5", "5", "12", "1", "27", "20", "9"}, ""},
        {"blue17", {"1", "5", "12", "20", "27", "33", "17"}, ""},
        {"blue16", {"1", "5", "12", "20", "27", "33", "16"}, "01051220273316"},
    };
    for (const Case& c : cases) {
        const auto draws = scrapeDraws(secondSourceRow("2013001", c.numbers), DrawSource::Second);
        // An empty value string marks a row that must be skipped.
        if (*c.value) {
            ASSERT_EQ(draws.size(), 1u) << c.name;
            EXPECT_EQ(draws[0].value, QString::fromLatin1(c.value)) << c.name;
        } else {
            EXPECT_TRUE(draws.empty()) << c.name;
        }
    }
    // Draws come out in page order, not sorted by key, and a key seen twice gives two draws; the
    // rows for 2002154 and 2012000 give none.
    const QString page = secondSourceRow("2012042", kDraw) + secondSourceRow("2002154", kDraw) +
                         secondSourceRow("2012000", kDraw) + secondSourceRow("2012043", kDraw) +
                         secondSourceRow("2012042", {"2", "5", "12", "20", "27", "33", "9"});
    const auto draws = scrapeDraws(page, DrawSource::Second);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].key, QStringLiteral("2012042"));
    EXPECT_EQ(draws[1].key, QStringLiteral("2012043"));
    EXPECT_EQ(draws[2].key, QStringLiteral("2012042"));
    // The second 2012042 row keeps its own first red, 2, rather than taking the first row's
    // values.
    EXPECT_EQ(draws[2].value, QStringLiteral("02051220273309"));
}

// A draw whose numbers are not yet published must not borrow the balls of the row after it.
TEST(Scrape, ARowWithMissingNumbersGivesNoDrawAndLosesNoneAfterIt) {
    // Each pattern leaves at least one of the seven numbers unpublished: all dashes, all blank, no
    // blue, or one red dashed.
    const QStringList dashes(7, QStringLiteral("--"));
    const QStringList blanks(7, QString());
    const QStringList noBlue = {"2", "6", "13", "21", "28", "32", ""};
    const QStringList oneRedMissing = {"2", "--", "13", "21", "28", "32", "9"};
    for (const QStringList& missing : {dashes, blanks, noBlue, oneRedMissing}) {
        // The incomplete rows sit on both sides of the complete one, so a scraper that read past a
        // short row would either give 2012043 the balls of 2012042 or lose 2012042.
        const std::pair<DrawSource, QString> pages[] = {
            {DrawSource::First, firstSourceRow("12043", missing) + firstSourceRow("12042", kDraw) +
                                    firstSourceRow("12041", missing)},
            {DrawSource::Second, secondSourceRow("2012043", missing) + secondSourceRow("2012042", kDraw) +
                                     secondSourceRow("2012041", missing)},
        };
        for (const auto& [source, page] : pages) {
            const auto draws = scrapeDraws(page, source);
            ASSERT_EQ(draws.size(), 1u) << missing.join(',').toStdString() << " source " << int(source);
            EXPECT_EQ(draws[0].key, QStringLiteral("2012042"));
            EXPECT_EQ(draws[0].value, QStringLiteral("01051220273309"));
        }
    }
}

TEST(Scrape, DownloadsMustLookLikeTheirFiles) {
    const QByteArray history = "[History]\r\n2003001=10111213262811\r\n2003002=04091920212612\r\n";
    EXPECT_TRUE(isPlausibleHistoryFile(history));
    // Dropping six bytes leaves the last line as 2003002=0409192021, with ten digits instead of
    // fourteen.
    EXPECT_FALSE(isPlausibleHistoryFile(history.left(history.size() - 6))) << "cut off";
    EXPECT_FALSE(isPlausibleHistoryFile("<html><body>404 Not Found</body></html>"));
    // A section header with no draw line is not plausible.
    EXPECT_FALSE(isPlausibleHistoryFile("[History]\r\n"));
    EXPECT_FALSE(isPlausibleHistoryFile("[History]\r\n2003001=10111213262811\r\n<p>\r\n")) << "a stray line";
    // The digits are well formed, but red 01 appears six times.
    EXPECT_FALSE(isPlausibleHistoryFile("[History]\r\n2003001=01010101010101\r\n")) << "one red six times";
    EXPECT_TRUE(isPlausibleSettingsFile("[Setting]\r\nmsg=hi\r\n"));
    EXPECT_FALSE(isPlausibleSettingsFile("<html>error</html>"));
    // A settings file needs the Setting section; a file with any other section is refused.
    EXPECT_FALSE(isPlausibleSettingsFile("[Other]\r\nmsg=hi\r\n"));
}

// A download takes the place of the local history only when it keeps every draw the local one has.
TEST(Scrape, ADownloadMustHoldEveryLocalDraw) {
    // Two local draws; each case below is a download judged against them.
    const QByteArray local = "[History]\r\n2003001=10111213262811\r\n2003002=04091920212612\r\n";
    struct Case {
        const char* name;
        QByteArray downloaded;
        bool replaces;
    };
    // Replacement turns on keys. A changed value for a kept key still replaces and the order of
    // lines does not matter, but a download missing 2003001 or 2003002, or one that fails the
    // plausibility check, does not replace.
    const Case cases[] = {
        {"newer", local + "2003003=01071023283216\r\n", true},
        {"same", local, true},
        {"correctsADraw", "[History]\r\n2003001=10111213262811\r\n2003002=04091920212613\r\n", true},
        {"otherOrder", "[History]\r\n2003003=01071023283216\r\n2003002=04091920212612\r\n"
                       "2003001=10111213262811\r\n",
         true},
        {"older", "[History]\r\n2003001=10111213262811\r\n", false},
        {"missesAnOlderDraw", "[History]\r\n2003002=04091920212612\r\n2003003=01071023283216\r\n", false},
        {"implausible", local + "<p>\r\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mayReplaceHistory(c.downloaded, local), c.replaces) << c.name;
    // With no local history, any plausible download replaces it.
    EXPECT_TRUE(mayReplaceHistory(local, QByteArray())) << "no local history yet";
    // A local file holding only a damaged line does not block the replacement.
    EXPECT_TRUE(mayReplaceHistory(local, "[History]\r\n2003001=01010101010101\r\n"))
        << "a damaged local line is no draw to keep";
}

} // namespace
