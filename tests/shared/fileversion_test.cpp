// FileVersionStr and GetFileVersion: the test binary carries the program's version record.
#include "qstringprint.h"
#include "shared/tarviscocommon.h"
#include "testutil.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The version is the one the build sets for the whole project, four numbers.
TEST(FileVersionStr, OfThisProgram) {
    const QString expected = QStringLiteral(FOLIANTO_VERSION);
    const QStringList parts = expected.split(u'.');
    ASSERT_EQ(parts.size(), 4) << expected.toStdString();
    const QString self = QCoreApplication::applicationFilePath();
    EXPECT_EQ(FileVersionStr(self), expected);
    EXPECT_EQ(ProgramVersionStr(), expected);
    const TFileVersion v = GetFileVersion(self);
    EXPECT_EQ(v.major, parts[0].toInt());
    EXPECT_EQ(v.minor, parts[1].toInt());
    EXPECT_EQ(v.release, parts[2].toInt());
    EXPECT_EQ(v.build, parts[3].toInt());
}

TEST(FileVersionStr, WithoutAVersionIsZero) {
    QTemporaryDir dir;
    const QString text = dir.filePath("plain.txt");
    const QString empty = dir.filePath("empty.txt");
    testutil::writeBytes(text, QByteArray(4096, 'x'));
    testutil::writeBytes(empty, "");
    const QString cases[] = {text, empty, dir.filePath("missing.exe"), dir.path(), ""};
    for (const QString& file : cases) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(FileVersionStr(file), "0.0.0.0");
    }
}

} // namespace
