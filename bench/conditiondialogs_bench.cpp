/*
 * Times building each condition dialog from a store in which every condition is filled, with one
 * benchmark registered for each name that conditionDialogNames returns. fullStore builds that
 * store once per benchmark. Each iteration then calls makeConditionDialog with a context that
 * holds the store, a picture registry and the selector array, so the measured time includes
 * restoring the dialog from the store.
 */
#include "platform/pictures.h"
#include "shrink/conditions/conditiondialog.h"
#include "shrink/conditionstore.h"

#include <benchmark/benchmark.h>
#include <span>

namespace {

// Every condition as full as it gets: each row on, every value or red allowed, 32 groups.
ConditionStore fullStore() {
    ConditionStore s;
    // Sets column 0 of every row to 1 and each later slot c to c, so slot 5 holds 5.
    auto fillGrid = [](CondGridView v) {
        for (int r = 0; r < v.rowCount; ++r) {
            v(r, 0) = 1;
            for (int c = 1; c < v.slotCount; ++c)
                v(r, c) = std::uint8_t(c);
        }
    };
    // Index 0 gets 1 and every later index its own value, cut to a byte.
    auto fillArray = [](std::span<std::uint8_t> a) {
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = i == 0 ? 1 : std::uint8_t(i);
    };
    fillArray(s.DanMaCond);
    for (auto* a : {&s.JOCond, &s.ZHCond, &s.DaXiaoCond})
        fillArray(*a);
    fillArray(s.ACCond);
    fillArray(s.WeiShuKuaDuCond);
    fillGrid(conditions::viewOf(s.DaDeCond));
    // Groups 1 to 32 get values 1 to 7 in columns 34 to 40.
    for (int g = 1; g <= 32; ++g)
        for (int h = 0; h <= 6; ++h)
            s.DaDeCond(g, 34 + h) = std::uint8_t(h + 1);
    fillGrid(conditions::viewOf(s.DingWeiCond));
    // For k 1 to 6, columns 34 to 53 are set to 1.
    for (int k = 1; k <= 6; ++k)
        for (int i = 1; i <= 20; ++i)
            s.DingWeiCond(k, 33 + i) = 1;
    fillGrid(conditions::viewOf(s.ChongHaoCond));
    fillGrid(conditions::viewOf(s.LianHaoCond));
    fillGrid(conditions::viewOf(s.WeiShuCond));
    fillGrid(conditions::viewOf(s.WeiShuZhenFuCond));
    // Covers every n from 3 to 11 for both FenQuCond and YuShuCond.
    for (int n = 3; n <= 11; ++n) {
        fillGrid(s.FenQuCond(n));
        fillGrid(s.YuShuCond(n));
    }
    for (int k = 1; k <= 8; ++k)
        s.LinWeiCond(k, 0) = 1, s.LinWeiCond(k, 1) = 2, s.LinWeiCond(k, 2) = 5;
    for (auto* a : {&s.RedHeCond, &s.ShouWeiBianJuCond, &s.ShouWeiHeCond, &s.SanDuCond, &s.PianDuCond,
                    &s.WeiShuHeCond, &s.ZhenFuHeCond})
        *a = {1, 21, 30};
    return s;
}

// Building a dialog and restoring it from a full store, as each opening does (n = 11 for the twins).
void BM_OpenConditionDialog(benchmark::State& state, QString name) {
    ConditionStore store = fullStore();
    platform::PictureRegistry pictures;
    // All entries are zero except the last, which is -1; the same array is passed for both
    // selector slots of the context.
    std::array<std::int16_t, 10> selector{};
    selector[9] = -1;
    const conditions::DialogContext context{store, nullptr, &pictures, &selector, &selector};
    for (auto _ : state) {
        auto dialog = conditions::makeConditionDialog(name, context);
        benchmark::DoNotOptimize(dialog.get());
    }
}

// The lambda runs when this namespace-scope variable is initialized, and that is what registers
// the benchmarks; the bool only gives it a place to run.
const bool registered = [] {
    for (const QString& name : conditions::conditionDialogNames())
        benchmark::RegisterBenchmark(("BM_OpenConditionDialog/" + name.toStdString()).c_str(),
                                     BM_OpenConditionDialog, name)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
