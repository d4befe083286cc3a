/*
 * Turns the draw editor's pick array into a record value and asks the history parser whether a key
 * is a usable draw number. It also normalises imported history bytes to what the parser reads, and
 * copies files through an atomic write.
 */
#include "editor/drawrecords.h"

#include "history/history.h"
#include "platform/atomicfile.h"
#include "platform/profile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace editor {

QString valueText(const SelHaoArray& SelHao) {
    QString text;
    // Slots 1..33 give reds and 34..49 give blues less 33. The loop stops at the first blue, so
    // later blue slots are ignored; reds 1..6 with slot 49 set give "01020304050616".
    for (int n = 1; n <= 49; ++n) {
        if (SelHao[std::size_t(n)] != n)
            continue;
        text += ballText(n <= 33 ? n : n - 33);
        if (n > 33)
            break;
    }
    return text;
}

bool isLoadableDrawNumber(const QString& drawNumber) {
    // The loader's own verdict on a line of this key and a valid value.
    const ParsedHistory parsed = parseHistorySection({drawNumber + QStringLiteral("=01020304050601")});
    return parsed.skippedLines == 0 && parsed.rows.size() == 1;
}

std::optional<QByteArray> importedHistory(const QByteArray& bytes) {
    platform::ProfileText text = platform::ProfileText::fromBytes(bytes);
    const std::optional<ParsedHistory> draws = wholeHistory(text);
    if (!draws)
        return std::nullopt;
    QHash<QString, QString> loaded;
    loaded.reserve(draws->drawNumbers.size());
    for (std::size_t i = 0; i < draws->rows.size(); ++i)
        loaded.insert(draws->drawNumbers[qsizetype(i)], drawValueText(draws->rows[i]));
    // Every entry of the section is the draw of its own key.
    const bool rewritten = text.rewriteValues(
        u"History", [&loaded](const platform::ProfileEntry& entry) { return loaded.value(entry.key); });
    // When rewriteValues reports no change, the original bytes come back untouched.
    return rewritten ? text.toReadableBytes() : std::optional<QByteArray>(bytes);
}

bool copyFileAtomically(const QString& from, const QString& to) {
    const QFileInfo source(from);
    const QFileInfo target(to);
    // canonicalFilePath resolves links, so two names for one file count as the same, and nothing
    // is read or written.
    if (source.exists() && target.exists() && source.canonicalFilePath() == target.canonicalFilePath())
        return true;
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QByteArray> bytes = platform::readWholeFile(in);
    return bytes && platform::writeFileAtomically(to, *bytes);
}

} // namespace editor
