#pragma once

#include "history/history.h"
#include "history/inifile.h"
#include "history/style.h"
#include "platform/pictures.h"
#include "shrink/conditionstore.h"
#include "shrink/filtrate.h"

#include <QString>

// Everything the program keeps for the whole run, owned by the main window.
struct AppState {
    QString programFolder;
    CIniFile SettingIni;
    CIniFile ParaSetIni;
    CIniFile NumberIni;
    HistoryStore history;
    StyleState style;
    platform::PictureRegistry pictures;
    ConditionStore conditions;
    ShrinkResults shrink;
    bool ShrinkProgressMode = false;
};

// A file of the folder "Resources" beside the program.
QString resourcePath(const QString& programFolder, const QString& fileName);
