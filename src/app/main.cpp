#include "history/history.h"
#include "history/inifile.h"
#include "history/style.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/pictures.h"

#include <QApplication>
#include <QTextStream>

// The start-up as far as it exists: bind the INI files beside the program, load the draw history
// and the chart styles, and report what was loaded.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("岑舟双色球"));
    platform::installWidgetMessageBoxes();

    const QString folder = QCoreApplication::applicationDirPath();
    CIniFile SettingIni;
    CIniFile ParaSetIni;
    CIniFile NumberIni;
    SettingIni.SpecifyIni(platform::programPath(folder, QStringLiteral("Resources/Setting.ini")));
    ParaSetIni.SpecifyIni(platform::programPath(folder, QStringLiteral("Resources/ParaSet.ini")));
    NumberIni.SpecifyIni(platform::programPath(folder, QStringLiteral("Resources/Number.ini")));

    HistoryStore history;
    LoadHistory(history, NumberIni);
    StyleState style;
    platform::PictureRegistry pictures;
    LoadStyleSettings(style, ParaSetIni, folder, pictures.loader());

    QTextStream out(stdout);
    out << QStringLiteral("岑舟双色球: %1 期开奖数据").arg(history.HistoryCount);
    if (history.HistoryCount > 0)
        out << QStringLiteral("，%1 至 %2").arg(history.HistoryQiHao.first(), history.HistoryQiHao.last());
    out << Qt::endl;
    return 0;
}
