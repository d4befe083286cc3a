// The program's language on a machine whose locale is English or C. Qt takes the system's locale
// once, so this test has a main of its own that starts the application as the program does. CTest
// runs it on machines that set LC_ALL and on machines that leave it unset, with and without UTF-8.
#include "app/language.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <langinfo.h>
#include <string>

namespace {

// The machine as the program finds it, read apart from the program's own reading.
struct Machine {
    bool allSet = false;
    QByteArray all, lang;
    std::string codeset; // the character set the C library takes from the machine's environment
    bool namesUtf8 = false;
} machine;

Machine readMachine() {
    Machine m;
    m.allSet = qEnvironmentVariableIsSet("LC_ALL");
    m.all = qgetenv("LC_ALL");
    m.lang = qgetenv("LANG");
    QByteArray named = m.all;
    for (const char* variable : {"LC_CTYPE", "LANG"})
        if (named.isEmpty())
            named = qgetenv(variable);
    m.namesUtf8 = named.toLower().replace('-', "").contains("utf8");
    std::setlocale(LC_ALL, "");
    m.codeset = nl_langinfo(CODESET);
    std::setlocale(LC_ALL, "C"); // as every program starts
    return m;
}

TEST(Language, QtsOwnDialogsReadChineseWhateverTheMachinesLocale) {
    const QDate date(2026, 12, 17);
    // The file dialog writes its dates and sizes with the system's locale, the rest with the default.
    for (const QLocale& locale : {QLocale::system(), QLocale()}) {
        EXPECT_EQ(locale.name(), QStringLiteral("zh_CN"));
        EXPECT_EQ(locale.toString(date, QLocale::LongFormat), QStringLiteral("2026年12月17日星期四"));
    }
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("另存为"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("文件夹"));
}

// The tools the program starts keep the machine's language, and the C library keeps the machine's
// character set: on a UTF-8 machine the window titles older window managers read are UTF-8.
TEST(Language, TheMachinesLocaleIsKept) {
    EXPECT_EQ(qEnvironmentVariableIsSet("LC_ALL"), machine.allSet);
    EXPECT_EQ(qgetenv("LC_ALL"), machine.all);
    EXPECT_EQ(qgetenv("LANG"), machine.lang);
    EXPECT_EQ(std::string(nl_langinfo(CODESET)), machine.codeset);
    if (machine.namesUtf8) {
        EXPECT_EQ(std::string(nl_langinfo(CODESET)), "UTF-8");
    }
}

} // namespace

int main(int argc, char** argv) {
    machine = readMachine();
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    takeChineseAsSystemLocale();
    QApplication app(argc, argv);
    useChineseLanguage(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
