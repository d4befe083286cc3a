/*
 * Exercises the profile layer from bytes to file. ProfileText parses bytes into sections and
 * entries, answers lookups with case-insensitive names, rewrites or sets values while keeping
 * every other byte, and serialises back with toBytes. The file functions build on it: they decode
 * UTF-8 or GB18030, apply one change or a batch, and replace the file in one write.
 * AtomicWriteFailure makes that replacement fail while it is in scope. Refused names or values,
 * files that would not re-encode, and failed writes all leave the file's bytes as they were.
 */
#include "platform/atomicfile.h"
#include "platform/profile.h"
#include "platform/textcodec.h"
#include "support/fixtures.h"

#include <QDir>
#include <gtest/gtest.h>

using platform::ProfileText;

namespace {

// One lookup: the raw file bytes, the section and key asked for, and the value expected.
struct ReadCase {
    const char* name;
    const char* file;
    const char* section;
    const char* key;
    // An empty optional means the lookup must find nothing, which keeps "no entry" apart from an
    // entry whose value is the empty string.
    std::optional<const char*> expected;
};

class ProfileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, FindsValueAsTheProfileRoutinesDo) {
    const ReadCase& c = GetParam();
    // QByteArray built from a const char* stops at the first zero byte, so binaryGarbage hands the
    // parser only the bytes before its zero.
    const auto value = ProfileText::fromBytes(QByteArray(c.file))
                           .value(QString::fromUtf8(c.section), QString::fromUtf8(c.key));
    if (c.expected) {
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, QString::fromUtf8(*c.expected));
    } else {
        EXPECT_FALSE(value.has_value());
    }
}

// The cases pin the reading rules. Names compare case-insensitively, and blanks around brackets,
// keys and values are trimmed. One pair of enclosing quotes is stripped, but a lone quote stays.
// The first matching entry of the first matching section wins. Entries before any header belong to
// no section. A lone CR ends a line, and a UTF-8 byte order mark is skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    testing::Values(ReadCase{"plain", "[S]\r\nk=v\r\n", "S", "k", "v"},
                    ReadCase{"sectionAndKeyIgnoreCase", "[Setting]\r\nHttpDown=x\r\n", "SETTING", "httpdown",
                             "x"},
                    ReadCase{"blanksAroundEverything", "  [ S ]  \n  k  =  a b  \n", "S", "k", "a b"},
                    ReadCase{"enclosingQuotesStripped", "[S]\nk=\"quoted\"\n", "S", "k", "quoted"},
                    ReadCase{"lonelyQuoteKept", "[S]\nk=\"half\n", "S", "k", "\"half"},
                    ReadCase{"emptyValue", "[S]\nk=\n", "S", "k", ""},
                    ReadCase{"equalsInsideValue", "[S]\nk=a=b\n", "S", "k", "a=b"},
                    ReadCase{"firstEntryWins", "[S]\nk=1\nk=2\n", "S", "k", "1"},
                    ReadCase{"firstSectionWins", "[S]\nk=1\n[S]\nk=2\n", "S", "k", "1"},
                    ReadCase{"entryOfAnotherSection", "[A]\nk=1\n[B]\nj=2\n", "B", "k", std::nullopt},
                    ReadCase{"entriesBeforeAnySection", "k=1\n[S]\nj=2\n", "S", "k", std::nullopt},
                    ReadCase{"missingSection", "[A]\nk=1\n", "B", "k", std::nullopt},
                    ReadCase{"lineWithoutEquals", "[S]\nk\n", "S", "k", std::nullopt},
                    ReadCase{"oldMacLineEnds", "[S]\rk=v\r", "S", "k", "v"},
                    ReadCase{"utf8ByteOrderMark", "\xEF\xBB\xBF[S]\r\nk=v\r\n", "S", "k", "v"},
                    ReadCase{"emptyFile", "", "S", "k", std::nullopt},
                    ReadCase{"binaryGarbage", "\x01\x02\xff\xfe\x00\x80[", "S", "k", std::nullopt}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// A value far longer than any ordinary line, 10000 characters, must come back whole rather than
// cut short.
TEST(ProfileRead, LongLineIsReadWhole) {
    const QByteArray value(10000, 'x');
    const auto read = ProfileText::fromBytes("[S]\nk=" + value + "\n").value(u"S", u"k");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 10000);
}

// rewriteValues visits the entries of the first section whose name matches case-insensitively.
// Only a line whose value the callback changes is rewritten, as key=value with its blanks dropped.
// The comment, the quoted j, the bare LF, the blank line, [T] and the second [S] keep their bytes.
TEST(ProfileRewrite, ChangesOnlyTheValuesThatDifferInTheFirstSectionOfTheName) {
    ProfileText profile =
        ProfileText::fromBytes("[S]\r\n k = 1 \r\n;c\r\nj=\"2\"\n\r\nm=3\r\n[T]\r\nk=1\r\n[S]\r\nk=1");
    // Appends a zero to k's value only, so "1" becomes "10"; every other entry gets its own value
    // back.
    const auto bumpK = [](const platform::ProfileEntry& entry) {
        return entry.key == u"k" ? entry.value + u'0' : entry.value;
    };
    // true reports that at least one line changed.
    EXPECT_TRUE(profile.rewriteValues(u"s", bumpK));
    EXPECT_EQ(profile.toBytes(), QByteArray("[S]\r\nk=10\r\n;c\r\nj=\"2\"\n\r\nm=3\r\n[T]\r\nk=1\r\n[S]\r\nk=1"));
    const auto unchanged = [](const platform::ProfileEntry& entry) { return entry.value; };
    // When no value differs, or the section is missing, it returns false and the bytes stay
    // exactly as before.
    EXPECT_FALSE(profile.rewriteValues(u"S", unchanged));
    EXPECT_FALSE(profile.rewriteValues(u"Missing", bumpK));
    EXPECT_EQ(profile.toBytes(), QByteArray("[S]\r\nk=10\r\n;c\r\nj=\"2\"\n\r\nm=3\r\n[T]\r\nk=1\r\n[S]\r\nk=1"));
}

// sectionLines gives every trimmed non-blank line between the matched header and the next one,
// entries and stray text alike; h matches [H].
TEST(ProfileRead, SectionLinesAreTrimmedNonBlankLinesInOrder) {
    const auto lines =
        ProfileText::fromBytes("[H]\r\n b=2 \r\n\r\nstray\r\n[Other]\r\nc=3\r\n").sectionLines(u"h");
    EXPECT_EQ(lines, QStringList({"b=2", "stray"}));
}

// One setValue call: the bytes before, the section, key and value, and the exact bytes expected
// afterwards. An empty optional asks for a delete.
struct WriteCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    std::optional<const char*> value;
    const char* after;
};

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, ChangesOnlyTheEntry) {
    const WriteCase& c = GetParam();
    // As in the read test, the bytes stop at the first zero byte, which none of these cases
    // contains.
    ProfileText profile = ProfileText::fromBytes(QByteArray(c.before));
    std::optional<QString> value;
    if (c.value)
        value = QString::fromUtf8(*c.value);
    profile.setValue(QString::fromUtf8(c.section), QString::fromUtf8(c.key), value);
    // The whole serialised text is compared, so any change outside the entry fails the case.
    EXPECT_EQ(profile.toBytes(), QByteArray(c.after));
}

// A new file gets CRLF. A replaced line takes the key as spelled in the call (K for k) and keeps
// its place. A new key goes after the section's last entry, before its blank line. A new section
// goes at the end, using the file's LF. A delete removes every matching key of that section,
// blank-padded ones included, but not those of [T]. An empty value still writes "k=". A missing
// final line end, mixed endings and the byte order mark all survive.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWrite,
    testing::Values(
        WriteCase{"newFileUsesWindowsLineEnds", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
        WriteCase{"replaceKeepsNeighbours", ";c\r\n[S]\r\na=1\r\nk=old\r\nb=2\r\n", "s", "K", "new",
                  ";c\r\n[S]\r\na=1\r\nK=new\r\nb=2\r\n"},
        WriteCase{"appendAfterLastEntryOfSection", "[S]\r\na=1\r\n\r\n[T]\r\nb=2\r\n", "S", "k", "v",
                  "[S]\r\na=1\r\nk=v\r\n\r\n[T]\r\nb=2\r\n"},
        WriteCase{"newSectionAtTheEnd", "[S]\na=1\n", "T", "k", "v", "[S]\na=1\n[T]\nk=v\n"},
        WriteCase{"nullDeletes", "[S]\r\na=1\r\nk=v\r\n", "S", "k", std::nullopt, "[S]\r\na=1\r\n"},
        WriteCase{"nullDeletesEveryDuplicateOfTheSection", "[S]\r\nk=1\r\na=1\r\n K =2\r\n[T]\r\nk=3\r\n", "S",
                  "k", std::nullopt, "[S]\r\na=1\r\n[T]\r\nk=3\r\n"},
        WriteCase{"nullOfMissingKeyChangesNothing", "[S]\r\na=1\r\n", "S", "k", std::nullopt,
                  "[S]\r\na=1\r\n"},
        WriteCase{"emptyTextWritesTheKey", "[S]\r\n", "S", "k", "", "[S]\r\nk=\r\n"},
        WriteCase{"noFinalLineEndKept", "[S]\na=1", "S", "a", "2", "[S]\na=2"},
        WriteCase{"entryAfterUnendedLastLine", "[S]\na=1", "S", "k", "v", "[S]\na=1\nk=v\n"},
        WriteCase{"mixedLineEndsKept", "[S]\r\na=1\nb=2\r\r\n", "S", "b", "3", "[S]\r\na=1\nb=3\r\r\n"},
        WriteCase{"byteOrderMarkKept", "\xEF\xBB\xBF[S]\r\n", "S", "k", "v", "\xEF\xBB\xBF[S]\r\nk=v\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

TEST(ProfileFile, WriteCreatesMissingFileAndReadsBack) {
    fixtures::TempFolder dir;
    const QString path = dir.path("new.ini");
    // The folder exists but the file does not; the write creates it, and a read with differently
    // cased section and key finds the value.
    ASSERT_TRUE(platform::writeProfileString(path, "Setting", "msg", QStringLiteral("看不懂图表")));
    EXPECT_EQ(platform::readProfileString(path, "setting", "MSG"), QStringLiteral("看不懂图表"));
    // New text is written as UTF-8 with CRLF endings.
    EXPECT_EQ(dir.read("new.ini"),
              QByteArray("[Setting]\r\nmsg=") + QStringLiteral("看不懂图表").toUtf8() + "\r\n");
}

// A file that decodes as GB18030 is re-encoded in GB18030 after the change, so its untouched
// Chinese text comes back byte for byte.
TEST(ProfileFile, Gb18030FileIsWrittenBackInGb18030) {
    fixtures::TempFolder dir;
    const QString text = QStringLiteral("[Setting]\r\nmsg=看不懂图表\r\nqq=1\r\n");
    const QString path = dir.write("gbk.ini", platform::encodeText(text, platform::TextEncoding::Gb18030));
    ASSERT_TRUE(platform::writeProfileString(path, "Setting", "qq", QStringLiteral("二")));
    const QString expected = QStringLiteral("[Setting]\r\nmsg=看不懂图表\r\nqq=二\r\n");
    EXPECT_EQ(dir.read("gbk.ini"), platform::encodeText(expected, platform::TextEncoding::Gb18030));
}

// A GB18030 file is told from UTF-8 only by its bytes that are invalid UTF-8. "模" is C4 A3 in
// GB18030, which is valid UTF-8 ("ģ"); "看" (BF B4) is not. A write that takes away the last "看"
// must still leave every other entry and header reading as before.
TEST(ProfileFile, AWriteNeverChangesHowTheRestOfTheFileReads) {
    using platform::TextEncoding;
    ASSERT_EQ(platform::decodeText(platform::encodeText(QStringLiteral("模"), TextEncoding::Gb18030)).encoding,
              TextEncoding::Utf8)
        << "the fixture needs a character whose GB18030 bytes are valid UTF-8";
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        std::optional<const char*> value;
        const char* after; // the text the file reads as afterwards
    };
    // In the first two cases the write removes 看, the only bytes that mark the file as GB18030. In
    // the third the new value brings such bytes back, and in the fourth 看 stays untouched. In
    // every case the whole file must afterwards decode to after, with 模 still read as 模.
    const Case cases[] = {
        {"replaceTheOnlyLineThatIsNotUtf8", "S", "note", "x", "[模]\r\nk=1\r\n[S]\r\nmsg=模\r\nnote=x\r\n"},
        {"deleteTheOnlyLineThatIsNotUtf8", "S", "note", std::nullopt, "[模]\r\nk=1\r\n[S]\r\nmsg=模\r\n"},
        {"replaceWithTextThatIsNotUtf8", "S", "note", "看一看",
         "[模]\r\nk=1\r\n[S]\r\nmsg=模\r\nnote=看一看\r\n"},
        {"newEntryInTheChineseSection", "模", "k2", "2", "[模]\r\nk=1\r\nk2=2\r\n[S]\r\nmsg=模\r\nnote=看\r\n"},
    };
    const QString before = QStringLiteral("[模]\r\nk=1\r\n[S]\r\nmsg=模\r\nnote=看\r\n");
    // Each case gets a fresh folder and the same starting file, so no case sees another's write.
    for (const Case& c : cases) {
        fixtures::TempFolder dir;
        const QString path = dir.write("gbk.ini", platform::encodeText(before, TextEncoding::Gb18030));
        std::optional<QString> value;
        if (c.value)
            value = QString::fromUtf8(*c.value);
        const QString section = QString::fromUtf8(c.section);
        const QString key = QString::fromUtf8(c.key);
        ASSERT_TRUE(platform::writeProfileString(path, section, key, value)) << c.name;
        // Comparing optionals means a deleted key must read back as no value at all, not as an
        // empty string.
        EXPECT_EQ(platform::readProfileString(path, section, key), value) << c.name;
        EXPECT_EQ(platform::readProfileString(path, "S", "msg"), QStringLiteral("模")) << c.name;
        EXPECT_EQ(platform::readProfileString(path, "模", "k"), QStringLiteral("1")) << c.name;
        // Comparing the whole decoded text shows that no other byte changed its meaning.
        EXPECT_EQ(platform::decodeText(dir.read("gbk.ini")).text, QString::fromUtf8(c.after)) << c.name;
    }
}

// writeProfileStrings applies the changes in order to one section, and h matches [H]. 2003001 is
// replaced in place. 2003002 is added, then overwritten with 22. 2003003 is added, then deleted.
// New keys go before the blank line, while the comment and the unended x=1 keep their bytes.
TEST(ProfileFile, ABatchIsWrittenInOrderInOneWrite) {
    fixtures::TempFolder dir;
    const QByteArray before = ";kept\r\n[H]\r\n2003001=1\r\n\r\n[T]\r\nx=1";
    const QString path = dir.write("h.ini", before);
    const std::vector<platform::ProfileChange> changes = {
        {"2003002", QStringLiteral("2")}, {"2003001", QStringLiteral("9")},
        {"2003003", QStringLiteral("3")}, {"2003002", QStringLiteral("22")}, // the later one wins
        {"2003003", std::nullopt}};
    ASSERT_TRUE(platform::writeProfileStrings(path, "h", changes));
    EXPECT_EQ(dir.read("h.ini"), QByteArray(";kept\r\n[H]\r\n2003001=9\r\n2003002=22\r\n\r\n[T]\r\nx=1"));

    // One refused change or a failed write leaves the whole file as it was.
    const QByteArray written = dir.read("h.ini");
    // The key "a=b" is refused, so the batch fails as a whole even though its first change is
    // valid.
    EXPECT_FALSE(platform::writeProfileStrings(path, "H", {{"2003004", QStringLiteral("4")}, {"a=b", QStringLiteral("5")}}));
    {
        // The failure lasts only for this block, and the file is checked after it ends.
        platform::AtomicWriteFailure failure;
        EXPECT_FALSE(platform::writeProfileStrings(
            path, "H", {{"2003004", QStringLiteral("4")}, {"2003005", QStringLiteral("5")}}));
    }
    EXPECT_EQ(dir.read("h.ini"), written);
}

// writeProfileEntries takes section and change pairs in order and writes them at once. k1 is
// replaced, and k2 follows other=x with CRLF while other=x keeps its bare LF. "b" reaches [B]
// case-insensitively, k4 is appended behind the unended k3=3, and then K3 deletes k3. The new
// section C goes at the end. The GB18030 comment and the untouched section keep the file in
// GB18030.
TEST(ProfileFile, ABatchAcrossSectionsIsOneWriteThatKeepsEveryOtherByte) {
    fixtures::TempFolder dir;
    // GB18030 comments and values, CRLF and a bare LF, a section the batch never names.
    const QString before = QStringLiteral("; 设置\r\n[A]\r\nk1=旧\r\nother=x\n\r\n[未知]\r\nz=1\r\n[B]\r\nk3=3");
    const QString path = dir.write("m.ini", platform::encodeText(before, platform::TextEncoding::Gb18030));
    const std::vector<platform::ProfileWrite> writes = {{"A", {"k1", QStringLiteral("1")}},
                                                        {"b", {"k4", QStringLiteral("4")}},
                                                        {"A", {"k2", QStringLiteral("2")}},
                                                        {"C", {"k5", QStringLiteral("5")}},
                                                        {"B", {"K3", std::nullopt}}};
    ASSERT_TRUE(platform::writeProfileEntries(path, writes));
    EXPECT_EQ(platform::decodeText(dir.read("m.ini")).text,
              QStringLiteral("; 设置\r\n[A]\r\nk1=1\r\nother=x\nk2=2\r\n\r\n[未知]\r\nz=1\r\n[B]\r\nk4=4\r\n[C]\r\nk5=5\r\n"));
    EXPECT_EQ(platform::decodeText(dir.read("m.ini")).encoding, platform::TextEncoding::Gb18030);

    // A refused entry in any section, or a failed replacement, writes none of them.
    const QByteArray written = dir.read("m.ini");
    // A section name with "]" is refused, so even the valid change to A is not written.
    EXPECT_FALSE(platform::writeProfileEntries(path, {{"A", {"k1", QStringLiteral("9")}}, {"B]", {"k", QStringLiteral("1")}}}));
    {
        platform::AtomicWriteFailure failure;
        EXPECT_FALSE(platform::writeProfileEntries(path, {{"A", {"k1", QStringLiteral("9")}}, {"C", {"k5", QStringLiteral("9")}}}));
    }
    EXPECT_EQ(dir.read("m.ini"), written);
}

// Each of these would change how the file parses. They are a value with line breaks that would add
// a header, a key with "=", a section with "]", an empty key, and a key that starts with "[" once
// its blank is trimmed. All are refused, and the file keeps its bytes.
TEST(ProfileFile, WritesThatWouldBreakTheFileFail) {
    fixtures::TempFolder dir;
    const QString path = dir.write("s.ini", "[S]\r\nk=v\r\n");
    EXPECT_FALSE(platform::writeProfileString(path, "S", "k", QStringLiteral("a\r\n[T]\r\nx=1")));
    EXPECT_FALSE(platform::writeProfileString(path, "S", "a=b", QStringLiteral("v")));
    EXPECT_FALSE(platform::writeProfileString(path, "S]x", "k", QStringLiteral("v")));
    EXPECT_FALSE(platform::writeProfileString(path, "S", "", QStringLiteral("v")));
    EXPECT_FALSE(platform::writeProfileString(path, "S", " [x", QStringLiteral("v")));
    EXPECT_EQ(dir.read("s.ini"), QByteArray("[S]\r\nk=v\r\n"));
}

// Bytes that are valid in neither encoding would come back as replacement characters.
TEST(ProfileFile, WriteIntoAFileThatWouldNotSurviveIsRefused) {
    fixtures::TempFolder dir;
    const QByteArray damaged(";note \xFF\x80\r\n[S]\r\nk=v\r\n");
    const QString path = dir.write("s.ini", damaged);
    // Reading tolerates the bytes that are invalid in both encodings; only the write is refused.
    EXPECT_EQ(platform::readProfileString(path, "S", "k"), QStringLiteral("v"));
    EXPECT_FALSE(platform::writeProfileString(path, "S", "j", QStringLiteral("w")));
    EXPECT_EQ(dir.read("s.ini"), damaged);
}

// A failed replacement keeps the old file and leaves no temporary file behind. Once the failure is
// out of scope, the same write succeeds.
TEST(ProfileFile, FailedRenameLeavesTheOldFileIntact) {
    fixtures::TempFolder dir;
    const QString path = dir.write("s.ini", "[S]\r\nk=old\r\n");
    {
        platform::AtomicWriteFailure failure;
        EXPECT_FALSE(platform::writeProfileString(path, "S", "k", QStringLiteral("new")));
    }
    EXPECT_EQ(dir.read("s.ini"), QByteArray("[S]\r\nk=old\r\n"));
    // Listing only files in the folder must show s.ini alone.
    EXPECT_EQ(QDir(dir.root()).entryList(QDir::Files), QStringList({"s.ini"})) << "no temporary file left";
    EXPECT_TRUE(platform::writeProfileString(path, "S", "k", QStringLiteral("new")));
    EXPECT_EQ(platform::readProfileString(path, "S", "k"), QStringLiteral("new"));
}

// The missing folders are not created, and the write reports failure.
TEST(ProfileFile, WriteIntoMissingFolderFails) {
    fixtures::TempFolder dir;
    EXPECT_FALSE(
        platform::writeProfileString(dir.path("no/such/folder/x.ini"), "S", "k", QStringLiteral("v")));
}

} // namespace
