#pragma once

#include <QLineEdit>

// A one-line text box that takes only the digits 0..9 from the user: typed keys, pasted and dropped
// text alike lose every other character, while what the program puts there stays as it is (a
// setting read from a file keeps its letters until the user edits them away).
class DigitEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit DigitEdit(QWidget* parent = nullptr);

    // Shows the text unfiltered.
    void setTextAsIs(const QString& text);

private:
    QString accepted_; // the text as it stood before the edit being checked
};
