/*
 * Tests for LoadStyleSettings, which reads the TianYeCustom, ZstStyle and FbtStyle sections of
 * ParaSet.ini through a CIniFile into a StyleState. The StyleState holds the row counts, a
 * PendingStyle and a Live copy. PendingStyle keeps values as stored, with backslash picture paths
 * relative to the program folder. Live holds the same settings with those paths joined to the
 * folder. The picture paths also go to a PictureRegistry loader, and the tests show a built-in
 * picture replaced only by an existing file under the folder's Pic directory. A key that is
 * missing or fails to convert takes its shipped default, and loading goes on.
 */
#include "history/inifile.h"
#include "history/style.h"
#include "platform/pictures.h"
#include "support/fixtures.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using platform::PictureId;

// A program folder with the shipped pictures and a ParaSet.ini of the given text.
struct Program {
    // Temporary folder; the program lives in its app subfolder.
    fixtures::TempFolder dir;
    CIniFile ParaSetIni;
    StyleState style;
    platform::PictureRegistry pictures;

    // Lays out app/Pic/Element with three shipped pictures and app/Resources/ParaSet.ini holding
    // the given bytes, then binds ParaSetIni to that file. Loading is left to load() so that tests
    // can change keys first.
    explicit Program(const QByteArray& paraSet) {
        QDir().mkpath(dir.path("app/Pic/Element"));
        for (const char* name : {"1.gif", "2.gif", "3.gif"})
            QFile::copy(fixtures::shippedPath(QStringLiteral("Pic/Element/") + name),
                        dir.path(QStringLiteral("app/Pic/Element/") + name));
        ParaSetIni.SpecifyIni(dir.write("app/Resources/ParaSet.ini", paraSet));
    }
    QString folder() const { return dir.path("app"); }
    // pictures.loader() gives the callback through which LoadStyleSettings replaces built-in
    // pictures.
    void load() { LoadStyleSettings(style, ParaSetIni, folder(), pictures.loader()); }
    // The live settings with the program folder taken off the picture paths, to compare programs.
    StyleSettings liveInFolder() const {
        // Each loaded live path starts with folder(), so removing that many characters leaves a
        // path such as /Pic/Element/1.gif. This makes two programs in different temporary folders
        // comparable.
        StyleSettings live = style.Live;
        for (QString* path : {&live.ZstPicFile, &live.FbtRedFile, &live.FbtBlueFile})
            path->remove(0, folder().size());
        return live;
    }
    // Reads the shipped picture straight from disk, to compare with what the registry holds after
    // loading.
    QImage picture(const char* name) const {
        return QImage(fixtures::shippedPath(QStringLiteral("Pic/Element/") + name));
    }
};

// The ParaSet.ini bytes shipped with the program.
QByteArray shippedParaSet() {
    QFile f(fixtures::shippedPath("Resources/ParaSet.ini"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// As the style dialog writes it: every key set, other pictures than the built-in ones.
const QByteArray kDialogWritten =
    "[TianYeCustom]\r\nRedRows=5\r\nBlueRows=4\r\n"
    "[ZstStyle]\r\nBackColor=12632256\r\nFontColor=255\r\nLineColor=65280\r\n"
    "LineStyle=2\r\nPicPath=\\Pic\\Element\\1.gif\r\nZgridLine=0\r\nZmissVal=1\r\n"
    "[FbtStyle]\r\nBackColor=16777215\r\nPassColor=14745599\r\nFontColor=8421504\r\n"
    "RedPath=\\Pic\\Element\\2.gif\r\nBluePath=\\Pic\\Element\\3.gif\r\n"
    "GridLine=1\r\nMissVal=0\r\n";

TEST(LoadStyleSettings, DialogWrittenFileMakesLiveEqualPending) {
    Program program(kDialogWritten);
    program.load();
    const StyleState& s = program.style;
    EXPECT_EQ(s.TianYeRedRows, 5);
    EXPECT_EQ(s.TianYeBlueRows, 4);
    const StyleSettings& p = s.PendingStyle;
    // BackColor=12632256 in the file is 0x00C0C0C0.
    EXPECT_EQ(p.ZstBackColor, 0x00C0C0C0);
    EXPECT_EQ(p.ZstFontColor, 255);
    EXPECT_EQ(p.ZstLineColor, 65280);
    EXPECT_EQ(p.ZstLineStyle, 2);
    // PendingStyle keeps the picture path exactly as stored, with backslashes and the leading
    // separator.
    EXPECT_EQ(p.ZstPicFile, QStringLiteral("\\Pic\\Element\\1.gif"));
    EXPECT_FALSE(p.ZstGridLine);
    EXPECT_TRUE(p.ZstMissVal);
    EXPECT_EQ(p.FbtPassColor, 14745599);
    EXPECT_EQ(p.FbtFontColor, 8421504);
    EXPECT_TRUE(p.FbtGridLine);
    EXPECT_FALSE(p.FbtMissVal);

    // Live differs from PendingStyle only in the three picture paths, which are joined to the
    // program folder with forward slashes.
    StyleSettings expectedLive = p;
    const QString root = program.folder();
    expectedLive.ZstPicFile = root + "/Pic/Element/1.gif";
    expectedLive.FbtRedFile = root + "/Pic/Element/2.gif";
    expectedLive.FbtBlueFile = root + "/Pic/Element/3.gif";
    EXPECT_EQ(s.Live, expectedLive);

    // PicPath sets PicGreen, RedPath sets PicRed and BluePath sets PicBlue.
    EXPECT_EQ(program.pictures.image(PictureId::PicGreen), program.picture("1.gif"));
    EXPECT_EQ(program.pictures.image(PictureId::PicRed), program.picture("2.gif"));
    EXPECT_EQ(program.pictures.image(PictureId::PicBlue), program.picture("3.gif"));
}

TEST(LoadStyleSettings, ShippedFileHoldsExactlyTheDefaults) {
    // An empty ParaSet.ini gives the built-in defaults, so equality with the empty case shows that
    // the shipped values are those defaults.
    Program shipped(shippedParaSet());
    shipped.load();
    Program empty("");
    empty.load();
    EXPECT_EQ(shipped.style.PendingStyle, empty.style.PendingStyle);
    EXPECT_EQ(shipped.style.TianYeRedRows, 3);
    EXPECT_EQ(shipped.style.TianYeBlueRows, 2);
    EXPECT_EQ(empty.style.TianYeRedRows, 3);
    EXPECT_EQ(empty.style.TianYeBlueRows, 2);
    const StyleSettings& d = shipped.style.PendingStyle;
    EXPECT_TRUE(d.ZstGridLine && d.ZstMissVal && d.FbtGridLine && d.FbtMissVal);
    EXPECT_EQ(d.ZstLineStyle, 1);
    EXPECT_NE(d.ZstLineColor, d.ZstBackColor);
    // Every key the loader reads has its default in the shipped file.
    CIniFile file;
    file.SpecifyIni(fixtures::shippedPath("Resources/ParaSet.ini"));
    for (const auto& [section, keys] : std::initializer_list<std::pair<const char*, QStringList>>{
             {"TianYeCustom", {"RedRows", "BlueRows"}},
             {"ZstStyle",
              {"BackColor", "FontColor", "LineColor", "LineStyle", "PicPath", "ZgridLine", "ZmissVal"}},
             {"FbtStyle",
              {"BackColor", "PassColor", "FontColor", "RedPath", "BluePath", "GridLine", "MissVal"}}}) {
        // shippedParaSetDefault gives the text each key should hold in the shipped file; the loop
        // compares that text with what CIniFile reads from the file.
        for (const QString& key : keys)
            EXPECT_EQ(file.ReadString(section, key), shippedParaSetDefault(section, key))
                << section << " " << key.toStdString();
    }
}

// One bad value for a single key; name becomes the generated test's name.
struct BadKeyCase {
    const char* name;
    const char* section;
    const char* key;
    const char* value;
};

class BadKey : public testing::TestWithParam<BadKeyCase> {};

// One bad key takes its shipped default; every other setting and the pictures still load.
TEST_P(BadKey, TakesItsDefaultAndTheLoaderGoesOn) {
    const BadKeyCase& c = GetParam();
    Program program(kDialogWritten);
    // Only this key is spoiled; the rest of the dialog-written file stays.
    program.ParaSetIni.WriteString(c.section, c.key, QString::fromUtf8(c.value));
    program.load();
    // The reference holds the same file with the shipped default text in place of the bad value,
    // so its results are what falling back to the default must give.
    Program reference(kDialogWritten);
    reference.ParaSetIni.WriteString(c.section, c.key, shippedParaSetDefault(c.section, c.key));
    reference.load();
    EXPECT_EQ(program.style.PendingStyle, reference.style.PendingStyle);
    // Live paths are compared with the folder removed, because the two programs live in different
    // temporary folders.
    EXPECT_EQ(program.liveInFolder(), reference.liveInFolder());
    EXPECT_EQ(program.style.TianYeRedRows, reference.style.TianYeRedRows);
    // The blue picture still loads from 3.gif, so one bad key stops neither the later keys nor the
    // pictures.
    EXPECT_EQ(program.pictures.image(PictureId::PicBlue), program.picture("3.gif"));
}

// Bad values include empty text, words and trailing text. They also include out-of-range numbers:
// 256 for a flag, 300 and -1 for the line style, 40000 rows and 99999999999 for a colour. The last
// case is an empty picture path.
INSTANTIATE_TEST_SUITE_P(Cases, BadKey,
                         testing::Values(BadKeyCase{"emptyZgridLine", "ZstStyle", "ZgridLine", ""},
                                         BadKeyCase{"wordZmissVal", "ZstStyle", "ZmissVal", "yes"},
                                         BadKeyCase{"bigZgridLine", "ZstStyle", "ZgridLine", "256"},
                                         BadKeyCase{"trailingTextZgridLine", "ZstStyle", "ZgridLine", "1x"},
                                         BadKeyCase{"emptyGridLine", "FbtStyle", "GridLine", ""},
                                         BadKeyCase{"lineStyleTooWide", "ZstStyle", "LineStyle", "300"},
                                         BadKeyCase{"negativeLineStyle", "ZstStyle", "LineStyle", "-1"},
                                         BadKeyCase{"rowsBeyond16Bits", "TianYeCustom", "RedRows", "40000"},
                                         BadKeyCase{"wordColour", "FbtStyle", "BackColor", "white"},
                                         BadKeyCase{"colourBeyond32Bits", "ZstStyle", "BackColor",
                                                    "99999999999"},
                                         BadKeyCase{"emptyPicPath", "ZstStyle", "PicPath", ""}),
                         [](const testing::TestParamInfo<BadKeyCase>& info) { return info.param.name; });

TEST(LoadStyleSettings, EmptyZgridLineTakesTheShippedOn) {
    Program program(kDialogWritten);
    // The dialog-written file has ZgridLine=0; emptying the key must give the shipped default, on,
    // rather than the file's previous 0.
    program.ParaSetIni.WriteString("ZstStyle", "ZgridLine", QString());
    program.load();
    EXPECT_TRUE(program.style.Live.ZstGridLine);
    EXPECT_TRUE(program.style.PendingStyle.ZstGridLine);
    EXPECT_EQ(program.style.Live.ZstBackColor, 0x00C0C0C0) << "later settings still load";
}

TEST(LoadStyleSettings, NumbersConvertAsStored) {
    struct Case {
        const char* text;
        bool gridLine; // ZgridLine: the whole text
        int lineStyle; // LineStyle: the number the text begins with
    };
    // ZgridLine takes the whole text: "1", " 1 " and "1.4" turn it on, while "2", "0", "2.5" and
    // "0.5" leave it off. LineStyle keeps the whole number the text starts with, so 1.4 gives 1
    // and 2.5 gives 2.
    const Case cases[] = {{"1", true, 1},   {"2", false, 2},   {"0", false, 0},  {" 1 ", true, 1},
                          {"1.4", true, 1}, {"2.5", false, 2}, {"0.5", false, 0}};
    for (const Case& c : cases) {
        // A fresh Program for each case keeps one case's writes from reaching the next.
        Program program(kDialogWritten);
        program.ParaSetIni.WriteString("ZstStyle", "ZgridLine", QString::fromLatin1(c.text));
        program.ParaSetIni.WriteString("ZstStyle", "LineStyle", QString::fromLatin1(c.text));
        program.load();
        EXPECT_EQ(program.style.Live.ZstGridLine, c.gridLine) << c.text;
        EXPECT_EQ(program.style.Live.ZstLineStyle, c.lineStyle) << c.text;
    }
    Program program(kDialogWritten);
    // LineStyle accepts text after its leading number, although a ZgridLine of "1x" falls back to
    // the default.
    program.ParaSetIni.WriteString("ZstStyle", "LineStyle", QStringLiteral("2 thick"));
    // 9 red rows loads as written, although the default is 3.
    program.ParaSetIni.WriteString("TianYeCustom", "RedRows", QStringLiteral("9"));
    program.load();
    EXPECT_EQ(program.style.Live.ZstLineStyle, 2) << "the number the text begins with";
    EXPECT_EQ(program.style.TianYeRedRows, 9) << "the loader checks no range";
}

TEST(LoadStyleSettings, MissingPictureKeepsTheBuiltInAndNothingElseChanges) {
    Program program(kDialogWritten);
    // 59.gif is not among the copied pictures, so the file does not exist.
    program.ParaSetIni.WriteString("ZstStyle", "PicPath", QStringLiteral("\\Pic\\Element\\59.gif"));
    // Captured before load, so the comparison shows that load left the built-in image in place.
    const QImage builtIn = program.pictures.image(PictureId::PicGreen);
    program.load();
    EXPECT_EQ(program.pictures.image(PictureId::PicGreen), builtIn);
    // The missing file still lands in both settings; only the picture load is skipped.
    EXPECT_EQ(program.style.PendingStyle.ZstPicFile, QStringLiteral("\\Pic\\Element\\59.gif"));
    EXPECT_EQ(program.style.Live.ZstPicFile, program.folder() + "/Pic/Element/59.gif");
    EXPECT_FALSE(program.style.Live.ZstGridLine);
    EXPECT_EQ(program.pictures.image(PictureId::PicRed), program.picture("2.gif"));
}

TEST(LoadStyleSettings, PicturePathOutsideTheProgramFolderIsNotRead) {
    Program program(kDialogWritten);
    // outside.gif sits in the temporary folder one level above app, which is where \..\outside.gif
    // leads.
    QFile::copy(fixtures::shippedPath("Pic/Element/1.gif"), program.dir.path("outside.gif"));
    program.ParaSetIni.WriteString("ZstStyle", "PicPath", QStringLiteral("\\..\\outside.gif"));
    const QImage builtIn = program.pictures.image(PictureId::PicGreen);
    program.load();
    EXPECT_EQ(program.pictures.image(PictureId::PicGreen), builtIn);
}

TEST(LoadStyleSettings, APictureInTheFolderButOutsidePicIsNotReadEither) {
    Program program(kDialogWritten);
    // The file is inside app but outside Pic. The RedPath below reaches it through Pic\.., so
    // starting with Pic is not enough to be read.
    QFile::copy(fixtures::shippedPath("Pic/Element/1.gif"), program.dir.path("app/Resources/1.gif"));
    program.ParaSetIni.WriteString("ZstStyle", "PicPath", QStringLiteral("\\Resources\\1.gif"));
    program.ParaSetIni.WriteString("FbtStyle", "RedPath", QStringLiteral("\\Pic\\..\\Resources\\1.gif"));
    // A fresh registry holds only the built-in pictures.
    const platform::PictureRegistry builtIn;
    program.load();
    EXPECT_EQ(program.pictures.image(PictureId::PicGreen), builtIn.image(PictureId::PicGreen));
    EXPECT_EQ(program.pictures.image(PictureId::PicRed), builtIn.image(PictureId::PicRed));
    // A trailing slash on the folder is not doubled.
    EXPECT_EQ(stylePictureFile("/opt/ssq/", "\\Pic\\Element\\7.gif"), QStringLiteral("/opt/ssq/Pic/Element/7.gif"));
    // The Pic folder itself is no picture file, and Pictures only shares a prefix with Pic, so
    // neither gives a path.
    EXPECT_FALSE(stylePictureFile("/opt/ssq", "\\Pic"));
    EXPECT_FALSE(stylePictureFile("/opt/ssq", "\\Pictures\\7.gif"));
}

TEST(WorkingCopy, LiveAndPendingPathsTurnIntoEachOther) {
    StyleSettings pending;
    pending.ZstPicFile = QStringLiteral("\\Pic\\Element\\7.gif");
    pending.FbtRedFile = QStringLiteral("\\Pic\\Element\\12.gif");
    pending.FbtBlueFile = QStringLiteral("\\Pic\\Element\\60.gif");
    pending.ZstLineStyle = 3;
    pending.FbtPassColor = 65280;
    // liveStyleOf joins each picture path to the folder with forward slashes and copies the other
    // fields unchanged.
    const StyleSettings live = liveStyleOf(pending, "/opt/ssq/");
    EXPECT_EQ(live.ZstPicFile, QStringLiteral("/opt/ssq/Pic/Element/7.gif"));
    EXPECT_EQ(live.FbtBlueFile, QStringLiteral("/opt/ssq/Pic/Element/60.gif"));
    EXPECT_EQ(live.ZstLineStyle, 3);
    // pendingStyleOf strips the folder, with or without a trailing slash, and restores the
    // backslash form, so the round trip gives back pending exactly.
    EXPECT_EQ(pendingStyleOf(live, "/opt/ssq"), pending);
    EXPECT_EQ(pendingStyleOf(live, "/opt/ssq/"), pending);
    // A live path that is not under the folder stays as it is.
    StyleSettings elsewhere = live;
    elsewhere.ZstPicFile = QStringLiteral("/srv/7.gif");
    EXPECT_EQ(pendingStyleOf(elsewhere, "/opt/ssq").ZstPicFile, QStringLiteral("/srv/7.gif"));
    // /opt/ss is a string prefix of /opt/ssq but not its parent folder, so the path stays whole.
    EXPECT_EQ(pendingStyleOf(live, "/opt/ss").ZstPicFile, QStringLiteral("/opt/ssq/Pic/Element/7.gif"));
}

TEST(LoadStyleSettings, MissingFileGivesTheShippedDefaults) {
    fixtures::TempFolder dir;
    CIniFile ini;
    // The ini path lies in a folder that does not exist, so nothing is read.
    ini.SpecifyIni(dir.path("Resources/ParaSet.ini"));
    StyleState style;
    platform::PictureRegistry pictures;
    LoadStyleSettings(style, ini, dir.root(), pictures.loader());
    EXPECT_EQ(style.TianYeRedRows, 3);
    // The default ZstStyle picture is 3.gif.
    EXPECT_EQ(style.PendingStyle.ZstPicFile, QStringLiteral("\\Pic\\Element\\3.gif"));
    EXPECT_EQ(style.Live.ZstPicFile, dir.root() + "/Pic/Element/3.gif");
    // generation() stays at 0 while no picture has been replaced.
    EXPECT_EQ(pictures.generation(), 0u) << "no picture file there: the built-in pictures stay";
}

TEST(PictureFilePath, AcceptsEitherSeparator) {
    // Either separator is accepted, and a leading one is optional.
    EXPECT_EQ(pictureFilePath("/opt/ssq", "\\Pic\\Element\\3.gif"),
              QStringLiteral("/opt/ssq/Pic/Element/3.gif"));
    EXPECT_EQ(pictureFilePath("/opt/ssq/", "/Pic/Element/3.gif"),
              QStringLiteral("/opt/ssq/Pic/Element/3.gif"));
    EXPECT_EQ(pictureFilePath("/opt/ssq", "Pic\\1.gif"), QStringLiteral("/opt/ssq/Pic/1.gif"));
}

TEST(LoadStyleSettings, DamagedFileGivesTheDefaults) {
    // Fills the file with bytes computed from their index, so the loader reads arbitrary binary
    // content.
    QByteArray binary(2048, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919) % 251);
    Program damaged(binary);
    damaged.load();
    Program shipped(shippedParaSet());
    shipped.load();
    // Every key falls back, giving the same result as the shipped file.
    EXPECT_EQ(damaged.style.PendingStyle, shipped.style.PendingStyle);
    EXPECT_EQ(damaged.liveInFolder(), shipped.liveInFolder());
}

} // namespace
