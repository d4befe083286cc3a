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

namespace {

const QString kHistorySection = QStringLiteral("History");

// A history file's text and what the loader makes of its section History, when the loader takes
// every line there for a draw.
struct HistoryFile {
    platform::ProfileText text;
    ParsedHistory draws;
};

std::optional<HistoryFile> readHistoryFile(const QByteArray& bytes) {
    HistoryFile file{platform::ProfileText::fromBytes(bytes), {}};
    if (!file.text.isLossless())
        return std::nullopt;
    const QStringList lines = file.text.sectionLines(kHistorySection);
    file.draws = parseHistorySection(lines);
    if (lines.isEmpty() || file.draws.skippedLines != 0 || file.draws.rows.size() != std::size_t(lines.size()))
        return std::nullopt;
    return file;
}

} // namespace

bool isHistoryFile(const QByteArray& bytes) {
    return readHistoryFile(bytes).has_value();
}

std::optional<QByteArray> importedHistory(const QByteArray& bytes) {
    std::optional<HistoryFile> file = readHistoryFile(bytes);
    if (!file)
        return std::nullopt;
    bool rewritten = false;
    for (std::size_t i = 0; i < file->draws.rows.size(); ++i) {
        const QString& key = file->draws.drawNumbers[qsizetype(i)];
        const QString loaded = drawValueText(file->draws.rows[i]);
        if (file->text.value(kHistorySection, key) != loaded)
            rewritten = file->text.setValue(kHistorySection, key, loaded) || rewritten;
    }
    return rewritten ? file->text.toReadableBytes() : std::optional<QByteArray>(bytes);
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
