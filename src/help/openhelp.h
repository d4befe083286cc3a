#pragma once

#include "help/helptexts.h"

#include <QRect>
#include <QString>
#include <QWidget>

class QPlainTextEdit;

// The help window "帮助": modeless, without an owner, with a locked text box that shows the help
// text of the chart or page on screen when it opened. Its text and place are fixed at opening; it
// is deleted when it closes, so that the next F1 builds a new one.
class OpenHelp : public QWidget {
    Q_OBJECT

public:
    // The client area as designed: 9600 x 2025 twips.
    static constexpr int kClientWidth = 640;
    static constexpr int kClientHeight = 135;
    // The gap between the help window's lower edge and the main window's: 45 twips.
    static constexpr int kBottomGap = 3;

    // Places the window by the main window's outer frame (screen pixels) and writes the text chosen
    // by `selection`.
    OpenHelp(const help::HelpSelection& selection, const QRect& mainFrame);

    // The text ShowHelpText wrote, line ends as CR LF; empty when it wrote none.
    const QString& text() const { return text_; }
    QPlainTextEdit* textBox() const { return Text1_; }

    // The placement: left at the screen's left edge, the lower edge kBottomGap pixels above the
    // main window's lower edge.
    void placeBy(const QRect& mainFrame);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowHelpText(const help::HelpSelection& selection);
    void fitTextBox();

    QPlainTextEdit* Text1_;
    QString text_;
    QRect mainFrame_;
    bool placedShown_ = false;
};
