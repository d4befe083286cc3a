#pragma once

#include <QString>
#include <cstdint>

#include "platform/pictureid.h"

class CIniFile;

// The fourteen chart style settings. Colours are 0x00BBGGRR values.
struct StyleSettings {
    QString ZstPicFile;
    std::uint8_t ZstLineStyle = 0; // trend-line width: 0 none, 1 thin, 2 thick
    std::int32_t ZstLineColor = 0;
    std::int32_t ZstFontColor = 0;
    std::int32_t ZstBackColor = 0;
    bool ZstGridLine = false;
    bool ZstMissVal = false;
    std::int32_t FbtBackColor = 0;
    std::int32_t FbtPassColor = 0;
    std::int32_t FbtFontColor = 0;
    QString FbtRedFile;
    QString FbtBlueFile;
    bool FbtGridLine = false;
    bool FbtMissVal = false;

    bool operator==(const StyleSettings&) const = default;
};

// What the charts read of "ParaSet.ini": the live settings (picture paths in full), the style
// dialog's working copy `PendingStyle` (picture paths as stored, relative to the program folder)
// and the field-chart row counts.
struct StyleState {
    std::int16_t TianYeRedRows = 0;
    std::int16_t TianYeBlueRows = 0;
    StyleSettings Live;
    StyleSettings PendingStyle;
};

// The value the shipped "ParaSet.ini" holds for a key the style loader reads; empty for others.
QString shippedParaSetDefault(const QString& section, const QString& key);

// The program folder followed by a stored picture path ("\Pic\Element\3.gif"), with either
// separator accepted.
QString pictureFilePath(const QString& programFolder, const QString& storedPath);

// Reads the row counts and both chart styles through `paraSetIni` into `style` and loads the
// three pictures through `loadPicture`. A missing, empty or malformed key takes the shipped default for
// that key and the loader goes on; a picture file that is missing, no picture or outside the
// program folder keeps the picture there was.
void LoadStyleSettings(StyleState& style, CIniFile& paraSetIni, const QString& programFolder,
                       const platform::PictureLoader& loadPicture);
