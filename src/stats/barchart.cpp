#include "stats/barchart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Few enough grid lines for whole-number labels at any reasonable chart height.
constexpr int kMaxIntervals = 8;
// Space between a count and the edges of its bar, in pixels.
constexpr qreal kCountPadding = 2;
// Above all series and grid lines.
constexpr qreal kCountZ = 1000;

// Whether a count of this size can be read inside its bar (white on the bar's colour); one that
// cannot is drawn above the bar instead.
bool countFitsInside(const QSizeF& text, const QSizeF& bar) {
    return text.width() + 2 * kCountPadding <= bar.width() && text.height() + 2 * kCountPadding <= bar.height();
}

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
    // What the chart on show owns; null before the first setBars.
    QBarSeries* series = nullptr;
    QValueAxis* axis = nullptr;
    std::vector<QGraphicsSimpleTextItem*> counts;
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
    for (int v : values_)
        *set << v;
    auto* series = new QBarSeries;
    series->append(set);
    // The chart's own value labels are cut to the bar's width; the counts are drawn by placeCounts.
    series->setLabelsVisible(false);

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

    std::vector<QGraphicsSimpleTextItem*> counts;
    for (int v : values_) {
        auto* text = new QGraphicsSimpleTextItem(QString::number(v), chart);
        text->setFont(set->labelFont());
        text->setZValue(kCountZ);
        text->setVisible(false);
        counts.push_back(text);
    }
    QObject::connect(chart, &QChart::plotAreaChanged, this, [this] { placeCounts(); });

    QChart* old = chart_->view->chart();
    chart_->series = series;
    chart_->axis = axis;
    chart_->counts = std::move(counts);
    chart_->view->setChart(chart);
    delete old;
}

// Each count goes inside the top of its bar in white where it fits, else just above the bar in a
// dark colour, so no count is cut or lost against the background.
void BarChart::placeCounts() {
    const bool laidOut = !chart_->view->chart()->plotArea().isEmpty();
    for (int i = 0; i < int(chart_->counts.size()); ++i) {
        QGraphicsSimpleTextItem* text = chart_->counts[std::size_t(i)];
        text->setVisible(laidOut);
        if (!laidOut)
            continue;
        const QRectF bar = barRect(i);
        const QSizeF size = text->boundingRect().size();
        const bool inside = countFitsInside(size, bar.size());
        text->setBrush(inside ? QColor(Qt::white) : QColor(Qt::black));
        const qreal top = inside ? bar.top() + kCountPadding : bar.top() - kCountPadding - size.height();
        text->setPos(std::round(bar.center().x() - size.width() / 2), std::round(top));
    }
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

QRectF BarChart::barRect(int bar) const {
    if (!chart_->series || bar < 0 || bar >= int(values_.size()))
        return {};
    // The bar series centres bar i on category i, barWidth categories wide.
    const qreal half = chart_->series->barWidth() / 2;
    QChart* chart = chart_->view->chart();
    const QPointF topLeft = chart->mapToPosition(QPointF(bar - half, values_[std::size_t(bar)]), chart_->series);
    const QPointF bottomRight = chart->mapToPosition(QPointF(bar + half, 0), chart_->series);
    return QRectF(topLeft, bottomRight).normalized();
}

const QGraphicsSimpleTextItem* BarChart::countLabel(int bar) const {
    return bar >= 0 && bar < int(chart_->counts.size()) ? chart_->counts[std::size_t(bar)] : nullptr;
}
