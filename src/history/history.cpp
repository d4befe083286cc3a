#include "history/history.h"

#include "history/inifile.h"
#include "platform/messages.h"
#include "platform/profile.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <optional>

namespace {

// The two-digit number at `pos`, when both characters are digits.
int twoDigits(QStringView text, qsizetype pos) {
    return (text[pos].unicode() - '0') * 10 + (text[pos + 1].unicode() - '0');
}

bool allDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

struct Entry {
    int drawNumber;
    QString key;
    DrawRow row;
};

std::optional<Entry> parseEntry(const platform::ProfileEntry& parsed) {
    const QStringView key = parsed.key;
    const QStringView value = parsed.value;
    if (key.size() != 7 || !allDigits(key) || value.size() != 14 || !allDigits(value))
        return std::nullopt;
    const int year = key.left(4).toInt();
    const int issue = key.mid(4).toInt();
    if (year < 2003 || year > 2100 || issue < 1)
        return std::nullopt;
    Entry entry{year * 1000 + issue, key.toString(), {}};
    for (int slot = 0; slot < 7; ++slot) {
        const int number = twoDigits(value, 2 * slot);
        const int highest = slot < 6 ? 33 : 16;
        if (number < 1 || number > highest)
            return std::nullopt;
        entry.row[std::size_t(slot)] = std::int16_t(number);
    }
    // Every chart and indicator takes slot 0 as the smallest red, so the reds are kept ascending;
    // a red listed twice makes no draw.
    std::sort(entry.row.begin(), entry.row.begin() + 6);
    if (std::adjacent_find(entry.row.begin(), entry.row.begin() + 6) != entry.row.begin() + 6)
        return std::nullopt;
    return entry;
}

// Whether the file holds anything but blanks.
bool hasContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && !file.readAll().trimmed().isEmpty();
}

} // namespace

ParsedHistory parseHistorySection(const QStringList& lines) {
    ParsedHistory out;
    std::vector<Entry> entries;
    entries.reserve(std::size_t(lines.size()));
    // A key decides by its first line, as a look-up of it finds that line: a later line of the key
    // never stands in for a first one that is invalid.
    QSet<QString> seenKeys;
    seenKeys.reserve(lines.size());
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const auto parsed = platform::parseProfileEntry(line);
        if (!parsed) {
            ++out.skippedLines;
            continue;
        }
        const QString key = parsed->key.toCaseFolded();
        if (seenKeys.contains(key)) {
            ++out.skippedLines;
            continue;
        }
        seenKeys.insert(key);
        if (auto entry = parseEntry(*parsed))
            entries.push_back(std::move(*entry));
        else
            ++out.skippedLines;
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.drawNumber < b.drawNumber; });
    out.rows.reserve(entries.size());
    for (Entry& entry : entries) {
        out.rows.push_back(entry.row);
        out.drawNumbers.append(std::move(entry.key));
    }
    return out;
}

std::optional<ParsedHistory> wholeHistory(const platform::ProfileText& profile) {
    if (!profile.isLossless())
        return std::nullopt;
    ParsedHistory parsed = parseHistorySection(profile.sectionLines(u"History"));
    if (parsed.skippedLines != 0 || parsed.rows.empty())
        return std::nullopt;
    return parsed;
}

void LoadHistory(HistoryStore& store, CIniFile& numberIni) {
    ParsedHistory parsed = parseHistorySection(numberIni.ReadSection(QStringLiteral("History")));
    store.HistoryCount = int(parsed.rows.size());
    store.HistoryHao = std::move(parsed.rows);
    store.HistoryHao.push_back(kGuardRow);
    store.HistoryQiHao = std::move(parsed.drawNumbers);
    // A file with content but no draw is as damaged as one with a bad line.
    if (parsed.skippedLines > 0 || (store.HistoryCount == 0 && hasContent(numberIni.filePath()))) {
        platform::showMessage({kHistoryWarningTitle, kHistoryWarningText, platform::MessageIcon::Warning,
                               platform::MessageButtons::Ok, platform::MessageAnswer::Ok});
    }
}
