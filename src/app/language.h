#pragma once

class QCoreApplication;

// The program speaks Chinese whatever the machine's locale: Qt's own buttons and dialogs (确定, 取消,
// 是, 否, the file and colour dialogs) read their Chinese texts, and the dates and numbers Qt writes
// itself follow Chinese (China), the file dialog's dates and sizes included.
//
// The file dialog writes with Qt's system locale, which Qt reads from the environment once and keeps;
// the application object sets the C library's locale from the same environment. So the program asks
// for Chinese in two steps: `takeChineseAsSystemLocale` before the application object is made, which
// has Qt read Chinese as its system locale and gives the machine's environment back before returning,
// and `useChineseLanguage` right after. The C library's locale (and with it the character set of the
// window titles other programs read) and the tools the program starts keep the machine's language, and
// no variable of the environment changes while Qt's threads run.
void takeChineseAsSystemLocale();

// Where Qt's Chinese catalogue is missing, Qt's own texts stay English.
void useChineseLanguage(QCoreApplication& app);
