#include "shrink/filtrate.h"

#include "indicators/zones.h"
#include "platform/messages.h"

#include <QElapsedTimer>
#include <algorithm>
#include <bit>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>

namespace {

const QString kTitle = QStringLiteral("岑舟双色球");

void warn(const QString& text) {
    platform::showMessage({kTitle, text, platform::MessageIcon::Warning, platform::MessageButtons::Ok,
                           platform::MessageAnswer::Ok});
}

// Class counts of the reds, four bits per class, for every modulus 3..12 and every zone count
// 3..11: the remainder and zone conditions and the group-count filters all read them. A count (at
// most 6) plus a bias of at most 8 stays inside its nibble, so the nibble's top bit tells whether
// the count passed a bound.
constexpr int kRemainderPartitions = 10; // moduli 3..12
constexpr int kPartitions = kRemainderPartitions + 9;
constexpr int remainderPartition(int m) {
    return m - 3;
}
constexpr int zonePartition(int n) {
    return kRemainderPartitions + n - 3;
}
constexpr std::uint64_t kNibbleHigh = 0x888888888888ULL;

int classOf(int partition, int x) {
    return partition < kRemainderPartitions ? x % (partition + 3)
                                            : zones::ZoneOf(partition - kRemainderPartitions + 3, x) - 1;
}

// The number of classes that hold a red: a count of 1 or more plus 7 sets its nibble's top bit.
[[gnu::always_inline]] inline int distinctClasses(std::uint64_t counts, std::uint64_t classTops) {
    return std::popcount((counts + (classTops >> 3) * 7) & classTops);
}

// Counts and sums of the reds that each red adds to independently, packed into one word so that a
// red adds them all at once: a byte each for the sum and the tail sum, a nibble each for the counts.
namespace tally {
constexpr int kOdd = 0, kPrime = 4, kBig = 8, kPrimeTails = 12, kBigTails = 16, kRoad0 = 20, kTailSum = 32,
              kSum = 48;
inline int field(std::uint64_t tallies, int at, int bits = 4) {
    return int(tallies >> at & ((1u << bits) - 1));
}
} // namespace tally

std::uint64_t tallyOf(int x) {
    const auto v = std::int16_t(x);
    const std::int16_t tail = TailOf(v);
    return std::uint64_t(IsOdd(v)) << tally::kOdd | std::uint64_t(IsPrime(v)) << tally::kPrime |
           std::uint64_t(IsBig(v)) << tally::kBig | std::uint64_t(IsPrime(tail)) << tally::kPrimeTails |
           std::uint64_t(IsBigTail(tail)) << tally::kBigTails |
           std::uint64_t(1) << (tally::kRoad0 + 4 * Mod3(tail)) | std::uint64_t(tail) << tally::kTailSum |
           std::uint64_t(x) << tally::kSum;
}

// A set of allowed values 0..15 as bits; every value is allowed when the condition is off.
constexpr std::uint16_t kAll = 0xFFFF;

template <typename Cells> std::uint16_t valueSet(Cells cell, int values) {
    std::uint16_t allowed = 0;
    for (int v = 0; v < values; ++v)
        if (cell(v + 1) == v + 1)
            allowed |= std::uint16_t(1u << v);
    return allowed;
}

[[gnu::always_inline]] inline bool allows(std::uint16_t set, int v) {
    return v >= 0 && v < 16 && (set >> v & 1u);
}

struct Range {
    bool on = false;
    int lo = 0;
    int hi = 0;
    bool fails(int v) const { return on && (v < lo || v > hi); }
};

Range rangeOf(const std::array<std::uint8_t, 3>& cond, bool on) {
    return {on, cond[1], cond[2]};
}

struct RowSet {
    int shift; // of the row's count nibble
    std::uint16_t allowed;
};

// The zone or remainder rows and the group-count minimum that read one partition's counts.
struct PartitionCheck {
    int partition = 0;
    // Rows whose allowed counts are one run lo..hi are checked all at once: a count fails above hi
    // when count + 7 - hi reaches 8, below lo when count + 8 - lo stays under 8.
    std::uint64_t aboveRows = 0; // the top bit of the nibble of each such row with hi < 6
    std::uint64_t belowRows = 0; // the same for each row with lo > 0
    std::uint64_t aboveBias = 0;
    std::uint64_t belowBias = 0;
    std::vector<RowSet> otherRows; // allowed sets with gaps
    int leastClasses = 0;          // the group-count minimum; 0 when that family is off
    std::uint64_t classTops = 0;   // the top bit of the nibble of every class
};

// The condition store turned into tables and bit sets for one run.
struct Compiled {
    int tolerance = 0;

    bool danMaOn = false;
    bool danMaImpossible = false; // a stored banker value no red can equal
    std::uint64_t bankers = 0;

    struct Group {
        std::uint64_t numbers;
        std::uint16_t hits;
    };
    std::vector<Group> groups;

    // Failures that a red causes by its position alone (positions, tail amplitudes), and a gap by
    // its rows 1..5: these are counted as the loops go deeper, so a prefix can be dropped whole.
    std::array<std::array<std::uint8_t, 34>, 7> positionFails{};
    std::array<std::array<std::uint8_t, 34>, 6> gapFails{};
    std::array<std::array<std::uint8_t, 34>, 7> amplitude{};
    std::array<std::uint8_t, 34> skewDistance{};
    std::array<std::uint64_t, 34> tallies{};
    std::array<std::uint32_t, 34> tailBits{};

    std::uint16_t odd = kAll, prime = kAll, big = kAll, ac = kAll;
    std::array<std::uint64_t, 6> recentDraws{};         // reds of the draw k back, as bits
    std::vector<std::pair<int, std::uint16_t>> repeats; // (k, allowed)
    std::array<std::uint16_t, 5> consecutive{kAll, kAll, kAll, kAll, kAll};
    Range redSum, span, firstLast, wrapGap, minGap, maxGap, dispersion, skew;
    std::array<std::uint16_t, 9> tails{kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll};
    Range tailSum, amplitudeSum;
    std::uint16_t tailSpan = kAll;

    std::vector<int> countedPartitions;
    std::vector<PartitionCheck> partitionChecks;
    std::array<std::array<std::uint64_t, kPartitions>, 34> classBit{};
};

constexpr std::array<int, 9> kRemainderGroupModuli{3, 4, 5, 6, 7, 8, 9, 11, 12};
constexpr std::array<int, 9> kRemainderGroupMinimums{2, 3, 3, 3, 3, 4, 4, 4, 5};
constexpr std::array<int, 9> kZoneGroupMinimums{2, 3, 3, 3, 3, 4, 4, 4, 4};

// Whether red n has attribute f (1..20) of the position conditions, against the newest draw.
bool hasAttribute(int f, int n, std::uint64_t newest) {
    const std::uint64_t self = std::uint64_t(1) << n;
    const std::uint64_t neighbours = (self << 1) | (self >> 1);
    switch (f) {
    case 1:
        return IsOdd(std::int16_t(n)) == 1;
    case 2:
        return IsOdd(std::int16_t(n)) == 0;
    case 3:
        return IsPrime(std::int16_t(n)) == 1;
    case 4:
        return IsPrime(std::int16_t(n)) != 1;
    case 5:
        return IsBig(std::int16_t(n)) == 1;
    case 6:
        return IsBig(std::int16_t(n)) == 0;
    case 7:
    case 8:
    case 9:
        return Mod3(std::int16_t(n)) == f - 7;
    case 10:
        return (newest & self) != 0;
    case 11:
        return (newest & neighbours) != 0;
    case 12:
        return (newest & (self | neighbours)) == 0;
    case 13:
    case 14:
    case 15:
        return ColourWave(std::int16_t(n)) == f - 13;
    default:
        return FiveElement(std::int16_t(n)) == f - 16;
    }
}

std::uint64_t bitsOfDraw(const HistoryStore& h, int q) {
    std::uint64_t bits = 0;
    for (int slot = 0; slot < 6; ++slot) {
        const int v = h.at(q, slot);
        if (v >= 0 && v < 64)
            bits |= std::uint64_t(1) << v;
    }
    return bits;
}

Compiled compile(const ConditionStore& s, const HistoryStore& h) {
    Compiled c;
    c.tolerance = s.RongCuoNum;

    c.danMaOn = s.DanMaCond[0] != 0;
    for (int n = 1; n <= 33; ++n) {
        const int v = s.DanMaCond[std::size_t(n)];
        if (v == 0)
            continue;
        if (v <= 33)
            c.bankers |= std::uint64_t(1) << v;
        else
            c.danMaImpossible = true;
    }

    if (s.DaDeCond(0, 0) == 1) {
        for (int g = 1; g <= 32; ++g) {
            if (s.DaDeCond(g, 0) == 0)
                continue;
            Compiled::Group group{0, 0};
            for (int n = 1; n <= 33; ++n)
                if (s.DaDeCond(g, n) == n)
                    group.numbers |= std::uint64_t(1) << n;
            for (int slot = 34; slot <= 40; ++slot) {
                const int hits = s.DaDeCond(g, slot) - 1;
                if (hits >= 0 && hits <= 6)
                    group.hits |= std::uint16_t(1u << hits);
            }
            c.groups.push_back(group);
        }
    }

    for (int x = 1; x <= 33; ++x) {
        c.tallies[std::size_t(x)] = tallyOf(x);
        c.tailBits[std::size_t(x)] = 1u << TailOf(std::int16_t(x));
    }
    const bool haveNewest = h.HistoryCount > 0;
    const std::uint64_t newest = haveNewest ? bitsOfDraw(h, h.HistoryCount - 1) : 0;
    for (int x = 1; x <= 33; ++x) {
        int nearest = 255;
        if (haveNewest)
            for (int slot = 0; slot < 6; ++slot)
                nearest = std::min(nearest, std::abs(x - h.at(h.HistoryCount - 1, slot)));
        c.skewDistance[std::size_t(x)] = std::uint8_t(nearest);
    }

    const bool dingWeiOn = s.DingWeiCond(0, 0) == 1;
    const bool zhenFuOn = s.WeiShuZhenFuCond(0, 0) == 1;
    for (int k = 1; k <= 6; ++k) {
        const bool positionOn = dingWeiOn && s.DingWeiCond(k, 0) != 0;
        const bool amplitudeOn = zhenFuOn && s.WeiShuZhenFuCond(k, 0) == 1;
        const int newestTail = haveNewest ? TailOf(h.at(h.HistoryCount - 1, k - 1)) : 0;
        for (int x = 1; x <= 33; ++x) {
            const int amp = std::abs(TailOf(std::int16_t(x)) - newestTail);
            c.amplitude[std::size_t(k)][std::size_t(x)] = std::uint8_t(amp);
            int fails = 0;
            if (positionOn) {
                bool pass = s.DingWeiCond(k, x) == x;
                for (int f = 1; pass && f <= 20; ++f)
                    if (s.DingWeiCond(k, 33 + f) == 1 && !hasAttribute(f, x, newest))
                        pass = false;
                fails += !pass;
            }
            if (amplitudeOn)
                fails += s.WeiShuZhenFuCond(k, amp + 1) != amp + 1;
            c.positionFails[std::size_t(k)][std::size_t(x)] = std::uint8_t(fails);
        }
    }

    const bool linWeiOn = s.LinWeiCond(0, 0) == 1;
    auto gapRange = [&](int k) {
        return Range{linWeiOn && s.LinWeiCond(k, 0) != 0, s.LinWeiCond(k, 1), s.LinWeiCond(k, 2)};
    };
    for (int k = 1; k <= 5; ++k) {
        const Range r = gapRange(k);
        for (int g = 1; g <= 32; ++g)
            c.gapFails[std::size_t(k)][std::size_t(g)] = r.fails(g);
    }
    c.wrapGap = gapRange(6);
    c.minGap = gapRange(7);
    c.maxGap = gapRange(8);

    auto set1D = [](const auto& cond, int values) {
        return cond[0] != 0 ? valueSet([&](int i) { return int(cond[std::size_t(i)]); }, values) : kAll;
    };
    c.odd = set1D(s.JOCond, 7);
    c.prime = set1D(s.ZHCond, 7);
    c.big = set1D(s.DaXiaoCond, 7);
    c.ac = set1D(s.ACCond, 11);
    c.tailSpan = set1D(s.WeiShuKuaDuCond, 10);

    for (int k = 1; k <= 5; ++k)
        if (h.HistoryCount - k >= 0)
            c.recentDraws[std::size_t(k)] = bitsOfDraw(h, h.HistoryCount - k);
    if (s.ChongHaoCond(0, 0) == 1)
        for (int k = 1; k <= 5; ++k)
            if (s.ChongHaoCond(k, 0) != 0)
                c.repeats.emplace_back(k, valueSet([&](int i) { return int(s.ChongHaoCond(k, i)); }, 7));
    if (s.LianHaoCond(0, 0) == 1)
        for (int k = 1; k <= 4; ++k)
            if (s.LianHaoCond(k, 0) != 0)
                c.consecutive[std::size_t(k)] = valueSet([&](int i) { return int(s.LianHaoCond(k, i)); }, 6);
    if (s.WeiShuCond(0, 0) == 1)
        for (int k = 1; k <= 8; ++k)
            if (s.WeiShuCond(k, 0) == 1)
                c.tails[std::size_t(k)] = valueSet([&](int i) { return int(s.WeiShuCond(k, i)); }, 7);

    c.redSum = rangeOf(s.RedHeCond, s.RedHeCond[0] == 1);
    c.span = rangeOf(s.ShouWeiBianJuCond, s.ShouWeiBianJuCond[0] == 1);
    c.firstLast = rangeOf(s.ShouWeiHeCond, s.ShouWeiHeCond[0] == 1);
    c.dispersion = rangeOf(s.SanDuCond, s.SanDuCond[0] == 1);
    c.skew = rangeOf(s.PianDuCond, s.PianDuCond[0] == 1);
    c.tailSum = rangeOf(s.WeiShuHeCond, s.WeiShuHeCond[0] != 0);
    c.amplitudeSum = rangeOf(s.ZhenFuHeCond, s.ZhenFuHeCond[0] != 0);

    std::array<PartitionCheck, kPartitions> checks{};
    auto addRow = [&](int partition, int k, std::uint16_t allowed) {
        PartitionCheck& check = checks[std::size_t(partition)];
        const int shift = 4 * (k - 1);
        const int lo = allowed ? std::countr_zero(allowed) : 7;
        const int hi = allowed ? 15 - std::countl_zero(allowed) : 6;
        const bool run = !allowed || allowed == std::uint16_t(((1u << (hi + 1)) - 1) & ~((1u << lo) - 1));
        if (!run) {
            check.otherRows.push_back({shift, allowed});
            return;
        }
        if (hi < 6) {
            check.aboveRows |= std::uint64_t(8) << shift;
            check.aboveBias |= std::uint64_t(7 - hi) << shift;
        }
        if (lo > 0) {
            check.belowRows |= std::uint64_t(8) << shift;
            check.belowBias |= std::uint64_t(8 - lo) << shift;
        }
    };
    std::array<bool, kPartitions> counted{};
    for (int n = 3; n <= 11; ++n) {
        for (const auto& [partition, cond] : {std::pair{zonePartition(n), s.FenQuCond(n)},
                                              std::pair{remainderPartition(n), s.YuShuCond(n)}}) {
            if (cond(0, 0) != 1)
                continue;
            counted[std::size_t(partition)] = true;
            for (int k = 1; k <= n; ++k)
                if (cond(k, 0) != 0)
                    addRow(partition, k, valueSet([&](int i) { return int(cond(k, i)); }, 7));
        }
    }
    if (s.YuShuGroupOn == -1)
        for (std::size_t i = 0; i < kRemainderGroupModuli.size(); ++i) {
            const int partition = remainderPartition(kRemainderGroupModuli[i]);
            checks[std::size_t(partition)].leastClasses = kRemainderGroupMinimums[i];
            counted[std::size_t(partition)] = true;
        }
    if (s.FenQuGroupOn == -1)
        for (int n = 3; n <= 11; ++n) {
            checks[std::size_t(zonePartition(n))].leastClasses = kZoneGroupMinimums[std::size_t(n - 3)];
            counted[std::size_t(zonePartition(n))] = true;
        }
    for (int p = 0; p < kPartitions; ++p) {
        if (counted[std::size_t(p)]) {
            PartitionCheck& check = checks[std::size_t(p)];
            check.partition = p;
            const int classes = p < kRemainderPartitions ? p + 3 : p - kRemainderPartitions + 3;
            check.classTops = kNibbleHigh >> (4 * (12 - classes));
            c.countedPartitions.push_back(p);
            c.partitionChecks.push_back(check);
        }
        for (int x = 1; x <= 33; ++x)
            c.classBit[std::size_t(x)][std::size_t(p)] = std::uint64_t(1) << (4 * classOf(p, x));
    }
    return c;
}

// What the loops know of the first d reds of a combination.
struct Prefix {
    std::uint64_t mask = 0;     // the reds as bits
    std::uint64_t mirrored = 0; // bit 40 - r for each red r, to shift the differences out of
    std::uint64_t differences = 0;
    std::uint64_t tallies = 0;
    int first = 0, last = 0;
    int pairs = 0, runs = 0, oddSteps = 0, evenSteps = 0;
    int lastGap = 0, minGap = 33, maxGap = 0, nearestMax = 0;
    int skewMax = 0, amplitudeSum = 0;
    std::uint32_t tailOnce = 0, tailTwice = 0;
    int fails = 0;
};

using ClassCounts = std::array<std::uint64_t, kPartitions>;

// The prefix with red x added at position d (1..6).
[[gnu::always_inline]] inline void extend(const Compiled& c, const Prefix& p, int d, int x, Prefix& out) {
    out = p;
    const int gap = x - p.last;
    if (d == 1) {
        out.first = x;
    } else {
        out.pairs += gap == 1;
        out.runs += gap == 1 && p.lastGap != 1;
        out.oddSteps += gap == 2 && (p.last & 1);
        out.evenSteps += gap == 2 && !(p.last & 1);
        out.minGap = std::min(p.minGap, gap);
        out.maxGap = std::max(p.maxGap, gap);
        // The red before x now has both neighbours (or is the first red): its nearest distance is final.
        out.nearestMax = std::max(p.nearestMax, d == 2 ? gap : std::min(p.lastGap, gap));
        out.lastGap = gap;
        out.fails += c.gapFails[std::size_t(d - 1)][std::size_t(gap)];
    }
    out.last = x;
    out.mask |= std::uint64_t(1) << x;
    out.differences |= p.mirrored >> (40 - x);
    out.mirrored |= std::uint64_t(1) << (40 - x);
    out.tallies += c.tallies[std::size_t(x)];
    out.skewMax = std::max<int>(p.skewMax, c.skewDistance[std::size_t(x)]);
    out.amplitudeSum += c.amplitude[std::size_t(d)][std::size_t(x)];
    const std::uint32_t tailBit = c.tailBits[std::size_t(x)];
    out.tailTwice |= p.tailOnce & tailBit;
    out.tailOnce |= tailBit;
    out.fails += c.positionFails[std::size_t(d)][std::size_t(x)];
}

[[gnu::always_inline]] inline void addClasses(const Compiled& c, const ClassCounts& before, int x,
                                              ClassCounts& after) {
    for (int partition : c.countedPartitions)
        after[std::size_t(partition)] =
            before[std::size_t(partition)] + c.classBit[std::size_t(x)][std::size_t(partition)];
}

// Counts the failed test calls of a whole combination on top of those its prefix already counted,
// stopping as soon as they pass the tolerance. The kept set depends only on that count, so the
// tests run cheapest first rather than in the order of the page.
[[gnu::always_inline]] inline bool keeps(const Compiled& c, const Prefix& p,
                                         const ClassCounts& classesBefore) {
    int fails = p.fails;
    const int tolerance = c.tolerance;
    auto fail = [&](bool failed) { return (fails += failed) > tolerance; };

    const int firstLast = p.last - p.first;
    const int odd = tally::field(p.tallies, tally::kOdd);
    if (fail(!allows(c.odd, odd)) || fail(!allows(c.prime, tally::field(p.tallies, tally::kPrime))) ||
        fail(!allows(c.big, tally::field(p.tallies, tally::kBig))) ||
        fail(c.redSum.fails(tally::field(p.tallies, tally::kSum, 8))) || fail(c.span.fails(firstLast)) ||
        fail(c.firstLast.fails(p.last + p.first)) || fail(c.wrapGap.fails(33 - firstLast)) ||
        fail(c.minGap.fails(p.minGap)) || fail(c.maxGap.fails(p.maxGap)) ||
        fail(c.dispersion.fails(std::max(p.nearestMax, p.lastGap))) || fail(c.skew.fails(p.skewMax)) ||
        fail(!allows(c.ac, std::popcount(p.differences) - 5)))
        return false;

    const std::array<int, 5> consecutive{0, p.pairs, p.runs, p.oddSteps, p.evenSteps};
    for (int k = 1; k <= 4; ++k)
        if (fail(!allows(c.consecutive[std::size_t(k)], consecutive[std::size_t(k)])))
            return false;
    for (const auto& [k, allowed] : c.repeats)
        if (fail(!allows(allowed, std::popcount(p.mask & c.recentDraws[std::size_t(k)]))))
            return false;

    const std::array<int, 9> tailCounts{0,
                                        std::popcount(p.tailOnce),
                                        odd,
                                        tally::field(p.tallies, tally::kPrimeTails),
                                        tally::field(p.tallies, tally::kBigTails),
                                        std::popcount(p.tailTwice),
                                        tally::field(p.tallies, tally::kRoad0),
                                        tally::field(p.tallies, tally::kRoad0 + 4),
                                        tally::field(p.tallies, tally::kRoad0 + 8)};
    for (int k = 1; k <= 8; ++k)
        if (fail(!allows(c.tails[std::size_t(k)], tailCounts[std::size_t(k)])))
            return false;
    const int tailSpan = (31 - std::countl_zero(p.tailOnce)) - std::countr_zero(p.tailOnce);
    if (fail(c.tailSum.fails(tally::field(p.tallies, tally::kTailSum, 8))) ||
        fail(!allows(c.tailSpan, tailSpan)) || fail(c.amplitudeSum.fails(p.amplitudeSum)))
        return false;

    if (c.danMaOn && fail(c.danMaImpossible || (c.bankers & ~p.mask) != 0))
        return false;
    for (const Compiled::Group& group : c.groups)
        if (fail(!allows(group.hits, std::popcount(p.mask & group.numbers))))
            return false;

    for (const PartitionCheck& check : c.partitionChecks) {
        const std::uint64_t counts = classesBefore[std::size_t(check.partition)] +
                                     c.classBit[std::size_t(p.last)][std::size_t(check.partition)];
        fails += std::popcount((counts + check.aboveBias) & check.aboveRows);
        if (check.belowRows)
            fails += std::popcount(~(counts + check.belowBias) & check.belowRows);
        for (const RowSet& row : check.otherRows)
            fails += !allows(row.allowed, int(counts >> row.shift & 15));
        if (check.leastClasses)
            fails += distinctClasses(counts, check.classTops) < check.leastClasses;
        if (fails > tolerance)
            return false;
    }
    return true;
}

std::int64_t binomial(int n, int k) {
    if (k < 0 || n < k)
        return 0;
    std::int64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// The loops count bits all the time; where the processor has an instruction for it, a copy of them
// is built that uses it, and the loader picks the copy that the processor runs.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define SSQ_BIT_COUNTING_CLONES [[gnu::target_clones("popcnt", "default")]]
#else
#define SSQ_BIT_COUNTING_CLONES
#endif

// Where a generator reports the combinations it has newly done: about every 16 ms and at the end.
using DoneSink = std::function<void(std::int64_t newlyDone)>;

class Generator {
public:
    Generator(const Compiled& c, const std::vector<int>& pool, const DoneSink& sink,
              const std::atomic<bool>* stop)
        : c_(c), pool_(pool), sink_(sink), stop_(stop) {
        clock_.start();
    }

    // Every combination, or with first >= 0 only those whose first two reds are the pool's reds at
    // `first` and `second`; the kept ones are appended to `kept` in generation order.
    void run(std::vector<std::uint8_t>& kept, int first = -1, int second = -1) {
        kept_ = &kept;
        const int n = int(pool_.size());
        only_[1] = first >= 0 ? std::pair{first, first} : std::pair{0, n};
        only_[2] = first >= 0 ? std::pair{second, second} : std::pair{0, n};
        descend<1>(0);
    }

    // Hands over what is done and not yet reported.
    void report() {
        if (sink_ && done_)
            sink_(done_);
        done_ = 0;
        clock_.restart();
    }

    // Asked before every step of the outer three positions, the first step included, so that a stop
    // ends the run at the next of them whatever the timing: a run shorter than one report would
    // otherwise never look. One relaxed load per step of at most C(33, 3) is nothing beside the
    // inner loops.
    bool stopRequested() {
        if (!stopped_ && stop_ && stop_->load(std::memory_order_relaxed))
            stopped_ = true;
        return stopped_;
    }

    // Position D takes every pool index from `from` on that leaves room for the positions after it
    // (the first two positions only those the run was given). Each depth is a function of its own,
    // so that all six loops inline into one.
    template <int D> [[gnu::always_inline]] inline void descend(int from) {
        const int n = int(pool_.size());
        const Prefix& prefix = prefixes_[D - 1];
        Prefix& here = prefixes_[D];
        int begin = from, end = n - (7 - D);
        if constexpr (D <= 2) {
            begin = std::max(from, only_[D].first);
            end = std::min(end, only_[D].second);
        }
        for (int i = begin; i <= end; ++i) {
            if constexpr (D <= 3)
                if (stopRequested())
                    return;
            const int x = pool_[std::size_t(i)];
            extend(c_, prefix, D, x, here);
            if constexpr (D == 6) {
                if (keeps(c_, here, classes_[5]))
                    append(here);
            } else {
                if (here.fails <= c_.tolerance) {
                    addClasses(c_, classes_[D - 1], x, classes_[D]);
                    descend<D + 1>(i + 1);
                }
                if constexpr (D == 3) {
                    done_ += binomial(n - i - 1, 3);
                    if (clock_.elapsed() >= 16)
                        report();
                }
            }
        }
    }

private:
    [[gnu::always_inline]] inline void append(const Prefix& p) {
        std::uint64_t mask = p.mask;
        while (mask) {
            kept_->push_back(std::uint8_t(std::countr_zero(mask)));
            mask &= mask - 1;
        }
    }

    const Compiled& c_;
    const std::vector<int>& pool_;
    const DoneSink& sink_;
    const std::atomic<bool>* stop_;
    std::vector<std::uint8_t>* kept_ = nullptr;
    std::array<std::pair<int, int>, 3> only_{};
    std::array<Prefix, 7> prefixes_{};
    std::array<ClassCounts, 6> classes_{};
    std::int64_t done_ = 0;
    bool stopped_ = false;
    QElapsedTimer clock_;
};

SSQ_BIT_COUNTING_CLONES void generate(Generator& generator, std::vector<std::uint8_t>& kept, int first,
                                      int second) {
    generator.run(kept, first, second);
}

struct EndGuard {
    const ShrinkHooks& hooks;
    ~EndGuard() {
        if (hooks.end)
            hooks.end();
    }
};

std::vector<int> poolOf(const ConditionStore& store) {
    std::vector<int> pool;
    for (int n = 1; n <= 33; ++n)
        if (store.SelRedHao[std::size_t(n)] != 0)
            pool.push_back(n);
    return pool;
}

// The run split at its first two positions: one task per pair of first reds, in generation order,
// so that the tasks' lists laid end to end are the one-thread list. Threads take the next task as
// they finish one; the largest task (the first) is under 3 % of a pool of 33.
std::vector<std::uint8_t> filtrateOnThreads(const Compiled& compiled, const std::vector<int>& pool,
                                            int threads, const DoneSink& sink,
                                            const std::atomic<bool>* stop) {
    const int n = int(pool.size());
    std::vector<std::pair<int, int>> tasks;
    for (int first = 0; first <= n - 6; ++first)
        for (int second = first + 1; second <= n - 5; ++second)
            tasks.emplace_back(first, second);
    std::vector<std::vector<std::uint8_t>> kept(tasks.size());
    std::atomic<std::size_t> next{0};
    std::mutex failure;
    std::exception_ptr error;
    auto work = [&] {
        try {
            Generator generator(compiled, pool, sink, stop);
            for (std::size_t t = next++; t < tasks.size(); t = next++) {
                const auto [first, second] = tasks[t];
                // Filled here and handed over whole: the lists' own fields lie side by side in
                // `kept`, and threads writing next to each other would fight over the cache line.
                std::vector<std::uint8_t> list;
                list.reserve(std::size_t(binomial(n - second - 1, 4)) * 6);
                generate(generator, list, first, second);
                kept[t] = std::move(list);
            }
            generator.report();
        } catch (...) {
            const std::lock_guard lock(failure);
            error = std::current_exception();
            next = tasks.size();
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < std::min<int>(threads, int(tasks.size())); ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
    if (error)
        std::rethrow_exception(error);
    std::size_t size = 0;
    for (const auto& part : kept)
        size += part.size();
    std::vector<std::uint8_t> all;
    all.reserve(size);
    for (const auto& part : kept)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The kept combinations of the store's pool, on `threads` threads.
std::vector<std::uint8_t> filtrate(const ConditionStore& store, const HistoryStore& history, int threads,
                                   const DoneSink& sink, const std::atomic<bool>* stop) {
    const std::vector<int> pool = poolOf(store);
    if (pool.size() < 6)
        return {};
    const Compiled compiled = compile(store, history);
    if (threads > 1)
        return filtrateOnThreads(compiled, pool, threads, sink, stop);
    std::vector<std::uint8_t> kept;
    // Room for every combination up front, so that the loops never allocate.
    kept.reserve(std::size_t(binomial(int(pool.size()), 6)) * 6);
    Generator generator(compiled, pool, sink, stop);
    generate(generator, kept, -1, -1);
    generator.report();
    return kept;
}

} // namespace

bool conditionsNeedNewestDraw(const ConditionStore& s) {
    if (s.DingWeiCond(0, 0) == 1)
        for (int k = 1; k <= 6; ++k)
            if (s.DingWeiCond(k, 0) != 0 &&
                (s.DingWeiCond(k, 43) == 1 || s.DingWeiCond(k, 44) == 1 || s.DingWeiCond(k, 45) == 1))
                return true;
    if (s.WeiShuZhenFuCond(0, 0) == 1)
        for (int k = 1; k <= 6; ++k)
            if (s.WeiShuZhenFuCond(k, 0) == 1)
                return true;
    return s.PianDuCond[0] == 1 || s.ZhenFuHeCond[0] != 0;
}

std::int64_t CombinationCount(int n) {
    return binomial(n, 6);
}

int ShrinkPoolSize(const ConditionStore& store, const HistoryStore& history) {
    const int n = int(poolOf(store).size());
    if (store.SelRedHao[0] == 0) {
        warn(QStringLiteral("您还没有选号！"));
        return 0;
    }
    if (n < 6) {
        warn(QStringLiteral("您的选号个数不能少于6个！"));
        return 0;
    }
    if (history.HistoryCount == 0 && conditionsNeedNewestDraw(store)) {
        warn(QStringLiteral("没有历史开奖数据，无法按所选条件缩水！请先更新历史开奖数据。"));
        return 0;
    }
    return n;
}

std::vector<std::uint8_t> FiltrateCombinations(const ConditionStore& store, const HistoryStore& history,
                                               const FiltrateOptions& options) {
    const DoneSink sink = [done = options.done](std::int64_t newly) {
        if (done)
            done->fetch_add(newly, std::memory_order_relaxed);
    };
    return filtrate(store, history, options.threads, sink, options.stop);
}

int ShrinkThreadCount() {
    // One processor is left to the user interface, which keeps turning while a run works.
    return int(std::clamp(std::thread::hardware_concurrency(), 2u, 65u)) - 1;
}

int GenerateAndFiltrate(const ConditionStore& store, const HistoryStore& history, ShrinkResults& results,
                        const ShrinkHooks& hooks) {
    const int n = ShrinkPoolSize(store, history);
    if (n == 0)
        return 0;
    results.ShrinkAll.clear();
    results.ShrinkResult.clear();
    const std::int64_t total = binomial(n, 6);
    if (hooks.begin)
        hooks.begin(total);
    EndGuard guard{hooks};
    std::int64_t done = 0;
    const DoneSink sink = [&](std::int64_t newly) {
        done += newly;
        if (hooks.progress)
            hooks.progress(done);
    };
    results.ShrinkAll = filtrate(store, history, 1, sink, nullptr);
    if (hooks.progress)
        hooks.progress(total);
    return 1;
}

int PickRandomResults(ShrinkResults& results, int count, std::mt19937_64& random) {
    results.ShrinkResult.clear();
    const std::size_t kept = results.ShrinkAll.size() / 6;
    if (kept == 0)
        return 0;
    std::uniform_int_distribution<std::size_t> pick(0, kept - 1);
    results.ShrinkResult.reserve(std::size_t(std::max(count, 0)) * 6);
    for (int i = 0; i < count; ++i) {
        const auto from = results.ShrinkAll.begin() + std::ptrdiff_t(pick(random) * 6);
        results.ShrinkResult.insert(results.ShrinkResult.end(), from, from + 6);
    }
    return 1;
}

std::optional<int> RandomPickCount(const QString& pickText) {
    bool ok = true;
    const QString digits = pickText.trimmed();
    const qlonglong count = digits.isEmpty() ? 0 : digits.toLongLong(&ok);
    if (!ok || count > 10000) {
        warn(QStringLiteral("您的随机组号注数太多，不能多于10000注！"));
        return std::nullopt;
    }
    // The box takes only digits; a negative count comes from a loaded "Condition.bin" alone and asks
    // for no picks, as 0 does.
    return int(std::max<qlonglong>(count, 0));
}

bool ListRunResult(ShrinkResults& results, bool randomMode, int picks) {
    if (!randomMode) {
        results.ShrinkResult = results.ShrinkAll;
        return true;
    }
    std::mt19937_64 random(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    return PickRandomResults(results, picks, random) == 1;
}

ShrinkOutcome RunShrink(const ConditionStore& store, const HistoryStore& history, ShrinkResults& results,
                        bool randomMode, const QString& pickText, const ShrinkHooks& hooks) {
    int picks = 0;
    if (randomMode) {
        const std::optional<int> count = RandomPickCount(pickText);
        if (!count)
            return ShrinkOutcome::Refused;
        picks = *count;
    }
    if (GenerateAndFiltrate(store, history, results, hooks) == 0)
        return ShrinkOutcome::Refused;
    return ListRunResult(results, randomMode, picks) ? ShrinkOutcome::ShowFirstPage : ShrinkOutcome::NothingPicked;
}
