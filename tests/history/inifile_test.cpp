/*
 * Tests for CIniFile, an INI reader and writer bound to one path by SpecifyIni. Each test binds an
 * object, calls ReadString, WriteString or ReadSection, and checks the returned text, the bytes on
 * disk and the ErrorMsg field. A failing call sets ErrorMsg and a successful call clears it. A
 * read sees writes made through another object on the same path. A write that the platform's
 * atomic write refuses leaves the old bytes in place.
 */
#include "history/inifile.h"
#include "platform/atomicfile.h"
#include "platform/textcodec.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace {
// The message that every call on an unbound object leaves in ErrorMsg.
const QString kNotBound = QStringLiteral("没有指定 INI 文件");
}

TEST(CIniFile, UnboundObjectReadsEmptyAndCannotWrite) {
    CIniFile ini;
    EXPECT_EQ(ini.ReadString("Setting", "msg", 120), QString());
    EXPECT_EQ(ini.ErrorMsg, kNotBound);
    // Cleared by hand so the next check shows that WriteString sets the message itself, rather
    // than the read's message lingering.
    ini.ErrorMsg.clear();
    EXPECT_FALSE(ini.WriteString("Setting", "msg", QStringLiteral("x")));
    EXPECT_EQ(ini.ErrorMsg, kNotBound);
    // A path of only whitespace trims to nothing and leaves the object unbound.
    ini.SpecifyIni("   ");
    EXPECT_TRUE(ini.ReadSection("History").isEmpty());
    EXPECT_EQ(ini.ErrorMsg, kNotBound);
}

TEST(CIniFile, PathIsTrimmedAndASuccessfulCallClearsTheError) {
    fixtures::TempFolder dir;
    CIniFile ini;
    // Read while unbound first, so ErrorMsg holds the not-bound message that the later successful
    // read must clear.
    ini.ReadString("S", "k");
    ini.SpecifyIni("  " + dir.path("a.ini") + "\t ");
    EXPECT_EQ(ini.filePath(), dir.path("a.ini"));
    EXPECT_EQ(ini.ReadString("S", "k"), QString()) << "a missing file reads empty";
    EXPECT_TRUE(ini.ErrorMsg.isEmpty());
}

TEST(CIniFile, WriteCreatesFileNullDeletesEmptyTextKeeps) {
    fixtures::TempFolder dir;
    CIniFile ini;
    ini.SpecifyIni(dir.path("Number.ini"));
    ASSERT_TRUE(ini.WriteString("History", "2012042", QStringLiteral("01020304050607")));
    // An empty QString writes the key with an empty value, whereas std::nullopt below removes the
    // whole line.
    ASSERT_TRUE(ini.WriteString("History", "2012043", QString()));
    // Lines end in CRLF, the section header comes first and keys follow in the order written.
    EXPECT_EQ(dir.read("Number.ini"), QByteArray("[History]\r\n2012042=01020304050607\r\n2012043=\r\n"));
    ASSERT_TRUE(ini.WriteString("History", "2012042", std::nullopt));
    EXPECT_EQ(dir.read("Number.ini"), QByteArray("[History]\r\n2012043=\r\n"));
    EXPECT_EQ(ini.ReadString("History", "2012042"), QString());
}

TEST(CIniFile, TwoObjectsOnOneFileSeeEachOthersWrites) {
    fixtures::TempFolder dir;
    CIniFile writer, reader;
    writer.SpecifyIni(dir.path("x.ini"));
    reader.SpecifyIni(dir.path("x.ini"));
    // The reader's second result changes with the second write, so it does not come from a copy
    // taken before that write.
    writer.WriteString("S", "k", QStringLiteral("1"));
    EXPECT_EQ(reader.ReadString("S", "k"), QStringLiteral("1"));
    writer.WriteString("S", "k", QStringLiteral("2"));
    EXPECT_EQ(reader.ReadString("S", "k"), QStringLiteral("2"));
}

TEST(CIniFile, Gb18030ValueReadsBackExactly) {
    fixtures::TempFolder dir;
    const QString text = QStringLiteral("[Setting]\r\nmsg=看不懂图表\r\n");
    CIniFile ini;
    // The file holds GB18030 bytes, not UTF-8, and ReadString must decode them back to the same
    // text.
    ini.SpecifyIni(dir.write("Setting.ini", platform::encodeText(text, platform::TextEncoding::Gb18030)));
    EXPECT_EQ(ini.ReadString("Setting", "msg", 120), QStringLiteral("看不懂图表"));
}

TEST(CIniFile, LongValueIsReadWhole) {
    fixtures::TempFolder dir;
    // The prefix is 23 characters long, so the value is exactly 200, which is more than the 120
    // passed to ReadString; that argument therefore does not cut the value.
    const QString address = "http://example.invalid/" + QString(200 - 23, u'a');
    CIniFile ini;
    ini.SpecifyIni(dir.path("Setting.ini"));
    ASSERT_TRUE(ini.WriteString("Setting", "httpdown", address));
    EXPECT_EQ(ini.ReadString("Setting", "httpdown", 120), address);
}

TEST(CIniFile, FailedWriteReportsAndLeavesTheFile) {
    fixtures::TempFolder dir;
    CIniFile ini;
    ini.SpecifyIni(dir.write("ParaSet.ini", "[ZstStyle]\r\nLineStyle=1\r\n"));
    {
        // While this guard lives, atomic writes fail; the scope ends it before the file is read
        // back.
        platform::AtomicWriteFailure failure;
        EXPECT_FALSE(ini.WriteString("ZstStyle", "LineStyle", QStringLiteral("2")));
    }
    EXPECT_EQ(ini.ErrorMsg, QStringLiteral("写入失败"));
    EXPECT_EQ(dir.read("ParaSet.ini"), QByteArray("[ZstStyle]\r\nLineStyle=1\r\n"));
}

TEST(ShippedSettings, EveryKeyOfSettingIsPresent) {
    const QByteArray text = [] {
        QFile f(fixtures::shippedPath("Resources/Setting.ini"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // A key that is missing reads as empty too, so look for each line itself.
    for (const char* key : {"httpnet1", "httpnet2", "httpdown", "msg", "newVision", "mail", "qq", "weixi"})
        EXPECT_TRUE(text.contains("\r\n" + QByteArray(key) + "=")) << key;
    // Through CIniFile, a key present with an empty value reads empty, the same as a missing key
    // would.
    CIniFile ini;
    ini.SpecifyIni(fixtures::shippedPath("Resources/Setting.ini"));
    EXPECT_EQ(ini.ReadString("Setting", "newVision"), QStringLiteral("2.5"));
    EXPECT_EQ(ini.ReadString("Setting", "httpdown"), QString());
}
