/*
 * Pure functions over a HistoryStore that turn draw numbers into integers, filter draws by number
 * range, count ball hits and ball pairs, find one issue across years and rank draws by how many
 * picked balls they share. A draw index d addresses HistoryQiHao for its number and history.at(d,
 * s) for slot s, with slots 0..5 read as reds and slot 6 as the blue. drawInRange is the filter
 * behind both countHits and countPairs. pickOf builds the SimilarPick that findSimilarDraws reads
 * through redPicked and bluePicked, and no state is kept between calls.
 */
#include "stats/lookups.h"

#include <algorithm>

namespace stats {

namespace {

bool isRed(int n) { return n >= 1 && n <= 33; }
bool isBlue(int n) { return n >= 1 && n <= 16; }

} // namespace

// Trims before parsing, so " 2003001 " reads as 2003001.
qint64 numberValue(const QString& text) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// An index outside HistoryQiHao counts as out of range, which also covers a HistoryCount larger
// than the list of numbers.
bool drawInRange(const HistoryStore& history, int d, qint64 start, qint64 end) {
    if (d < 0 || d >= history.HistoryQiHao.size())
        return false;
    const qint64 q = numberValue(history.HistoryQiHao[d]);
    return start <= q && q <= end;
}

std::vector<int> countHits(const HistoryStore& history, qint64 start, qint64 end, int firstSlot, int lastSlot,
                           int balls) {
    // Sized balls + 1 so a ball number indexes its own counter; a negative balls still yields the
    // single unused element 0.
    std::vector<int> counts(std::size_t(std::max(balls, 0) + 1), 0);
    for (int d = 0; d < history.HistoryCount; ++d) {
        if (!drawInRange(history, d, start, end))
            continue;
        // Bit n marks ball n as already counted in this draw, so a number repeated across slots
        // adds one; the n < 64 test keeps the shift defined.
        std::uint64_t seen = 0;
        // Slot bounds are clamped to 0..6, so slots 0..5 count reds only and 6..6 counts the blue
        // alone.
        for (int s = std::max(firstSlot, 0); s <= std::min(lastSlot, 6); ++s) {
            const int n = history.at(d, s);
            if (n >= 1 && n <= balls && n < 64 && !(seen & (std::uint64_t(1) << n))) {
                seen |= std::uint64_t(1) << n;
                ++counts[std::size_t(n)];
            }
        }
    }
    return counts;
}

QString nextIssue(const HistoryStore& history) {
    // Needs at least one draw and a number for the newest one; a newest number of 2003153 gives
    // "2003154".
    if (history.HistoryCount < 1 || history.HistoryQiHao.size() < history.HistoryCount)
        return {};
    return QString::number(numberValue(history.HistoryQiHao[history.HistoryCount - 1]) + 1);
}

std::vector<int> sameIssueDraws(const HistoryStore& history, const QString& entry, int year) {
    std::vector<int> found;
    // Characters 4..6 (zero based) form the issue part: entry 2024015 gives 015, which is joined
    // to each year as 2003015, 2004015 and so on.
    const QString issue = entry.mid(4, 3);
    const int n = std::min(history.HistoryCount, int(history.HistoryQiHao.size()));
    // A year with no matching draw adds nothing, so the result can be shorter than the span of
    // years; the break keeps the first match of each year.
    for (int y = 2003; y <= year; ++y) {
        const QString key = QString::number(y) + issue;
        for (int d = 0; d < n; ++d) {
            if (history.HistoryQiHao[d] == key) {
                found.push_back(d);
                break;
            }
        }
    }
    return found;
}

QString redsText(const DrawRow& row) {
    QString text;
    for (int s = 0; s < 6; ++s)
        text += ballText(row[std::size_t(s)]) + QLatin1Char(' ');
    return text;
}

SimilarPick pickOf(const std::vector<int>& reds, const std::vector<int>& blues) {
    // Unpicked entries stay 0, which never equals a valid red n or 33 + n, so the picked tests can
    // rely on equality alone.
    SimilarPick pick{};
    for (int n : reds)
        if (isRed(n))
            pick[std::size_t(n)] = std::int16_t(n);
    // Blue 1 goes to index 34 and blue 16 to index 49; numbers out of range are dropped without
    // notice.
    for (int n : blues)
        if (isBlue(n))
            pick[std::size_t(33 + n)] = std::int16_t(33 + n);
    return pick;
}

bool redPicked(const SimilarPick& pick, int n) {
    return isRed(n) && pick[std::size_t(n)] == n;
}

bool bluePicked(const SimilarPick& pick, int n) {
    return isBlue(n) && pick[std::size_t(33 + n)] == 33 + n;
}

QStringList resultClasses() {
    return {QStringLiteral("显示全部结果"),         QStringLiteral("显示6个红球 + 1个蓝球"),
            QStringLiteral("显示6个红球"),          QStringLiteral("显示5个红球 + 1个蓝球"),
            QStringLiteral("显示5个红球"),          QStringLiteral("显示4个红球 + 1个蓝球"),
            QStringLiteral("显示4个红球"),          QStringLiteral("显示3个红球 + 1个蓝球"),
            QStringLiteral("显示小于等于3个红球")};
}

std::vector<int> findSimilarDraws(const HistoryStore& history, const SimilarPick& pick, int k) {
    // Class index c = 2 × (6 − r) + (blue picked ? 0 : 1): 0 is (6, blue), 13 is (0, no blue).
    // Item k (1..7) lists class k − 1; item 8 lists classes 7..13; item 0 all of them.
    constexpr int kClasses = 14;
    std::array<std::vector<int>, kClasses> byClass;
    // Each draw lands in exactly one of the 14 classes, for example 4 picked reds and an unpicked
    // blue give 2 × (6 − 4) + 1 = 5. Draws are visited in history order, so each class keeps that
    // order.
    for (int d = 0; d < history.HistoryCount; ++d) {
        int r = 0;
        for (int s = 0; s < 6; ++s)
            r += redPicked(pick, history.at(d, s)) ? 1 : 0;
        const bool blue = bluePicked(pick, history.at(d, 6));
        byClass[std::size_t(2 * (6 - r) + (blue ? 0 : 1))].push_back(d);
    }
    // first 0 with last −1 is an empty range, which is what any k outside 0..8 ends with.
    int first = 0;
    int last = -1;
    if (k == 0) {
        last = kClasses - 1;
    } else if (k >= 1 && k <= 7) {
        first = last = k - 1;
    } else if (k == 8) {
        first = 7;
        last = kClasses - 1;
    }
    // Classes are appended from the best match downwards, so item 0 lists (6, blue) draws before
    // (6, no blue) ones.
    std::vector<int> listed;
    for (int c = first; c <= last; ++c)
        listed.insert(listed.end(), byClass[std::size_t(c)].begin(), byClass[std::size_t(c)].end());
    return listed;
}

int PairCounts::at(int a, int b) const {
    // Indices out of range read 0 rather than fault; each row has partners + 1 cells, so (3, 5) of
    // the red-red table sits at 3 × 34 + 5 = 107.
    if (a < 0 || a > 33 || b < 0 || b > partners)
        return 0;
    return cells[std::size_t(a * (partners + 1) + b)];
}

PairCounts countPairs(const HistoryStore& history, PairKind kind, qint64 start, qint64 end) {
    PairCounts counts;
    // Both tables have rows 0..33, with columns 0..33 for red-red and 0..16 for red-blue; row 0
    // and column 0 stay zero because only valid numbers are added.
    counts.partners = kind == PairKind::RedRed ? 33 : 16;
    const int width = counts.partners + 1;
    counts.cells.assign(std::size_t(34 * width), 0);
    auto add = [&](int a, int b) { ++counts.cells[std::size_t(a * width + b)]; };
    for (int d = 0; d < history.HistoryCount; ++d) {
        if (!drawInRange(history, d, start, end))
            continue;
        if (kind == PairKind::RedRed) {
            // All 15 slot pairs j < k of the six reds; storing under (min, max) fills only the
            // upper triangle, so a pair is read with its smaller number first.
            for (int j = 0; j < 5; ++j) {
                for (int k = j + 1; k < 6; ++k) {
                    const int a = history.at(d, j);
                    const int b = history.at(d, k);
                    if (isRed(a) && isRed(b) && a != b)
                        add(std::min(a, b), std::max(a, b));
                }
            }
        } else {
            // A draw with an invalid blue adds no red-blue pair at all.
            const int blue = history.at(d, 6);
            if (!isBlue(blue))
                continue;
            for (int j = 0; j < 6; ++j)
                if (isRed(history.at(d, j)))
                    add(history.at(d, j), blue);
        }
    }
    return counts;
}

} // namespace stats
