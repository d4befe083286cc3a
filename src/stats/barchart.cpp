#include "stats/barchart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Few enough grid lines for whole-number labels at any reasonable chart height.
constexpr int kMaxIntervals = 8;

} // namespace

namespace stats {

ValueScale valueScale(int highest) {
    const qint64 h = std::max(0, highest);
    const qint64 need = h + h / 10 + 1; // room above the highest bar for its count
    for (qint64 power = 1;; power *= 10) {
        for (const qint64 mantissa : {1, 2, 5}) {
            const qint64 step = mantissa * power;
            const qint64 intervals = (need + step - 1) / step;
            if (intervals <= kMaxIntervals)
                return {int(intervals * step), int(step)};
        }
    }
}

} // namespace stats

struct BarChart::Chart {
    QChartView* view = nullptr;
    // Owned by the chart on show.
    QValueAxis* axis = nullptr;
};

BarChart::BarChart(QWidget* parent) : QWidget(parent), chart_(new Chart) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    chart_->view = new QChartView(this);
    chart_->view->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(chart_->view);
}

BarChart::~BarChart() {
    delete chart_;
}

void BarChart::setBars(const QStringList& labels, const std::vector<int>& values) {
    labels_ = labels;
    values_ = values;
    values_.resize(std::size_t(labels_.size()), 0);

    auto* set = new QBarSet(QString());
    set->setColor(QColor(0, 0, 255));
    set->setLabelColor(Qt::white);
    for (int v : values_)
        *set << v;
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);

    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->setVisible(false);
    auto* categories = new QBarCategoryAxis;
    categories->append(labels_);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* axis = new QValueAxis;
    const stats::ValueScale scale =
        stats::valueScale(values_.empty() ? 0 : *std::max_element(values_.begin(), values_.end()));
    axis->setRange(0, scale.top);
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setTickCount(scale.top / scale.step + 1);
    axis->setMinorTickCount(0);
    axis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(axis, Qt::AlignLeft);
    series->attachAxis(axis);

    QChart* old = chart_->view->chart();
    chart_->view->setChart(chart);
    chart_->axis = axis;
    delete old;
}

QString BarChart::label(int bar) const {
    return bar >= 0 && bar < labels_.size() ? labels_[bar] : QString();
}

int BarChart::value(int bar) const {
    return bar >= 0 && bar < int(values_.size()) ? values_[std::size_t(bar)] : 0;
}

const QValueAxis* BarChart::valueAxis() const {
    return chart_->axis;
}
