/*
 * Reads and writes text in UTF-8 or GB18030. decodeText strips a leading byte-order mark, tries
 * strict UTF-8 and otherwise decodes as GB18030, returning the encoding with the text so that
 * encodeText can write the file back the same way. Each GB18030 helper tries QStringDecoder or
 * QStringEncoder, then the Qt5Compat QTextCodec, then Latin-1.
 */
#include "platform/textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextCodec>

namespace platform {
namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

// Debian's Qt decodes GB18030 through ICU; a Qt without ICU still has Qt5Compat's own codec.
QString decodeGb18030(QByteArrayView bytes) {
    QStringDecoder decoder("GB18030");
    if (decoder.isValid())
        return decoder.decode(bytes);
    if (QTextCodec* codec = QTextCodec::codecForName("GB18030"))
        return codec->toUnicode(bytes.data(), int(bytes.size()));
    return QString::fromLatin1(bytes);
}

QByteArray encodeGb18030(const QString& text) {
    QStringEncoder encoder("GB18030");
    if (encoder.isValid())
        return encoder.encode(text);
    if (QTextCodec* codec = QTextCodec::codecForName("GB18030"))
        return codec->fromUnicode(text);
    return text.toLatin1();
}

} // namespace

DecodedText decodeText(QByteArrayView bytes) {
    DecodedText out;
    // When the mark is present but the rest is not valid UTF-8, Utf8Bom is overwritten with
    // Gb18030, and the mark's bytes are not passed to the GB18030 decoder.
    if (bytes.startsWith(kUtf8Bom)) {
        out.encoding = TextEncoding::Utf8Bom;
        bytes = bytes.sliced(kUtf8Bom.size());
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        out.text = std::move(text);
        return out;
    }
    out.text = decodeGb18030(bytes);
    out.encoding = TextEncoding::Gb18030;
    return out;
}

QByteArray encodeText(const QString& text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Gb18030:
        return encodeGb18030(text);
    case TextEncoding::Utf8Bom:
        return kUtf8Bom + text.toUtf8();
    case TextEncoding::Utf8:
        break;
    }
    // Utf8, and any value outside the enum, ends here as plain UTF-8 without a mark.
    return text.toUtf8();
}

} // namespace platform
