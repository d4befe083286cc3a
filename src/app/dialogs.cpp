/*
 * Builds the About and update-check dialogs with fixed sizes and geometry given in twips,
 * converted to pixels through pixelsFromTwips. Both read their contact and version texts from the
 * setting ini through settingValue. The update dialog shows an installer address built from the
 * "httpdown" setting. An event filter on that address label opens it through
 * platform::openWebAddress on a left click.
 */
#include "app/dialogs.h"

#include "history/inifile.h"
#include "platform/desktop.h"

#include "platform/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int px(int twips) {
    return platform::pixelsFromTwips(twips);
}

QRect twipRect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

QLabel* label(QWidget* parent, const QString& text, QRect place) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    return l;
}

void makeFixed(QDialog* dialog, const QString& caption, int widthTwips, int heightTwips) {
    dialog->setWindowTitle(caption);
    // The flags give a title and a close button only, and the fixed-size hint together with
    // setFixedSize keeps the dialog from being resized.
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    dialog->setFixedSize(px(widthTwips), px(heightTwips));
}

QPushButton* okButton(QDialog* dialog, QRect place) {
    auto* ok = new QPushButton(QStringLiteral("确定"), dialog);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(place);
    // As the default button, OK is triggered by Enter and accepts the dialog.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return ok;
}

QString setting(CIniFile& ini, const char* key) {
    return ini.settingValue(key);
}

} // namespace

AboutDialog::AboutDialog(CIniFile& settingIni, QWidget* parent) : QDialog(parent) {
    makeFixed(this, QStringLiteral("关于 岑舟双色球"), 7425, 3570);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(twipRect(240, 240, 1095, 975));
    // The picture is scaled to the label's size, so the setGeometry above must come first.
    picture->setPixmap(
        QPixmap(QStringLiteral(":/builtin/1.gif")).scaled(picture->size(), Qt::KeepAspectRatio));
    okButton(this, twipRect(6000, 240, 1215, 375));
    label(this, QStringLiteral("岑舟双色球"), twipRect(1560, 240, 1215, 255));
    Label2 = label(this, QStringLiteral("版本号: 2.5"), twipRect(1560, 600, 1575, 255));
    const QString mail = setting(settingIni, "mail");
    const QString qq = setting(settingIni, "qq");
    const QString weixi = setting(settingIni, "weixi");
    // The labels are stacked by their tops rather than by creation order: QQ at 1080, WeChat at
    // 1440, mail at 1800.
    Label3 = label(this, QStringLiteral("E-Mail: ") + mail, twipRect(1560, 1800, 3255, 255));
    Label4 = label(this, QStringLiteral("QQ: ") + qq, twipRect(1560, 1080, 3255, 255));
    Label5 = label(this, QStringLiteral("微信: ") + weixi, twipRect(1560, 1440, 3375, 255));
    // The dialog is centred on the primary screen; with no screen it keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

CheckUpdateDialog::CheckUpdateDialog(CIniFile& settingIni, QWidget* parent)
    : QDialog(parent), settingIni_(settingIni) {
    makeFixed(this, QStringLiteral("软件升级检测"), 6375, 2430);
    Label2 = label(this, QStringLiteral("当前版本号：2.5"), twipRect(240, 240, 2295, 375));
    Label1 = label(this, QStringLiteral("最新版本号：") + setting(settingIni, "newVision"),
                   twipRect(240, 720, 2295, 375));
    label(this, QStringLiteral("下载地址："), twipRect(240, 1200, 975, 375));
    Label3 = label(this, installerAddress(), twipRect(1320, 1200, 4935, 375));
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(9);
    font.setUnderline(true);
    Label3->setFont(font);
    QPalette palette = Label3->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label3->setPalette(palette);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->installEventFilter(this);
    okButton(this, twipRect(2280, 1800, 1215, 375));
    // The update dialog is centred over its parent instead, and keeps its default position when it
    // has none.
    if (parent)
        move(parent->geometry().center() - rect().center());
}

QString CheckUpdateDialog::installerAddress() const {
    // The installer file name is appended directly to the "httpdown" value.
    return setting(settingIni_, "httpdown") + QStringLiteral("download/QVsetup.exe");
}

void CheckUpdateDialog::openInstaller() {
    platform::openWebAddress(installerAddress());
}

bool CheckUpdateDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release on the address label opens the installer. Returning true consumes
    // that event, and every other event passes on to QDialog::eventFilter.
    if (watched == Label3 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openInstaller();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
