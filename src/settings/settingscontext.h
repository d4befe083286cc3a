#pragma once

#include <QString>
#include <functional>

class CIniFile;
struct HistoryStore;
struct StyleState;
namespace platform {
class PictureRegistry;
}

// What the two customisation dialogs read and change of the program: the settings file, the live
// settings with the style dialog's working copy, the history for the previews, the main window's
// mark pictures, and the rebuild of the chart on screen.
struct SettingsContext {
    QString programFolder;
    CIniFile& paraSetIni;
    StyleState& style;
    const HistoryStore& history;
    platform::PictureRegistry& pictures;
    std::function<void()> refreshCharts;
};
