#pragma once

#include "history/history.h"

#include <array>
#include <cstdint>

// The combination under test of a shrink run: slots 1..6 hold six ascending reds; slot 0 is unused.
using CurHaoType = std::array<std::int16_t, 7>;

// Number classes of one value.
std::int16_t IsOdd(std::int16_t v);       // 1 for odd
std::int16_t IsPrime(std::int16_t v);     // 1 for 1 2 3 5 7 11 13 17 19 23 29 31
std::int16_t IsBig(std::int16_t v);       // 1 for 17 and above
std::int16_t Mod3(std::int16_t v);        // the 012 road
std::int16_t ColourWave(std::int16_t v);  // 0 红波, 1 绿波, 2 蓝波
std::int16_t FiveElement(std::int16_t v); // 0 金, 1 木, 2 水, 3 火, 4 土
std::int16_t SizeZone(std::int16_t v);    // 0 small 1..11, 1 middle 12..22, 2 big 23..33
std::int16_t TailOf(std::int16_t v);      // the tail digit
std::int16_t IsBigTail(std::int16_t v);   // 1 for 5..9

// Every indicator of six reds is defined once, over six values in slot order; the draw function
// hands it slots 0..5 of a history row, the candidate function slots 1..6 of CurHao. Draw
// functions throw SubscriptOutOfRange for a row or slot outside the store (the guard row is a row).
namespace sixreds {
std::int16_t ac(const std::int16_t* reds);
std::uint8_t repeats(const std::int16_t* reds, const std::int16_t* other);
std::int16_t consecutivePairs(const std::int16_t* reds);
std::int16_t consecutiveRuns(const std::int16_t* reds);
std::int16_t stepPairs(const std::int16_t* reds, int parity);
std::int16_t sum(const std::int16_t* reds);
std::uint8_t dispersion(const std::int16_t* reds);
std::uint8_t skew(const std::int16_t* reds, const std::int16_t* previous);
std::int16_t oddCount(const std::int16_t* reds);
std::int16_t primeTailCount(const std::int16_t* reds);
std::int16_t tailGroups(const std::int16_t* reds);
std::int16_t bigTails(const std::int16_t* reds);
std::int16_t sameTailGroups(const std::int16_t* reds);
std::int16_t tailMod3Count(const std::int16_t* reds, std::uint8_t r);
std::uint8_t tailSum(const std::int16_t* reds);
std::uint8_t tailSpan(const std::int16_t* reds);
std::int16_t tailDistanceSum(const std::int16_t* reds, const std::int16_t* previous);
} // namespace sixreds

// Red-ball indicators.
std::int16_t AcOfDraw(const HistoryStore& h, int q); // -4 for a row outside the store
std::int16_t AcOfCandidate(const CurHaoType& cur);
std::uint8_t RepeatCountOfDraws(const HistoryStore& h, int q, int s); // 0 for s < 0
std::uint8_t RepeatCountOfCandidate(const HistoryStore& h, const CurHaoType& cur, int s);
std::int16_t ConsecutivePairsOfDraw(const HistoryStore& h, int q);
std::int16_t ConsecutivePairsOfCandidate(const CurHaoType& cur);
std::int16_t ConsecutiveRunsOfDraw(const HistoryStore& h, int q);
std::int16_t ConsecutiveRunsOfCandidate(const CurHaoType& cur);
std::int16_t OddStepPairsOfDraw(const HistoryStore& h, int q);
std::int16_t OddStepPairsOfCandidate(const CurHaoType& cur);
std::int16_t EvenStepPairsOfDraw(const HistoryStore& h, int q);
std::int16_t EvenStepPairsOfCandidate(const CurHaoType& cur);
std::int16_t RedSumOfDraw(const HistoryStore& h, int q);
std::int16_t RedSumOfCandidate(const CurHaoType& cur);
std::int16_t SlotDifference(const HistoryStore& h, int q, int a, int b);
std::int16_t SlotSum(const HistoryStore& h, int q, int a, int b);
std::uint8_t DispersionOfDraw(const HistoryStore& h, int q);
std::uint8_t DispersionOfCandidate(const CurHaoType& cur);
std::uint8_t SkewOfDraw(const HistoryStore& h, int q);                      // against row q-1
std::uint8_t SkewOfCandidate(const HistoryStore& h, const CurHaoType& cur); // against the last draw

// Tail-digit indicators.
std::int16_t OddCountOfDraw(const HistoryStore& h, int q);
std::int16_t PrimeTailCountOfDraw(const HistoryStore& h, int q);
std::int16_t TailGroupCountOfDraw(const HistoryStore& h, int q);
std::int16_t TailGroupCountOfCandidate(const CurHaoType& cur);
std::int16_t BigTailCountOfDraw(const HistoryStore& h, int q);
std::int16_t BigTailCountOfCandidate(const CurHaoType& cur);
std::int16_t SameTailGroupCountOfDraw(const HistoryStore& h, int q);
std::int16_t SameTailGroupCountOfCandidate(const CurHaoType& cur);
std::int16_t TailMod3CountOfDraw(const HistoryStore& h, int q, std::uint8_t r);
std::int16_t TailMod3CountOfCandidate(const CurHaoType& cur, std::uint8_t r);
std::uint8_t TailSumOfDraw(const HistoryStore& h, int q);
std::uint8_t TailSumOfCandidate(const CurHaoType& cur);
std::uint8_t TailSpanOfDraw(const HistoryStore& h, int q);
std::uint8_t TailSpanOfCandidate(const CurHaoType& cur);
std::int16_t TailAmplitudeOfDraw(const HistoryStore& h, int q, int k);                      // slot k 0..6
std::int16_t TailAmplitudeOfCandidate(const HistoryStore& h, const CurHaoType& cur, int k); // 1..6
std::int16_t TailDistanceSumOfDraw(const HistoryStore& h, int q);
std::int16_t TailDistanceSumOfCandidate(const HistoryStore& h, const CurHaoType& cur);
std::int16_t TailOmissionOfDraw(const HistoryStore& h, int q, int r);
