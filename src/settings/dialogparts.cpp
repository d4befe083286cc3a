/*
 * Builds the common frame of the customisation dialogs from twips positions converted by
 * pixelsFromTwips. makeTabbedDialog fixes the dialog and its tab control, and placeTwips and
 * dialogButton position children. TabPages keeps each page's controls as siblings of the tab
 * control, laid over it and shown or hidden on currentChanged. Because add offsets by the tab
 * control's position, controls must be added after makeTabbedDialog has placed it.
 */
#include "settings/dialogparts.h"

#include "history/inifile.h"
#include "platform/messages.h"
#include "platform/twips.h"

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>

namespace settingsui {

using platform::pixelsFromTwips;

void makeTabbedDialog(QDialog& dialog, const QString& caption, QSize sizeTwips, QTabWidget* tabs,
                      QRect tabsTwips, const QStringList& tabCaptions) {
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    dialog.setModal(true);
    // For example, 6690 x 5910 twips becomes 446 x 394 pixels, each side rounded to the nearest
    // pixel.
    dialog.setFixedSize(pixelsFromTwips(sizeTwips.width()), pixelsFromTwips(sizeTwips.height()));
    tabs->setObjectName(QStringLiteral("GraphTab"));
    for (const QString& tab : tabCaptions)
        tabs->addTab(new QWidget(tabs), tab);
    placeTwips(tabs, tabsTwips.left(), tabsTwips.top(), tabsTwips.width(), tabsTwips.height());
    tabs->setCurrentIndex(0);
}

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
    // Any non-positive width or height keeps the natural size from adjustSize and only moves the
    // widget.
    if (width <= 0 || height <= 0) {
        widget->adjustSize();
        widget->move(pixelsFromTwips(left), pixelsFromTwips(top));
        return;
    }
    widget->setGeometry(pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
                        pixelsFromTwips(height));
}

QPushButton* dialogButton(QDialog& dialog, const QString& text, int left, int top, bool isDefault) {
    auto* button = new QPushButton(text, &dialog);
    // A dialog's buttons take Enter while they have the focus unless told otherwise.
    button->setAutoDefault(isDefault);
    button->setDefault(isDefault);
    placeTwips(button, left, top, 1215, 345);
    return button;
}

TabPages::TabPages(QTabWidget* tabs) : tabs_(tabs) {
    shown_ = QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [this](int tab) { showTab(tab); });
}

TabPages::~TabPages() {
    QObject::disconnect(shown_);
}

void TabPages::add(int tab, QWidget* widget, int left, int top, int width, int height) {
    placeTwips(widget, left, top, width, height);
    // Turns the place relative to the tab control into one in the dialog. A tab control at 120
    // twips (8 pixels) and a left of 240 twips (16 pixels) give 24 pixels.
    widget->move(tabs_->pos() + widget->pos());
    widget->raise();
    widget->setVisible(tab == tabs_->currentIndex());
    controls_.emplace_back(tab, widget);
}

void TabPages::showTab(int tab) {
    for (const auto& [page, widget] : controls_)
        widget->setVisible(page == tab);
}

bool saveParaSet(CIniFile& paraSetIni, const std::vector<platform::ProfileWrite>& entries) {
    if (paraSetIni.writeEntries(entries))
        return true;
    platform::showMessage({QStringLiteral("岑舟双色球"),
                           QStringLiteral("设置未能保存，请检查程序文件夹中的 Resources 文件夹是否可以写入。"),
                           platform::MessageIcon::Warning, platform::MessageButtons::Ok, platform::MessageAnswer::Ok});
    return false;
}

} // namespace settingsui
