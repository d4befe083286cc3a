/*
 * Implements CIniFile by handing each read and write to the platform profile functions on the
 * bound path; every call first checks that a path is bound and sets ErrorMsg when it is not.
 * WriteString and the one-section writeEntries both funnel into the several-section overload, so
 * one check and one failure text cover every write.
 */
#include "history/inifile.h"

#include "platform/profile.h"

void CIniFile::SpecifyIni(const QString& FilePathName) {
    // A path of only blanks trims to empty, so every later call fails as unbound.
    path_ = FilePathName.trimmed();
}

bool CIniFile::CheckIniSpecified() {
    if (path_.isEmpty()) {
        ErrorMsg = QStringLiteral("没有指定 INI 文件");
        return false;
    }
    ErrorMsg.clear();
    return true;
}

bool CIniFile::WriteString(const QString& Section, const QString& Key, const std::optional<QString>& value) {
    return writeEntries(Section, {platform::ProfileChange{Key, value}});
}

bool CIniFile::writeEntries(const QString& Section, const std::vector<platform::ProfileChange>& changes) {
    return writeEntries(platform::inSection(Section, changes));
}

bool CIniFile::writeEntries(const std::vector<platform::ProfileWrite>& writes) {
    if (!CheckIniSpecified())
        return false;
    if (!platform::writeProfileEntries(path_, writes)) {
        ErrorMsg = QStringLiteral("写入失败");
        return false;
    }
    return true;
}

QString CIniFile::ReadString(const QString& Section, const QString& Key, qint32 /*Size*/) {
    if (!CheckIniSpecified())
        return {};
    // A missing entry and an entry written as "Key=" both come back as an empty text.
    return platform::readProfileString(path_, Section, Key).value_or(QString());
}

QStringList CIniFile::ReadSection(const QString& Section) {
    if (!CheckIniSpecified())
        return {};
    return platform::readProfileSection(path_, Section);
}
