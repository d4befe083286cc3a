#include "history/history.h"

#include "history/inifile.h"
#include "platform/messages.h"
#include "platform/profile.h"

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

std::optional<Entry> parseEntry(QStringView line) {
    // The entry as a look-up of its key would read it.
    const auto parsed = platform::parseProfileEntry(line);
    if (!parsed)
        return std::nullopt;
    const QStringView key = parsed->key;
    const QStringView value = parsed->value;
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
    return entry;
}

} // namespace

ParsedHistory parseHistorySection(const QStringList& lines) {
    ParsedHistory out;
    std::vector<Entry> entries;
    entries.reserve(std::size_t(lines.size()));
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        if (auto entry = parseEntry(line))
            entries.push_back(std::move(*entry));
        else
            ++out.skippedLines;
    }
    // A stable sort keeps the first of two lines with one key in front, as a look-up would find it.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.drawNumber < b.drawNumber; });
    out.rows.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0 && entries[i].drawNumber == entries[i - 1].drawNumber) {
            ++out.skippedLines;
            continue;
        }
        out.rows.push_back(entries[i].row);
        out.drawNumbers.append(std::move(entries[i].key));
    }
    return out;
}

void LoadHistory(HistoryStore& store, CIniFile& numberIni) {
    ParsedHistory parsed = parseHistorySection(numberIni.ReadSection(QStringLiteral("History")));
    store.HistoryCount = int(parsed.rows.size());
    store.HistoryHao = std::move(parsed.rows);
    store.HistoryHao.push_back(kGuardRow);
    store.HistoryQiHao = std::move(parsed.drawNumbers);
    if (parsed.skippedLines > 0) {
        platform::showMessage({kHistoryWarningTitle, kHistoryWarningText, platform::MessageIcon::Warning,
                               platform::MessageButtons::Ok, platform::MessageAnswer::Ok});
    }
}
