/*
 * Writes files through QSaveFile and reads open files whole. A scoped AtomicWriteFailure sets a
 * file-wide counter that each write spends as one failed commit, until the counter runs out or the
 * scope ends.
 */
#include "platform/atomicfile.h"

#include <QFile>
#include <QSaveFile>

namespace platform {
namespace {
int failingCommits = 0;
}

AtomicWriteFailure::AtomicWriteFailure(int count) {
    failingCommits = count;
}
AtomicWriteFailure::~AtomicWriteFailure() {
    failingCommits = 0;
}

std::optional<QByteArray> readWholeFile(QFile& file) {
    QByteArray bytes = file.readAll();
    // A sequential device has no size to compare, so only its error state decides.
    if (file.error() != QFileDevice::NoError || (!file.isSequential() && bytes.size() != file.size()))
        return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(contents) != contents.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (failingCommits > 0) {
        --failingCommits;
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace platform
