#include "platform/atomicfile.h"
#include "support/fixtures.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A file whose reads fail after a few bytes, as a disk error part-way through a read does.
class FileFailingAfter : public QFile {
public:
    FileFailingAfter(const QString& path, qint64 good) : QFile(path), good_(good) {}

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (good_ <= 0)
            return -1;
        const qint64 n = QFile::readData(data, std::min(maxSize, good_));
        good_ -= n;
        return n;
    }

private:
    qint64 good_;
};

// A rewrite starts from what was read of the old file: a short read must not pass for the whole.
TEST(AtomicFile, AReadThatStopsShortIsNoContents) {
    fixtures::TempFolder dir;
    const QString path = dir.write("s.ini", "[S]\r\nk=old\r\nm=kept\r\n");
    const QString empty = dir.write("e.ini", "");
    struct Case {
        QString path;
        qint64 good;
        std::optional<QByteArray> expected;
    };
    const Case cases[] = {{path, 1 << 20, QByteArray("[S]\r\nk=old\r\nm=kept\r\n")},
                          {path, 4, std::nullopt},
                          {path, 0, std::nullopt},
                          {empty, 0, QByteArray()}};
    for (const Case& c : cases) {
        FileFailingAfter file(c.path, c.good);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        EXPECT_EQ(platform::readWholeFile(file), c.expected) << c.good;
    }
}

} // namespace
