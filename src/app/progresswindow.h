#pragma once

#include "shrink/page/runprogress.h"

#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

class QLabel;
class QProgressBar;

// The small borderless window that shows the progress of the start-up and of a shrink run.
class ProgressWindow : public QDialog, public RunProgress {
    Q_OBJECT

public:
    // While `shrinkMode` is set the label reads the shrink run's text from the start.
    explicit ProgressWindow(bool shrinkMode, QWidget* parent = nullptr);

    void setMaximum(int maximum) override;
    void setValue(int value) override;
    void setText(const QString& text);
    int value() const;
    QString text() const;

    // Every value and text it showed, in order, for tests.
    struct Step {
        int value;
        QString text;
    };
    const std::vector<Step>& steps() const { return steps_; }

private:
    QProgressBar* bar_;
    QLabel* label_;
    std::vector<Step> steps_;
};
