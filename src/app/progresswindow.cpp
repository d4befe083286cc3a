/*
 * Builds the borderless progress dialog from twip sizes converted to pixels: a bar across the top
 * and a centred red label below it, on a window filled with the palette's base colour and centred
 * on its screen. Each setValue and setText call also appends the bar's value and the label's text
 * as one step, so the record holds one entry per call, in call order.
 */
#include "app/progresswindow.h"

#include "platform/twips.h"

#include <QLabel>
#include <QProgressBar>
#include <QScreen>

namespace {
constexpr int px(int twips) {
    return platform::pixelsFromTwips(twips);
}
} // namespace

ProgressWindow::ProgressWindow(bool shrinkMode, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool) {
    setWindowTitle(QStringLiteral("对话框标题"));
    setFixedSize(px(6540), px(795));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    setPalette(palette);
    bar_ = new QProgressBar(this);
    bar_->setGeometry(0, 0, px(6540), px(435));
    bar_->setTextVisible(false);
    label_ = new QLabel(this);
    label_->setGeometry(0, px(480), px(6495), px(255));
    label_->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("新宋体"));
    font.setPointSizeF(10.5);
    label_->setFont(font);
    label_->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    // Goes through setText, so a shrink-mode window starts with one recorded step at the bar's
    // initial value.
    if (shrinkMode)
        setText(QStringLiteral("正在为您缩水选号，请稍候..."));
    // Without a screen the window keeps its default position.
    if (const QScreen* screen = this->screen())
        move(screen->geometry().center() - rect().center());
}

void ProgressWindow::setMaximum(int maximum) {
    bar_->setMaximum(maximum);
}

void ProgressWindow::setValue(int value) {
    bar_->setValue(value);
    // Pairs the new value with the label's current text, so a value change alone still records a
    // step.
    steps_.push_back({value, label_->text()});
}

void ProgressWindow::setText(const QString& text) {
    label_->setText(text);
    steps_.push_back({bar_->value(), text});
}

int ProgressWindow::value() const {
    return bar_->value();
}

QString ProgressWindow::text() const {
    return label_->text();
}
