#include "help/openhelp.h"

#include <QPlainTextEdit>
#include <algorithm>

OpenHelp::OpenHelp(const help::HelpSelection& selection, const QRect& mainFrame)
    : QWidget(nullptr, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Text1_(new QPlainTextEdit(this)), mainFrame_(mainFrame) {
    setObjectName(QStringLiteral("OpenHelp"));
    setWindowTitle(QStringLiteral("帮助"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kClientWidth, kClientHeight);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setFrameStyle(QFrame::NoFrame);
    Text1_->setReadOnly(true);
    Text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fitTextBox();
    placeBy(mainFrame_);
    ShowHelpText(selection);
}

void OpenHelp::ShowHelpText(const help::HelpSelection& selection) {
    const std::optional<QString> text = help::ShowHelpText(selection);
    if (!text)
        return;
    text_ = *text;
    // The box keeps lines apart by its own separator; a CR LF pair is one line end.
    QString shown = text_;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1_->setPlainText(shown);
}

void OpenHelp::placeBy(const QRect& mainFrame) {
    // The outer height counts the frame and title bar, which the window system reports once the
    // window is shown; before that the client height stands for it.
    const int frameHeight = frameGeometry().height() - geometry().height();
    const int outerHeight = height() + std::max(frameHeight, 0);
    move(0, mainFrame.top() + mainFrame.height() - outerHeight - kBottomGap);
}

void OpenHelp::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame is known now: place once more by the same main window edges.
    if (!placedShown_) {
        placedShown_ = true;
        placeBy(mainFrame_);
    }
}

void OpenHelp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitTextBox();
}

// The box fills the client area but for a margin of one pixel at the top and left, one at the right
// and five at the bottom, as in the window's design.
void OpenHelp::fitTextBox() {
    const int width = this->width() - 2;
    const int height = this->height() - 6;
    if (width > 0 && height > 0)
        Text1_->setGeometry(1, 1, width, height);
}
