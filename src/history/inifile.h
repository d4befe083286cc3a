#pragma once

#include "platform/profile.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One INI file, bound once to its path and then asked for one value at a time. The object holds
// no copy of the file: every call reads or writes the file itself, so another object bound to the
// same file sees a write at once.
class CIniFile {
public:
    // The text of the last failure of the last call; empty after a call that found a file bound.
    QString ErrorMsg;

    // Binds the object to a file, blanks around the path removed. The file need not exist.
    void SpecifyIni(const QString& FilePathName);

    // Writes the entry, creating the file and the section when they are missing; a missing value
    // (std::nullopt) deletes the entry, an empty text writes "Key=". The file is replaced
    // atomically, so a failed write leaves it as it was.
    bool WriteString(const QString& Section, const QString& Key, const std::optional<QString>& value);

    // The value of the entry, or an empty text when the file, the section or the entry is missing.
    // The value is always read whole, however long: `Size` only names the length a caller expects
    // (120 for every setting) and never cuts an address or a message short.
    QString ReadString(const QString& Section, const QString& Key, qint32 Size = 120);

    // Many entries of one section in one atomic replacement of the file, in their order (a later
    // entry of a key wins): a page of scraped draws costs one write, and a failure writes none.
    bool writeEntries(const QString& Section, const std::vector<platform::ProfileChange>& changes);
    // Entries of several sections, in their order, in one atomic replacement of the file: a
    // dialog's settings are saved whole or not at all.
    bool writeEntries(const std::vector<platform::ProfileWrite>& writes);

    // The non-blank lines of a whole section, in file order.
    QStringList ReadSection(const QString& Section);

    const QString& filePath() const { return path_; }

    // A key of the section Setting of "Setting.ini".
    QString settingValue(const char* key) {
        return ReadString(QStringLiteral("Setting"), QLatin1String(key), 120);
    }

private:
    bool CheckIniSpecified();

    QString path_;
};
