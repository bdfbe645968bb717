// Line-by-line text reading: line ends, lone CR, the 1A byte, UTF-8 and the byte-order mark,
// the same from memory and streamed from a file.
#include "platform/exceptions.h"
#include "platform/linereader.h"
#include "testutil.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One row: a name for the trace, the raw bytes, and the lines both readers must return.
struct Case {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

// Writes the bytes to a temporary file and reads them back through TextLineReader until ReadLine
// returns false. This lets each table row also test the streamed path against SplitTextLines.
QStringList streamed(const QByteArray& bytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    testutil::writeBytes(path, bytes);
    TextLineReader r(path);
    QStringList out;
    QString line;
    while (r.ReadLine(line))
        out.append(line);
    // Once the end is reached, a further ReadLine must return false again rather than start over.
    EXPECT_FALSE(r.ReadLine(line)) << "stays at the end";
    return out;
}

TEST(LineReader, Table) {
    // U+FFFD, which the invalid UTF-8 row expects in place of each byte that does not decode.
    const QString R(QChar(0xFFFD));
    // A CR with no LF after it is dropped, not taken as a line end: "a\rb\r\nc" gives "ab" and
    // "c". The 1A byte at a line start ends the whole text, but inside a line it ends only that
    // line.
    const Case cases[] = {
        {"empty", "", {}},
        {"one line end", "\n", {""}},
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"lf", "a\nb\n", {"a", "b"}},
        {"last line without end", "a\nb", {"a", "b"}},
        {"lone cr removed", "a\rb\r\nc", {"ab", "c"}},
        {"cr at the very end", "a\r", {"a"}},
        {"crcrlf", "a\r\r\nb", {"a", "b"}},
        {"blank lines kept", "\r\n\r\nx\r\n", {"", "", "x"}},
        {"1A at line start ends the text",
         "a\r\n\x1A"
         "b\r\nc\r\n",
         {"a"}},
        {"1A inside a line ends that line",
         "ab\x1A"
         "cd\r\nef",
         {"ab", "ef"}},
        {"1A first byte",
         "\x1A"
         "abc",
         {}},
        {"bom kept",
         "\xEF\xBB\xBF"
         "a\r\n",
         {QChar(0xFEFF) + QStringLiteral("a")}},
        {"invalid utf-8", "\xE9t\xE9\n\xC3\xA9", {R + "t" + R, QString(QChar(0xE9))}},
        {"nul kept as a character", QByteArray("a\0b\n", 4), {QString::fromUtf16(u"a\0b", 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitTextLines(c.bytes), c.lines);
        EXPECT_EQ(streamed(c.bytes), c.lines);
    }
}

TEST(LineReader, StreamingAcrossBufferBoundaries) {
    // Lines that straddle the reader's 1 MiB buffer, a CR LF split across it, a long last line.
    QByteArray bytes;
    QStringList expected;
    // Builds at least 3 MiB of lines whose lengths run from 1000 to 300999 bytes. Multiplying i by
    // 7919 modulo 300000 makes the line ends fall at scattered offsets against the buffer.
    for (int i = 0; bytes.size() < (3 << 20); ++i) {
        const QByteArray line = QByteArray(1000 + (i * 7919) % 300000, char('a' + i % 26));
        bytes += line + "\r\n";
        expected.append(QString::fromLatin1(line));
    }
    // A final 1 MiB line with no line end must still come out whole.
    bytes += QByteArray(1 << 20, 'z');
    expected.append(QString(1 << 20, u'z'));
    EXPECT_EQ(streamed(bytes), expected);
    EXPECT_EQ(SplitTextLines(bytes), expected);

    // With (1 << 20) - 1 bytes before it, the CR is the last byte of the first MiB and its LF the
    // first of the next. The pair must still count as one line end.
    QByteArray split((1 << 20) - 1, 'x');
    split += "\r\nnext";
    EXPECT_EQ(streamed(split), (QStringList{QString((1 << 20) - 1, u'x'), "next"}));
}

TEST(LineReader, MissingFileRaises) {
    QTemporaryDir dir;
    try {
        TextLineReader r(dir.filePath("missing.shelf"));
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_NE(e.ErrorCode(), 0);
    }
}

TEST(LineReader, RandomBytesNeverBreakIt) {
    // Random input: streamed and in-memory reading agree, and never fail.
    uint32_t seed = 12345;
    // A linear congruential generator with a fixed seed, so each run draws the same 200 inputs and
    // any failure repeats.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    const char alphabet[] = {'a', '\r', '\n', '\x1A', '\0', '\xC3', '\xA9', '\xFF', '\xE2', '\x80'};
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes(int(next() % 64), Qt::Uninitialized);
        for (char& b : bytes)
            b = alphabet[(next() >> 8) % sizeof alphabet];
        // The trace shows the bytes in hex, so a failing input can be copied into the table.
        SCOPED_TRACE(bytes.toHex().toStdString());
        ASSERT_EQ(SplitTextLines(bytes), streamed(bytes));
    }
}

} // namespace
