/*
 * Starts the program. It sets up the Chinese locale and translations, then builds the main window
 * with network updating and widget-based message, save and colour dialogs. After start-up it shows
 * the window maximised.
 */
#include "app/language.h"
#include "app/mainwindow.h"
#include "platform/colourdialog.h"
#include "platform/messagebox.h"
#include "platform/savedialogwidget.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    // This must come before QApplication, which reads the locale from the environment.
    takeChineseAsSystemLocale();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("岑舟双色球"));
    useChineseLanguage(app);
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
