/*
 * Reads the chart style settings and the field-chart row counts from ParaSet.ini, falling back key
 * by key to a built-in copy of the shipped values. It also converts picture paths between their
 * stored form and full paths. Reader wraps the INI file: text supplies the default for a missing
 * or empty key, number takes the leading number of the text, and wholeFlag requires the whole text
 * to be a number. LoadStyleSettings fills the working copy first, derives the live settings from
 * it with liveStyleOf, and only then loads the pictures. Each picture must resolve inside the
 * program's Pic folder, and pendingStyleOf undoes liveStyleOf for paths under the program folder.
 */
#include "history/style.h"

#include "history/inifile.h"
#include "platform/paths.h"

#include <QDir>
#include <cmath>
#include <limits>
#include <optional>

namespace {

struct KeyDefault {
    const char* section;
    const char* key;
    const char* value;
};

// Equal to the shipped "Resources/ParaSet.ini"; a test keeps the two together.
constexpr KeyDefault kDefaults[] = {
    {"TianYeCustom", "RedRows", "3"},
    {"TianYeCustom", "BlueRows", "2"},
    {"ZstStyle", "BackColor", "16777215"},
    {"ZstStyle", "FontColor", "0"},
    {"ZstStyle", "LineColor", "255"},
    {"ZstStyle", "LineStyle", "1"},
    {"ZstStyle", "PicPath", "\\Pic\\Element\\3.gif"},
    {"ZstStyle", "ZgridLine", "1"},
    {"ZstStyle", "ZmissVal", "1"},
    {"FbtStyle", "BackColor", "16777215"},
    {"FbtStyle", "PassColor", "16445670"},
    {"FbtStyle", "FontColor", "0"},
    {"FbtStyle", "RedPath", "\\Pic\\Element\\1.gif"},
    {"FbtStyle", "BluePath", "\\Pic\\Element\\2.gif"},
    {"FbtStyle", "GridLine", "1"},
    {"FbtStyle", "MissVal", "1"},
};

// Rounds half to even, as the stored numbers were converted to their integer types.
double roundHalfEven(double x) {
    // std::nearbyint follows the current rounding mode, which by default rounds to nearest with
    // ties to even: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(x);
}

// The number with which the text begins (blanks before it allowed), or none when it begins with
// no number.
std::optional<double> leadingNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == u'+' || t[end] == u'-'))
        ++end;
    // Digits are counted across the whole and the fractional part together, so ".5" is a number
    // but ".", "-" or "+." alone are not.
    qsizetype digits = 0;
    // isDigit alone also accepts digits of other scripts; the test below 128 keeps the span to
    // 0..9.
    while (end < t.size() && t[end].isDigit() && t[end].unicode() < 128) {
        ++end;
        ++digits;
    }
    if (end < t.size() && t[end] == u'.') {
        ++end;
        while (end < t.size() && t[end].isDigit() && t[end].unicode() < 128) {
            ++end;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    // Only the scanned prefix is converted, so trailing text and any exponent are ignored: "12px"
    // gives 12, " 3.7 rows" gives 3.7, and "1e3" gives 1.
    const double value = QStringView(t).left(end).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// The whole text as a number, or none when anything but a number stands there.
std::optional<double> wholeNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Non-finite results are refused too, so the range test in fitted, which a NaN would pass,
    // never meets one.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

template <typename T> std::optional<T> fitted(std::optional<double> number) {
    if (!number)
        return std::nullopt;
    // The value is rounded before the range test, so the bounds are checked on the value that is
    // stored: for uint8_t, 255.4 fits as 255, but 255.5 rounds to 256 and yields none.
    const double rounded = roundHalfEven(*number);
    if (rounded < double(std::numeric_limits<T>::min()) || rounded > double(std::numeric_limits<T>::max()))
        return std::nullopt;
    return T(rounded);
}

class Reader {
public:
    Reader(CIniFile& ini) : ini_(ini) {}

    // The stored text, or the shipped default when the key is missing or empty.
    QString text(const char* section, const char* key) {
        const QString value = ini_.ReadString(QLatin1String(section), QLatin1String(key), 120);
        return value.isEmpty() ? shippedParaSetDefault(QLatin1String(section), QLatin1String(key)) : value;
    }

    // The number with which the text begins, converted to T; the shipped default when there is no
    // number or it does not fit.
    template <typename T> T number(const char* section, const char* key) {
        // The fallback goes in two steps: first the stored text's leading number if it fits T,
        // then the default's, and otherwise 0. For example, LineStyle stored as "300" does not fit
        // uint8_t, so the shipped "1" is used.
        if (auto value = fitted<T>(leadingNumber(text(section, key))))
            return *value;
        return fitted<T>(leadingNumber(shippedParaSetDefault(QLatin1String(section), QLatin1String(key))))
            .value_or(T(0));
    }

    // A switch whose whole text must be a number 0..255; on exactly when it is 1.
    bool wholeFlag(const char* section, const char* key) {
        // "1.4" rounds to 1 and is on, and "2" is off. "1x" or "300" is no usable number, so the
        // default's value is taken instead.
        auto value = fitted<std::uint8_t>(wholeNumber(text(section, key)));
        if (!value)
            value = fitted<std::uint8_t>(
                wholeNumber(shippedParaSetDefault(QLatin1String(section), QLatin1String(key))));
        return value.value_or(0) == 1;
    }

private:
    CIniFile& ini_;
};

void loadOne(const platform::PictureLoader& loader, platform::PictureId id, const QString& folder,
             const QString& storedPath) {
    // A path outside the Pic folder never reaches the loader, so the picture already held for that
    // id stays.
    if (const auto file = stylePictureFile(folder, storedPath))
        loader(id, *file);
}

} // namespace

QString shippedParaSetDefault(const QString& section, const QString& key) {
    for (const KeyDefault& d : kDefaults) {
        if (section.compare(QLatin1String(d.section), Qt::CaseInsensitive) == 0 &&
            key.compare(QLatin1String(d.key), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(d.value);
    }
    // A section and key pair the table lacks yields the empty string, which Reader::number turns
    // into 0.
    return {};
}

QString pictureFilePath(const QString& programFolder, const QString& storedPath) {
    return platform::programPath(programFolder, storedPath);
}

std::optional<QString> stylePictureFile(const QString& programFolder, const QString& storedPath) {
    const QString pictures = QDir::cleanPath(platform::programPath(programFolder, QStringLiteral("Pic")));
    const QString file = QDir::cleanPath(pictureFilePath(programFolder, storedPath));
    // Both paths have passed through cleanPath, which resolves "." and "..", so a stored path that
    // climbs out of Pic no longer carries its prefix. The appended "/" also refuses a sibling such
    // as "Pictures" and the Pic folder itself.
    if (!file.startsWith(pictures + u'/'))
        return std::nullopt;
    return file;
}

StyleSettings liveStyleOf(const StyleSettings& pending, const QString& programFolder) {
    // Only the three picture paths change; colours, line style and switches are copied as they
    // stand.
    StyleSettings live = pending;
    live.ZstPicFile = pictureFilePath(programFolder, pending.ZstPicFile);
    live.FbtRedFile = pictureFilePath(programFolder, pending.FbtRedFile);
    live.FbtBlueFile = pictureFilePath(programFolder, pending.FbtBlueFile);
    return live;
}

StyleSettings pendingStyleOf(const StyleSettings& live, const QString& programFolder) {
    // The folder as pictureFilePath puts it in front: without separators at its end.
    const QString prefix = platform::programPath(programFolder, QString()).chopped(1);
    // A path outside the program folder is kept as it is. A path inside it loses the folder but
    // keeps its leading separator, and each "/" becomes "\". For example, with prefix "/app",
    // "/app/Pic/Element/3.gif" becomes "\Pic\Element\3.gif", which liveStyleOf turns back.
    auto stored = [&prefix](const QString& path) {
        if (!path.startsWith(prefix + u'/'))
            return path;
        return path.mid(prefix.size()).replace(u'/', u'\\');
    };
    StyleSettings pending = live;
    pending.ZstPicFile = stored(live.ZstPicFile);
    pending.FbtRedFile = stored(live.FbtRedFile);
    pending.FbtBlueFile = stored(live.FbtBlueFile);
    return pending;
}

std::optional<std::int16_t> rowCountOf(const QString& text) {
    // Unlike Reader::number, the whole text must be a number: "12.5" gives 12, while "12 rows" and
    // "40000" (beyond int16_t) give none.
    return fitted<std::int16_t>(wholeNumber(text));
}

void loadStylePictures(const platform::PictureLoader& loader, const QString& programFolder,
                       const StyleSettings& pending) {
    loadOne(loader, platform::PictureId::PicGreen, programFolder, pending.ZstPicFile);
    loadOne(loader, platform::PictureId::PicRed, programFolder, pending.FbtRedFile);
    loadOne(loader, platform::PictureId::PicBlue, programFolder, pending.FbtBlueFile);
}

void LoadStyleSettings(StyleState& style, CIniFile& paraSetIni, const QString& programFolder,
                       const platform::PictureLoader& loadPicture) {
    Reader ini(paraSetIni);
    style.TianYeRedRows = ini.number<std::int16_t>("TianYeCustom", "RedRows");
    style.TianYeBlueRows = ini.number<std::int16_t>("TianYeCustom", "BlueRows");

    StyleSettings& p = style.PendingStyle;
    p.ZstBackColor = ini.number<std::int32_t>("ZstStyle", "BackColor");
    p.ZstFontColor = ini.number<std::int32_t>("ZstStyle", "FontColor");
    p.ZstLineColor = ini.number<std::int32_t>("ZstStyle", "LineColor");
    p.ZstLineStyle = ini.number<std::uint8_t>("ZstStyle", "LineStyle");
    p.ZstPicFile = ini.text("ZstStyle", "PicPath");
    // The Zst switches go through wholeFlag, so any text after the number makes them take the
    // default.
    p.ZstGridLine = ini.wholeFlag("ZstStyle", "ZgridLine");
    p.ZstMissVal = ini.wholeFlag("ZstStyle", "ZmissVal");

    p.FbtBackColor = ini.number<std::int32_t>("FbtStyle", "BackColor");
    p.FbtPassColor = ini.number<std::int32_t>("FbtStyle", "PassColor");
    p.FbtFontColor = ini.number<std::int32_t>("FbtStyle", "FontColor");
    p.FbtRedFile = ini.text("FbtStyle", "RedPath");
    p.FbtBlueFile = ini.text("FbtStyle", "BluePath");
    // The Fbt switches take only the leading number: "0 extra" reads as off here, while the same
    // text in ZgridLine falls back to the default "1" and reads as on.
    p.FbtGridLine = ini.number<std::uint8_t>("FbtStyle", "GridLine") == 1;
    p.FbtMissVal = ini.number<std::uint8_t>("FbtStyle", "MissVal") == 1;

    // Live is derived only after the whole working copy is filled, so its picture paths follow the
    // values just read.
    style.Live = liveStyleOf(p, programFolder);

    // Without a loader the settings are still filled and only the pictures are skipped. The
    // pictures are resolved from the stored paths in p, not from Live.
    if (!loadPicture)
        return;
    loadStylePictures(loadPicture, programFolder, p);
}
