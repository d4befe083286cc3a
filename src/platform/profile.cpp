#include "platform/profile.h"

#include "platform/atomicfile.h"

#include <QFile>

namespace platform {
namespace {

// The section name of a header line, or no value when the line is not a header.
std::optional<QStringView> headerName(QStringView line) {
    line = line.trimmed();
    if (!line.startsWith(u'['))
        return std::nullopt;
    line = line.mid(1);
    const qsizetype close = line.indexOf(u']');
    if (close >= 0)
        line = line.left(close);
    return line.trimmed();
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isEntryOf(QStringView line, QStringView key) {
    const qsizetype eq = line.indexOf(u'=');
    return eq >= 0 && sameName(line.left(eq).trimmed(), key);
}

QString unquoted(QStringView value) {
    value = value.trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value.toString();
}

bool hasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

ProfileText ProfileText::fromBytes(QByteArrayView bytes) {
    ProfileText profile;
    if (bytes.isEmpty())
        return profile;
    DecodedText decoded = decodeText(bytes);
    profile.encoding_ = decoded.encoding;
    QString& text = decoded.text;
    const qsizetype firstLf = text.indexOf(u'\n');
    profile.newline_ = (firstLf > 0 && text.at(firstLf - 1) == u'\r') || firstLf < 0 ? QStringLiteral("\r\n")
                                                                                     : QStringLiteral("\n");
    profile.endsWithNewline_ = text.endsWith(u'\n');
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    profile.lines_ = text.split(u'\n');
    if (profile.endsWithNewline_)
        profile.lines_.removeLast();
    return profile;
}

QByteArray ProfileText::toBytes() const {
    QString text = lines_.join(newline_);
    if (endsWithNewline_ && !lines_.isEmpty())
        text += newline_;
    return encodeText(text, encoding_);
}

qsizetype ProfileText::findSection(QStringView section) const {
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const auto name = headerName(lines_[i]);
        if (name && sameName(*name, section))
            return i;
    }
    return -1;
}

qsizetype ProfileText::sectionEnd(qsizetype header) const {
    qsizetype i = header + 1;
    while (i < lines_.size() && !headerName(lines_[i]))
        ++i;
    return i;
}

qsizetype ProfileText::findEntry(qsizetype header, QStringView key) const {
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (isEntryOf(lines_[i], key))
            return i;
    }
    return -1;
}

std::optional<QString> ProfileText::value(QStringView section, QStringView key) const {
    const qsizetype header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const qsizetype entry = findEntry(header, key);
    if (entry < 0)
        return std::nullopt;
    const QString& line = lines_[entry];
    return unquoted(QStringView(line).mid(line.indexOf(u'=') + 1));
}

QStringList ProfileText::sectionLines(QStringView section) const {
    QStringList out;
    const qsizetype header = findSection(section);
    if (header < 0)
        return out;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const QString line = lines_[i].trimmed();
        if (!line.isEmpty())
            out.append(line);
    }
    return out;
}

bool ProfileText::setValue(const QString& section, const QString& key, const std::optional<QString>& value) {
    qsizetype header = findSection(section);
    const qsizetype entry = header < 0 ? -1 : findEntry(header, key);
    if (!value) {
        if (entry < 0)
            return false;
        lines_.removeAt(entry);
        return true;
    }
    const QString line = key + u'=' + *value;
    if (entry >= 0) {
        if (lines_[entry] == line)
            return false;
        lines_[entry] = line;
        return true;
    }
    if (header < 0) {
        lines_.append(u'[' + section + u']');
        lines_.append(line);
        return true;
    }
    // After the last non-blank line of the section, so that a blank line before the next header stays.
    qsizetype at = sectionEnd(header);
    while (at > header + 1 && lines_[at - 1].trimmed().isEmpty())
        --at;
    lines_.insert(at, line);
    return true;
}

std::optional<QString> readProfileString(const QString& path, const QString& section, const QString& key) {
    return ProfileText::fromBytes(readFile(path)).value(section, key);
}

QStringList readProfileSection(const QString& path, const QString& section) {
    return ProfileText::fromBytes(readFile(path)).sectionLines(section);
}

bool writeProfileString(const QString& path, const QString& section, const QString& key,
                        const std::optional<QString>& value) {
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty() || hasLineBreak(section) ||
        hasLineBreak(key) || section.contains(u']') || key.contains(u'=') || (value && hasLineBreak(*value)))
        return false;
    QFile existing(path);
    if (existing.exists() && !existing.open(QIODevice::ReadOnly))
        return false;
    ProfileText profile = ProfileText::fromBytes(existing.isOpen() ? existing.readAll() : QByteArray());
    existing.close();
    if (!profile.setValue(section.trimmed(), key.trimmed(), value))
        return true;
    return writeFileAtomically(path, profile.toBytes());
}

} // namespace platform
