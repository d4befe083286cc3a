#pragma once

class QCoreApplication;
class QTranslator;

// The program speaks Chinese whatever the machine's locale: Qt's own buttons and dialogs (确定, 取消,
// 是, 否, the file and colour dialogs) read their Chinese texts, and the dates and numbers Qt writes
// itself follow Chinese (China), the file dialog's dates and sizes included.
//
// Qt takes the system's locale from the environment once, at its first use after the application
// object exists, and the file dialog writes with that locale, not the default one. So the program
// asks for Chinese in two steps: `takeChineseAsSystemLocale` before the application object is made,
// `useChineseLanguage` right after. The machine's environment comes back then, so the tools the
// program starts (calculator, text editor) still speak the machine's language.
void takeChineseAsSystemLocale();

// Returns the installed catalogue of Qt's texts, owned by `app`, or nullptr where the catalogue is
// missing and those texts stay English.
QTranslator* useChineseLanguage(QCoreApplication& app);
