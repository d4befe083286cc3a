/*
 * Tests decodeText and encodeText. Each encoding round-trips to the same text and the same bytes,
 * and decodeText reports the encoding it found. Plain ASCII counts as UTF-8, and bytes invalid as
 * UTF-8 are read as GB18030.
 */
#include "platform/textcodec.h"

#include <gtest/gtest.h>

using platform::TextEncoding;

TEST(TextCodec, DecodesEachEncodingAndWritesItBack) {
    const QString text = QStringLiteral("[Setting]\r\nmsg=看不懂图表？请按F1键了解详情。\r\n");
    // Utf8Bom differs from Utf8 only by the byte order mark, which decoding must notice and
    // encoding must restore.
    for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Gb18030}) {
        const QByteArray bytes = platform::encodeText(text, encoding);
        const platform::DecodedText decoded = platform::decodeText(bytes);
        EXPECT_EQ(decoded.text, text) << int(encoding);
        EXPECT_EQ(decoded.encoding, encoding);
        EXPECT_EQ(platform::encodeText(decoded.text, decoded.encoding), bytes);
    }
}

TEST(TextCodec, AsciiIsUtf8AndBrokenUtf8IsGb18030) {
    EXPECT_EQ(platform::decodeText("k=v").encoding, TextEncoding::Utf8);
    EXPECT_EQ(platform::decodeText("\xBF\xB4").encoding, TextEncoding::Gb18030); // 看 in GBK
    EXPECT_EQ(platform::decodeText("\xBF\xB4").text, QStringLiteral("看"));
}
