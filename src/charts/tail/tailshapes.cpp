/*
 * Provides the building blocks of the tail charts. Scale maps a value to a column of a trend
 * block. ChartBuilder appends blocks from column 2 on, one separator column between neighbours,
 * and finish hands out the assembled TrendChart. ValueGroup lays out a value's trend block
 * followed by optional parity, 012 road and tail blocks, then marks one value across them. Its
 * marking recomputes those columns from first_ and the scale size, so it depends on the builder
 * placing its blocks back to back with single separators.
 */
#include "charts/tail/tailshapes.h"

#include "indicators/indicators.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tailchart {

namespace {
constexpr int kParityColumns = 2;
constexpr int kRoadColumns = 3;
constexpr int kTailColumns = 10;
constexpr int kLabelSize = 7;        // the label of a gathering column
constexpr int kPreselectionSize = 8; // its first preselection row

// Used by ChartBuilder::add to tell whether a block's labels are just its values written in
// decimal.
QStringList decimalTexts(const std::vector<int>& values) {
    QStringList texts;
    for (const int v : values)
        texts << numberLabel(v);
    return texts;
}
} // namespace

Scale::Scale(std::vector<Bucket> buckets) : buckets_(std::move(buckets)) {
    // columnOf reads front() unconditionally, so a block without a column is refused here.
    if (buckets_.empty())
        throw std::invalid_argument("a trend block needs a column");
}

Scale Scale::range(int low, int high) {
    return capped(std::nullopt, low, high, {});
}

// Buckets come out as the leading gathering column, then the singles, then the trailing ones;
// columnOf's binary search needs them ascending. Example capped(3, 12, 40, {41}): columns "3+",
// "12".."40", "41+".
Scale Scale::capped(std::optional<int> lowPlus, int low, int high, const std::vector<int>& plusFrom) {
    std::vector<Bucket> buckets;
    if (lowPlus)
        buckets.push_back({*lowPlus, true});
    for (int v = low; v <= high; ++v)
        buckets.push_back({v, false});
    for (const int v : plusFrom)
        buckets.push_back({v, true});
    return Scale(std::move(buckets));
}

std::optional<int> Scale::columnOf(int value) const {
    // A leading gathering column takes every value below the second column.
    if (buckets_.front().plus && size() > 1 && value < buckets_[1].value)
        return 0;
    // Else the last column headed by a value not above it: a gathering column takes the value, a
    // single one only its own.
    const auto it = std::upper_bound(buckets_.begin(), buckets_.end(), value,
                                     [](int v, const Bucket& b) { return v < b.value; });
    // A value below the first column with no leading gathering column has no column.
    if (it == buckets_.begin())
        return std::nullopt;
    const Bucket& bucket = *(it - 1);
    // Rejects a value between single columns. Example range(0, 2) with value 5: the last bucket 2
    // is single and differs from 5, so there is no column. Under capped(3, 12, 40, {41}), 50 lands
    // in "41+" and 20 in column 9.
    if (!bucket.plus && bucket.value != value)
        return std::nullopt;
    return int(it - buckets_.begin()) - 1;
}

QStringList Scale::labels() const {
    QStringList labels;
    for (const Bucket& b : buckets_)
        labels << (b.plus ? numberLabel(b.value) + u'+' : numberLabel(b.value));
    return labels;
}

std::vector<int> Scale::values() const {
    std::vector<int> values;
    for (const Bucket& b : buckets_)
        values.push_back(b.value);
    return values;
}

std::vector<int> Scale::smallColumns() const {
    std::vector<int> columns;
    // Starts at 1, so a leading gathering column keeps the normal label size.
    for (int j = 1; j < size(); ++j)
        if (buckets_[std::size_t(j)].plus)
            columns.push_back(j);
    return columns;
}

ChartBuilder::ChartBuilder(int headerRows) {
    chart_.headerRows = headerRows;
    // One header row gives 5, two give 6.
    chart_.topOffset = headerRows + 4;
}

int ChartBuilder::add(const QString& caption, const QStringList& labels, std::vector<int> values, MarkKind kind,
                      bool trendLines) {
    // Every block except the first claims the next free column as its separator: blocks at 2..11,
    // separator 12, the next block from 13.
    if (!chart_.blocks.empty())
        chart_.separators.push_back(next_++);
    const int first = next_;
    next_ += int(labels.size());
    // Labels "0", "1" over values 0, 1 leave markTexts empty; "奇", "偶" over 1, 0 keep their
    // labels.
    const QStringList markTexts = labels == decimalTexts(values) ? QStringList() : labels;
    chart_.blocks.push_back({first, next_ - 1, caption, labels, std::move(values), kind, trendLines, markTexts});
    return int(chart_.blocks.size()) - 1;
}

int ChartBuilder::add(const QString& caption, const Scale& scale) {
    return add(caption, scale.labels(), scale.values());
}

void ChartBuilder::smallLabels(int block, const std::vector<int>& columns) {
    const int first = firstColumn(block);
    for (const int c : columns) {
        // headerRows - 1 is the label row; preselection offset 0 is the first preselection row.
        chart_.fontSizes.push_back({FontSizeCell::Row::Header, chart_.headerRows - 1, first + c, first + c, kLabelSize});
        chart_.fontSizes.push_back({FontSizeCell::Row::Preselection, 0, first + c, first + c, kPreselectionSize});
    }
}

// Rvalue-qualified: the chart is moved out, so the builder must not be used afterwards.
TrendChart ChartBuilder::finish(std::function<void(const HistoryStore&, int, TrendMarks&)> marks) && {
    chart_.columns = next_;
    chart_.marks = std::move(marks);
    return std::move(chart_);
}

ValueGroup::ValueGroup(ChartBuilder& builder, const GroupShape& shape)
    : scale_(shape.scale), classes_(shape.classes), tail_(shape.classes && !shape.tailCaption.isEmpty()) {
    block_ = builder.add(shape.caption, scale_);
    first_ = builder.firstColumn(block_);
    builder.smallLabels(block_, scale_.smallColumns());
    if (!classes_)
        return;
    // The values 1, 0 put odd under "奇", matching IsOdd == 1 below.
    builder.add(QStringLiteral("奇偶"), {QStringLiteral("奇"), QStringLiteral("偶")}, {1, 0});
    builder.add(QStringLiteral("012路"), Scale::range(0, kRoadColumns - 1));
    if (tail_)
        builder.add(shape.tailCaption, Scale::range(0, kTailColumns - 1));
}

void ValueGroup::mark(TrendMarks& marks, int value) const {
    if (const auto column = scale_.columnOf(value))
        marks.mark(block_, first_ + *column, numberLabel(value));
    if (!classes_)
        return;
    // Skips the trend block and its separator. Example: first_ = 2, ten columns: trend 2..11,
    // parity 13..14, road 16..18, tail 20..29.
    const int parity = first_ + scale_.size() + 1;
    marks.mark(block_ + 1, IsOdd(std::int16_t(value)) == 1 ? parity : parity + 1);
    const int road = parity + kParityColumns + 1;
    marks.mark(block_ + 2, road + Mod3(std::int16_t(value)));
    if (tail_)
        marks.mark(block_ + 3, road + kRoadColumns + 1 + TailOf(std::int16_t(value)));
}

QString slotCaption(int slot) {
    static const std::array<QString, 7> captions{
        QStringLiteral("第一位"), QStringLiteral("第二位"), QStringLiteral("第三位"), QStringLiteral("第四位"),
        QStringLiteral("第五位"), QStringLiteral("第六位"), QStringLiteral("蓝球")};
    // A slot outside 0..6 gets an empty caption.
    return slot >= 0 && slot < 7 ? captions[std::size_t(slot)] : QString();
}

} // namespace tailchart
