/*
 * Restricts user edits to digits while leaving text set by the program alone. The validator
 * compares each candidate text with accepted_, which textChanged and setTextAsIs keep as the last
 * text. It then strips non-digits from the changed middle part only.
 */
#include "settings/digitedit.h"

#include <QValidator>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Filters only what an edit inserted: the new text against the one before it, the part between
// their common beginning and end.
class InsertedDigits : public QValidator {
public:
    InsertedDigits(const QString& before, QObject* parent) : QValidator(parent), before_(before) {}

    State validate(QString& input, int& pos) const override {
        const qsizetype maxCommon = std::min(before_.size(), input.size());
        qsizetype head = 0;
        while (head < maxCommon && before_[head] == input[head])
            ++head;
        qsizetype tail = 0;
        // Example: before "1a", input "1b5a" with the cursor at 3 gives head 1 and tail 1. Only
        // "b5" is filtered, giving "15a" with the cursor at 2.
        while (tail < maxCommon - head && before_[before_.size() - 1 - tail] == input[input.size() - 1 - tail])
            ++tail;
        QString kept;
        int removedBeforeCursor = 0;
        for (qsizetype i = head; i < input.size() - tail; ++i) {
            if (isDigit(input[i]))
                kept += input[i];
            else if (i < pos)
                ++removedBeforeCursor;
        }
        if (kept.size() != input.size() - tail - head) {
            input = input.left(head) + kept + input.right(tail);
            pos -= removedBeforeCursor;
        }
        // Never Intermediate or Invalid: bad characters are removed instead of the edit being
        // refused.
        return Acceptable;
    }

private:
    const QString& before_;
};

} // namespace

DigitEdit::DigitEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new InsertedDigits(accepted_, this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
}

void DigitEdit::setTextAsIs(const QString& text) {
    accepted_ = text;
    setText(text);
}
