// UTF-8 decoding (lenient and strict) and the Windows-1252 code page.
#include "platform/textcodec.h"

#include <gtest/gtest.h>

namespace {

// One row of the UTF-8 table: the input bytes, the text the lenient decoder must produce, and
// whether the strict decoder accepts them.
struct Utf8Case {
    QByteArray bytes;
    QString lenient;
    bool valid;
};

TEST(TextCodec, Utf8Table) {
    // R is U+FFFD, the replacement character that each ill-formed subpart turns into.
    const QString R(QChar(0xFFFD));
    // The well-formed rows keep an embedded NUL as a character and a leading byte-order mark as
    // U+FEFF. In the ill-formed rows a truncated sequence gives a single R, so E2 80 then "a" is R
    // then "a". Bytes that can never begin or continue a sequence, such as each byte of the
    // overlong C0 AF, give their own R.
    const Utf8Case cases[] = {
        {"", "", true},
        {"abc", "abc", true},
        {"\xC3\xA9", QString(QChar(0xE9)), true},
        {"\xE2\x80\x94", QString(QChar(0x2014)), true},
        {"\xF0\x9F\x98\x80", QString::fromUtf16(u"\U0001F600"), true},
        {QByteArray("a\0b", 3), QString::fromUtf16(u"a\0b", 3), true},
        {"\xEF\xBB\xBF"
         "x",
         QChar(0xFEFF) + QStringLiteral("x"), true},
        // one replacement for each maximal ill-formed subpart
        {"\xC3", R, false},
        {"\xC3"
         "a",
         R + "a", false},
        {"\xE2\x80", R, false},
        {"\xE2\x80"
         "a",
         R + "a", false},
        {"\x80\x80", R + R, false},
        {"\xC0\xAF", R + R, false},                 // overlong
        {"\xE0\x80\xAF", R + R + R, false},         // overlong, lead byte range check
        {"\xED\xA0\x80", R + R + R, false},         // encoded surrogate
        {"\xF4\x90\x80\x80", R + R + R + R, false}, // above U+10FFFF
        {"\xF0\x9F\x98", R, false},
        {"\xFF"
         "a\xFE",
         R + "a" + R, false},
        {"\xE9t\xE9", R + "t" + R, false}, // ANSI text read as UTF-8
    };
    for (const Utf8Case& c : cases) {
        // The input bytes in hex label any failure.
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(DecodeUtf8Lenient(c.bytes), c.lenient);
        // Pre-filled so the test can see that a rejected strict decode leaves its output argument
        // as it was.
        QString strict = QStringLiteral("untouched");
        EXPECT_EQ(DecodeUtf8Strict(c.bytes, strict), c.valid);
        // On success the strict result must equal the lenient one; on failure the sentinel must
        // still be there.
        EXPECT_EQ(strict, c.valid ? c.lenient : QStringLiteral("untouched"));
    }
}

// Half a surrogate pair is U+FFFD in UTF-8, never a "?" that reads as a real question mark.
TEST(TextCodec, EncodeUtf8WritesHalfAPairAsTheReplacementCharacter) {
    // Each row holds raw UTF-16 units, held in std::u16string so lone surrogates can be written,
    // and the exact UTF-8 bytes EncodeUtf8 must give.
    const struct {
        std::u16string text;
        QByteArray bytes;
    } cases[] = {
        {u"", ""},
        {u"a?\u00e9\U0001F600", "a?\xC3\xA9\xF0\x9F\x98\x80"},
        {{u'a', 0xD800, u'b'},
         "a\xEF\xBF\xBD"
         "b"},
        {{0xDC00}, "\xEF\xBF\xBD"},
        {{0xD83D}, "\xEF\xBF\xBD"},
        {{0xDE00, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"}, // the wrong way round
        {{0xD83D, 0xD83D, 0xDE00}, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {{0xD83D, 0xDE00, 0xDE00}, "\xF0\x9F\x98\x80\xEF\xBF\xBD"},
    };
    // In {D83D, D83D, DE00} the unpaired first high surrogate becomes EF BF BD alone. The valid
    // pair after it still encodes as F0 9F 98 80.
    for (const auto& c : cases) {
        // Built from the explicit unit count so the text holds exactly the listed units.
        const QString text = QString::fromUtf16(c.text.data(), qsizetype(c.text.size()));
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(EncodeUtf8(text), c.bytes);
    }
}

TEST(TextCodec, AnsiIsWindows1252) {
    // All 256 byte values in order, so index i of the decoded text is the decoding of byte i.
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    const QString s = DecodeAnsi(all);
    // One character per byte: the single-byte code page neither combines nor drops bytes, NUL at
    // index 0 included.
    ASSERT_EQ(s.size(), 256);
    EXPECT_EQ(s[0x41], QChar(u'A'));
    // Bytes 0x80 to 0x9F are where the code page departs from Latin-1. From 0xA0 up each byte maps
    // to the same code point, as the checks at 0xA0, 0xE9 and 0xFF show.
    EXPECT_EQ(s[0x80], QChar(0x20AC)); // euro sign
    EXPECT_EQ(s[0x81], QChar(0x0081)); // unassigned: passes through
    EXPECT_EQ(s[0x8A], QChar(0x0160));
    EXPECT_EQ(s[0x96], QChar(0x2013));
    EXPECT_EQ(s[0x97], QChar(0x2014));
    EXPECT_EQ(s[0x9F], QChar(0x0178));
    EXPECT_EQ(s[0xA0], QChar(0x00A0));
    EXPECT_EQ(s[0xE9], QChar(0x00E9));
    EXPECT_EQ(s[0xFF], QChar(0x00FF));
    EXPECT_EQ(s[0], QChar(0));
}

} // namespace
