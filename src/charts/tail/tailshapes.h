#pragma once

#include "charts/trend/trendfill.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The shapes the tail charts are made of, each written once: blocks laid out left to right with one
// separator column between two, the columns of a trend block with its gathering "+" columns, and
// the value group (a trend block, followed in most charts by the value's parity, 012 road and tail).
namespace tailchart {

// One column of a trend block: the value that heads it, and whether it gathers more than that one
// value ("3+", "17+").
struct Bucket {
    int value = 0;
    bool plus = false;
};

// The columns of a trend block and the column each value goes to. A column takes the values from
// its own up to the next column's; a leading "+" column takes every value below the second column
// ("3+" gathers the tail sums up to 11), a trailing one every value from its own on. A value no
// column takes has no column.
class Scale {
public:
    explicit Scale(std::vector<Bucket> buckets);
    // One column for each value low..high.
    static Scale range(int low, int high);
    // One column for each value low..high, then the gathering columns that begin at `plusFrom`.
    static Scale capped(std::optional<int> lowPlus, int low, int high, const std::vector<int>& plusFrom);

    int size() const { return int(buckets_.size()); }
    std::optional<int> columnOf(int value) const; // counted from the block's first column
    QStringList labels() const;                  // "12", "41+"
    std::vector<int> values() const;             // what each column stands for: the value heading it
    // The columns whose labels are set smaller: the gathering columns, but a leading one.
    std::vector<int> smallColumns() const;

private:
    std::vector<Bucket> buckets_;
};

// Lays a chart's blocks out from column 2 on, left to right, one separator column between two.
class ChartBuilder {
public:
    explicit ChartBuilder(int headerRows);

    // Appends a block of one column per label; returns its index among the chart's blocks. The
    // published layout carries the labels as the marks' texts wherever they are not the decimal
    // texts of the values.
    int add(const QString& caption, const QStringList& labels, std::vector<int> values,
            MarkKind kind = MarkKind::Block, bool trendLines = true);
    // A block whose columns stand for the scale's values, labelled by it.
    int add(const QString& caption, const Scale& scale);

    int firstColumn(int block) const { return chart_.blocks[std::size_t(block)].first; }
    // Label cells of `columns` (counted from the block's first) in size 7, and the same columns of
    // the first preselection row in size 8.
    void smallLabels(int block, const std::vector<int>& columns);

    // The chart: its columns end with the last block, the separators are the columns between blocks,
    // and the newest draws end the view with the five preselection rows.
    TrendChart finish(std::function<void(const HistoryStore&, int, TrendMarks&)> marks) &&;
    TrendChart& chart() { return chart_; }

private:
    TrendChart chart_;
    int next_ = 2;
};

// What a value group shows of its value: the value alone in its trend block, or with its parity
// ("奇", "偶") and 012 road, and with its tail where the tail block has a caption.
struct GroupShape {
    QString caption;
    Scale scale;
    bool classes = false;
    QString tailCaption; // empty: no tail block
};

// The blocks of one value in a chart, in the order of its shape.
class ValueGroup {
public:
    // Appends the group's blocks to `builder`.
    ValueGroup(ChartBuilder& builder, const GroupShape& shape);
    // The marks of `value` in the group's row: the trend mark shows the value itself, also under a
    // gathering column; a value without a column has no trend mark, its other marks stay.
    void mark(TrendMarks& marks, int value) const;

private:
    Scale scale_;
    int block_ = 0;
    int first_ = 0;
    bool classes_ = false;
    bool tail_ = false;
};

// The caption of ball slot 0..6: "第一位".."第六位", "蓝球".
QString slotCaption(int slot);

} // namespace tailchart
