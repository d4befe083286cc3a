/*
 * Computes red-ball and tail-digit indicators for history draws and for a candidate combination.
 * Each indicator over six reds is written once in sixreds and applied either to a history row
 * through HistoryStore::reds or to CurHao from slot 1 through candidateReds. Indicators that look
 * back use row q-1 for a draw and row HistoryCount - 1 for a candidate. Value classes such as
 * primes, colour waves and five elements are 64-bit masks over 0..33 built at compile time. Tail
 * digits are tracked as bits of a 32-bit set.
 */
#include "indicators/indicators.h"

#include <cstdlib>

namespace {

// Every sixreds function reads exactly this many values from its pointer, so each caller must
// supply six readable values.
constexpr int kReds = 6;

// One bit per value 0..33 of the classes that are sets of reds.
constexpr std::uint64_t bitsOf(std::initializer_list<int> values) {
    // Each value must lie in 0..63 for the shift; the tables below use only 1..33.
    std::uint64_t mask = 0;
    for (int v : values)
        mask |= std::uint64_t(1) << v;
    return mask;
}
constexpr std::uint64_t kPrimes = bitsOf({1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31});
constexpr std::uint64_t kRedWave = bitsOf({1, 2, 7, 8, 12, 13, 18, 19, 23, 24, 29, 30});
constexpr std::uint64_t kGreenWave = bitsOf({3, 4, 9, 10, 14, 15, 20, 25, 26, 31});
constexpr std::uint64_t kMetal = bitsOf({9, 10, 21, 22, 33});
constexpr std::uint64_t kWood = bitsOf({3, 4, 15, 16, 27, 28});
constexpr std::uint64_t kWater = bitsOf({1, 12, 13, 24, 25});
constexpr std::uint64_t kFire = bitsOf({6, 7, 18, 19, 30, 31});

bool inSet(std::uint64_t set, std::int16_t v) {
    // The range test comes first: a shift by a negative amount or by 64 or more is undefined, and
    // a value outside 0..33 belongs to no class.
    return v >= 0 && v <= 33 && (set >> v & 1u);
}

// The bit of a tail digit; a negative value's tail (-9..-1) gets a bit of its own.
std::uint32_t tailBit(std::int16_t v) {
    // TailOf truncates toward zero, so tails run from -9 to 9, and adding 9 maps them to bits
    // 0..18: 7 becomes bit 16 and -3 becomes bit 6.
    return std::uint32_t(1) << (TailOf(v) + 9);
}

const std::int16_t* candidateReds(const CurHaoType& cur) {
    // Slot 0 of CurHao is unused, so the six reds begin at index 1.
    return cur.data() + 1;
}

} // namespace

std::int16_t IsOdd(std::int16_t v) {
    // The C++ remainder keeps the sign, so a negative odd value gives -1 rather than 1; Mod3 and
    // TailOf behave the same way.
    return std::int16_t(v % 2);
}
std::int16_t IsPrime(std::int16_t v) {
    return inSet(kPrimes, v) ? 1 : 0;
}
std::int16_t IsBig(std::int16_t v) {
    return v > 16 ? 1 : 0;
}
std::int16_t Mod3(std::int16_t v) {
    return std::int16_t(v % 3);
}
std::int16_t ColourWave(std::int16_t v) {
    // Any value in neither wave, including any outside 0..33, falls to 2.
    return inSet(kRedWave, v) ? 0 : inSet(kGreenWave, v) ? 1 : 2;
}
std::int16_t FiveElement(std::int16_t v) {
    // A value in no listed element, such as 2, 5 or 8, falls to 4.
    return inSet(kMetal, v) ? 0 : inSet(kWood, v) ? 1 : inSet(kWater, v) ? 2 : inSet(kFire, v) ? 3 : 4;
}
std::int16_t SizeZone(std::int16_t v) {
    // Zero and negative values land in zone 0, and anything above 22 lands in zone 2.
    return v <= 11 ? 0 : v <= 22 ? 1 : 2;
}
std::int16_t TailOf(std::int16_t v) {
    return std::int16_t(v % 10);
}
std::int16_t IsBigTail(std::int16_t v) {
    return v > 4 ? 1 : 0;
}

namespace sixreds {

std::int16_t ac(const std::int16_t* reds) {
    // A difference outside 0..33 cannot be marked, so it counts as new every time it occurs.
    std::uint64_t marked = 0;
    int distinct = 0;
    // The six reds form fifteen pairs. Subtracting five makes an evenly spaced run the minimum: 1
    // 2 3 4 5 6 has only the differences 1..5, so its AC is 0.
    for (int i = 0; i < kReds; ++i) {
        for (int j = i + 1; j < kReds; ++j) {
            const int d = reds[j] - reds[i];
            if (d < 0 || d > 33) {
                ++distinct;
            } else if (!(marked >> d & 1u)) {
                marked |= std::uint64_t(1) << d;
                ++distinct;
            }
        }
    }
    return std::int16_t(distinct - (kReds - 1));
}

std::uint8_t repeats(const std::int16_t* reds, const std::int16_t* other) {
    std::uint8_t count = 0;
    for (int i = 0; i < kReds; ++i) {
        for (int j = 0; j < kReds; ++j) {
            if (reds[i] == other[j]) {
                ++count;
                // The break counts each value of reds at most once, even when other holds it
                // twice.
                break;
            }
        }
    }
    return count;
}

std::int16_t consecutivePairs(const std::int16_t* reds) {
    std::int16_t count = 0;
    for (int i = 0; i + 1 < kReds; ++i)
        count += reds[i + 1] == reds[i] + 1;
    return count;
}

std::int16_t consecutiveRuns(const std::int16_t* reds) {
    std::int16_t runs = 0;
    int i = 0;
    while (i + 1 < kReds) {
        if (reds[i + 1] != reds[i] + 1) {
            ++i;
            continue;
        }
        // A run starts here. k moves past every value that still continues it, and scanning
        // resumes at the value that broke the run. 3 4 5 9 10 20 gives 2: k stops at 9, then at
        // 20.
        ++runs;
        int k = i + 2;
        while (k < kReds && reds[k] == reds[i] + (k - i))
            ++k;
        // A run that reaches the sixth slot leaves nothing after it to examine.
        if (k >= kReds)
            break;
        i = k;
    }
    return runs;
}

std::int16_t stepPairs(const std::int16_t* reds, int parity) {
    std::int16_t count = 0;
    for (int i = 0; i + 1 < kReds; ++i)
        count += reds[i] % 2 == parity && reds[i + 1] == reds[i] + 2;
    return count;
}

std::int16_t sum(const std::int16_t* reds) {
    int total = 0;
    for (int i = 0; i < kReds; ++i)
        total += reds[i];
    return std::int16_t(total);
}

std::uint8_t dispersion(const std::int16_t* reds) {
    int widest = 0;
    for (int i = 0; i < kReds; ++i) {
        int nearest = 0;
        for (int j = 0; j < kReds; ++j) {
            // d != 0 skips the red itself and any equal value, so nearest stays 0 only when all
            // six are equal. 1 2 3 10 20 30 has nearest gaps 1 1 1 7 10 10, so the result is 10.
            const int d = std::abs(reds[i] - reds[j]);
            if (d != 0 && (nearest == 0 || d < nearest))
                nearest = d;
        }
        widest = std::max(widest, nearest);
    }
    return std::uint8_t(widest);
}

std::uint8_t skew(const std::int16_t* reds, const std::int16_t* previous) {
    int widest = 0;
    for (int i = 0; i < kReds; ++i) {
        // Unlike dispersion, a zero gap counts here, so a red repeated from the previous draw
        // contributes 0. The result is the largest of each red's nearest gap to the previous six.
        int nearest = std::abs(reds[i] - previous[0]);
        for (int j = 1; j < kReds; ++j)
            nearest = std::min(nearest, std::abs(reds[i] - previous[j]));
        widest = std::max(widest, nearest);
    }
    return std::uint8_t(widest);
}

std::int16_t oddCount(const std::int16_t* reds) {
    std::int16_t count = 0;
    for (int i = 0; i < kReds; ++i)
        count += IsOdd(reds[i]) == 1;
    return count;
}

std::int16_t primeTailCount(const std::int16_t* reds) {
    std::int16_t count = 0;
    for (int i = 0; i < kReds; ++i)
        count += IsPrime(TailOf(reds[i]));
    // kPrimes includes 1, so the tails 1, 2, 3, 5 and 7 count; 11 and 21 each add one.
    return count;
}

std::int16_t tailGroups(const std::int16_t* reds) {
    std::uint32_t seen = 0;
    for (int i = 0; i < kReds; ++i)
        seen |= tailBit(reds[i]);
    // The result is the popcount of the set of tails: 3 13 21 28 30 33 has the tails 0, 1, 3 and
    // 8, so four groups.
    return std::int16_t(__builtin_popcount(seen));
}

std::int16_t bigTails(const std::int16_t* reds) {
    std::int16_t count = 0;
    for (int i = 0; i < kReds; ++i)
        count += IsBigTail(TailOf(reds[i]));
    return count;
}

std::int16_t sameTailGroups(const std::int16_t* reds) {
    std::uint32_t once = 0;
    std::uint32_t again = 0;
    for (int i = 0; i < kReds; ++i) {
        const std::uint32_t bit = tailBit(reds[i]);
        // A tail enters again only on its second sighting, so each repeated tail counts once
        // however often it occurs. 3 13 23 5 15 7 gives 2, for the tails 3 and 5.
        again |= once & bit;
        once |= bit;
    }
    return std::int16_t(__builtin_popcount(again));
}

std::int16_t tailMod3Count(const std::int16_t* reds, std::uint8_t r) {
    std::int16_t count = 0;
    for (int i = 0; i < kReds; ++i)
        count += TailOf(reds[i]) % 3 == r;
    return count;
}

std::uint8_t tailSum(const std::int16_t* reds) {
    int total = 0;
    for (int i = 0; i < kReds; ++i)
        total += TailOf(reds[i]);
    return std::uint8_t(total);
}

std::uint8_t tailSpan(const std::int16_t* reds) {
    // The bounds start at 10 and 0 so that the first tail replaces both. 1 3 13 21 28 33 has the
    // tails 1 to 8, so it gives 7.
    int smallest = 10;
    int largest = 0;
    for (int i = 0; i < kReds; ++i) {
        const int t = TailOf(reds[i]);
        smallest = std::min(smallest, t);
        largest = std::max(largest, t);
    }
    return std::uint8_t(largest - smallest);
}

std::int16_t tailDistanceSum(const std::int16_t* reds, const std::int16_t* previous) {
    int total = 0;
    for (int i = 0; i < kReds; ++i)
        total += std::abs(TailOf(reds[i]) - TailOf(previous[i]));
    return std::int16_t(total);
}

} // namespace sixreds

namespace {
const std::int16_t* lastDrawReds(const HistoryStore& h) {
    // A candidate's look-back indicators compare against this row.
    return h.reds(h.HistoryCount - 1);
}
} // namespace

std::int16_t AcOfDraw(const HistoryStore& h, int q) {
    // No difference of a row outside the store can be read; each stays 0, which is marked once.
    if (q < 0 || q > h.HistoryCount)
        return 1 - (kReds - 1);
    return sixreds::ac(h.reds(q));
}
std::int16_t AcOfCandidate(const CurHaoType& cur) {
    return sixreds::ac(candidateReds(cur));
}

std::uint8_t RepeatCountOfDraws(const HistoryStore& h, int q, int s) {
    // A negative s means there is no row to compare with, so nothing repeats. Only s is checked; q
    // goes straight to the store.
    if (s < 0)
        return 0;
    return sixreds::repeats(h.reds(q), h.reds(s));
}
std::uint8_t RepeatCountOfCandidate(const HistoryStore& h, const CurHaoType& cur, int s) {
    if (s < 0)
        return 0;
    return sixreds::repeats(candidateReds(cur), h.reds(s));
}

std::int16_t ConsecutivePairsOfDraw(const HistoryStore& h, int q) {
    return sixreds::consecutivePairs(h.reds(q));
}
std::int16_t ConsecutivePairsOfCandidate(const CurHaoType& cur) {
    return sixreds::consecutivePairs(candidateReds(cur));
}
std::int16_t ConsecutiveRunsOfDraw(const HistoryStore& h, int q) {
    return sixreds::consecutiveRuns(h.reds(q));
}
std::int16_t ConsecutiveRunsOfCandidate(const CurHaoType& cur) {
    return sixreds::consecutiveRuns(candidateReds(cur));
}
std::int16_t OddStepPairsOfDraw(const HistoryStore& h, int q) {
    return sixreds::stepPairs(h.reds(q), 1);
}
std::int16_t OddStepPairsOfCandidate(const CurHaoType& cur) {
    return sixreds::stepPairs(candidateReds(cur), 1);
}
std::int16_t EvenStepPairsOfDraw(const HistoryStore& h, int q) {
    return sixreds::stepPairs(h.reds(q), 0);
}
std::int16_t EvenStepPairsOfCandidate(const CurHaoType& cur) {
    return sixreds::stepPairs(candidateReds(cur), 0);
}
std::int16_t RedSumOfDraw(const HistoryStore& h, int q) {
    return sixreds::sum(h.reds(q));
}
std::int16_t RedSumOfCandidate(const CurHaoType& cur) {
    return sixreds::sum(candidateReds(cur));
}

std::int16_t SlotDifference(const HistoryStore& h, int q, int a, int b) {
    // a and b are slot indexes of row q in either order, so the result may be negative.
    return std::int16_t(h.at(q, a) - h.at(q, b));
}
std::int16_t SlotSum(const HistoryStore& h, int q, int a, int b) {
    return std::int16_t(h.at(q, a) + h.at(q, b));
}

std::uint8_t DispersionOfDraw(const HistoryStore& h, int q) {
    return sixreds::dispersion(h.reds(q));
}
std::uint8_t DispersionOfCandidate(const CurHaoType& cur) {
    return sixreds::dispersion(candidateReds(cur));
}
std::uint8_t SkewOfDraw(const HistoryStore& h, int q) {
    // Row q-1 serves as the previous draw, so for q = 0 the row -1 is outside the store and its
    // check throws.
    return sixreds::skew(h.reds(q), h.reds(q - 1));
}
std::uint8_t SkewOfCandidate(const HistoryStore& h, const CurHaoType& cur) {
    return sixreds::skew(candidateReds(cur), lastDrawReds(h));
}

std::int16_t OddCountOfDraw(const HistoryStore& h, int q) {
    return sixreds::oddCount(h.reds(q));
}
std::int16_t PrimeTailCountOfDraw(const HistoryStore& h, int q) {
    return sixreds::primeTailCount(h.reds(q));
}
std::int16_t TailGroupCountOfDraw(const HistoryStore& h, int q) {
    return sixreds::tailGroups(h.reds(q));
}
std::int16_t TailGroupCountOfCandidate(const CurHaoType& cur) {
    return sixreds::tailGroups(candidateReds(cur));
}
std::int16_t BigTailCountOfDraw(const HistoryStore& h, int q) {
    return sixreds::bigTails(h.reds(q));
}
std::int16_t BigTailCountOfCandidate(const CurHaoType& cur) {
    return sixreds::bigTails(candidateReds(cur));
}
std::int16_t SameTailGroupCountOfDraw(const HistoryStore& h, int q) {
    return sixreds::sameTailGroups(h.reds(q));
}
std::int16_t SameTailGroupCountOfCandidate(const CurHaoType& cur) {
    return sixreds::sameTailGroups(candidateReds(cur));
}
std::int16_t TailMod3CountOfDraw(const HistoryStore& h, int q, std::uint8_t r) {
    return sixreds::tailMod3Count(h.reds(q), r);
}
std::int16_t TailMod3CountOfCandidate(const CurHaoType& cur, std::uint8_t r) {
    return sixreds::tailMod3Count(candidateReds(cur), r);
}
std::uint8_t TailSumOfDraw(const HistoryStore& h, int q) {
    return sixreds::tailSum(h.reds(q));
}
std::uint8_t TailSumOfCandidate(const CurHaoType& cur) {
    return sixreds::tailSum(candidateReds(cur));
}
std::uint8_t TailSpanOfDraw(const HistoryStore& h, int q) {
    return sixreds::tailSpan(h.reds(q));
}
std::uint8_t TailSpanOfCandidate(const CurHaoType& cur) {
    return sixreds::tailSpan(candidateReds(cur));
}

std::int16_t TailAmplitudeOfDraw(const HistoryStore& h, int q, int k) {
    // The same slot k is taken from rows q and q-1 as an absolute tail difference: 23 against 17
    // gives |3 - 7| = 4.
    return std::int16_t(std::abs(TailOf(h.at(q, k)) - TailOf(h.at(q - 1, k))));
}
std::int16_t TailAmplitudeOfCandidate(const HistoryStore& h, const CurHaoType& cur, int k) {
    if (k < 0 || k > 6)
        throw SubscriptOutOfRange();
    // CurHao keeps its reds in slots 1..6 and a history row keeps them in 0..5, so candidate slot
    // k is matched with row slot k-1. For example, k = 1 compares cur[1] with the last row's slot
    // 0.
    return std::int16_t(std::abs(TailOf(cur[std::size_t(k)]) - TailOf(h.at(h.HistoryCount - 1, k - 1))));
}
std::int16_t TailDistanceSumOfDraw(const HistoryStore& h, int q) {
    return sixreds::tailDistanceSum(h.reds(q), h.reds(q - 1));
}
std::int16_t TailDistanceSumOfCandidate(const HistoryStore& h, const CurHaoType& cur) {
    return sixreds::tailDistanceSum(candidateReds(cur), lastDrawReds(h));
}

std::int16_t TailOmissionOfDraw(const HistoryStore& h, int q, int r) {
    const std::int16_t tail = TailOf(h.at(q, r));
    // The scan goes back from the previous row to the nearest row whose slot r has the same tail,
    // and returns the number of rows skipped in between. For q = 10 with a match at row 7 the
    // result is 2. A match in row q-1 and no match at all both give 0.
    for (int i = q - 1; i >= 0; --i) {
        if (TailOf(h.at(i, r)) == tail)
            return std::int16_t(q - 1 - i);
    }
    return 0;
}
