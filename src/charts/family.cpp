/*
 * Holds the captions of the fourteen toolbar buttons. Each entry has a title, a second string and
 * a list of tab captions. The table is built on the first call of familyCaptions and kept for the
 * rest of the run. Button n sits at index n-1. The fourteenth entry has an empty second string and
 * no tabs. Buttons 1 and 4 have as many tab captions as the distribution code registers fills for
 * them: 11 and 10.
 */
#include "charts/family.h"

#include <array>
#include <stdexcept>

namespace {

// Substitutes each integer from..to, both included, into "%1"; the result is empty when from > to.
// For example ("%1分区个数", 2, 11) gives 10 captions.
QStringList numbered(const QString& pattern, int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << pattern.arg(i);
    return out;
}

// Six red positions followed by the blue ball, seven captions in all, shared by buttons 3, 6, 8
// and 10.
QStringList positions() {
    return numbered(QStringLiteral("红球第%1位"), 1, 6) << QStringLiteral("蓝色球号码");
}

std::array<FamilyCaptions, 14> makeCaptions() {
    return {{
        {QStringLiteral("余数分布图"), QStringLiteral("YuShuFbt"),
         QStringList{QStringLiteral("常规分布图")} + numbered(QStringLiteral("除%1余数图"), 2, 11)},
        {QStringLiteral("余数个数图"), QStringLiteral("YuShuNum"), numbered(QStringLiteral("除%1余数个数"), 2, 11)},
        {QStringLiteral("余数定位图"), QStringLiteral("YuShuZbt"), positions()},
        {QStringLiteral("分区分布图"), QStringLiteral("FenQuFbt"), numbered(QStringLiteral("%1分区分布图"), 2, 11)},
        {QStringLiteral("分区个数图"), QStringLiteral("FenQuNum"), numbered(QStringLiteral("%1分区个数"), 2, 11)},
        {QStringLiteral("常规定位图"), QStringLiteral("ChangguiZbt"), positions()},
        {QStringLiteral("常规综合图"), QStringLiteral("ChangguiZht"),
         {QStringLiteral("奇偶比"), QStringLiteral("大小比"), QStringLiteral("质合比"), QStringLiteral("AC值"),
          QStringLiteral("重号"), QStringLiteral("连号"), QStringLiteral("红球和值"), QStringLiteral("首尾边距"),
          QStringLiteral("首尾和值"), QStringLiteral("邻位间距"), QStringLiteral("散度"), QStringLiteral("偏度"),
          QStringLiteral("形态分布")}},
        {QStringLiteral("尾数定位图"), QStringLiteral("WeiShuZbt"), positions()},
        {QStringLiteral("尾数综合图"), QStringLiteral("WeiShuZht"),
         {QStringLiteral("尾数常规图"), QStringLiteral("尾数和值"), QStringLiteral("尾数跨度"),
          QStringLiteral("尾数振幅"), QStringLiteral("尾数距离和"), QStringLiteral("尾数遗漏"),
          QStringLiteral("尾数除3余数"), QStringLiteral("尾数形态分布")}},
        {QStringLiteral("田野定位图"), QStringLiteral("TianYeZwt"), positions()},
        {QStringLiteral("行列分布图"), QStringLiteral("RowcolFbt"),
         {QStringLiteral("常规行列图"), QStringLiteral("江恩螺旋行列图"), QStringLiteral("内螺旋行列图"),
          QStringLiteral("分区行列图"), QStringLiteral("斜型行列图"), QStringLiteral("遥相望行列图"),
          QStringLiteral("魔方行列图"), QStringLiteral("梅花阵行列图"), QStringLiteral("魔宫行列图"),
          QStringLiteral("蓝球行列图")}},
        {QStringLiteral("综合统计图"), QStringLiteral("ZongheTjt"),
         {QStringLiteral("红球个数统计图"), QStringLiteral("蓝球个数统计图")}},
        {QStringLiteral("历史对照表"), QStringLiteral("HistoryDzb"),
         {QStringLiteral("历史同期号码"), QStringLiteral("历史相似号码"), QStringLiteral("相生相克")}},
        {QStringLiteral("缩水预测区"), QString(), {}},
    }};
}

} // namespace

const FamilyCaptions& familyCaptions(int button) {
    // A function-local static, so makeCaptions runs once, on the first call, and every later call
    // returns a reference into the same array.
    static const std::array<FamilyCaptions, 14> captions = makeCaptions();
    // Any other number, such as 0 or 15, throws std::out_of_range naming the button instead of
    // reading outside the array.
    if (button < 1 || button > 14)
        throw std::out_of_range("no toolbar button " + std::to_string(button));
    return captions[std::size_t(button - 1)];
}
