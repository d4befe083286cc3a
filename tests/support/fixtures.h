#pragma once

#include "history/history.h"
#include "history/style.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>

namespace fixtures {

// A folder of its own for one test, removed afterwards.
class TempFolder {
public:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString root() const { return dir_.path(); }
    // Writes the bytes to `name` (folders created) and returns its path.
    QString write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir dir_;
};

// The shipped data beside the sources: "resources/Resources/Number.ini" and so on.
QString shippedPath(const QString& relative);
QString fixturePath(const QString& name);

// A store of the given draws, oldest first, each seven numbers (six reds and the blue).
HistoryStore storeOf(std::initializer_list<DrawRow> draws);
HistoryStore storeOf(const std::vector<DrawRow>& draws);

// The draws of the independent CSV copy of the history: draw numbers and rows, oldest first.
struct CsvHistory {
    QStringList drawNumbers;
    std::vector<DrawRow> rows;
};
CsvHistory readCsvHistory();

// The real history as a loaded store, built from the CSV copy.
HistoryStore realHistory();

} // namespace fixtures
