#include "app/mainwindow.h"
#include "platform/colourdialog.h"
#include "platform/messagebox.h"
#include "platform/savedialogwidget.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("岑舟双色球"));
    // The program speaks Chinese: Qt's own buttons and dialogs (确定, 取消, 是, 否, the colour
    // dialog) should too, whatever the machine's locale. Without the catalogue they stay English.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qt_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    MainWindowOptions options;
    options.programFolder = QCoreApplication::applicationDirPath();
    options.online = std::make_unique<NetworkOnlineUpdate>();
    MainWindow window(std::move(options));
    platform::installWidgetMessageBoxes(&window);
    platform::installWidgetSaveDialogs(&window);
    platform::installWidgetColourDialogs();
    window.startUp();
    // Without a window manager a maximise request is not honoured; the screen's size is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
