/*
 * Implements the test helpers: a temporary folder that writes and reads files, paths into the
 * source and fixture folders fixed at build time, and history stores built from a literal list or
 * from the CSV copy. Both store builders put kGuardRow after the last draw without counting it in
 * HistoryCount, so HistoryHao holds one row more than HistoryCount.
 */
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fixtures {

QString TempFolder::write(const QString& name, const QByteArray& bytes) const {
    const QString file = path(name);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    // When the file cannot be opened, the path is still returned, but nothing was written there.
    if (!out.open(QIODevice::WriteOnly))
        return file;
    out.write(bytes);
    return file;
}

QByteArray TempFolder::read(const QString& name) const {
    QFile in(path(name));
    // A missing or unreadable file reads as an empty array, the same as an empty file.
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

QString shippedPath(const QString& relative) {
    return QStringLiteral(SSQ_SOURCE_DIR "/resources/") + relative;
}
QString fixturePath(const QString& name) {
    return QStringLiteral(SSQ_FIXTURE_DIR "/") + name;
}

// Draw numbers are consecutive from 2003001: three draws get 2003001, 2003002 and 2003003.
HistoryStore storeOf(std::initializer_list<DrawRow> draws) {
    HistoryStore store;
    store.HistoryHao.assign(draws.begin(), draws.end());
    store.HistoryHao.push_back(kGuardRow);
    store.HistoryCount = int(draws.size());
    for (int i = 0; i < store.HistoryCount; ++i)
        store.HistoryQiHao.append(QString::number(2003001 + i));
    return store;
}

// A missing CSV gives an empty history. The first line is skipped as the header. Lines with fewer
// than eight fields, such as blank ones, are dropped. Field 0 is the draw number and fields 1 to 7
// are the six reds and the blue; a field that is not a number becomes 0.
CsvHistory readCsvHistory() {
    CsvHistory out;
    QFile in(fixturePath(QStringLiteral("ssq-history.csv")));
    if (!in.open(QIODevice::ReadOnly))
        return out;
    in.readLine(); // header
    while (!in.atEnd()) {
        const QList<QByteArray> fields = in.readLine().trimmed().split(',');
        if (fields.size() < 8)
            continue;
        out.drawNumbers.append(QString::fromLatin1(fields[0]));
        DrawRow row{};
        for (int i = 0; i < 7; ++i)
            row[std::size_t(i)] = std::int16_t(fields[i + 1].toInt());
        out.rows.push_back(row);
    }
    return out;
}

HistoryStore realHistory() {
    const CsvHistory csv = readCsvHistory();
    HistoryStore h;
    h.HistoryHao = csv.rows;
    h.HistoryHao.push_back(kGuardRow);
    h.HistoryCount = int(csv.rows.size());
    h.HistoryQiHao = csv.drawNumbers;
    return h;
}

StyleSettings trendStyle(bool missVal, bool gridLine) {
    StyleSettings s;
    s.ZstFontColor = 0x000001, s.ZstBackColor = 0xFFFFFE;
    s.ZstMissVal = missVal, s.ZstGridLine = gridLine;
    return s;
}

} // namespace fixtures
