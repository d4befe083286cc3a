#pragma once

#include <QString>
#include <cstdint>
#include <optional>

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

// The file of a stored picture path when it lies in the program's "Pic" folder; none for a path
// that leads anywhere else, which is never read.
std::optional<QString> stylePictureFile(const QString& programFolder, const QString& storedPath);

// The live settings made from the working copy: the picture paths with the program folder in front.
StyleSettings liveStyleOf(const StyleSettings& pending, const QString& programFolder);

// The working copy that equals the live settings: the picture paths without the program folder,
// with the separators "ParaSet.ini" stores ("\Pic\Element\3.gif").
StyleSettings pendingStyleOf(const StyleSettings& live, const QString& programFolder);

// A row count as the chart customisation dialog reads it: the whole text a number, rounded half to
// even; none when it is empty, not a number or beyond 16 bits.
std::optional<std::int16_t> rowCountOf(const QString& text);

// Loads PicGreen, PicRed and PicBlue from the working copy's picture paths, each only from the
// program's "Pic" folder; a picture that cannot be read keeps the one there was.
void loadStylePictures(const platform::PictureLoader& loader, const QString& programFolder,
                       const StyleSettings& pending);

// Reads the row counts and both chart styles through `paraSetIni` into `style` and loads the
// three pictures through `loadPicture`. A missing, empty or malformed key takes the shipped default for
// that key and the loader goes on; a picture file that is missing, no picture or outside the
// program's "Pic" folder keeps the picture there was.
void LoadStyleSettings(StyleState& style, CIniFile& paraSetIni, const QString& programFolder,
                       const platform::PictureLoader& loadPicture);
