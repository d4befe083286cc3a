/*
 * Builds the 界面自定义 dialog from tables that tie each colour button and check box, through member
 * pointers, to its widget member, the StyleSettings field it edits and the preview it refreshes.
 * Every control writes straight into the shared working copy context_.style.PendingStyle and then
 * either rebuilds or repaints one of the two preview grids. Those grids draw their marks from a
 * picture registry private to the dialog. The constructor creates and places every widget,
 * connects the handlers and hands both grids the private registry, and only then calls load, so
 * the first previews already see the working copy and its pictures. save makes the style live only
 * if the file write succeeds.
 */
#include "settings/stylecustom.h"

#include "history/inifile.h"
#include "history/style.h"
#include "platform/chartgrid.h"
#include "platform/colourdialog.h"
#include "settings/stylepreview.h"
#include "settings/buttons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using platform::PictureId;

// Where a control sits: its tab, its name and its place in twips.
struct Place {
    // Indexes kLabelLeft and the pages of pages_: 0 is the 走势图 tab, 1 the 分布图 tab.
    int tab;
    const char* name;
    int left;
    int top;
    // No height is kept here: the constructor gives colour buttons 380 twips and check boxes 255.
    int width;
};

// A colour button with its label, the field of the working copy it edits, and what the preview
// does afterwards.
struct StyleCustom::ColourField {
    // The StyleCustom member the constructor stores the new button in; the handlers and load read
    // it back through this->*button.
    ColourButton* StyleCustom::*button;
    // Colours are kept as signed 32-bit values and cast to unsigned for the button face and the
    // colour dialog.
    std::int32_t StyleSettings::*field;
    Preview preview;
    Place place;
    const char* label;
    int labelTop;
};

// load relies on this order: entries 0 to 2 belong to the trend tab and 3 to 5 to the distribution
// tab. Only the line colour repaints; every other colour rebuilds its preview.
const StyleCustom::ColourField StyleCustom::kColourFields[6] = {
    {&StyleCustom::Sbackcolor, &StyleSettings::ZstBackColor, Preview::RebuildZst, {0, "Sbackcolor", 1320, 480, 1695}, "背景颜色：", 630},
    {&StyleCustom::Sfontcolor, &StyleSettings::ZstFontColor, Preview::RebuildZst, {0, "Sfontcolor", 1320, 940, 1695}, "字体颜色：", 1100},
    {&StyleCustom::Slinecolor, &StyleSettings::ZstLineColor, Preview::RepaintZst, {0, "Slinecolor", 1320, 1410, 1695}, "线条颜色：", 1560},
    {&StyleCustom::Fbackcolor, &StyleSettings::FbtBackColor, Preview::RebuildFbt, {1, "Fbackcolor", 8160, 480, 1575}, "背景颜色：", 630},
    {&StyleCustom::Fpasscolor, &StyleSettings::FbtPassColor, Preview::RebuildFbt, {1, "Fpasscolor", 8160, 960, 1575}, "隔离颜色：", 1110},
    {&StyleCustom::Ffontcolor, &StyleSettings::FbtFontColor, Preview::RebuildFbt, {1, "Ffontcolor", 8160, 1440, 1575}, "字体颜色：", 1590},
};

namespace {

// A check box, the switch of the working copy it sets, and its preview; the distribution sample is
// emptied first when its omission counts go, since its build overwrites in place.
struct SwitchField {
    QCheckBox* StyleCustom::*box;
    bool StyleSettings::*field;
    // Chooses the preview the handler rebuilds: true for the trend sample, false for the
    // distribution sample.
    bool trend;
    bool emptyFirst;
    Place place;
    const char* caption;
};
constexpr SwitchField kSwitches[] = {
    {&StyleCustom::Check3, &StyleSettings::ZstMissVal, true, false, {0, "Check3", 240, 2380, 2175}, "显示遗漏值(速度稍慢)"},
    {&StyleCustom::Check4, &StyleSettings::ZstGridLine, true, false, {0, "Check4", 240, 2750, 1095}, "显示网格"},
    {&StyleCustom::Check1, &StyleSettings::FbtMissVal, false, true, {1, "Check1", 7200, 2040, 1335}, "显示遗漏值"},
    {&StyleCustom::Check2, &StyleSettings::FbtGridLine, false, false, {1, "Check2", 7200, 2400, 1095}, "显示网格"},
};

// The labels stand left of their colour buttons: at 240 on the trend tab, 7200 on the other.
constexpr int kLabelLeft[] = {240, 7200};

// The trend-line widths of 粗, 细 and 无.
struct WidthOption {
    QRadioButton* StyleCustom::*option;
    std::uint8_t width;
};
// load checks the option whose width equals ZstLineStyle; a stored value matching none of 2, 1 and
// 0 leaves Option1 checked from the constructor.
constexpr WidthOption kWidths[] = {
    {&StyleCustom::Option1, 2}, {&StyleCustom::Option2, 1}, {&StyleCustom::Option3, 0}};

// For example, k = 3 gives \Pic\Element\3.gif. The same string is written to the settings file and
// later resolved against the program folder by stylePictureFile.
QString pictureStoredPath(int k) {
    return QStringLiteral("\\Pic\\Element\\%1.gif").arg(k);
}

QString flagText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The fourteen keys in the order they are written.
std::vector<platform::ProfileWrite> styleEntries(const StyleSettings& p) {
    const QString z = QStringLiteral("ZstStyle");
    const QString f = QStringLiteral("FbtStyle");
    auto entry = [](const QString& section, const char* key, const QString& value) {
        return platform::ProfileWrite{section, {QLatin1String(key), value}};
    };
    return {
        entry(z, "BackColor", QString::number(p.ZstBackColor)),
        entry(z, "FontColor", QString::number(p.ZstFontColor)),
        entry(z, "LineColor", QString::number(p.ZstLineColor)),
        entry(z, "LineStyle", QString::number(p.ZstLineStyle)),
        entry(z, "PicPath", p.ZstPicFile),
        entry(z, "ZmissVal", flagText(p.ZstMissVal)),
        entry(z, "ZgridLine", flagText(p.ZstGridLine)),
        entry(f, "BackColor", QString::number(p.FbtBackColor)),
        entry(f, "PassColor", QString::number(p.FbtPassColor)),
        entry(f, "FontColor", QString::number(p.FbtFontColor)),
        entry(f, "RedPath", p.FbtRedFile),
        entry(f, "BluePath", p.FbtBlueFile),
        entry(f, "MissVal", flagText(p.FbtMissVal)),
        entry(f, "GridLine", flagText(p.FbtGridLine)),
    };
}

QLabel* pictureBox(QWidget* parent) {
    auto* box = new QLabel(parent);
    box->setFrameShape(QFrame::NoFrame);
    return box;
}

} // namespace

// GraphTab is initialised before pages_, which is built from it; this works only because GraphTab
// is declared earlier in the class.
StyleCustom::StyleCustom(SettingsContext context, QWidget* parent)
    : QDialog(parent), GraphTab(new QTabWidget(this)), context_(std::move(context)), pages_(GraphTab) {
    settingsui::makeTabbedDialog(*this, QStringLiteral("界面自定义"), {10320, 8760}, GraphTab, {240, 240, 9885, 7935},
                                 {QStringLiteral("走势图"), QStringLiteral("分布图")});

    // Each label goes at its tab's label column and its own labelTop. The new button is stored
    // into its member so that later code can reach it by name.
    for (const ColourField& f : kColourFields) {
        pages_.add(f.place.tab, new QLabel(QString::fromUtf8(f.label), this), kLabelLeft[f.place.tab], f.labelTop);
        auto* button = new ColourButton(this);
        button->setObjectName(QLatin1String(f.place.name));
        pages_.add(f.place.tab, button, f.place.left, f.place.top, f.place.width, 380);
        this->*f.button = button;
    }
    for (const SwitchField& s : kSwitches) {
        auto* box = new QCheckBox(QString::fromUtf8(s.caption), this);
        box->setObjectName(QLatin1String(s.place.name));
        pages_.add(s.place.tab, box, s.place.left, s.place.top, s.place.width, 255);
        this->*s.box = box;
    }

    // 走势图
    pages_.add(0, new QLabel(QStringLiteral("线条粗细："), this), 240, 2010);
    auto* widthGroup = new QWidget(this); // the three options form one group of their own
    widthGroup->setObjectName(QStringLiteral("LineWidth"));
    Option1 = new QRadioButton(QStringLiteral("粗"), widthGroup);
    Option2 = new QRadioButton(QStringLiteral("细"), widthGroup);
    Option3 = new QRadioButton(QStringLiteral("无"), widthGroup);
    settingsui::placeTwips(Option1, 0, 0, 495, 300);
    settingsui::placeTwips(Option2, 600, 0, 495, 300);
    settingsui::placeTwips(Option3, 1200, 0, 495, 300);
    pages_.add(0, widthGroup, 1320, 1970, 1695, 300);
    // Stays the choice until load checks the option that matches ZstLineStyle.
    Option1->setChecked(true);
    pages_.add(0, new QLabel(QStringLiteral("图片选择："), this), 240, 3180);
    StyleGreen = pictureBox(this);
    // StyleGreen must exist before this call, since showBoxPicture sets its pixmap; load shows the
    // stored picture later.
    showBoxPicture(PictureId::PicGreen);
    pages_.add(0, StyleGreen, 1200, 3075);
    PicToolbar = new ButtonBar(ButtonBar::ballPictures(), platform::pixelsFromTwips(2775), this);
    PicToolbar->setObjectName(QStringLiteral("PicToolbar"));
    pages_.add(0, PicToolbar, 240, 3480);
    Frame1 = new QGroupBox(QStringLiteral("预览"), this);
    pages_.add(0, Frame1, 3480, 480, 6255, 7335);
    ZSTGrid = new platform::ChartGrid(this);
    ZSTGrid->setObjectName(QStringLiteral("ZSTGrid"));
    pages_.add(0, ZSTGrid, 3700, 760, 5820, 6900);

    // 分布图
    Toolbar1 = new ButtonBar(ButtonBar::ballPictures(), platform::pixelsFromTwips(5415), this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    pages_.add(1, Toolbar1, 120, 480);
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    OptionRed = new QRadioButton(QStringLiteral("红球"), Picture1);
    OptionBlue = new QRadioButton(QStringLiteral("蓝球"), Picture1);
    settingsui::placeTwips(OptionRed, 0, 120, 735, 255);
    settingsui::placeTwips(OptionBlue, 0, 600, 735, 255);
    // StyleRed and StyleBlue are created before the two showBoxPicture calls because that method
    // picks its box by id.
    OptionRed->setChecked(true);
    StyleRed = pictureBox(Picture1);
    StyleBlue = pictureBox(Picture1);
    showBoxPicture(PictureId::PicRed);
    showBoxPicture(PictureId::PicBlue);
    settingsui::placeTwips(StyleRed, 720, 30);
    settingsui::placeTwips(StyleBlue, 720, 510);
    pages_.add(1, Picture1, 5640, 480, 1215, 975);
    Frame2 = new QGroupBox(QStringLiteral("预览"), this);
    pages_.add(1, Frame2, 120, 2760, 9615, 5100);
    FBTGrid = new platform::ChartGrid(this);
    FBTGrid->setObjectName(QStringLiteral("FBTGrid"));
    pages_.add(1, FBTGrid, 210, 3000, 9435, 4770);

    OKButton = settingsui::dialogButton(*this, QStringLiteral("确定"), 7440, 8280, true);
    CancelButton = settingsui::dialogButton(*this, QStringLiteral("取消"), 8880, 8280);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    // The lambda keeps a reference to an entry of the static table, which lives as long as the
    // program.
    for (const ColourField& field : kColourFields)
        connect(this->*field.button, &QPushButton::clicked, this, [this, &field] { pickColour(field); });
    for (const WidthOption& w : kWidths)
        connect(this->*w.option, &QRadioButton::clicked, this, [this, width = w.width] { setLineWidth(width); });
    for (const SwitchField& s : kSwitches) {
        // Connected to clicked, not toggled: setChecked in load does not emit clicked, so loading
        // fires no handler.
        connect(this->*s.box, &QCheckBox::clicked, this, [this, &s](bool ticked) {
            pending().*s.field = ticked;
            // Only Check1 clears FBTGrid, and it does so on both ticking and unticking.
            if (s.emptyFirst)
                FBTGrid->ClearGrid();
            afterEdit(s.trend ? Preview::RebuildZst : Preview::RebuildFbt);
        });
    }
    // The button index and state are ignored: both pickers read pressedButton themselves.
    PicToolbar->setClickHandler([this](int, bool) { PickZstPicture(); });
    Toolbar1->setClickHandler([this](int, bool) { PickFbtPicture(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { save(); });
    connect(CancelButton, &QPushButton::clicked, this, &StyleCustom::reject);

    // Both grids resolve PicGreen, PicRed and PicBlue in the dialog's own registry; this must be
    // set before load builds the previews.
    ZSTGrid->setPictureRegistry(&previewPictures_);
    FBTGrid->setPictureRegistry(&previewPictures_);
    // Reads pending() at every paint, so a change of width or line colour shows on the next
    // repaint without rebuilding the cells.
    ZSTGrid->setOwnerDrawHandler([this](QPainter& painter, int row, int column, const QRect&) {
        DlgStyleCustom::PaintTrendLinePreview(painter, row, column, DlgStyleCustom::GridCells(*ZSTGrid), pending());
    });

    // Runs last because it needs every widget, the registry and the owner-draw handler in place.
    load();
}

StyleCustom::~StyleCustom() = default;

StyleSettings& StyleCustom::pending() {
    return context_.style.PendingStyle;
}

void StyleCustom::load() {
    const StyleSettings& p = pending();
    // Whatever the load sets, it sets without the click handlers: they would only write the same
    // values back and build the previews once more.
    for (int i = 0; i < 3; ++i)
        (this->*kColourFields[i].button)->setFace(std::uint32_t(p.*kColourFields[i].field));
    for (const WidthOption& w : kWidths)
        if (p.ZstLineStyle == w.width)
            (this->*w.option)->setChecked(true);
    loadBoxPicture(PictureId::PicGreen, p.ZstPicFile);
    Check3->setChecked(p.ZstMissVal);
    Check4->setChecked(p.ZstGridLine);
    // The pictures and switches are already in place before the build, so the first preview
    // matches them.
    DrawZstPreview();
    for (int i = 3; i < 6; ++i)
        (this->*kColourFields[i].button)->setFace(std::uint32_t(p.*kColourFields[i].field));
    loadBoxPicture(PictureId::PicRed, p.FbtRedFile);
    loadBoxPicture(PictureId::PicBlue, p.FbtBlueFile);
    Check1->setChecked(p.FbtMissVal);
    Check2->setChecked(p.FbtGridLine);
    DrawFbtPreview();
}

void StyleCustom::loadBoxPicture(PictureId id, const QString& storedPath) {
    if (const auto file = stylePictureFile(context_.programFolder, storedPath))
        previewPictures_.load(id, *file);
    showBoxPicture(id);
}

void StyleCustom::showBoxPicture(PictureId id) {
    // Any id other than PicGreen or PicRed falls to StyleBlue.
    QLabel* box = id == PictureId::PicGreen ? StyleGreen : id == PictureId::PicRed ? StyleRed : StyleBlue;
    // The box takes the size of its picture.
    box->setPixmap(QPixmap::fromImage(previewPictures_.image(id)));
    box->adjustSize();
}

void StyleCustom::DrawZstPreview() {
    DlgStyleCustom::DrawZstPreview(*ZSTGrid, pending(), context_.history);
}

void StyleCustom::DrawFbtPreview() {
    DlgStyleCustom::DrawFbtPreview(*FBTGrid, pending(), context_.history);
}

void StyleCustom::afterEdit(Preview preview) {
    switch (preview) {
    case Preview::RebuildZst:
        DrawZstPreview();
        break;
    case Preview::RebuildFbt:
        DrawFbtPreview();
        break;
    case Preview::RepaintZst:
        // The lines are drawn at paint time from the working copy: painting again is enough.
        ZSTGrid->setRedrawMode(2);
        ZSTGrid->setOwnerDrawMode(2);
        ZSTGrid->viewport()->update();
        break;
    }
}

void StyleCustom::pickColour(const ColourField& field) {
    // A reference into the working copy, so the assignment below edits PendingStyle directly.
    std::int32_t& value = pending().*field.field;
    const auto chosen = platform::askColour(std::uint32_t(value));
    // An empty result, as when the colour dialog is cancelled, changes nothing and refreshes
    // nothing.
    if (!chosen)
        return;
    value = std::int32_t(*chosen);
    (this->*field.button)->setFace(*chosen);
    afterEdit(field.preview);
}

void StyleCustom::setLineWidth(std::uint8_t width) {
    // Width 0 makes PaintTrendLinePreview draw nothing. The lines exist only at paint time, so the
    // cells need no rebuild.
    pending().ZstLineStyle = width;
    afterEdit(Preview::RepaintZst);
}

void StyleCustom::PickZstPicture() {
    const int k = PicToolbar->pressedButton();
    // 0 means no button is pressed, and the working copy stays as it was.
    if (k == 0)
        return;
    pending().ZstPicFile = pictureStoredPath(k);
    loadBoxPicture(PictureId::PicGreen, pending().ZstPicFile);
    DrawZstPreview();
}

void StyleCustom::PickFbtPicture() {
    const int k = Toolbar1->pressedButton();
    if (k == 0)
        return;
    const bool red = OptionRed->isChecked();
    // The radio choice decides whether the red or the blue picture path of the working copy is
    // replaced.
    QString& path = red ? pending().FbtRedFile : pending().FbtBlueFile;
    path = pictureStoredPath(k);
    loadBoxPicture(red ? PictureId::PicRed : PictureId::PicBlue, path);
    DrawFbtPreview();
}

void StyleCustom::save() {
    // A failed write returns with the dialog still open and nothing made live; the working copy
    // keeps its edits.
    if (!settingsui::saveParaSet(context_.paraSetIni, styleEntries(pending())))
        return;
    // The main window's pictures are reloaded before refreshCharts, so the rebuilt chart uses the
    // new marks.
    context_.style.Live = liveStyleOf(pending(), context_.programFolder);
    loadStylePictures(context_.pictures.loader(), context_.programFolder, pending());
    // An empty refreshCharts is skipped.
    if (context_.refreshCharts)
        context_.refreshCharts();
    // accept, not reject, so the working copy stays equal to what was just made live.
    accept();
}

void StyleCustom::reject() {
    // Whatever was not confirmed goes: the next opening and the next 确定 see the live style.
    pending() = pendingStyleOf(context_.style.Live, context_.programFolder);
    QDialog::reject();
}

// The context is copied, but apart from the folder and the callback its members are references, so
// the dialog edits the caller's settings file, style and pictures.
void showStyleCustom(const SettingsContext& context, QWidget* parent) {
    StyleCustom dialog(context, parent);
    dialog.exec();
}
