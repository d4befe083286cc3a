/*
 * Tests the StyleCustom dialog end to end. Each test builds an Opened fixture: a SettingsProgram
 * over a ParaSet.ini from paraSetFile, plus scripted message and colour dialogs and the dialog
 * opened on the program's context. It then clicks controls and checks four places in turn. The
 * dialog's working copy (PendingStyle) and its two previews change on each edit. Only 确定 writes
 * the file, copies the values into Live, loads the main pictures and asks for one chart rebuild.
 * Cancel, the close box and a failed save leave the file, Live and the rebuild count as they were.
 */
#include "settings/stylecustom.h"

#include "platform/atomicfile.h"
#include "platform/chartgrid.h"
#include "platform/colourdialog.h"
#include "platform/messages.h"
#include "settings/buttons.h"
#include "settings/parasettext.h"
#include "settings/settingsprogram.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

using fixtures::paraSetFile;
using fixtures::SettingsProgram;
using platform::PictureId;

namespace {

// A dialog over a program of the real history, with scripted message and colour dialogs.
struct Opened {
    // Declared first so it is built before the dialog that reads its context, since members are
    // initialised in declaration order.
    SettingsProgram program;
    platform::ScriptedMessages messages;
    // Each colour-button click takes the next queued answer; with none queued the click acts as a
    // cancel. shown() records the colour each opening started from.
    platform::ScriptedColourDialogs colours;
    // Owned here; open() replaces it, which destroys the previous dialog.
    std::unique_ptr<StyleCustom> dialog;
    // Set by the dialog's finished signal, so it turns true on 确定, 取消 or the close box, but not
    // while a failed save keeps the dialog open.
    bool closed = false;

    // The defaults give the test file's usual values and a "Pic" folder linked to the shipped
    // pictures.
    explicit Opened(const QByteArray& paraSet = paraSetFile(),
                    SettingsProgram::Pictures pictures = SettingsProgram::Pictures::Linked)
        : program(paraSet, history(), pictures) {
        open();
    }
    // A function-local static, so the real history is built on first use and shared by every
    // Opened. SettingsProgram takes its HistoryStore by value, so each program gets its own copy
    // of it.
    static const HistoryStore& history() {
        static const HistoryStore real = fixtures::realHistory();
        return real;
    }
    // Can be called again on the same program to see what a finished dialog left behind. It resets
    // closed, so each opening's finish is observed separately.
    void open() {
        dialog = std::make_unique<StyleCustom>(program.context());
        closed = false;
        // The lambda captures this; it stays valid because Opened owns the dialog and outlives it.
        QObject::connect(dialog.get(), &QDialog::finished, [this] { closed = true; });
    }
    // The working copy that the dialog edits; Live holds the settings the main window uses.
    StyleSettings& pending() { return program.style.PendingStyle; }
    // The label's pixmap is converted to ARGB32 so that both sides of a comparison with argb()
    // share one pixel format.
    QImage shown(QLabel* box) const { return box->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }
};

QImage argb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A text put into a header cell that only a rebuild of the preview writes over.
constexpr const char* kSentinel = "未重建";

} // namespace

// With LineStyle 0, Option3 should be checked. ZmissVal 0 clears Check3, ZgridLine 1 sets Check4,
// MissVal 1 sets Check1 and GridLine 0 clears Check2. RedPath is not overridden, so the red box
// shows picture 1.
TEST(StyleCustom, LoadShowsTheWorkingCopy) {
    Opened o(paraSetFile({{"ZBackColor", "255"}, {"LineColor", "65280"}, {"LineStyle", "0"}, {"PicPath", "\\Pic\\Element\\9.gif"},
                          {"ZmissVal", "0"}, {"ZgridLine", "1"}, {"PassColor", "16711680"}, {"BluePath", "\\Pic\\Element\\40.gif"},
                          {"MissVal", "1"}, {"GridLine", "0"}}));
    StyleCustom& d = *o.dialog;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("界面自定义"));
    EXPECT_EQ(d.GraphTab->currentIndex(), 0);
    EXPECT_EQ(d.GraphTab->tabText(0), QStringLiteral("走势图"));
    EXPECT_EQ(d.GraphTab->tabText(1), QStringLiteral("分布图"));
    EXPECT_EQ(d.Sbackcolor->face(), 255u);
    EXPECT_EQ(d.Sfontcolor->face(), 0u);
    EXPECT_EQ(d.Slinecolor->face(), 65280u);
    EXPECT_EQ(d.Fpasscolor->face(), 16711680u);
    EXPECT_TRUE(d.Option3->isChecked());
    EXPECT_FALSE(d.Check3->isChecked());
    EXPECT_TRUE(d.Check4->isChecked());
    EXPECT_TRUE(d.Check1->isChecked());
    EXPECT_FALSE(d.Check2->isChecked());
    EXPECT_TRUE(d.OptionRed->isChecked());
    EXPECT_EQ(d.PicToolbar->pressedButton(), 0);
    EXPECT_EQ(d.Toolbar1->pressedButton(), 0);
    EXPECT_EQ(o.shown(d.StyleGreen), argb(SettingsProgram::picture(9)));
    EXPECT_EQ(o.shown(d.StyleRed), argb(SettingsProgram::picture(1)));
    EXPECT_EQ(o.shown(d.StyleBlue), argb(SettingsProgram::picture(40)));
    EXPECT_EQ(d.previewPictures().image(PictureId::PicGreen), SettingsProgram::picture(9));
    EXPECT_EQ(d.StyleGreen->size(), QSize(23, 23));
    // Both previews are built from it.
    EXPECT_EQ(d.ZSTGrid->RowCount(), 19);
    EXPECT_EQ(d.ZSTGrid->BackColor(), 255u);
    EXPECT_EQ(d.FBTGrid->RowCount(), 13);
    // The pass colour 16711680 from the file is the back colour of cell (1, 5) in the distribution
    // preview.
    EXPECT_EQ(d.FBTGrid->CellProperty(platform::CellSetting::CellBackColor, 1, 5), 16711680);
}

// Table-driven over the six colour buttons through member pointers. The line colour only repaints
// the trend preview, while every other colour rebuilds its preview.
TEST(StyleCustom, ColourButtonsOpenAtThePendingColourAndACancelChangesNothing) {
    struct Case {
        const char* name;
        ColourButton* StyleCustom::*button;
        std::int32_t StyleSettings::*field;
        platform::ChartGrid* StyleCustom::*grid;
        bool rebuilds; // else the preview only repaints
    };
    const Case cases[] = {
        {"Sbackcolor", &StyleCustom::Sbackcolor, &StyleSettings::ZstBackColor, &StyleCustom::ZSTGrid, true},
        {"Sfontcolor", &StyleCustom::Sfontcolor, &StyleSettings::ZstFontColor, &StyleCustom::ZSTGrid, true},
        {"Slinecolor", &StyleCustom::Slinecolor, &StyleSettings::ZstLineColor, &StyleCustom::ZSTGrid, false},
        {"Fbackcolor", &StyleCustom::Fbackcolor, &StyleSettings::FbtBackColor, &StyleCustom::FBTGrid, true},
        {"Fpasscolor", &StyleCustom::Fpasscolor, &StyleSettings::FbtPassColor, &StyleCustom::FBTGrid, true},
        {"Ffontcolor", &StyleCustom::Ffontcolor, &StyleSettings::FbtFontColor, &StyleCustom::FBTGrid, true},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case, so no queued answer, file change or sentinel carries into the
        // next button.
        Opened o;
        StyleCustom& d = *o.dialog;
        const std::int32_t before = o.pending().*c.field;
        platform::ChartGrid& grid = *(d.*c.grid);
        grid.setCellText(0, 0, kSentinel);

        (d.*c.button)->click(); // cancelled: nothing answers
        ASSERT_EQ(o.colours.shown().size(), 1u) << c.name;
        EXPECT_EQ(o.colours.shown()[0], std::uint32_t(before)) << c.name;
        EXPECT_EQ(o.pending().*c.field, before) << c.name;
        EXPECT_EQ((d.*c.button)->face(), std::uint32_t(before)) << c.name;
        EXPECT_EQ(grid.CellText(0, 0), kSentinel) << c.name;

        // 0x00FF00 is 255 × 256 = 65280, the value the field and button face should then hold.
        o.colours.answerNext(0x00FF00);
        (d.*c.button)->click();
        EXPECT_EQ(o.pending().*c.field, 65280) << c.name;
        EXPECT_EQ((d.*c.button)->face(), 65280u) << c.name;
        // The sentinel is gone only for buttons that rebuild their preview.
        EXPECT_EQ(grid.CellText(0, 0) == kSentinel, !c.rebuilds) << c.name;
        // The next opening of the same button starts from the colour just chosen.
        (d.*c.button)->click();
        EXPECT_EQ(o.colours.shown().back(), 65280u) << c.name;
        // Nothing live and nothing in the file changes before 确定.
        EXPECT_EQ(o.program.style.Live.*c.field, before) << c.name;
        // Byte for byte the file as written, since nothing is saved before 确定.
        EXPECT_EQ(o.program.file(), paraSetFile()) << c.name;
    }
}

TEST(StyleCustom, LineWidthRepaintsWithoutRebuilding) {
    Opened o;
    StyleCustom& d = *o.dialog;
    d.ZSTGrid->setCellText(0, 0, kSentinel);
    struct Step {
        QRadioButton* option;
        std::uint8_t width;
    };
    // Option2, Option3 and Option1 set widths 1, 0 and 2. The sentinel survives each one, so a
    // width change repaints without rebuilding.
    for (const Step& s : {Step{d.Option2, 1}, Step{d.Option3, 0}, Step{d.Option1, 2}}) {
        s.option->click();
        EXPECT_EQ(o.pending().ZstLineStyle, s.width);
        EXPECT_EQ(d.ZSTGrid->CellText(0, 0), kSentinel);
        EXPECT_EQ(d.ZSTGrid->OwnerDrawMode(), 2);
        EXPECT_EQ(d.ZSTGrid->RedrawMode(), 2);
    }
    // Live keeps the file's width 1 until 确定.
    EXPECT_EQ(o.program.style.Live.ZstLineStyle, 1);
    // The switches rebuild it.
    d.Check4->click();
    // The grid-line switch rebuilds the preview, which writes "1" over the sentinel.
    EXPECT_EQ(d.ZSTGrid->CellText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(o.pending().ZstGridLine, false);
    EXPECT_EQ(d.ZSTGrid->GridLinesOn(), 0);
}

TEST(StyleCustom, OmissionSwitchesOfBothPreviews) {
    Opened o;
    StyleCustom& d = *o.dialog;
    // Counts draw-row cells that have no picture but do have text, that is, omission counts.
    auto countCells = [](const platform::ChartGrid& g, int rows) {
        int n = 0;
        for (int r = 1; r <= rows; ++r)
            for (int c = 0; c < g.ColumnCount(); ++c)
                n += !g.CellPicture(r, c) && !g.CellText(r, c).isEmpty() ? 1 : 0;
        return n;
    };
    // Both are on in the file: every unmarked draw cell holds a count.
    EXPECT_EQ(countCells(*d.ZSTGrid, 18), 18 * 15);
    d.Check3->click();
    EXPECT_FALSE(o.pending().ZstMissVal);
    EXPECT_EQ(countCells(*d.ZSTGrid, 18), 0);
    d.Check3->click();
    EXPECT_EQ(countCells(*d.ZSTGrid, 18), 18 * 15);

    EXPECT_GT(countCells(*d.FBTGrid, 12), 0);
    d.Check1->click(); // the distribution preview is emptied before it is built without counts
    EXPECT_FALSE(o.pending().FbtMissVal);
    EXPECT_EQ(countCells(*d.FBTGrid, 12), 0);
    d.Check2->click();
    EXPECT_FALSE(o.pending().FbtGridLine);
    EXPECT_EQ(d.FBTGrid->GridLinesOn(), 0);
}

TEST(StyleCustom, PickingAPictureAndConfirmingIt) {
    Opened o;
    StyleCustom& d = *o.dialog;
    // The pending path is stored relative, with backslashes, as the file holds it. The dialog's
    // own picture registry changes at once.
    d.PicToolbar->button(7)->click();
    EXPECT_EQ(o.pending().ZstPicFile, QStringLiteral("\\Pic\\Element\\7.gif"));
    EXPECT_EQ(o.shown(d.StyleGreen), argb(SettingsProgram::picture(7)));
    EXPECT_EQ(d.previewPictures().image(PictureId::PicGreen), SettingsProgram::picture(7));
    // The bottom draw row marks the column given by the last history entry's number at index 6,
    // minus one for zero-based columns.
    EXPECT_EQ(d.ZSTGrid->CellPicture(18, o.program.history.HistoryHao[std::size_t(o.program.history.HistoryCount - 1)][6] - 1),
              PictureId::PicGreen);
    // The main window's pictures wait for 确定.
    EXPECT_EQ(o.program.pictures.image(PictureId::PicGreen), SettingsProgram::picture(3));

    // A second button releases the first; with 蓝球 chosen the distribution bar sets the blue ball only.
    d.Toolbar1->button(12)->click();
    EXPECT_EQ(o.pending().FbtRedFile, QStringLiteral("\\Pic\\Element\\12.gif"));
    // After 蓝球 is chosen, a distribution-bar click sets FbtBlueFile and leaves FbtRedFile as it
    // was.
    d.OptionBlue->click();
    d.Toolbar1->button(40)->click();
    EXPECT_FALSE(d.Toolbar1->button(12)->isChecked());
    EXPECT_EQ(o.pending().FbtRedFile, QStringLiteral("\\Pic\\Element\\12.gif"));
    EXPECT_EQ(o.pending().FbtBlueFile, QStringLiteral("\\Pic\\Element\\40.gif"));
    EXPECT_EQ(o.shown(d.StyleRed), argb(SettingsProgram::picture(12)));
    EXPECT_EQ(o.shown(d.StyleBlue), argb(SettingsProgram::picture(40)));

    // 确定 closes the dialog and asks for one rebuild. Live gets absolute paths under the program
    // folder with forward slashes, and the main registry loads all three pictures.
    d.OKButton->click();
    EXPECT_TRUE(o.closed);
    EXPECT_EQ(o.program.refreshes, 1);
    EXPECT_EQ(o.program.file(), paraSetFile({{"PicPath", "\\Pic\\Element\\7.gif"},
                                             {"RedPath", "\\Pic\\Element\\12.gif"},
                                             {"BluePath", "\\Pic\\Element\\40.gif"}}));
    EXPECT_EQ(o.program.style.Live.ZstPicFile, o.program.folder() + "/Pic/Element/7.gif");
    EXPECT_EQ(o.program.style.Live.FbtBlueFile, o.program.folder() + "/Pic/Element/40.gif");
    EXPECT_EQ(o.program.pictures.image(PictureId::PicGreen), SettingsProgram::picture(7));
    EXPECT_EQ(o.program.pictures.image(PictureId::PicRed), SettingsProgram::picture(12));
    EXPECT_EQ(o.program.pictures.image(PictureId::PicBlue), SettingsProgram::picture(40));

    // The next opening shows 红球 chosen and the pictures now in force.
    o.open();
    EXPECT_TRUE(o.dialog->OptionRed->isChecked());
    EXPECT_EQ(o.shown(o.dialog->StyleGreen), argb(SettingsProgram::picture(7)));
}

TEST(StyleCustom, OkWritesTheFourteenKeysInTheirOrder) {
    // No style sections yet: each key comes new, so the file shows the order of writing.
    Opened o(QByteArray("[TianYeCustom]\r\nRedRows=3\r\n"));
    o.colours.answerNext(0x00FF00);
    o.dialog->Sbackcolor->click();
    o.dialog->Option2->click();
    o.dialog->OKButton->click();
    // ZmissVal is written before ZgridLine and MissVal before GridLine. Values that were never
    // touched are the ones LoadStyleSettings chose for the missing keys, and Option2 gives
    // LineStyle 1.
    EXPECT_EQ(o.program.file(),
              QByteArray("[TianYeCustom]\r\nRedRows=3\r\n"
                         "[ZstStyle]\r\nBackColor=65280\r\nFontColor=0\r\nLineColor=255\r\nLineStyle=1\r\n"
                         "PicPath=\\Pic\\Element\\3.gif\r\nZmissVal=1\r\nZgridLine=1\r\n"
                         "[FbtStyle]\r\nBackColor=16777215\r\nPassColor=16445670\r\nFontColor=0\r\n"
                         "RedPath=\\Pic\\Element\\1.gif\r\nBluePath=\\Pic\\Element\\2.gif\r\nMissVal=1\r\nGridLine=1\r\n"));
    EXPECT_EQ(o.program.style.Live.ZstBackColor, 65280);
    EXPECT_EQ(o.program.style.Live.ZstLineStyle, 1);
}

// Existing keys are rewritten where they stand. The comments, the foreign section, the unknown 备注
// key, the bare LF line and the missing final line end all survive.
TEST(StyleCustom, OkKeepsEveryOtherByteOfTheFile) {
    Opened o;
    o.colours.answerNext(0x00FF00);
    o.dialog->Fpasscolor->click();
    o.dialog->Check3->click();
    o.dialog->Option3->click();
    o.dialog->OKButton->click();
    EXPECT_TRUE(o.messages.shown().empty());
    EXPECT_EQ(o.program.file(), paraSetFile({{"PassColor", "65280"}, {"ZmissVal", "0"}, {"LineStyle", "0"}}));
    // And an OK without a change rewrites the same values: not a byte differs.
    o.open();
    o.dialog->OKButton->click();
    EXPECT_EQ(o.program.file(), paraSetFile({{"PassColor", "65280"}, {"ZmissVal", "0"}, {"LineStyle", "0"}}));
    // Each 确定 asks for a rebuild, even one without a change, so two openings give two.
    EXPECT_EQ(o.program.refreshes, 2);
}

// No option stands for 3. Option1 shows checked, but pending keeps 3 and 确定 writes 3 back
// unchanged.
TEST(StyleCustom, LineStyleThreeIsKeptUntilAnOptionIsClicked) {
    Opened o(paraSetFile({{"LineStyle", "3"}}));
    EXPECT_TRUE(o.dialog->Option1->isChecked());
    EXPECT_EQ(o.pending().ZstLineStyle, 3);
    o.dialog->OKButton->click();
    EXPECT_EQ(o.program.file(), paraSetFile({{"LineStyle", "3"}}));
}

TEST(StyleCustom, CancelAndTheCloseBoxPutEveryFieldBack) {
    // Runs once through 取消 and once through the close box; both must undo the same set of edits.
    for (const bool closeBox : {false, true}) {
        Opened o;
        const StyleSettings live = o.program.style.Live;
        const StyleSettings stored = o.pending();
        StyleCustom& d = *o.dialog;
        for (ColourButton* b : {d.Sbackcolor, d.Sfontcolor, d.Slinecolor, d.Fbackcolor, d.Fpasscolor, d.Ffontcolor}) {
            o.colours.answerNext(0x123456);
            b->click();
        }
        d.Option3->click();
        for (QCheckBox* box : {d.Check1, d.Check2, d.Check3, d.Check4})
            box->click();
        // 20 goes to the trend picture and 21 to the red ball while 红球 is chosen; 22 goes to the
        // blue ball after 蓝球.
        d.PicToolbar->button(20)->click();
        d.Toolbar1->button(21)->click();
        d.OptionBlue->click();
        d.Toolbar1->button(22)->click();
        // Every one of the fourteen fields differs now.
        const StyleSettings& p = o.pending();
        EXPECT_TRUE(p.ZstBackColor != stored.ZstBackColor && p.ZstFontColor != stored.ZstFontColor &&
                    p.ZstLineColor != stored.ZstLineColor && p.ZstLineStyle != stored.ZstLineStyle &&
                    p.ZstPicFile != stored.ZstPicFile && p.ZstGridLine != stored.ZstGridLine &&
                    p.ZstMissVal != stored.ZstMissVal && p.FbtBackColor != stored.FbtBackColor &&
                    p.FbtPassColor != stored.FbtPassColor && p.FbtFontColor != stored.FbtFontColor &&
                    p.FbtRedFile != stored.FbtRedFile && p.FbtBlueFile != stored.FbtBlueFile &&
                    p.FbtGridLine != stored.FbtGridLine && p.FbtMissVal != stored.FbtMissVal);
        if (closeBox) {
            d.show();
            d.close();
        } else {
            d.CancelButton->click();
        }
        EXPECT_TRUE(o.closed);
        // Pending, Live and the file all match the copies taken before any edit, and no rebuild
        // was asked for.
        EXPECT_EQ(o.pending(), stored) << closeBox;
        EXPECT_EQ(o.program.style.Live, live) << closeBox;
        EXPECT_EQ(o.program.file(), paraSetFile()) << closeBox;
        EXPECT_EQ(o.program.refreshes, 0);
        // A later 确定 saves nothing that was cancelled.
        o.open();
        EXPECT_EQ(o.shown(o.dialog->StyleGreen), argb(SettingsProgram::picture(3)));
        EXPECT_EQ(o.dialog->Fpasscolor->face(), 16445670u);
        o.dialog->OKButton->click();
        EXPECT_EQ(o.program.file(), paraSetFile()) << closeBox;
    }
}

// A save that cannot be written shows one warning and changes neither Live nor the main pictures.
// The dialog stays open with its edits, and a second 确定 saves them.
TEST(StyleCustom, AFailedSaveIsReportedAndNothingLiveChanges) {
    Opened o;
    const StyleSettings live = o.program.style.Live;
    o.dialog->PicToolbar->button(7)->click();
    o.dialog->Option3->click();
    {
        // While this object lives, atomic writes fail; it goes out of scope before the second 确定.
        platform::AtomicWriteFailure failure;
        o.dialog->OKButton->click();
    }
    ASSERT_EQ(o.messages.shown().size(), 1u);
    EXPECT_EQ(o.messages.shown()[0].title, QStringLiteral("岑舟双色球"));
    EXPECT_EQ(o.messages.shown()[0].text,
              QStringLiteral("设置未能保存，请检查程序文件夹中的 Resources 文件夹是否可以写入。"));
    EXPECT_EQ(o.messages.shown()[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(o.program.file(), paraSetFile());
    EXPECT_EQ(o.program.style.Live, live);
    EXPECT_EQ(o.program.pictures.image(PictureId::PicGreen), SettingsProgram::picture(3));
    EXPECT_EQ(o.program.refreshes, 0);
    EXPECT_FALSE(o.closed);
    EXPECT_EQ(o.pending().ZstLineStyle, 0); // the edits are still there to save again
    o.dialog->OKButton->click();
    EXPECT_TRUE(o.closed);
    EXPECT_EQ(o.program.file(), paraSetFile({{"PicPath", "\\Pic\\Element\\7.gif"}, {"LineStyle", "0"}}));
}

// Picture paths that lead out of the "Pic" folder are not read. The built-in images stand in for
// them, but the path text is kept and saved.
TEST(StyleCustom, PicturesThatCannotBeReadKeepTheBoxAsItWas) {
    {
        // A path out of the "Pic" folder is not read, even where a picture lies.
        Opened o(paraSetFile({{"PicPath", "\\..\\outside.gif"}, {"RedPath", "\\Pic\\..\\Resources\\ParaSet.ini"}}));
        // The copy puts a real picture where "\..\outside.gif" would lead, beside the program
        // folder. Reopening makes the dialog load after the file exists.
        QFile::copy(fixtures::shippedPath("Pic/Element/50.gif"), o.program.dir.path("outside.gif"));
        o.open();
        const platform::PictureRegistry builtIn;
        EXPECT_EQ(o.shown(o.dialog->StyleGreen), argb(builtIn.image(PictureId::PicGreen)));
        EXPECT_EQ(o.shown(o.dialog->StyleRed), argb(builtIn.image(PictureId::PicRed)));
        EXPECT_EQ(o.dialog->previewPictures().image(PictureId::PicGreen), builtIn.image(PictureId::PicGreen));
        EXPECT_EQ(o.pending().ZstPicFile, QStringLiteral("\\..\\outside.gif"));
        // Nor by 确定, which writes the path back as it stood.
        o.dialog->OKButton->click();
        EXPECT_EQ(o.program.pictures.image(PictureId::PicGreen), builtIn.image(PictureId::PicGreen));
        EXPECT_EQ(o.program.file(), paraSetFile({{"PicPath", "\\..\\outside.gif"}, {"RedPath", "\\Pic\\..\\Resources\\ParaSet.ini"}}));
    }
    {
        // A picture file gone from the folder: the box keeps its picture, the path is taken, and 确定
        // leaves the main window's picture as it was.
        Opened o(paraSetFile(), SettingsProgram::Pictures::Copied);
        QFile::remove(o.program.path("Pic/Element/9.gif"));
        o.dialog->PicToolbar->button(9)->click();
        EXPECT_EQ(o.pending().ZstPicFile, QStringLiteral("\\Pic\\Element\\9.gif"));
        // Picture 9 is missing, so the green box keeps picture 3, while the pending path still
        // takes 9.
        EXPECT_EQ(o.shown(o.dialog->StyleGreen), argb(SettingsProgram::picture(3)));
        o.dialog->OKButton->click();
        EXPECT_TRUE(o.closed);
        EXPECT_EQ(o.program.pictures.image(PictureId::PicGreen), SettingsProgram::picture(3));
        EXPECT_EQ(o.program.file(), paraSetFile({{"PicPath", "\\Pic\\Element\\9.gif"}}));
    }
}

// Return accepts the dialog from five focus targets, including 取消, a colour button and a picture
// button. No colour dialog opens, and the shared program's rebuild count grows by one per round.
TEST(StyleCustom, EnterPressesOkWhereverTheFocusIs) {
    Opened o;
    EXPECT_TRUE(o.dialog->OKButton->isDefault());
    for (int which = 0; which < 5; ++which) {
        o.open();
        o.dialog->show();
        QWidget* targets[] = {o.dialog->CancelButton, o.dialog->Sbackcolor, o.dialog->Check3, o.dialog->Option2,
                              o.dialog->PicToolbar->button(5)};
        targets[which]->setFocus();
        QTest::keyClick(targets[which], Qt::Key_Return);
        EXPECT_TRUE(o.closed) << which;
        EXPECT_EQ(o.dialog->result(), QDialog::Accepted) << which;
        EXPECT_TRUE(o.colours.shown().empty()) << which;
        EXPECT_EQ(o.program.refreshes, which + 1) << which;
    }
}

TEST(StyleCustom, FixedSizeAndControlsAtTheirPlaces) {
    Opened o;
    StyleCustom& d = *o.dialog;
    d.show();
    // Twips are converted to pixels at 15 per pixel, rounded. For example, onTab(1320, 480, 1695,
    // 380) gives x 16 + 88 = 104, y 16 + 32 = 48, and a size of 113 × 25.
    auto px = [](int twips) { return int(std::lround(twips / 15.0)); };
    EXPECT_EQ(d.size(), QSize(688, 584));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_TRUE(d.isModal());
    auto at = [&](QWidget* w) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); };
    auto onTab = [&](int left, int top, int width, int height) {
        // The tab's contents start 240 twips, or 16 pixels, into the dialog, the same offset as
        // GraphTab itself.
        return QRect(px(240) + px(left), px(240) + px(top), px(width), px(height));
    };
    EXPECT_EQ(at(d.GraphTab), QRect(16, 16, 659, 529));
    EXPECT_EQ(at(d.Sbackcolor), onTab(1320, 480, 1695, 380));
    EXPECT_EQ(at(d.Slinecolor), onTab(1320, 1410, 1695, 380));
    EXPECT_EQ(at(d.Option2), onTab(1920, 1970, 495, 300));
    EXPECT_EQ(at(d.Check3), onTab(240, 2380, 2175, 255));
    EXPECT_EQ(at(d.StyleGreen).topLeft(), onTab(1200, 3075, 0, 0).topLeft());
    EXPECT_EQ(at(d.PicToolbar).topLeft(), onTab(240, 3480, 0, 0).topLeft());
    EXPECT_EQ(at(d.Frame1), onTab(3480, 480, 6255, 7335));
    EXPECT_EQ(at(d.ZSTGrid), onTab(3700, 760, 5820, 6900));
    // All sixteen columns and nineteen rows of the preview are in view.
    EXPECT_EQ(d.ZSTGrid->LeftVisibleColumn(), 0);
    // 16 columns × 24 = 384 pixels wide, and 19 rows × 24 = 456 pixels tall.
    EXPECT_GE(d.ZSTGrid->viewport()->width(), 16 * 24);
    EXPECT_GE(d.ZSTGrid->viewport()->height(), 19 * 24);
    // px(7440) = 496 and px(8280) = 552, with the button fixed at 81 × 23.
    EXPECT_EQ(at(d.OKButton), QRect(px(7440), px(8280), 81, 23));
    EXPECT_EQ(at(d.CancelButton).topLeft(), QPoint(px(8880), px(8280)));
    EXPECT_FALSE(d.FBTGrid->isVisible());
    d.GraphTab->setCurrentIndex(1);
    EXPECT_TRUE(d.FBTGrid->isVisible());
    EXPECT_FALSE(d.ZSTGrid->isVisible());
    EXPECT_EQ(at(d.Toolbar1).topLeft(), onTab(120, 480, 0, 0).topLeft());
    EXPECT_EQ(at(d.OptionBlue), onTab(5640, 480 + 600, 735, 255));
    EXPECT_EQ(at(d.StyleBlue).topLeft(), onTab(5640 + 720, 480 + 510, 0, 0).topLeft());
    EXPECT_EQ(at(d.Fpasscolor), onTab(8160, 960, 1575, 380));
    EXPECT_EQ(at(d.Frame2), onTab(120, 2760, 9615, 5100));
    EXPECT_EQ(at(d.FBTGrid), onTab(210, 3000, 9435, 4770));
    // The picture bars fit their tab: the trend bar above the tab's bottom, the distribution bar
    // above its preview.
    EXPECT_LE(at(d.Toolbar1).bottom(), at(d.Frame2).top());
    d.GraphTab->setCurrentIndex(0);
    EXPECT_LE(at(d.PicToolbar).bottom(), at(d.GraphTab).bottom());
}
