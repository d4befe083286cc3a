/*
 * Builds, on first use, one table of help texts for toolbar buttons 1..14, and answers which text
 * a button, its tab and a nested tab select. Most texts are literals. The remainder, count, zone
 * and positional families are instead assembled by loops from classList, countLabels, zoneLine and
 * positionTitles, which list the numbers 1..33 by class or zone. helpText looks up one entry,
 * sending a family's nested tab to its own list. ShowHelpText picks the first pressed button and
 * passes its tab on. Any index outside a family's texts gives no text rather than reading past the
 * end.
 */
#include "help/helptexts.h"

#include "indicators/zones.h"

#include <QStringList>
#include <vector>

namespace help {
namespace {

// These are the CRLF separators the literals already embed, so assembled texts break lines the
// same way as the literal ones.
const QString kLine = QStringLiteral("\r\n");
const QString kGap = QStringLiteral("\r\n\r\n");

// The Chinese numerals 1..11 of the zone lines and of the titles that count zones or classes.
const QString& numeral(int i) {
    // Valid for i in 1..11 only, since i - 1 indexes this eleven-entry list. positionTitles passes
    // 1..6, and the zone and remainder loops pass up to 11.
    static const QStringList numerals{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                      QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                                      QStringLiteral("七"), QStringLiteral("八"), QStringLiteral("九"),
                                      QStringLiteral("十"), QStringLiteral("十一")};
    return numerals[i - 1];
}

// Button 1, tab 0: the regular chart.
const QString kRegularChart = QStringLiteral(
    "常规分布图\r\n\r\n"
    "红球和蓝球按数字顺序排列的分布图，直观的显示了自2003年双色球第一期至今，所有历史开奖号码的分布情况。\r\n\r\n"
    "可以在图表最下方的预选行上任意点选号码，预测下期号码走势。");

// Button 3: the positional remainder charts, one body for all seven tabs.
const QString kPositionalRemainderBody = QStringLiteral(
    "\r\n\r\n"
    "包括除2余数走势图（奇偶走势图）、除3余数走势图（012路走势图）、除4余数走势图、除5余数走势图、除6余数走势图、除7余数走势图、除8余数走势图、除9余数走势图、除10余数走势图、除11余数走势图。");

// Button 6: the positional trend charts; the body, then a last line of the reds or of the blue.
const QString kPositionalTrendBody = QStringLiteral(
    "\r\n\r\n"
    "包括常规走势图、奇偶走势图、质合走势图、大小走势图、012路走势图、重邻孤走势图、色波走势图、五行走势图、振幅值走势图、振幅值尾走势图、遗漏值走势图、遗漏值尾走势图。\r\n\r\n"
    "奇偶走势图：即除2余数走势图，奇数有：1 3 5 7 9 11 13 15 17 19 21 23 25 27 29 31 33，偶数有：2 4 6 8 10 12 14 16 18 20 22 24 26 28 30 32。\r\n"
    "质合走势图：质数有：1 2 3 5 7 11 13 17 19 23 29 31，合数有：4 6 8 9 10 12 14 15 16 18 20 21 22 24 25 26 27 28 30 32 33。\r\n"
    "大小走势图：小号为1-16，大号为17-33。\r\n"
    "012路走势图：即除3余数图，0路号码有3 6 9 12 15 18 21 24 27 30 33，1路号码有1 4 7 10 13 16 19 22 25 28 31，2路号码有2 5 8 11 14 17 20 23 26 29 32。\r\n"
    "重邻孤走势图：指单注号码与上一期号码相比较，分为重号、邻号、孤号三种状态。\r\n"
    "色波走势图：分为红波、绿波和蓝波三种，红波号码有1 2 7 8 12 13 18 19 23 24 29 30，绿波号码有3 4 9 10 14 15 20 25 26 31，蓝波号码有5 6 11 16 17 21 22 27 28 32 33。\r\n"
    "五行走势图：分为金、木、水、火、土五种，其中金包含的数字有9 10 21 22 33，木包含的数字有3 4 15 16 27 28，水包含的数字有1 12 13 24 25，火包含的数字有6 7 18 19 30 31，土包含的数字有2 5 8 11 14 17 20 23 26 29 32。\r\n"
    "振幅值走势图：指单注号码与上期对位号码之差（以结果的绝对值为准）。\r\n");
// The positional trend texts end with the red line on tabs 0..5 and the blue line on tab 6;
// buildTable chooses between them by tab index.
const QString kPositionalTrendRedEnd = QStringLiteral("遗漏值走势图：指单注号码与历史相同号码的遗漏值。\r\n");
const QString kPositionalTrendBlueEnd =
    QStringLiteral("遗漏值走势图：指单注号码与历史对位的相同号码的遗漏值。\r\n");

// Button 7: the indicator charts, tabs 0..12.
const QString kIndicatorTexts[] = {
    QStringLiteral(
        "奇偶比走势图\r\n\r\n"
        "奇数个数走势图、偶数个数走势图。\r\n\r\n"
        "奇数有：1 3 5 7 9 11 13 15 17 19 21 23 25 27 29 31 33，偶数有：2 4 6 8 10 12 14 16 18 20 22 24 26 28 30 32。"),
    QStringLiteral(
        "大小比走势图\r\n\r\n"
        "大数个数走势图、小数个数走势图。\r\n\r\n"
        "大数有：17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33，小数有：1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16。"),
    QStringLiteral(
        "质合比走势图\r\n\r\n"
        "质数个数走势图、合数个数走势图。\r\n\r\n"
        "质数有：1 2 3 5 7 11 13 17 19 23 29 31，合数有：4 6 8 9 10 12 14 15 16 18 20 21 22 24 25 26 27 28 30 32 33。"),
    QStringLiteral(
        "AC值走势图\r\n\r\n"
        "包括AC值走势图、AC值奇偶走势图、AC值质合走势图、AC值012路走势图、AC值振幅走势图。\r\n\r\n"
        "AC值也可称为数字复杂度，是指在一组号码组合中，任意两个数字之间不相同的正差值的总个数再减去“正选号码数量-1”的值。\r\n\r\n"
        "如第2008012期开奖号码为：03、04、05、16、20、30，正选数量为6，在这6个开奖号码中计算得到任意两个数字之间的不相同的正差值的总个数为14，那么这组号码的AC值就是14-（6-1）=9。"),
    QStringLiteral(
        "重号个数走势图\r\n\r\n"
        "重号即指相同的号码，包括与前1期重号个数走势图、前第2期重号个数走势图、前第3期重号个数走势图、前第4期重号个数走势图、前第5期重号个数走势图。\r\n\r\n"
        "如2012042期开奖号码为：05、06、11、19、24、28，2012041期开奖号码为：08、11、15、20、24、32，则2012042期与前第1期重号个数为2个；如2012040期开奖号码为：03、08、09、22、25、31，则2012042期与前第2期重号个数为0个；如2012037期开奖号码为：05、14、19、24、28、33，则2012042期与前第5期重号个数为4个。"),
    QStringLiteral(
        "连号走势图\r\n\r\n"
        "包括连号个数走势图、连号组数走势图、奇连个数走势图、偶连个数走势图。\r\n\r\n"
        "如2012033期开奖号码为：02、03、15、16、17、27，则连号个数为3个，分别是（02、03），（15、16），（16、17）三个连号，连号组数为2个，分别是（02、03）、（15、16、17）两个，没有奇连个数，没有偶连个数。再如2011059期开奖号码为：24、26、27、29、31、33，则连号个数为1个（26、27），连号组数为1个（26、27），奇连个数为3个,分别为（27、29）、（29、31）、（31、33），偶连个数为1个（24、26）。"),
    QStringLiteral(
        "红球和值走势图\r\n\r\n"
        "红球和值指6个红球相加的和。包括红球和值走势图、红球和值奇偶走势图、红球和值012路走势图、红球和值尾走势图。\r\n\r\n"
        "如2012042期开奖号码为：05、06、11、19、24、28，则红球和值为5+6+11+19+24+28=93，值93为奇数（除2余数为1），012路为0路（除3余数为0），尾数为3（除10余数为3）。"),
    QStringLiteral(
        "首尾边距走势图（即跨度走势图）\r\n\r\n"
        "首尾边距指第六位红球与第一位红球之间的差值。\r\n\r\n"
        "如2012042期开奖号码为：05、06、11、19、24、28，则首尾边距为28-5=23，值23为奇数（除2余数为1），012路为2路（除3余数为2），尾数为3（除10余数为3）。"),
    QStringLiteral(
        "首尾和值走势图\r\n\r\n"
        "首尾和值指第一位红球与第六位红球相加的和。\r\n\r\n"
        "如2012037期开奖号码为：05、14、19、24、28、33，则首尾和值为5+33=38，值38为偶数（除2余数为0），012路为2路（除3余数为2），尾数为8（除10余数为8）。"),
    QStringLiteral(
        "邻位间距走势图\r\n\r\n"
        "邻位间距指相邻两个号码之间的差值。\r\n\r\n"
        "如2012042期开奖号码为：05、06、11、19、24、28，则1-2邻位值为第一位与第二位之间的差值，即6-5=1；2-3邻位值为第二位与第三位之间的差值，即11-6=5；3-4邻位值为第三位与第四位之间的差值，即19-11=8；4-5邻位值为第四位与第五位之间的差值，即24-19=5；5-6邻位为第五位与第六位之间的差值，即28-24=4；6-1邻位值为第六位与第一位之间的值，即33-28+5=10。\r\n"
        "最小邻位为第一位与第二位之间的值1，最大邻位为第三位与第四位之间的值8，最大邻位不包含6-1邻位。"),
    QStringLiteral(
        "散度走势图\r\n\r\n"
        "散度指单注所有号码与当前号码之差（以结果的绝对值为准）的最小值中的最大的一个。\r\n\r\n"
        "如双色球2004100期的红球开奖号码为：06 08 09 14 24 33，其号码散度计算为：\r\n"
        "06与08 09 14 24 33的号码差值分别为2、3、8、18、27，其最小值为2；\r\n"
        "08与06 09 14 24 33的号码差值分别为2、1、6、16、25，其最小值为1；\r\n"
        "09与06 08 14 24 33的号码差值分别为3、1、5、15、24，其最小值为1；\r\n"
        "14与06 08 09 24 33的号码差值分别为8、6、5、10、19，其最小值为5；\r\n"
        "24与06 08 09 14 33的号码差值分别为18、16、15、10、9，其最小值为9；\r\n"
        "33与06 08 09 14 24的号码差值分别为27、25、24、19、9，其最小值为9。\r\n"
        "则有06 08 09 14 24 33的号码散度为2、1、1、5、9、9中的最大值9。\r\n"),
    QStringLiteral(
        "偏度走势图\r\n\r\n"
        "偏度指单注所有号码与上期开奖号码之差（以结果的绝对值为准）的最小值中的最大的一个。\r\n\r\n"
        "如2004099期的红球开奖号码为：05 10 21 22 26 33，则2004100期开奖号码06 08 09 14 24 33的号码偏度为4，计算如下： \r\n"
        "06与05 10 21 22 26 33的号码差值分别为1、4、15、16、20、27，其最小值为1；\r\n"
        "08与05 10 21 22 26 33的号码差值分别为3、2、13、14、18、25，其最小值为2；\r\n"
        "09与05 10 21 22 26 33的号码差值分别为4、1、12、13、17、24，其最小值为1；\r\n"
        "14与05 10 21 22 26 33的号码差值分别为9、4、7、8、12、19，其最小值为4；\r\n"
        "24与05 10 21 22 26 33的号码差值分别为19、14、3、2、2、9，其最小值为2；\r\n"
        "33与05 10 21 22 26 33的号码差值分别为28、23、12、11、7、0，其最小值为0；\r\n"
        "则有06 08 09 14 24 33的号码偏度为1、2、1、4、2、0中的最大值4。\r\n"),
    QStringLiteral(
        "形态分布表\r\n\r\n"
        "是指将6个红球按位顺序排列而成的指标形态。包括奇偶、质合、大小、大中小、012路、重邻孤、色波、五行。"),
};

// Button 8: the positional tail charts, one body for all seven tabs.
const QString kPositionalTailBody = QStringLiteral(
    "\r\n\r\n"
    "尾数走势图即除10余数走势图，是按预先设置的排列顺序来显示的，这里默认设置了如0123456789、0246813579、0369147258等10种不同的尾数排列方式。您也可以在菜单的“设置”中选择“图表自定义”来设置尾数定位图自定义排列方式。");

// Button 9: the tail indicator charts, tabs 0..7.
const QString kTailIndicatorTexts[] = {
    QStringLiteral(
        "尾数常规走势图\r\n\r\n"
        "如2012034期开奖号码为02、03、08、23、32、33，则：\r\n"
        "尾数分布图为2、3、8；\r\n"
        "尾数组数有2、3、8共3组；\r\n"
        "尾数奇数有03、23、33共3个；\r\n"
        "尾数质数有02、03、23、32、33共5个；\r\n"
        "尾数大号有08共1个；\r\n"
        "同尾组数有（02、32）、（03、23、33）共2组；\r\n"
        "尾数0路有03、23、33共3个；\r\n"
        "尾数1路有0个；\r\n"
        "尾数2路有02、08、32共3个。\r\n"),
    QStringLiteral(
        "尾数和值走势图\r\n\r\n"
        "尾数和值指单注号码中所有号码尾数相加之和。\r\n\r\n"
        "如2012038期开奖号码为09、10、11、15、19、33，则尾数和值为9+0+1+5+9+3=27，且27为奇数、0路号码、尾为7。"),
    QStringLiteral(
        "尾数跨度走势图\r\n\r\n"
        "尾数跨度指单注号码中最大尾数减去最小尾数之差。\r\n\r\n"
        "如2012038期开奖号码为09、10、11、15、19、33，则尾数有9、0、1、5、9、3，其中9为最大，0为最小，跨度为9-0=9，且9为奇数、0路号码。"),
    QStringLiteral(
        "尾数振幅走势图\r\n\r\n"
        "尾数振幅指单注号码与上期对位号码之差（以结果的绝对值为准）。\r\n\r\n"
        "如2012041期开奖号码为08、11、15、20、24、32 - 02，2012042期开奖号码为05、06、11、19、24、28 - 16，则第一位尾数振幅为8-5=3，第二位尾数振幅为6-1=5，第三位尾数振幅为5-1=4，第四位尾数振幅为9-0=9，第五位尾数振幅为4-4=0，第六位尾数振幅为8-2=6，蓝球尾数振幅为6-2=4。"),
    QStringLiteral(
        "尾数距离和走势图（即尾数振幅和走势图，不包含蓝球）\r\n\r\n"
        "尾数距离和指单注号码与上期对位号码之差（以结果的绝对值为准）的和值。\r\n\r\n"
        "如2012041期开奖号码为08、11、15、20、24、32，2012042期开奖号码为05、06、11、19、24、28，则第一位尾数振幅为8-5=3，第二位尾数振幅为6-1=5，第三位尾数振幅为5-1=4，第四位尾数振幅为9-0=9，第五位尾数振幅为4-4=0，第六位尾数振幅为8-2=6，距离和为3+5+4+9+0+6=27，且27为奇数，0路号码，尾数为7。"),
    QStringLiteral(
        "尾数定位遗漏走势图\r\n\r\n"
        "尾数定位遗漏指单注号码与历史对位的相同尾数号码的遗漏值。\r\n\r\n"
        "如2012040期开奖号码为03、08、09、22、25、31 - 10，则：\r\n"
        "与第一位尾数3相同的最近期号为2012026期第一位号码03，遗漏了13期；\r\n"
        "与第二位尾数8相同的最近期号为2012025期第二位号码08，遗漏了14期；\r\n"
        "与第三位尾数9相同的最近期号为2012037期第三位号码19，遗漏了2期；\r\n"
        "与第四位尾数2相同的最近期号为2012018期第四位号码22，遗漏了21期；\r\n"
        "与第五位尾数5相同的最近期号为2012025期第二位号码25，遗漏了14期；\r\n"
        "与第六位尾数1相同的最近期号为2012031期第二位号码31，遗漏了8期；\r\n"
        "与蓝球尾数0相同的最近期号为2012017期蓝球号码10，遗漏了22期。\r\n"),
    QStringLiteral(
        "尾数除3余数走势图（即尾数012路）\r\n\r\n"
        "尾数除3余数指单注号码中各位号码尾数除3余数值。\r\n\r\n"
        "如2012042期开奖号码为05、06、11、19、24、28 - 16，则：\r\n"
        "第一位号码尾数5除3余数为2；\r\n"
        "第二位号码尾数6除3余数为0；\r\n"
        "第三位号码尾数1除3余数为1；\r\n"
        "第四位号码尾数9除3余数为0；\r\n"
        "第五位号码尾数4除3余数为1；\r\n"
        "第六位号码尾数8除3余数为2；\r\n"
        "蓝球号码尾数6除3余数为0。\r\n"),
    QStringLiteral(
        "尾数形态分布表\r\n\r\n"
        "是指将6个红球尾数按位顺序排列而成的指标形态。包括尾数、奇偶、质合、大小、012路、重邻孤、色波、五行。"),
};

// Button 10: the field charts; the reds and the blue name their default row counts.
const QString kFieldRedBody = QStringLiteral(
    "\r\n\r\n"
    "田野走势图是按预先设置的排列方式来显示的，红球默认的排列方式为6行。您也可以在菜单的“设置”中选择“图表自定义”来设置田野定位图自定义排列行数。");
// Closes tab 6 of button 10, the blue field chart; tabs 0..5 take kFieldRedBody.
const QString kFieldBlueBody = QStringLiteral(
    "\r\n\r\n"
    "田野走势图是按预先设置的排列方式来显示的，蓝球默认的排列方式为4行。您也可以在菜单的“设置”中选择“图表自定义”来设置田野定位图自定义排列行数。");

// Button 11: one text for every row and column chart.
const QString kRowColumnText = QStringLiteral(
    "行列分布图\r\n\r\n"
    "行列分布图能直观的显示出红球号码的行列分布形式，它按特定的排列方式来显示。根据行列分布图的走势，可在预选区随意预测下期号码的行列分布形式。\r\n\r\n"
    "系统自带的行列分布图有：常规行列图、江恩螺旋行列图、内螺旋行列图、分区行列图、斜型行列图、遥相望行列图、魔方行列图、梅花阵行列图、魔宫行列图、蓝球行列图。");

// Button 12: the red and the blue ball counts.
const QString kCountTexts[] = {
    QStringLiteral(
        "红球个数统计图\r\n\r\n"
        "能统计出指定期数范围内，所有红球号码历史出现个数。在统计图的下方选择期数的范围，选择完成后点击“查询”按钮即可完成统计。"),
    QStringLiteral(
        "蓝球个数统计图\r\n\r\n"
        "能统计出指定期数范围内，所有蓝球号码历史出现个数。在统计图的下方选择期数的范围，选择完成后点击“查询”按钮即可完成统计。"),
};

// Button 13: the same issue in earlier years and the similar draws; the third tab's texts follow
// the nested tab control ShengKe.
const QString kLookupTexts[] = {
    QStringLiteral(
        "历史同期号码\r\n\r\n"
        "能统计出与往年相同期数的开奖号码，可供参考使用。直接选择期号，即可显示出与该期相同的所有往年开奖号码。"),
    QStringLiteral(
        "历史相似号码\r\n\r\n"
        "能统计出任意号码的历史相似开奖号码，可供参考使用。\r\n\r\n"
        "任意选择红蓝球号码，然后点击“开始统计按钮”，即可统计出与该选择号码相似的所有历史开奖号码。并可以在统计结果中筛选查看。"),
};
// Selected by the nested tab index shengKeTab when button 13 shows its tab 2, not by the outer
// tab.
const QString kShengKeTexts[] = {
    QStringLiteral(
        "红球相生相克\r\n\r\n"
        "能统计出指定期数范围内，两个红球之间的相生相克数，即统计两个红球之间的同出次数，同出次数多的叫相生，同出次数少的叫相克。并使用不同的颜色来突出显示指定次数的相生相克号码。"),
    QStringLiteral(
        "红蓝相生相克\r\n\r\n"
        "能统计出指定期数范围内，红球与蓝球之间的相生相克数，即统计红球与蓝球之间的同出次数，同出次数多的叫相生，同出次数少的叫相克。并使用不同的颜色来突出显示指定次数的相生相克号码。"),
};

// Button 14: the shrink page.
const QString kShrinkText = QStringLiteral(
    "选号缩水区\r\n\r\n"
    "缩水过滤是双色球软件中非常重要的功能，若是能提供准确的过滤条件，将会大大降低资金投入，提高中奖率。岑舟双色球能提供全方位的过滤方法，建议您配合软件中的图表分析开奖走势，并能较准确的预测下期号码着落点，再通过设置过滤条件，就能大大提高您的中奖率。\r\n\r\n"
    "操作步骤如下：\r\n\r\n"
    "1、选择红球号码，没有被选择的号码，将会被杀掉。\r\n\r\n"
    "2、选择组号方式，分为全排组号和随机组号。全排组号指所选号码的全部排列方式，随机组号指在所选号码中随机选择红球。\r\n\r\n"
    "3、设置过滤条件，含有多种过滤条件可设置，可任意选择设置。\r\n\r\n"
    "4、设置总容错个数，所谓容错就是对上一步3中设置的过滤条件允许的出错次数。如设置了10个过滤条件和2个容错，就表示10个过滤条件中最多允许有2个条件是错误的，若超过两个以上条件错误，则过滤掉该注号码。若总容错个数为0，表示无容错，即只要有一个条件是错误的，那么就过滤掉该注号码。\r\n\r\n"
    "容错分布情况说明：胆码中为1个容错，大底条件的容错数与大底数量成正比，按位中有6个容错（每一位为1个容错），奇偶为1个容错，质合为1个容错，大小为1个容错，AC值为1个容错，重号中共有5个容错，连号中共有4个容错，红球和值为1个容错，首尾边距为1个容错，首尾和值为1个容错，邻位间距中共有8个容错，散度为1个容错，偏度为1个容错，3分区有3个容错，4分区有4个容错，5分区有5个容错，6分区有6个容错，7分区有7个容错，8分区有8个容错，9分区有9个容错，10分区有10个容错，11分区有11个容错，除3余数有3个容错，除4余数有4个容错，除5余数有5个容错，除6余数有6个容错，除7余数有7个容错，除8余数有8个容错，除9余数有9个容错，除10余数有10个容错，除11余数有11个容错，尾数中共有8个容错，尾数和值为1个容错，尾数跨度为1个容错，尾数振幅中共有7个容错。\r\n\r\n"
    "5、点击“开始缩水”按钮开始过滤号码。过滤时有点慢，请稍等一会。\r\n\r\n"
    "系统推荐条件：系统将会自动推荐合适的条件范围，准确率为50%左右。此条件将会过滤掉大约全部号码的三分之二。\r\n");

// The titles of the positional families (buttons 3, 6, 8, 10): red positions 1..6, then the blue
// ball, each naming its chart kind ("余数", "尾数", ...; empty for the plain trend chart).
std::vector<QString> positionTitles(const QString& kind) {
    // Always yields seven titles: indices 0..5 are red positions one to six, and index 6 is the
    // blue ball. buildTable relies on t == 6 meaning blue. For example, kind "余数" with p = 1 gives
    // "红球第一位余数走势图"; an empty kind leaves nothing between the position and "走势图".
    std::vector<QString> titles;
    for (int p = 1; p <= 6; ++p)
        titles.push_back(QStringLiteral("红球第%1位%2走势图").arg(numeral(p), kind));
    titles.push_back(QStringLiteral("蓝球%1走势图").arg(kind));
    return titles;
}

// One family of the table: the text of each tab it has one for; where the text of one tab
// depends on a nested tab control, `nestedTab` names that tab and `nested` holds its texts.
struct HelpFamily {
    // Texts indexed by the outer tab number.
    std::vector<QString> tabs;
    // The outer tab whose text comes from `nested`; -1 means the family has none.
    int nestedTab = -1;
    std::vector<QString> nested;
    // When false, the tab is ignored and the first text is always returned.
    bool readsTab = true;
};

// The help routines of buttons 1..14 (YuShuFbtHelp, YuShuNumHelp, YuShuZwtHelp, FenQuFbtHelp,
// FenQuNumHelp, ChangguiZwtHelp, ChangguiZhtHelp, WeiShuZwtHelp, WeiShuZhtHelp, TianYeZwtHelp,
// RowcolFbtHelp, ZongheTjtHelp, HistoryDzbHelp, ShrinkHelp) as one table.
std::vector<HelpFamily> buildTable() {
    // Fifteen slots let the button number index the table directly; slot 0 stays empty, and
    // helpText never reaches it.
    std::vector<HelpFamily> table(15);

    // 1: the regular chart, then the remainder charts of divisors 2..11.
    table[1].tabs.push_back(kRegularChart);
    // Tab 0 holds the regular chart, so divisor n lands on tab n - 1; for example, the divisor 11
    // text is tab 10.
    for (int n = 2; n <= 11; ++n) {
        const QString title = n == 10 ? QStringLiteral("除10余数分布图（即尾数分布图）")
                                      : QStringLiteral("除%1余数分布图").arg(n);
        // Divisors 2 and 3 get their own intro sentence. The others spell out the class count with
        // numeral(n), which stays within 1..11 here.
        const QString intro = n == 2   ? QStringLiteral("共分为两个分区，即偶数和奇数分布图。")
                              : n == 3 ? QStringLiteral("共分为三个分区，即通常所说的3路分布图。")
                                       : QStringLiteral("共分为%1个分区。").arg(numeral(n));
        // The class list enumerates, for each remainder 0..n-1, the numbers in 1..33 that leave
        // it.
        table[1].tabs.push_back(title + kGap + intro + kLine + classList(n));
    }

    // 2: the remainder count charts of divisors 2..11.
    for (int n = 2; n <= 11; ++n) {
        // Count charts start at divisor 2, so divisor n is tab n - 2. Divisors above 3 list
        // generic "n-r" labels, while 2 and 3 replace both the title suffix and the labels below.
        QString title = QStringLiteral("除%1余数个数走势图").arg(n);
        QString labels = n > 3 ? countLabels(n) : QString();
        if (n == 2) {
            title += QStringLiteral("（即奇偶个数走势图）");
            labels = QStringLiteral("2-0为除2余0个数（即偶数个数），2-1为除2余1个数（即奇数个数）。");
        } else if (n == 3) {
            title += QStringLiteral("（即012路个数走势图）");
            labels = QStringLiteral(
                "3-0为除3余0个数（即0路个数），3-1为除3余1个数（即1路个数），3-2为除3余2个数（即2路个数）。");
        }
        table[2].tabs.push_back(title + kGap + labels + kGap + classList(n));
    }

    // 3: the positional remainder charts.
    for (const QString& title : positionTitles(QStringLiteral("余数")))
        table[3].tabs.push_back(title + kPositionalRemainderBody);

    // 4 and 5: the zone charts and the zone count charts of 2..11 zones.
    for (int z = 2; z <= 11; ++z) {
        // z runs 2..11, so z lands on tab z - 2 in both families. The zone bounds come from
        // zones::ZoneFirst and ZoneLast, while the count texts for 2 and 3 zones spell out their
        // ranges literally.
        table[4].tabs.push_back(QStringLiteral("%1分区分布图").arg(numeral(z)) + kGap + zoneLine(z));
        const QString title = QStringLiteral("%1分区个数走势图").arg(numeral(z));
        if (z == 2)
            table[5].tabs.push_back(title + QStringLiteral("（即大小个数走势图）") + kGap +
                                    QStringLiteral("1-16为一区（小数），17-33为二区（大数）。"));
        else if (z == 3)
            table[5].tabs.push_back(title + QStringLiteral("（即大中小个数走势图）") + kGap +
                                    QStringLiteral("1-11为一区（小数），12-22为二区（中数），23-33为三区（大数）。"));
        else
            table[5].tabs.push_back(title + kGap + zoneLine(z));
    }

    // 6: the positional trend charts; the blue tab ends with its own last line.
    const std::vector<QString> trendTitles = positionTitles(QString());
    // positionTitles puts the blue ball last, so t == 6 takes the blue ending and tabs 0..5 the
    // red one.
    for (std::size_t t = 0; t < trendTitles.size(); ++t)
        table[6].tabs.push_back(trendTitles[t] + kPositionalTrendBody +
                                (t == 6 ? kPositionalTrendBlueEnd : kPositionalTrendRedEnd));

    // 7: the indicator charts.
    table[7].tabs.assign(std::begin(kIndicatorTexts), std::end(kIndicatorTexts));

    // 8: the positional tail charts.
    for (const QString& title : positionTitles(QStringLiteral("尾数")))
        table[8].tabs.push_back(title + kPositionalTailBody);

    // 9: the tail indicator charts.
    table[9].tabs.assign(std::begin(kTailIndicatorTexts), std::end(kTailIndicatorTexts));

    // 10: the field charts.
    const std::vector<QString> fieldTitles = positionTitles(QStringLiteral("田野"));
    // Same indexing as the trend family: tab 6 is the blue field chart with its own default row
    // count.
    for (std::size_t t = 0; t < fieldTitles.size(); ++t)
        table[10].tabs.push_back(fieldTitles[t] + (t == 6 ? kFieldBlueBody : kFieldRedBody));

    // 11: the row and column charts, one text for all ten tabs.
    table[11].tabs.assign(10, kRowColumnText);

    // 12: the ball counts.
    table[12].tabs.assign(std::begin(kCountTexts), std::end(kCountTexts));

    // 13: the history look-ups; tab 2 follows ShengKe.
    table[13].tabs.assign(std::begin(kLookupTexts), std::end(kLookupTexts));
    // This empty placeholder keeps the outer tab numbering aligned at three entries. helpText
    // sends tab 2 to `nested` before reading `tabs`, so the empty text is never returned.
    table[13].tabs.emplace_back();
    table[13].nestedTab = 2;
    table[13].nested.assign(std::begin(kShengKeTexts), std::end(kShengKeTexts));

    // 14: the shrink page.
    table[14].tabs.push_back(kShrinkText);
    // The shrink page has one text whatever tab index is passed; ShowHelpText passes -1 here.
    table[14].readsTab = false;
    return table;
}

const std::vector<HelpFamily>& helpTable() {
    // A function-local static, so the table is built once, on the first call, and C++ initialises
    // it exactly once even under concurrent first calls.
    static const std::vector<HelpFamily> table = buildTable();
    return table;
}

// Rejects negative and too-large indices alike. For example, index 3 of button 13's three outer
// texts gives nullopt.
std::optional<QString> textAt(const std::vector<QString>& texts, int index) {
    if (index < 0 || std::size_t(index) >= texts.size())
        return std::nullopt;
    return texts[std::size_t(index)];
}

} // namespace

// For each remainder r in 0..n-1, collects the numbers 1..33 with x % n == r, joined by spaces,
// then joins the pieces with "，" and ends with "。". For example, n = 3, r = 1 gives
// "除3余1的数有（1路号码）：1 4 7 … 31". Divisor 3 and the pair n = 10, r = 6 take their own labels.
QString classList(int n) {
    QStringList pieces;
    for (int r = 0; r < n; ++r) {
        QString label = QStringLiteral("除%1余%2的数有：").arg(n).arg(r);
        if (n == 3)
            label = QStringLiteral("除3余%1的数有（%1路号码）：").arg(r);
        else if (n == 10 && r == 6)
            label = QStringLiteral("除10除6的数有：");
        QStringList numbers;
        for (int x = 1; x <= 33; ++x)
            if (x % n == r)
                numbers << QString::number(x);
        pieces << label + numbers.join(u' ');
    }
    return pieces.join(QStringLiteral("，")) + QStringLiteral("。");
}

// Produces n labels of the form "n-r为除n余r个数" for r = 0..n-1; for example, n = 4 yields 4-0 through
// 4-3.
QString countLabels(int n) {
    QStringList pieces;
    for (int r = 0; r < n; ++r)
        pieces << QStringLiteral("%1-%2为除%1余%2个数").arg(n).arg(r);
    return pieces.join(QStringLiteral("，")) + QStringLiteral("。");
}

// One piece per zone 1..z, each with its first and last number from zones::ZoneFirst and ZoneLast
// and the zone's numeral. z must stay within 1..11 because of numeral.
QString zoneLine(int z) {
    QStringList pieces;
    for (int k = 1; k <= z; ++k)
        pieces << QStringLiteral("%1-%2为%3区")
                      .arg(zones::ZoneFirst(z, k))
                      .arg(zones::ZoneLast(z, k))
                      .arg(numeral(k));
    return pieces.join(QStringLiteral("，")) + QStringLiteral("。");
}

// Buttons outside 1..14 give nullopt. A family that ignores tabs returns its only text. The nested
// tab reads subTab from the nested list, and any other tab reads the outer list. For example,
// button 13, tab 2, subTab 1 gives the red-and-blue ShengKe text.
std::optional<QString> helpText(int button, int tab, int subTab) {
    if (button < 1 || button > 14)
        return std::nullopt;
    const HelpFamily& family = helpTable()[std::size_t(button)];
    if (!family.readsTab)
        return family.tabs.front();
    if (family.nestedTab >= 0 && tab == family.nestedTab)
        return textAt(family.nested, subTab);
    return textAt(family.tabs, tab);
}

// Buttons are tested in order 1..14, and the first pressed one decides, even when its tab has no
// text; a later pressed button is not tried. `pressed` and `tabs` are indexed by button number,
// and only button 14 ignores its tab.
std::optional<QString> ShowHelpText(const HelpSelection& selection) {
    for (int k = 1; k <= 14; ++k) {
        if (!selection.pressed[std::size_t(k)])
            continue;
        const int tab = k <= 13 ? selection.tabs[std::size_t(k)] : -1;
        return helpText(k, tab, selection.shengKeTab);
    }
    return std::nullopt;
}

} // namespace help
