/*
 * A modal, fixed-size dialog for editing the draws of Number.ini by hand, with its controls placed
 * from rectangles in twips. Clicking a row of the history list copies that draw into SelHao, the
 * pick grids and the draw-number field. Add and Modify read the grids back through
 * checkedValueText; writeDraw then changes the History section, and reload re-reads the file and
 * refills the list. Delete does the same for the newest draw, Import replaces Number.ini and
 * Export copies it, and whatever closes the dialog, done runs RefreshCharts once.
 */
#include "editor/updata.h"

#include "history/history.h"
#include "history/inifile.h"
#include "history/style.h"
#include "platform/atomicfile.h"
#include "platform/ballpickgrid.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "platform/savedialog.h"
#include "platform/twips.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

using platform::BallPickGrid;
using platform::CellSetting;
using platform::ChartGrid;
using platform::pixelsFromTwips;

// Also opens the confirmations of DataModify and DataDel, ahead of a blank line and the question.
const QString Updata::kUpdateNotice =
    QStringLiteral("如果历史数据有问题，建议您立即在线更新数据，获取最新最准确的开奖数据。");
// Shown by writeDraw and DataIn when Number.ini cannot be written.
const QString Updata::kSaveFailed =
    QStringLiteral("历史数据未能保存，请检查程序文件夹中的 Resources 文件夹是否可以写入。");
const QString Updata::kExportFailed = QStringLiteral("导出失败，请检查所选的文件夹是否可以写入。");
const QString Updata::kNotHistoryFile =
    QStringLiteral("所选文件不是有效的历史数据文件，历史数据没有改变。");

namespace {

const QString kTitle = QStringLiteral("岑舟双色球");

// The frame of a fixed dialog: a border of 3 pixels on every side and a caption of 23 pixels; the
// client area is the designed outer size less these.
constexpr int kBorderPixels = 3;
// setFixedSize takes both borders off the width, and both borders plus the caption off the height.
constexpr int kCaptionPixels = 23;

// The list's colours, 0x00BBGGRR.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kHeaderBack = 0xE0E0FF; // RGB(255,224,224)
constexpr std::uint32_t kIndexBack = 0xC0FFFF;  // RGB(255,255,192)

// A rectangle of twips, placed on the client area in pixels.
struct TwipsRect {
    int left, top, width, height;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

// Each of the four values is converted on its own, so the pixel width comes from the twips width,
// not from the difference of the converted edges.
void place(QWidget* widget, const TwipsRect& r) {
    widget->setGeometry(pixelsFromTwips(r.left), pixelsFromTwips(r.top), pixelsFromTwips(r.width),
                        pixelsFromTwips(r.height));
}

// Lets only the digits 0..9 into the field, typed or pasted: every other character is dropped.
class DigitsOnly : public QValidator {
public:
    using QValidator::QValidator;
    // Never rejects; it rewrites the text and cursor instead. For "20a12" with the cursor at 3,
    // the result is "2012" with the cursor at 2. The seven-digit length is checked later by
    // checkedValueText.
    State validate(QString& input, int& pos) const override {
        QString kept;
        int keptBeforeCursor = 0;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input[i];
            if (c < u'0' || c > u'9')
                continue;
            kept += c;
            if (i < pos)
                ++keptBeforeCursor;
        }
        input = kept;
        pos = keptBeforeCursor;
        return Acceptable;
    }
};

void warn(const QString& text) {
    platform::showMessage({kTitle, text, platform::MessageIcon::Warning, platform::MessageButtons::Ok,
                           platform::MessageAnswer::Ok});
}

// Only a Yes answer counts as consent; anything else declines.
bool confirmed(const QString& text) {
    return platform::showMessage({kTitle, text, platform::MessageIcon::Question, platform::MessageButtons::YesNo,
                                  platform::MessageAnswer::No}) == platform::MessageAnswer::Yes;
}

// The buttons from left to right: name and caption.
struct ButtonSpec {
    const char* name;
    const char* caption;
};
// Each entry's index matches the commands vector in the constructor, so changing one means
// changing the other.
const ButtonSpec kButtons[] = {{"DataIn", "导入"},     {"DataOut", "导出"},
                               {"DataAdd", "添加"},    {"DataModify", "修改"},
                               {"DataDel", "删除最后一行"}, {"CancelButton", "退出"}};

QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

// Members are initialised in declaration order, and every widget gets the dialog as its Qt parent,
// which deletes them with it.
Updata::Updata(DrawEditorContext context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(std::move(context)), SSGrid1_(new ChartGrid(this)),
      SelRedLabel_(label(this, "SelRedLabel", QStringLiteral("[选择红球]"))),
      SelRedQiuGrid_(new BallPickGrid(BallPickGrid::Balls::Red, this)),
      SelBlueLabel_(label(this, "SelBlueLabel", QStringLiteral("[选择蓝球]"))),
      SelBlueQiuGrid_(new BallPickGrid(BallPickGrid::Balls::Blue, this)),
      QiHaoLab_(label(this, "QiHaoLab", QStringLiteral("[开奖期号]"))), Text1_(new QLineEdit(this)),
      LiLab_(label(this, "LiLab", QStringLiteral("(7个数字，如：2012018)"))) {
    setObjectName(QStringLiteral("Updata"));
    setWindowTitle(QStringLiteral("手动更新历史数据"));
    setModal(true);
    SSGrid1_->setObjectName(QStringLiteral("SSGrid1"));
    SelRedQiuGrid_->setObjectName(QStringLiteral("SelRedQiuGrid"));
    SelBlueQiuGrid_->setObjectName(QStringLiteral("SelBlueQiuGrid"));
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setValidator(new DigitsOnly(Text1_));
    for (ChartGrid* grid : {SSGrid1_, static_cast<ChartGrid*>(SelRedQiuGrid_),
                            static_cast<ChartGrid*>(SelBlueQiuGrid_)})
        grid->setPictureRegistry(&context_.pictures);
    // A click on a list row loads that draw into the editor.
    connect(SSGrid1_, &ChartGrid::Click, this, &Updata::listClick);

    // Load: the size, the list, the right-hand controls, then the button row.
    setFixedSize(pixelsFromTwips(kWidthTwips) - 2 * kBorderPixels,
                 pixelsFromTwips(kHeightTwips) - 2 * kBorderPixels - kCaptionPixels);
    const TwipsRect list{240, 240, 5295, 4815};
    place(SSGrid1_, list);
    // The list is filled before LayoutEditor, which reads the same history to preset the
    // draw-number field.
    FillDrawList();
    LayoutEditor();
    // A null entry marks the button that closes the dialog through reject.
    const std::vector<void (Updata::*)()> commands{&Updata::DataIn,     &Updata::DataOut, &Updata::DataAdd,
                                                   &Updata::DataModify, &Updata::DataDel, nullptr};
    // Buttons sit 150 twips below the list, 1245 wide with 300 between. Their left edges are 240,
    // 1785, 3330, 4875, 6420 and 7965, so the last ends at 9210, inside the 9810 design width.
    TwipsRect r{list.left, list.bottom() + 150, 1245, 375};
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kButtons[i].caption), this);
        b->setObjectName(QLatin1String(kButtons[i].name));
        // Keeps Enter in the field from pressing a command button by default.
        b->setAutoDefault(false);
        place(b, r);
        r.left = r.right() + 300;
        if (commands[i])
            connect(b, &QPushButton::clicked, this, commands[i]);
        else
            connect(b, &QPushButton::clicked, this, &QDialog::reject);
        buttons_.push_back(b);
    }
}

Updata::~Updata() = default;

QPushButton* Updata::commandButton(const QString& name) const {
    for (QPushButton* b : buttons_)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

void Updata::FillDrawList() {
    const HistoryStore& h = context_.history;
    const int n = h.HistoryCount;
    ChartGrid& g = *SSGrid1_;
    g.setRedrawMode(0);
    g.setOwnerDrawMode(0);
    // Row 0 is the header and rows 1..n are the draws; with no history only the header row
    // remains.
    g.setRowCount(n + 1);
    g.setColumnCount(3);
    g.setFixedRowCount(1);
    g.setFixedColumnCount(1);
    g.setForeColor(kBlack);
    g.setBackColor(kWhite);
    const int widths[] = {1000, 1000, 2500};
    for (int c = 0; c < 3; ++c)
        g.setColumnWidth(c, widths[c]);
    g.setCellText(0, 0, QStringLiteral("序号"));
    g.setCellText(0, 1, QStringLiteral("期号"));
    g.setCellText(0, 2, QStringLiteral("开奖号码"));
    // Alignment covers the header and every draw row across all three columns.
    g.setCellProperty(CellSetting::CellAlignment, 0, 0, n, 2, 4);
    g.setCellProperty(CellSetting::CellBackColor, 0, 0, 0, 2, kHeaderBack);
    g.setCellProperty(CellSetting::CellForeColor, 0, 0, 0, 2, kRed);
    // Without draws, the ranges from row 1 to row n would run backwards, so they are skipped.
    if (n > 0) {
        g.setCellProperty(CellSetting::CellBackColor, 1, 0, n, 0, kIndexBack);
        g.setCellProperty(CellSetting::CellForeColor, 1, 0, n, 0, kRed);
        g.setCellProperty(CellSetting::CellForeColor, 1, 2, n, 2, kRed);
    }
    for (int i = 0; i < n; ++i) {
        const DrawRow& draw = h.HistoryHao[std::size_t(i)];
        QString numbers;
        // A draw reads like "01 02 03 04 05 06 + 16".
        for (int slot = 0; slot < 6; ++slot)
            numbers += ballText(draw[std::size_t(slot)]) + u' ';
        numbers += QStringLiteral("+ ") + ballText(draw[6]);
        g.setCellText(i + 1, 0, QString::number(i + 1));
        // QList::value gives an empty string when the draw-number list is shorter than
        // HistoryCount.
        g.setCellText(i + 1, 1, h.HistoryQiHao.value(i));
        g.setCellText(i + 1, 2, numbers);
    }
    g.setGridLinesOn(context_.style.Live.FbtGridLine ? 1 : 0);
    if (n > 0)
        g.setTopVisibleRow(n - 1);
    g.setRedrawMode(2);
}

void Updata::LayoutEditor() {
    // Must follow the list rectangle set in the constructor: 240 left and 5295 wide.
    const int x = 240 + 5295 + 300; // the list's right edge + 300
    const TwipsRect redLabel{x, 240, 975, 255};
    // Each label sits 120 twips above its control, and groups are 450 apart, so the tops run 240,
    // 615, 2565, 2940, 4170 and 4545.
    const TwipsRect redGrid{redLabel.left, redLabel.bottom() + 120, 3660, 1500};
    const TwipsRect blueLabel{x, redGrid.bottom() + 450, 975, 255};
    const TwipsRect blueGrid{blueLabel.left, blueLabel.bottom() + 120, 3660, 780};
    const TwipsRect numberLabel{x, blueGrid.bottom() + 450, 1095, 255};
    const TwipsRect number{x, numberLabel.bottom() + 120, 1095, 270};
    const TwipsRect hint{number.right() + 75, number.top + 45, 2175, 255};
    place(SelRedLabel_, redLabel);
    place(SelRedQiuGrid_, redGrid);
    place(SelBlueLabel_, blueLabel);
    place(SelBlueQiuGrid_, blueGrid);
    place(QiHaoLab_, numberLabel);
    place(Text1_, number);
    place(LiLab_, hint);
    const HistoryStore& h = context_.history;
    // The newest draw number plus one; the year is not looked at.
    if (h.HistoryCount > 0 && h.HistoryCount <= h.HistoryQiHao.size())
        Text1_->setText(QString::number(h.HistoryQiHao[h.HistoryCount - 1].toLongLong() + 1));
    InitPickGrids();
}

void Updata::InitPickGrids() {
    SelRedQiuGrid_->initGrid();
    SelBlueQiuGrid_->initGrid();
}

void Updata::listClick() {
    const HistoryStore& h = context_.history;
    // List row 1 is draw 0, since row 0 is the header.
    const int d = SSGrid1_->CurrentRow() - 1;
    if (d < 0 || d >= h.HistoryCount)
        return; // the header row, or an empty list
    // Cleared first so that picks of the previously shown draw do not remain.
    SelHao.fill(0);
    const DrawRow& draw = h.HistoryHao[std::size_t(d)];
    for (int slot = 0; slot < 6; ++slot) {
        const int r = draw[std::size_t(slot)];
        // Values outside 1..33 or 1..16 are skipped, which keeps every index inside the array of
        // 50.
        if (r >= 1 && r <= 33)
            SelHao[std::size_t(r)] = std::int16_t(r);
    }
    if (const int b = draw[6]; b >= 1 && b <= 16)
        SelHao[std::size_t(b + 33)] = std::int16_t(b + 33);
    // The field takes this draw's number, so Modify targets this draw next.
    Text1_->setText(h.HistoryQiHao.value(d));
    ShowSelHao();
}

void Updata::GetSelHao() {
    SelHao.fill(0);
    // Same layout as listClick: red n goes in slot n, blue n in slot n + 33.
    for (const int n : SelRedQiuGrid_->picks())
        SelHao[std::size_t(n)] = std::int16_t(n);
    for (const int n : SelBlueQiuGrid_->picks())
        SelHao[std::size_t(n + 33)] = std::int16_t(n + 33);
}

void Updata::ShowSelHao() {
    // Both grids are cleared first, so only what SelHao records ends up marked.
    SelRedQiuGrid_->clearPicks();
    SelBlueQiuGrid_->clearPicks();
    for (int n = 1; n <= 33; ++n)
        if (SelHao[std::size_t(n)] == n)
            MarkRedBall(n);
    for (int n = 34; n <= 49; ++n)
        if (SelHao[std::size_t(n)] == n)
            MarkBlueBall(n - 33);
}

void Updata::MarkRedBall(int n) {
    SelRedQiuGrid_->setPicked(n, true);
}

void Updata::MarkBlueBall(int n) {
    SelBlueQiuGrid_->setPicked(n, true);
}

std::optional<QString> Updata::checkedValueText(const QString& drawNumber) {
    // SelHao is read afresh from the grids, so picks changed after a list click are the ones
    // checked.
    GetSelHao();
    auto picked = [this](int first, int last) {
        int count = 0;
        for (int n = first; n <= last; ++n)
            count += SelHao[std::size_t(n)] == n ? 1 : 0;
        return count;
    };
    // The checks run reds, then blue, then draw number; the first that fails warns and ends the
    // command.
    if (picked(1, 33) != 6) {
        warn(QStringLiteral("请选择6个红球！"));
        return std::nullopt;
    }
    if (picked(34, 49) != 1) {
        warn(QStringLiteral("请选择一个蓝球！"));
        return std::nullopt;
    }
    // Seven characters, and a draw number the history loader takes: one it would skip at every
    // start is no draw number.
    if (drawNumber.size() != 7 || !editor::isLoadableDrawNumber(drawNumber)) {
        warn(QStringLiteral("开奖期号输入有误，请重新输入！"));
        return std::nullopt;
    }
    return editor::valueText(SelHao);
}

void Updata::DataAdd() {
    const QString drawNumber = Text1_->text();
    const std::optional<QString> value = checkedValueText(drawNumber);
    if (!value)
        return;
    // Add insists the draw number is new and Modify that it exists; both then write through
    // writeDraw.
    if (context_.history.HistoryQiHao.contains(drawNumber)) {
        warn(QStringLiteral("开奖期号已经存在，添加失败！"));
        return;
    }
    writeDraw(drawNumber, value);
}

void Updata::DataModify() {
    const QString drawNumber = Text1_->text();
    const std::optional<QString> value = checkedValueText(drawNumber);
    if (!value)
        return;
    if (!context_.history.HistoryQiHao.contains(drawNumber)) {
        warn(QStringLiteral("开奖期号不存在，修改失败！"));
        return;
    }
    if (!confirmed(kUpdateNotice + QStringLiteral("\r\n\r\n即将修改") + drawNumber +
                   QStringLiteral("期开奖数据，是否继续？")))
        return;
    writeDraw(drawNumber, value);
}

void Updata::DataDel() {
    const HistoryStore& h = context_.history;
    // Same bounds check as LayoutEditor: nothing happens without a newest draw whose number can be
    // read.
    if (h.HistoryCount <= 0 || h.HistoryCount > h.HistoryQiHao.size())
        return; // no newest draw to remove
    if (!confirmed(kUpdateNotice + QStringLiteral("\r\n\r\n即将删除最后一行开奖数据，是否继续？")))
        return;
    // A missing value deletes the key, which removes the draw listed last.
    writeDraw(h.HistoryQiHao[h.HistoryCount - 1], std::nullopt);
}

void Updata::DataIn() {
    // The last chosen name is offered again and kept for the next file command in this opening.
    const std::optional<QString> file =
        platform::askFileName({QStringLiteral("导入"), {QStringLiteral("ini文件 (*.ini)")}, CDialogFileName_});
    if (!file)
        return;
    CDialogFileName_ = *file;
    QFile in(*file);
    // The size test runs before the file is opened, so an oversized file is never read. A missing
    // file has size 0 and then fails to open; either failure ends in the not-a-history warning.
    const std::optional<QByteArray> bytes =
        QFileInfo(*file).size() <= editor::kMaxHistoryFileBytes && in.open(QIODevice::ReadOnly)
            ? platform::readWholeFile(in)
            : std::nullopt;
    const std::optional<QByteArray> imported = bytes ? editor::importedHistory(*bytes) : std::nullopt;
    if (!imported) {
        warn(kNotHistoryFile);
        return;
    }
    // What is written is the normalised text from importedHistory, not necessarily the chosen
    // file's bytes.
    if (!platform::writeFileAtomically(context_.NumberIni.filePath(), *imported)) {
        warn(kSaveFailed);
        return;
    }
    reload();
}

void Updata::DataOut() {
    // Each export proposes this fixed name, replacing whatever the last import chose.
    CDialogFileName_ = QStringLiteral("双色球历史数据.ini");
    const std::optional<QString> file = platform::askSaveFileName(
        {QStringLiteral("导出"),
         {{QStringLiteral("ini文件"), QStringLiteral("*.ini")}, {QStringLiteral("所有文件"), QStringLiteral("*")}},
         CDialogFileName_});
    if (!file)
        return;
    CDialogFileName_ = *file;
    if (QFileInfo::exists(*file) && !confirmed(QStringLiteral("文件已存在，想要覆盖吗？")))
        return;
    // Copies the file on disk, not the history in memory.
    if (!editor::copyFileAtomically(context_.NumberIni.filePath(), *file))
        warn(kExportFailed);
}

void Updata::writeDraw(const QString& drawNumber, const std::optional<QString>& value) {
    // A null value deletes drawNumber from the section; on failure the history and the list stay
    // as they were.
    if (!context_.NumberIni.WriteString(QStringLiteral("History"), drawNumber, value)) {
        warn(kSaveFailed);
        return;
    }
    reload();
}

void Updata::reload() {
    // The history is rebuilt from the file, so the list shows what was saved; the draw-number
    // field keeps its text.
    LoadHistory(context_.history, context_.NumberIni);
    FillDrawList();
}

void Updata::done(int result) {
    QDialog::done(result);
    // done can be called more than once; unloaded_ limits the chart refresh to the first call, and
    // an empty RefreshCharts is skipped.
    if (unloaded_)
        return;
    unloaded_ = true;
    if (context_.RefreshCharts)
        context_.RefreshCharts();
}
