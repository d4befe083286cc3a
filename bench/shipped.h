#pragma once

#include "history/history.h"
#include "history/inifile.h"

#include <QString>

// The shipped history, loaded once for the benchmarks that compute on it.
inline QString shippedNumberIni() {
    return QStringLiteral(SSQ_SOURCE_DIR "/resources/Resources/Number.ini");
}

inline const HistoryStore& shippedHistory() {
    static const HistoryStore store = [] {
        CIniFile ini;
        ini.SpecifyIni(shippedNumberIni());
        HistoryStore h;
        LoadHistory(h, ini);
        return h;
    }();
    return store;
}
