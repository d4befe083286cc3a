#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes the whole file through a temporary file and a rename: a crash or a failure leaves either
// the old file or the new one, never a half-written file. Returns false when the file could not be
// written; the old file is then untouched.
bool writeFileAtomically(const QString& path, const QByteArray& contents);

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
