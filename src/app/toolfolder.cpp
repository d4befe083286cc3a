/*
 * Sets up a program folder for command-line tools. The constructor copies the shipped settings INI
 * files and element pictures from beside the executable into the folder, put adds further resource
 * files under "Resources", and window builds a MainWindow over that folder that never saves on
 * close. The free helpers pick the offscreen platform unless one is already set, and report a tool
 * failure on stderr with exit code 2.
 */
#include "app/toolfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {
// Creates the target's folder and removes any existing file first, because QFile::copy does not
// overwrite; the result is whether the copy succeeded.
bool copyInto(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::copy(from, to);
}
} // namespace

void offscreenByDefault() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int toolFailure(const char* tool, const QString& message) {
    QTextStream(stderr) << tool << ": " << message << Qt::endl;
    return 2;
}

ToolFolder::ToolFolder() {
    const QString shipped = QCoreApplication::applicationDirPath();
    for (const char* file : {"Resources/Setting.ini", "Resources/ParaSet.ini"})
        copyInto(shipped + u'/' + QLatin1String(file), dir_.filePath(QLatin1String(file)));
    for (const QString& picture : QDir(shipped + QStringLiteral("/Pic/Element")).entryList(QDir::Files))
        copyInto(shipped + QStringLiteral("/Pic/Element/") + picture,
                 dir_.filePath(QStringLiteral("Pic/Element/") + picture));
}

bool ToolFolder::put(const QString& from, const QString& name) const {
    return copyInto(from, dir_.filePath(QStringLiteral("Resources/") + name));
}

std::unique_ptr<MainWindow> ToolFolder::window(int year) const {
    MainWindowOptions options;
    options.programFolder = path();
    options.saveOnClose = false;
    // A year of 0 keeps the real clock's year for the history look-ups.
    if (year != 0)
        options.currentYear = [year] { return year; };
    return std::make_unique<MainWindow>(std::move(options));
}
