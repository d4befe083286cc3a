#pragma once

#include "platform/textcodec.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

// One entry line: the key and the value, blanks around both removed and one pair of enclosing
// quotes taken off the value; no value for a line without an equals sign.
struct ProfileEntry {
    QString key;
    QString value;
};
std::optional<ProfileEntry> parseProfileEntry(QStringView line);

// An INI file as its entries are read and written: sections in square brackets, entries of a key,
// an equals sign and a value; section and key names compare without regard to case; the first
// section and the first entry of a name win. The text keeps its lines, comments, encoding and line
// ends, so that writing one entry changes that entry and nothing else.
class ProfileText {
public:
    static ProfileText fromBytes(QByteArrayView bytes);
    QByteArray toBytes() const;
    // The text as bytes that are read back as this very text: in its own encoding where those
    // bytes would be taken for that encoding again, else as UTF-8. The encoding is guessed at each
    // read, so a GB18030 file that lost its last byte sequence that is invalid UTF-8 would otherwise
    // be read as UTF-8, and every other Chinese entry and header in it would change. No value when
    // no encoding reads back.
    std::optional<QByteArray> toReadableBytes() const;

    // The value of the entry, blanks around it removed and one pair of enclosing quotes stripped;
    // no value when the section or the entry is missing.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // The non-blank lines of the section, each trimmed, in file order; empty when it is missing.
    QStringList sectionLines(QStringView section) const;

    // Sets the first entry of the key, creating the section at the end when it is missing; a
    // missing value deletes every entry of the key in the section, so that no older duplicate comes
    // to light. Returns whether the text changed.
    bool setValue(const QString& section, const QString& key, const std::optional<QString>& value);

    // Gives every entry of the section the value `valueOf` returns for it, where that differs from
    // the value it has, in one pass over the section; a rewritten entry keeps its key and line end.
    // Returns whether the text changed.
    bool rewriteValues(QStringView section, const std::function<QString(const ProfileEntry&)>& valueOf);

    // Whether the text encodes back to exactly the bytes it was read from; a file with bytes that
    // are valid in neither encoding does not.
    bool isLossless() const { return lossless_; }

private:
    QString text() const;
    void insertLine(qsizetype at, const QString& line);
    // Index of the header line of the first section of that name, or -1.
    qsizetype findSection(QStringView section) const;
    // One past the last line of the section that starts at `header`.
    qsizetype sectionEnd(qsizetype header) const;
    // Index of the first entry line of that key in the section, or -1.
    qsizetype findEntry(qsizetype header, QStringView key) const;

    QStringList lines_;
    QStringList ends_; // the line end of each line: CR LF, LF, CR, or none after the last
    TextEncoding encoding_ = TextEncoding::Utf8;
    QString newline_ = QStringLiteral("\r\n"); // for new lines: the file's own first line end
    bool lossless_ = true;
};

// The profile routines on a file path. A missing or unreadable file reads as empty.
std::optional<QString> readProfileString(const QString& path, const QString& section, const QString& key);
QStringList readProfileSection(const QString& path, const QString& section);

// One entry to write: a missing value deletes the key.
struct ProfileChange {
    QString key;
    std::optional<QString> value;
};

// Writes or (with no value) deletes one entry, creating the file and the section when missing; the
// file is replaced atomically. Section, key and value must not hold a line break, the key no equals
// sign and the section no closing bracket, the key must not begin with an opening bracket: such a
// write would change other entries, so it fails. So does a write into a file whose bytes would not
// survive being read and written back.
bool writeProfileString(const QString& path, const QString& section, const QString& key,
                        const std::optional<QString>& value);

// The changes of one section applied in their order (a later change of a key wins) and written
// in one atomic replacement of the file: all of them or, when any change is refused as above or
// the write fails, none.
bool writeProfileStrings(const QString& path, const QString& section, const std::vector<ProfileChange>& changes);

// One entry of a write that spans sections.
struct ProfileWrite {
    QString section;
    ProfileChange change;
};

// Entries of any sections applied in their order, as writeProfileStrings does for one section: a
// new key goes to the end of its section, a new section to the end of the file, and the file is
// replaced once, with all of them or none.
bool writeProfileEntries(const QString& path, const std::vector<ProfileWrite>& writes);

// The changes as entries of one section.
std::vector<ProfileWrite> inSection(const QString& section, const std::vector<ProfileChange>& changes);

} // namespace platform
