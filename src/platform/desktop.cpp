#include "platform/desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

QStringList desktopToolCandidates(DesktopTool tool) {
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
    for (const QString& name : desktopToolCandidates(tool)) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty())
            return QProcess::startDetached(program, {});
    }
    return false;
}

bool openWebAddress(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace platform
