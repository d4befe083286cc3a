#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// The encodings a text file of this program can arrive in. A downloaded file, a result page or a
// file saved by an editor on a Chinese system may be in the Chinese code page GB18030; files this
// program creates are UTF-8.
enum class TextEncoding { Utf8, Utf8Bom, Gb18030 };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is remembered), else GB18030.
DecodedText decodeText(QByteArrayView bytes);

// Encodes in the given encoding, so that a file is written back the way it was read.
QByteArray encodeText(const QString& text, TextEncoding encoding);

} // namespace platform
