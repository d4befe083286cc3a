/*
 * Starts a calculator or text editor by searching the executable path for names from a fixed list.
 * It also hands web addresses to the default browser, but only once isWebAddress accepts them.
 */
#include "platform/desktop.h"

#include "platform/http.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

QStringList desktopToolCandidates(DesktopTool tool) {
    // Any tool other than Calculator gets the editor list.
    if (tool == DesktopTool::Calculator)
        return {QStringLiteral("calc.exe"),   QStringLiteral("gnome-calculator"),
                QStringLiteral("kcalc"),      QStringLiteral("mate-calc"),
                QStringLiteral("galculator"), QStringLiteral("qalculate-gtk"),
                QStringLiteral("xcalc")};
    return {QStringLiteral("notepad.exe"), QStringLiteral("gnome-text-editor"),
            QStringLiteral("gedit"),       QStringLiteral("kate"),
            QStringLiteral("kwrite"),      QStringLiteral("mousepad"),
            QStringLiteral("pluma"),       QStringLiteral("xed"),
            QStringLiteral("featherpad"),  QStringLiteral("leafpad")};
}

bool startDesktopTool(DesktopTool tool) {
    // Names are tried in list order. The first one found is the only one started: if it fails to
    // start, false is returned without trying the later names.
    for (const QString& name : desktopToolCandidates(tool)) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty())
            return QProcess::startDetached(program, {});
    }
    return false;
}

bool openWebAddress(const QString& address) {
    // The check short-circuits, so a rejected address never reaches QDesktopServices; the trimmed
    // address is what gets opened.
    return isWebAddress(address) && QDesktopServices::openUrl(QUrl(address.trimmed()));
}

} // namespace platform
