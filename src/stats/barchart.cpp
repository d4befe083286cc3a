#include "stats/barchart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

struct BarChart::Chart {
    QChartView* view = nullptr;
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
    const int top = values_.empty() ? 0 : *std::max_element(values_.begin(), values_.end());
    // Room above the highest bar for its value label.
    axis->setRange(0, std::max(1, top + top / 10 + 1));
    axis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(axis, Qt::AlignLeft);
    series->attachAxis(axis);

    QChart* old = chart_->view->chart();
    chart_->view->setChart(chart);
    delete old;
}

QString BarChart::label(int bar) const {
    return bar >= 0 && bar < labels_.size() ? labels_[bar] : QString();
}

int BarChart::value(int bar) const {
    return bar >= 0 && bar < int(values_.size()) ? values_[std::size_t(bar)] : 0;
}
