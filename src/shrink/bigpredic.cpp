/*
 * Predicts the next draw from the history. For each red number, it looks for an earlier 14-draw
 * presence pattern identical to the newest one and followed by that number. For the blue ball, it
 * collects the tails that followed earlier repeats of the latest blue tails. ComputeBigPredic
 * fills BigPrediction and calls the pump callback during its scans, and bigPredicTexts turns the
 * result into a title, a red list and blue numbers.
 */
#include "shrink/bigpredic.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {

// Length of the red presence pattern; its 14 bits fit in a uint32.
constexpr int kWindow = 14;

class Pump {
public:
    explicit Pump(const std::function<void()>& pump) : pump_(pump) { clock_.start(); }
    void tick() {
        // An empty callback is never called; otherwise it runs at most once per 16 ms of elapsed
        // time.
        if (pump_ && clock_.elapsed() >= 16) {
            pump_();
            clock_.restart();
        }
    }

private:
    // Held by reference, so the callback must outlive the Pump, as ComputeBigPredic's parameter
    // does.
    const std::function<void()>& pump_;
    QElapsedTimer clock_;
};

bool drawHolds(const HistoryStore& h, int t, int a) {
    const DrawRow& row = h.HistoryHao[std::size_t(t)];
    // Only the first six entries, the red balls, are searched; entry 6 is the blue ball.
    return std::find(row.begin(), row.begin() + 6, a) != row.begin() + 6;
}

// Adds every tail that follows `key` (three tails in a row) `after` draws after the first of the
// three, once each, in order of discovery.
void collectBlueTails(const std::vector<int>& tails, std::array<int, 3> key, int after, int ends,
                      std::vector<std::int16_t>& found, Pump& pump) {
    // ends keeps t + after within range: with ends = n - 3 and after = 3, the last pass t = n - 4
    // reads tails[n - 1].
    for (int t = 0; t < ends; ++t) {
        pump.tick();
        if (tails[std::size_t(t)] != key[0] || tails[std::size_t(t + 1)] != key[1] ||
            tails[std::size_t(t + 2)] != key[2])
            continue;
        const auto x = std::int16_t(tails[std::size_t(t + after)]);
        if (std::find(found.begin(), found.end(), x) == found.end())
            found.push_back(x);
    }
}

} // namespace

void ComputeBigPredic(const HistoryStore& h, BigPrediction& prediction,
                      const std::function<void()>& pumpEvents) {
    Pump pump(pumpEvents);
    const int n = h.HistoryCount;
    prediction.PredicRed.fill(0);
    // With fewer than 14 draws no red number is marked.
    for (int a = 1; a <= 33 && n >= kWindow; ++a) {
        // Presence of a in the last 14 draws, the newest in the highest bit; the window slides over
        // the history the same way.
        std::uint32_t pattern = 0;
        for (int u = 0; u < kWindow; ++u)
            pattern |= std::uint32_t(drawHolds(h, n - kWindow + u, a)) << u;
        std::uint32_t window = 0;
        // Starts with draws 0 to 12 in bits 0 to 12; each pass adds draw t + 13 as bit 13, so the
        // window covers draws t to t + 13.
        for (int u = 0; u < kWindow - 1 && u < n; ++u)
            window |= std::uint32_t(drawHolds(h, u, a)) << u;
        // t stops at n - 15, whose window ends at n - 2 and is followed by draw n - 1, so the
        // newest window itself is never compared.
        for (int t = 0; t < n - kWindow; ++t) {
            pump.tick();
            window |= std::uint32_t(drawHolds(h, t + kWindow - 1, a)) << (kWindow - 1);
            // A match counts only if the draw right after the window holds a; the first such match
            // marks a and ends its search.
            if (window == pattern && drawHolds(h, t + kWindow, a)) {
                prediction.PredicRed[std::size_t(a)] = std::int16_t(a);
                break;
            }
            window >>= 1;
        }
    }

    std::vector<int> tails(static_cast<std::size_t>(n));
    for (int t = 0; t < n; ++t)
        tails[std::size_t(t)] = h.HistoryHao[std::size_t(t)][6] % 10;
    std::vector<std::int16_t> found;
    if (n >= 4)
        collectBlueTails(tails,
                         {tails[std::size_t(n - 3)], tails[std::size_t(n - 2)], tails[std::size_t(n - 1)]}, 3,
                         n - 3, found, pump);
    // Runs only if the first pass found nothing; it takes the triple ending one draw earlier and
    // looks four draws after its first.
    if (found.empty() && n >= 5)
        collectBlueTails(tails,
                         {tails[std::size_t(n - 4)], tails[std::size_t(n - 3)], tails[std::size_t(n - 2)]}, 4,
                         n - 4, found, pump);
    // -1 marks an empty result for bigPredicTexts.
    prediction.PredicBlue = found.empty() ? std::vector<std::int16_t>{-1} : found;
}

BigPredicTexts bigPredicTexts(const HistoryStore& h, const BigPrediction& prediction) {
    BigPredicTexts texts;
    if (h.HistoryCount > 0)
        texts.title = QString::number(h.HistoryQiHao.last().toLongLong() + 1) + QStringLiteral("期号码预测");
    for (int i = 1; i <= 33; ++i)
        if (prediction.PredicRed[std::size_t(i)] == 0)
            texts.red += QString::number(i) + u' ';
    if (prediction.PredicBlue.empty() || prediction.PredicBlue[0] == -1) {
        texts.blue = QStringLiteral("本期无推荐");
        return texts;
    }
    // At most the first two tails are shown: 0 as 10, 1 to 6 as both tail and tail + 10 (3 gives
    // "3 13 "), and 7 to 9 alone.
    for (std::size_t slot = 0; slot < 2 && slot < prediction.PredicBlue.size(); ++slot) {
        const int tail = prediction.PredicBlue[slot];
        if (tail == 0)
            texts.blue += QStringLiteral("10 ");
        else if (tail <= 6)
            texts.blue += QStringLiteral("%1 %2 ").arg(tail).arg(tail + 10);
        else
            texts.blue += QString::number(tail) + u' ';
    }
    return texts;
}
