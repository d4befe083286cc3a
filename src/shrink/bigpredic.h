#pragma once

#include "history/history.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The "大数据预测" suggestion: which reds followed their own presence pattern of the last 14 draws
// somewhere in the history, and which blue tails followed the last three blue tails.
struct BigPrediction {
    std::array<std::int16_t, 34> PredicRed{}; // [a] = a when red a followed its pattern, else 0
    std::vector<std::int16_t> PredicBlue{-1}; // blue tails in order of discovery, or one -1
};

// Recomputes the suggestion from the history; `pump` is called about every 16 ms of work so the
// window stays responsive. With fewer than 15 draws no red pattern can be followed, with fewer than
// four draws no blue tail.
void ComputeBigPredic(const HistoryStore& history, BigPrediction& prediction,
                      const std::function<void()>& pump = {});

// The three lines the result grid shows: the title, the reds not found ("1 2 ... "), and the blue
// numbers of the first two tails found or "本期无推荐".
struct BigPredicTexts {
    QString title;
    QString red;
    QString blue;
};
BigPredicTexts bigPredicTexts(const HistoryStore& history, const BigPrediction& prediction);
