#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

class CIniFile;
namespace platform {
class ProfileText;
}

// One history row: slots 0..5 the six reds in ascending order, slot 6 the blue.
using DrawRow = std::array<std::int16_t, 7>;
inline constexpr DrawRow kGuardRow{255, 255, 255, 255, 255, 255, 255};

// A draw index or slot outside the store. Computing code lets it end the fill or test that asked.
class SubscriptOutOfRange : public std::out_of_range {
public:
    SubscriptOutOfRange() : std::out_of_range("subscript out of range") {}
};

// The draw history as every chart, statistic and filter reads it. Written only by LoadHistory.
struct HistoryStore {
    // Number of draws; rows 0..HistoryCount-1 of HistoryHao, oldest first.
    int HistoryCount = 0;
    // HistoryCount + 1 rows; the last one, the guard row, holds 255 in all seven slots.
    std::vector<DrawRow> HistoryHao{kGuardRow};
    // The seven-digit draw number of each draw row.
    QStringList HistoryQiHao;

    // Checked access: rows 0..HistoryCount (the guard row included), slots 0..6.
    std::int16_t at(int q, int slot) const {
        if (q < 0 || q > HistoryCount || slot < 0 || slot > 6)
            throw SubscriptOutOfRange();
        return HistoryHao[std::size_t(q)][std::size_t(slot)];
    }
    // The six reds of row q (0..HistoryCount), for the indicators that read all six at once.
    const std::int16_t* reds(int q) const {
        if (q < 0 || q > HistoryCount)
            throw SubscriptOutOfRange();
        return HistoryHao[std::size_t(q)].data();
    }
};

// A ball as every chart and file writes it: two digits, a "0" in front below 10 ("07").
inline QString ballText(int n) {
    return n >= 0 && n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n);
}

// The value of a draw record that the loader reads as `row`: the seven numbers as two digits each,
// run together ("01020304050616").
inline QString drawValueText(const DrawRow& row) {
    QString text;
    for (const std::int16_t n : row)
        text += ballText(n);
    return text;
}

// The outcome of reading the lines of the section History.
struct ParsedHistory {
    std::vector<DrawRow> rows; // ascending draw number
    QStringList drawNumbers;   // the key of each row
    int skippedLines = 0;      // invalid, duplicate or stray lines
};

// Keeps every valid entry: a key of a year 2003..2100 and an issue 001..999, a value of fourteen
// digits with six distinct reds 1..33, stored ascending whatever order the line lists them in, and
// a blue 1..16. A key is decided by its first line: a later line of the key is skipped, and a first
// line that is invalid leaves the key out.
ParsedHistory parseHistorySection(const QStringList& lines);

// The draws of a file that is a whole history and nothing else: its text reads back unchanged, and
// its section History holds at least one draw and no line the loader skips. No value otherwise.
std::optional<ParsedHistory> wholeHistory(const platform::ProfileText& profile);

inline const QString kHistoryWarningText = QStringLiteral("历史数据有误，请立即在线更新数据！");
inline const QString kHistoryWarningTitle = QStringLiteral("岑舟双色球提醒您");

// Rebuilds the store from the section History of the file bound to `numberIni`; shows the warning
// once when any line of the section was not a valid draw, or when the file holds anything but no
// draw. Never fails towards its caller.
void LoadHistory(HistoryStore& store, CIniFile& numberIni);
