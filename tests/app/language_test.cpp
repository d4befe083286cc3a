// The program's language on a machine whose locale is English or C. Qt takes the system's locale
// once, so this test has a main of its own that starts the application as the program does. CTest
// runs it on a machine that sets LC_ALL and on one that leaves it unset.
#include "app/language.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

MachineLocale machine; // LC_ALL as the machine set it, read apart from the program's own reading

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

TEST(Language, TheToolsTheProgramStartsKeepTheMachinesLocale) {
    EXPECT_EQ(qEnvironmentVariableIsSet("LC_ALL"), machine.wasSet);
    EXPECT_EQ(qgetenv("LC_ALL"), machine.value);
}

} // namespace

int main(int argc, char** argv) {
    machine = {qEnvironmentVariableIsSet("LC_ALL"), qgetenv("LC_ALL")};
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const MachineLocale taken = takeChineseAsSystemLocale();
    QApplication app(argc, argv);
    useChineseLanguage(app, taken);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
