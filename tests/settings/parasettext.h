#pragma once

#include "platform/textcodec.h"

#include <QByteArray>
#include <QString>
#include <map>

namespace fixtures {

// A "ParaSet.ini" as a user's machine may hold it: a comment, a section of no concern to the
// program, GB18030 text, lines ending in CR LF and one in a bare LF, an unknown key among the style
// keys, no line end after the last line. Each $Name stands for the value of a key.
inline QByteArray paraSetFile(const std::map<QString, QString>& overrides = {}) {
    std::map<QString, QString> values = {
        {"RedRows", "4"}, {"BlueRows", "3"},
        {"wei01", "0123456789"}, {"wei02", "0246813579"}, {"wei03", "0369147258"}, {"wei04", "0481592637"},
        {"wei05", "0516273849"}, {"wei06", "6789501234"}, {"wei07", "3257968041"}, {"wei08", "8743125690"},
        {"wei09", "9258063417"}, {"wei10", "2963074185"},
        {"ZBackColor", "16777215"}, {"ZFontColor", "0"}, {"LineColor", "255"}, {"LineStyle", "1"},
        {"PicPath", "\\Pic\\Element\\3.gif"}, {"ZgridLine", "1"}, {"ZmissVal", "1"},
        {"FBackColor", "16777215"}, {"PassColor", "16445670"}, {"FFontColor", "0"},
        {"RedPath", "\\Pic\\Element\\1.gif"}, {"BluePath", "\\Pic\\Element\\2.gif"}, {"GridLine", "1"},
        {"MissVal", "1"},
    };
    for (const auto& [key, value] : overrides)
        values[key] = value;
    QString text = QStringLiteral(
        "; 岑舟双色球的设置，手工写的注释\r\n"
        "[TianYeCustom]\r\n"
        "RedRows=$RedRows\r\n"
        "BlueRows=$BlueRows\n"
        "\r\n"
        "[其他程序]\r\n"
        "名字=保留不动\r\n"
        "[WeiShuCustom]\r\n"
        "wei01=$wei01\r\nwei02=$wei02\r\nwei03=$wei03\r\nwei04=$wei04\r\nwei05=$wei05\r\n"
        "wei06=$wei06\r\nwei07=$wei07\r\nwei08=$wei08\r\nwei09=$wei09\r\nwei10=$wei10\r\n"
        "[ZstStyle]\r\n"
        "; 走势图的样式\r\n"
        "BackColor=$ZBackColor\r\nFontColor=$ZFontColor\r\nLineColor=$LineColor\r\nLineStyle=$LineStyle\r\n"
        "PicPath=$PicPath\r\nZgridLine=$ZgridLine\r\n备注=红线\r\nZmissVal=$ZmissVal\r\n"
        "[FbtStyle]\r\n"
        "BackColor=$FBackColor\r\nPassColor=$PassColor\r\nFontColor=$FFontColor\r\nRedPath=$RedPath\r\n"
        "BluePath=$BluePath\r\nGridLine=$GridLine\r\nMissVal=$MissVal");
    for (const auto& [key, value] : values)
        text.replace(u'$' + key, value);
    return platform::encodeText(text, platform::TextEncoding::Gb18030);
}

} // namespace fixtures
