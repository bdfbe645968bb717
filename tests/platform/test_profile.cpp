// The profile-style reader of single values: ANSI bytes, never rejected.
#include "platform/profile.h"
#include "testutil.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Profile, Table) {
    // The rows show that section and key match whatever their case and surrounding blanks. A line
    // starting with ";" is skipped, the first of two equal keys wins, and an empty value comes
    // back empty, not as the default.
    const struct {
        const char* name;
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"plain", "[File information]\r\nProgram version=1.0.3.0\r\n", "1.0.3.0"},
        {"case and blanks", "  [FILE information]\r\n  program VERSION  =  1.1.0.0 \r\n",
         "1.1.0.0"},
        {"ansi bytes are text", "[File information]\r\nProgram version=1.0\xE9\r\n",
         QStringLiteral("1.0") + QChar(0xE9)},
        {"other section", "[Cataloguing]\r\nProgram version=1.0\r\n", "<def>"},
        {"missing key", "[File information]\r\nCreated by=x\r\n", "<def>"},
        {"lf only", "[File information]\nProgram version=1.0\n", "1.0"},
        {"comment", "[File information]\r\n;Program version=1.0\r\n", "<def>"},
        {"empty value", "[File information]\r\nProgram version=\r\n", ""},
        {"first key counts", "[File information]\r\nProgram version=1\r\nProgram version=2\r\n",
         "1"},
        {"empty file", "", "<def>"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one path inside one temporary folder.
        const QString path = dir.filePath("t.book");
        testutil::writeBytes(path, c.bytes);
        EXPECT_EQ(ReadProfileString(path, "File information", "Program version", "<def>"),
                  c.expected);
    }
    // A file that does not exist gives the default, not an error.
    EXPECT_EQ(ReadProfileString(dir.filePath("missing"), "a", "b", "<def>"), "<def>");
}

} // namespace
