#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

class QValueAxis;

namespace stats {

// The value axis of a count chart: 0..top in whole steps of 1, 2 or 5 × 10^k, top a multiple of
// step with room above the highest bar for the count drawn over it; 0..1 when every bar is 0.
struct ValueScale {
    int top;
    int step;
};
ValueScale valueScale(int highest);

} // namespace stats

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

    // The value axis of the chart on show; null before the first setBars.
    const QValueAxis* valueAxis() const;

private:
    struct Chart;
    Chart* chart_;
    QStringList labels_;
    std::vector<int> values_;
};
