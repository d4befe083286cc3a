#pragma once

#include "history/history.h"
#include "history/inifile.h"
#include "history/style.h"
#include "platform/pictures.h"
#include "settings/settingscontext.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace fixtures {

// A program folder with the shipped pictures and a "ParaSet.ini" of the test's own, its styles
// loaded as at start-up, and a count of the chart rebuilds the dialogs ask for.
struct SettingsProgram {
    TempFolder dir;
    CIniFile ParaSetIni;
    StyleState style;
    HistoryStore history;
    platform::PictureRegistry pictures;
    int refreshes = 0;

    // How the program folder gets the shipped pictures: none, its "Pic" a link to the shipped one,
    // or copies that a test may change.
    enum class Pictures { None, Linked, Copied };

    // `paraSet` empty: no file at all.
    explicit SettingsProgram(const QByteArray& paraSet, HistoryStore h = {}, Pictures pictureFiles = Pictures::Linked)
        : history(std::move(h)) {
        QDir().mkpath(path("Resources"));
        if (pictureFiles == Pictures::Linked)
            QFile::link(shippedPath("Pic"), path("Pic"));
        if (pictureFiles == Pictures::Copied) {
            QDir().mkpath(path("Pic/Element"));
            for (const QString& name : QDir(shippedPath("Pic/Element")).entryList(QDir::Files))
                QFile::copy(shippedPath("Pic/Element/" + name), path("Pic/Element/" + name));
        }
        if (!paraSet.isEmpty())
            dir.write("app/Resources/ParaSet.ini", paraSet);
        ParaSetIni.SpecifyIni(path("Resources/ParaSet.ini"));
        LoadStyleSettings(style, ParaSetIni, folder(), pictures.loader());
    }

    // The program folder, in a folder of the test's own so that a file can lie beside it.
    QString folder() const { return dir.path("app"); }
    QString path(const QString& relative) const { return dir.path("app/" + relative); }
    QByteArray file() const { return dir.read("app/Resources/ParaSet.ini"); }
    SettingsContext context() {
        return {folder(), ParaSetIni, style, history, pictures, [this] { ++refreshes; }};
    }
    static QImage picture(int k) { return QImage(shippedPath(QStringLiteral("Pic/Element/%1.gif").arg(k))); }
};

inline QByteArray shippedParaSet() {
    QFile file(shippedPath("Resources/ParaSet.ini"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace fixtures
