#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

// The one place that uses Qt Charts: a bar chart of one series with a label under each bar and
// the value shown at the bar, without a legend.
class BarChart : public QWidget {
public:
    explicit BarChart(QWidget* parent = nullptr);
    ~BarChart() override;

    // Replaces the bars: bar i is labelled labels[i] and has height values[i].
    void setBars(const QStringList& labels, const std::vector<int>& values);

    int barCount() const { return int(labels_.size()); }
    QString label(int bar) const;
    int value(int bar) const;

private:
    struct Chart;
    Chart* chart_;
    QStringList labels_;
    std::vector<int> values_;
};
