// GetCharName and the embedded UCNAMES table it reads.
#include "qstringprint.h"
#include "shared/tarviscocommon.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(GetCharName, Names) {
    const struct {
        int32_t codePoint;
        QString name;
    } cases[] = {
        {65, "LATIN CAPITAL LETTER A"},
        {8212, "EM DASH"},
        {0x00, "<control>"},
        {0x08, "Backspace"},
        {0x09, "Character Tabulation (HT)"},
        {0x0A, "Line feed (LF)"},
        {0x0D, "Carriage return (CR)"},
        {0x1B, "Escape"},
        {0x7F, "<control>"},
        {0x9F, "<control>"},
        {0x20, "SPACE"},
        {0xDF, "LATIN SMALL LETTER SHARP S (German)"},
        {0x1E9E, "LATIN CAPITAL LETTER SHARP S"}, // among the last letters added in 5.1
        {0xF900, "CJK COMPATIBILITY IDEOGRAPH-F900"},
        {0xFFFD, "REPLACEMENT CHARACTER"},
        {0x2072, "<reserved>"},
        {0x0D64, "<reserved>"},
        {0xFDD0, "<not a character>"},
        {0xFFFF, "<not a character>"},
        // No line: unified ideographs, Hangul syllables, surrogates, private use, unassigned,
        // characters added after 5.1, and keys of more than four digits.
        {0x4E00, ""},
        {0x3400, ""},
        {0xAC00, ""},
        {0xD800, ""},
        {0xDFFF, ""},
        {0xE000, ""},
        {0x0378, ""},
        {0x20B9, ""}, // INDIAN RUPEE SIGN, Unicode 6.0
        {0x10000, ""},
        {0x1F600, ""},
        {-1, ""},
        {INT32_MIN, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePoint);
        EXPECT_EQ(GetCharName(c.codePoint), c.name);
    }
}

// The table's own format: ASCII, "XXXX=NAME" lines ending CR LF (the last too), no byte-order
// mark, ascending; and every line is what the lookup gives for its code point.
TEST(GetCharName, EmbeddedTable) {
    QFile file(QStringLiteral(":/UCNAMES"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the names table is not in the resources";
    const QByteArray data = file.readAll();
    ASSERT_TRUE(data.endsWith("\r\n"));
    EXPECT_TRUE(data.startsWith("0000="));

    QList<QByteArray> lines = data.split('\n');
    lines.removeLast(); // after the last line end
    const QRegularExpression form(QStringLiteral("^([0-9A-F]{4})=([\\x20-\\x7E]+)\\r$"));
    int previous = -1, reserved = 0, nonCharacters = 0;
    for (const QByteArray& line : lines) {
        const auto m = form.match(QString::fromLatin1(line));
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        const int cp = m.captured(1).toInt(nullptr, 16);
        ASSERT_GT(cp, previous) << line.toStdString();
        previous = cp;
        const QString name = m.captured(2);
        reserved += name == u"<reserved>";
        nonCharacters += name == u"<not a character>";
        ASSERT_EQ(GetCharName(cp), name);
    }
    // What Unicode 5.1 fixed and no later names list changes: its 14,775 lines less the 31
    // positions it marked reserved are every name, control and noncharacter of 5.1 and
    // earlier (the 34 noncharacters of the plane among them). A later list marks at most
    // those 31 reserved: a position it gives to a newer character is left out.
    EXPECT_EQ(lines.size() - reserved, 14775 - 31);
    EXPECT_LE(reserved, 31);
    EXPECT_EQ(nonCharacters, 34);
}

} // namespace
