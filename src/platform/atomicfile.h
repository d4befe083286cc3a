#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QFile;

namespace platform {

// Writes the whole file through a temporary file and a rename: a crash or a failure leaves either
// the old file or the new one, never a half-written file. Returns false when the file could not be
// written; the old file is then untouched.
bool writeFileAtomically(const QString& path, const QByteArray& contents);

// Reads the whole of an open file; nothing when the read stops short of the file's size, as an I/O
// error part-way does, so that a rewrite never starts from a truncated copy of the old file.
std::optional<QByteArray> readWholeFile(QFile& file);

// Makes the next `count` atomic writes fail at the rename, as a full disk or a locked file would,
// while the scope lives. For tests of what a failed write leaves behind.
class AtomicWriteFailure {
public:
    explicit AtomicWriteFailure(int count = 1);
    ~AtomicWriteFailure();
    AtomicWriteFailure(const AtomicWriteFailure&) = delete;
    AtomicWriteFailure& operator=(const AtomicWriteFailure&) = delete;
};

} // namespace platform
