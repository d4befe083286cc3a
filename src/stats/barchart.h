#pragma once

#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <vector>

class QGraphicsSimpleTextItem;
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

    // What the chart on show draws, in the chart's coordinates: the value axis, a bar and the text
    // of its count; null or empty before the first setBars or for a bar that does not exist.
    const QValueAxis* valueAxis() const;
    QRectF barRect(int bar) const;
    const QGraphicsSimpleTextItem* countLabel(int bar) const;

private:
    struct Chart;
    void placeCounts();

    Chart* chart_;
    QStringList labels_;
    std::vector<int> values_;
};
