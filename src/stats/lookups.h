#pragma once

#include "history/history.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// The counting and searching behind the statistics (button 12) and history look-ups (button 13).
// Everything here reads the history handed in and nothing else, so a test can give it a fixture.
namespace stats {

// The numeric value of a draw number or of a list's text; an empty or unreadable text is 0.
qint64 numberValue(const QString& text);

// Whether draw d's number lies in [start, end], both ends included.
bool drawInRange(const HistoryStore& history, int d, qint64 start, qint64 end);

// How many draws in [start, end] hold ball n (1..balls) in one of the slots firstSlot..lastSlot,
// each draw counted once per ball; element 0 is unused. Values outside 1..balls are skipped.
std::vector<int> countHits(const HistoryStore& history, qint64 start, qint64 end, int firstSlot, int lastSlot,
                           int balls);

// The next issue: the newest draw number plus one, with no year change; empty with no draw.
QString nextIssue(const HistoryStore& history);

// The draws that carry the issue part (characters 5..7) of `entry` in the years 2003..year, oldest
// year first, one per year at most (the first such draw of the history).
std::vector<int> sameIssueDraws(const HistoryStore& history, const QString& entry, int year);

// The red text of a same-issue row: each red in two digits followed by one blank.
QString redsText(const DrawRow& row);

// SimilarPick: index n (1..33) holds n for a picked red, 33 + n for a picked blue n.
using SimilarPick = std::array<std::int16_t, 50>;
SimilarPick pickOf(const std::vector<int>& reds, const std::vector<int>& blues);
bool redPicked(const SimilarPick& pick, int n);
bool bluePicked(const SimilarPick& pick, int n);

// The nine items of ResultCombo.
QStringList resultClasses();

// The draws that item k of ResultCombo lists for the pick, in listing order: classes (6, blue),
// (6, no blue) ... (0, no blue), oldest first within a class. Any k outside 0..8 lists nothing.
std::vector<int> findSimilarDraws(const HistoryStore& history, const SimilarPick& pick, int k);

// The two co-occurrence tables: red with red, red with blue.
enum class PairKind { RedRed, RedBlue };

// A count matrix indexed (0..33, 0..partners): RedPairCount (partners 33) counts each red pair under
// (smaller, larger), RedBluePairCount (partners 16) each red with the draw's blue. Values outside
// their range and pairs of equal reds are skipped.
struct PairCounts {
    int partners = 0;
    std::vector<std::int16_t> cells; // 34 × (partners + 1)
    int at(int a, int b) const;
};
PairCounts countPairs(const HistoryStore& history, PairKind kind, qint64 start, qint64 end);

} // namespace stats
