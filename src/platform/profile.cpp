/*
 * Reads and edits INI text as two parallel lists: the lines without their ends, and each line's
 * own end, so a change touches only the lines it rewrites. fromBytes decodes and splits the text.
 * value, sectionLines, setValue and rewriteValues locate lines through findSection, sectionEnd and
 * findEntry. toBytes and toReadableBytes join the lists back together. The path functions read a
 * file and query it, or check every write first, apply them all to one ProfileText and replace the
 * file once.
 */
#include "platform/profile.h"

#include "platform/atomicfile.h"

#include <QFile>

namespace platform {
namespace {

// The section name of a header line, or no value when the line is not a header.
std::optional<QStringView> headerName(QStringView line) {
    // A header without a closing bracket still counts, its name running to the end of the line:
    // "[Main" names Main.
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
    // Only the text before the first equals sign is the key, so "a=b=c" is an entry of "a".
    return eq >= 0 && sameName(line.left(eq).trimmed(), key);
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

std::optional<ProfileEntry> parseProfileEntry(QStringView line) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    QStringView value = line.mid(eq + 1).trimmed();
    // Quotes come off only when both ends hold the same quote and there are at least two
    // characters: "\"x\"" gives x, while "\"x'" and a lone quote stay as they are.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return ProfileEntry{line.left(eq).trimmed().toString(), value.toString()};
}

ProfileText ProfileText::fromBytes(QByteArrayView bytes) {
    ProfileText profile;
    if (bytes.isEmpty())
        return profile;
    const DecodedText decoded = decodeText(bytes);
    profile.encoding_ = decoded.encoding;
    // Encoding the decoded text back and comparing it with the input shows whether the decoder
    // replaced any bytes; writeProfileEntries refuses such files.
    profile.lossless_ = encodeText(decoded.text, decoded.encoding) == bytes;
    const QString& text = decoded.text;
    // Each line keeps its own line end, so that a write leaves every other line byte for byte.
    qsizetype start = 0;
    bool newlineSeen = false;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        qsizetype next = end;
        if (next < text.size())
            next += (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ? 2 : 1;
        const QString lineEnd = text.mid(end, next - end);
        if (!newlineSeen && !lineEnd.isEmpty()) {
            // The first line end found becomes newline_ for inserted lines; a lone CR maps to CR
            // LF.
            profile.newline_ = lineEnd == u"\n" ? QStringLiteral("\n") : QStringLiteral("\r\n");
            newlineSeen = true;
        }
        profile.lines_.append(text.mid(start, end - start));
        profile.ends_.append(lineEnd);
        start = next;
    }
    return profile;
}

QString ProfileText::text() const {
    QString text;
    for (qsizetype i = 0; i < lines_.size(); ++i)
        text += lines_[i] + ends_[i];
    return text;
}

QByteArray ProfileText::toBytes() const {
    return encodeText(text(), encoding_);
}

std::optional<QByteArray> ProfileText::toReadableBytes() const {
    const QString whole = text();
    // The file's own encoding is tried first, then UTF-8. A candidate is kept only if decodeText,
    // guessing the encoding anew, reads back the very same text.
    for (TextEncoding encoding : {encoding_, TextEncoding::Utf8}) {
        QByteArray bytes = encodeText(whole, encoding);
        if (decodeText(bytes).text == whole)
            return bytes;
    }
    return std::nullopt;
}

void ProfileText::insertLine(qsizetype at, const QString& line) {
    // A line added after a last line without a line end gives that line one.
    if (at > 0 && ends_[at - 1].isEmpty())
        ends_[at - 1] = newline_;
    lines_.insert(at, line);
    ends_.insert(at, newline_);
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
    // A section ends at the next header line or at the end of the text. Lines before the first
    // header are never reached, since lookups start from a header.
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
    // findEntry matched the line by its equals sign, so parseProfileEntry always has a value here.
    return parseProfileEntry(lines_[entry])->value;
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
        // The loop walks backwards so that removing a line does not shift the indices still to
        // visit. It stops at entry, because no earlier line of the section holds the key.
        for (qsizetype i = sectionEnd(header) - 1; i >= entry; --i) {
            if (isEntryOf(lines_[i], key)) {
                lines_.removeAt(i);
                ends_.removeAt(i);
            }
        }
        return true;
    }
    const QString line = key + u'=' + *value;
    if (entry >= 0) {
        // The whole line is compared, so "Key = v" is rewritten as "Key=v" even though the value
        // is the same. An identical line counts as no change.
        if (lines_[entry] == line)
            return false;
        lines_[entry] = line;
        return true;
    }
    if (header < 0) {
        // A missing section is appended at the end of the text: its header first, then the entry.
        insertLine(lines_.size(), u'[' + section + u']');
        insertLine(lines_.size(), line);
        return true;
    }
    // After the last non-blank line of the section, so that a blank line before the next header stays.
    qsizetype at = sectionEnd(header);
    // With lines [S], a=1, blank, [T], sectionEnd is 3. The loop stops at 2, so the entry is
    // inserted at 2, before the blank line.
    while (at > header + 1 && lines_[at - 1].trimmed().isEmpty())
        --at;
    insertLine(at, line);
    return true;
}

bool ProfileText::rewriteValues(QStringView section, const std::function<QString(const ProfileEntry&)>& valueOf) {
    const qsizetype header = findSection(section);
    if (header < 0)
        return false;
    bool changed = false;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const std::optional<ProfileEntry> entry = parseProfileEntry(lines_[i]);
        if (!entry)
            continue;
        const QString value = valueOf(*entry);
        // Only differing values are rewritten, as the parsed key, an equals sign and the value.
        // The line end in ends_ is left as it was.
        if (value != entry->value) {
            lines_[i] = entry->key + u'=' + value;
            changed = true;
        }
    }
    return changed;
}

std::optional<QString> readProfileString(const QString& path, const QString& section, const QString& key) {
    return ProfileText::fromBytes(readFile(path)).value(section, key);
}

QStringList readProfileSection(const QString& path, const QString& section) {
    return ProfileText::fromBytes(readFile(path)).sectionLines(section);
}

bool writeProfileString(const QString& path, const QString& section, const QString& key,
                        const std::optional<QString>& value) {
    return writeProfileStrings(path, section, {ProfileChange{key, value}});
}

std::vector<ProfileWrite> inSection(const QString& section, const std::vector<ProfileChange>& changes) {
    std::vector<ProfileWrite> writes;
    writes.reserve(changes.size());
    for (const ProfileChange& change : changes)
        writes.push_back({section, change});
    return writes;
}

bool writeProfileStrings(const QString& path, const QString& section, const std::vector<ProfileChange>& changes) {
    return writeProfileEntries(path, inSection(section, changes));
}

bool writeProfileEntries(const QString& path, const std::vector<ProfileWrite>& writes) {
    for (const auto& [section, change] : writes) {
        const QString& key = change.key;
        // Every write is checked before the file is opened, so one refused change fails the whole
        // batch with nothing written.
        if (section.trimmed().isEmpty() || hasLineBreak(section) || section.contains(u']') ||
            key.trimmed().isEmpty() || hasLineBreak(key) || key.contains(u'=') || key.trimmed().startsWith(u'[') ||
            (change.value && hasLineBreak(*change.value)))
            return false;
    }
    QFile existing(path);
    // A missing file reads as empty text, so the write creates it. An existing file that cannot be
    // opened fails the write.
    if (existing.exists() && !existing.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QByteArray> old = existing.isOpen() ? readWholeFile(existing) : QByteArray();
    existing.close();
    if (!old)
        return false;
    ProfileText profile = ProfileText::fromBytes(*old);
    // Bytes that do not survive decoding would be rewritten as replacement characters.
    if (!profile.isLossless())
        return false;
    bool changed = false;
    for (const auto& [section, change] : writes)
        changed = profile.setValue(section.trimmed(), change.key.trimmed(), change.value) || changed;
    // When nothing changed, success is reported without touching the file.
    if (!changed)
        return true;
    // When no encoding reads back the same text, the write fails rather than store text that would
    // read back differently.
    const std::optional<QByteArray> bytes = profile.toReadableBytes();
    return bytes && writeFileAtomically(path, *bytes);
}

} // namespace platform
