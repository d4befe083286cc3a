#include "editor/drawrecords.h"

#include "history/history.h"
#include "platform/atomicfile.h"
#include "platform/profile.h"

#include <QFile>
#include <QFileInfo>

namespace editor {

QString valueText(const SelHaoArray& SelHao) {
    QString text;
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

bool isHistoryFile(const QByteArray& bytes) {
    const platform::ProfileText text = platform::ProfileText::fromBytes(bytes);
    if (!text.isLossless())
        return false;
    const QStringList lines = text.sectionLines(QStringLiteral("History"));
    if (lines.isEmpty())
        return false;
    const ParsedHistory parsed = parseHistorySection(lines);
    if (parsed.skippedLines != 0 || parsed.rows.size() != std::size_t(lines.size()))
        return false;
    // The loader may put the reds of a line in order; a history file lists them so already.
    for (const QString& line : lines) {
        const auto entry = platform::parseProfileEntry(line);
        if (!entry || entry->value.size() != 14)
            return false;
        for (int slot = 1; slot < 6; ++slot)
            if (entry->value.mid(2 * slot, 2).toInt() <= entry->value.mid(2 * slot - 2, 2).toInt())
                return false;
    }
    return true;
}

bool copyFileAtomically(const QString& from, const QString& to) {
    const QFileInfo source(from);
    const QFileInfo target(to);
    if (source.exists() && target.exists() && source.canonicalFilePath() == target.canonicalFilePath())
        return true;
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    return platform::writeFileAtomically(to, bytes);
}

} // namespace editor
