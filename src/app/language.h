#pragma once

#include <QByteArray>

class QCoreApplication;

// The program speaks Chinese whatever the machine's locale: Qt's own buttons and dialogs (确定, 取消,
// 是, 否, the file and colour dialogs) read their Chinese texts, and the dates and numbers Qt writes
// itself follow Chinese (China), the file dialog's dates and sizes included.
//
// Qt takes the system's locale from the environment once, at its first use after the application
// object exists, and the file dialog writes with that locale, not the default one. So the program
// asks for Chinese in two steps: `takeChineseAsSystemLocale` before the application object is made,
// `useChineseLanguage` right after with what the first step returned. The machine's environment comes
// back then, so the tools the program starts (calculator, text editor) still speak its language.
struct MachineLocale {
    bool wasSet = false; // whether LC_ALL was set at all
    QByteArray value;
};
MachineLocale takeChineseAsSystemLocale();

// Where Qt's Chinese catalogue is missing, Qt's own texts stay English.
void useChineseLanguage(QCoreApplication& app, const MachineLocale& machine);
