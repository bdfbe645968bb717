// FileVersionStr and GetFileVersion: the test binary carries the program's version record.
#include "qstringprint.h"
#include "shared/tarviscocommon.h"
#include "testutil.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FileVersionStr, OfThisProgram) {
    const QString self = QCoreApplication::applicationFilePath();
    EXPECT_EQ(FileVersionStr(self), "1.2.0.0");
    EXPECT_EQ(ProgramVersionStr(), "1.2.0.0");
    const TFileVersion v = GetFileVersion(self);
    EXPECT_EQ(v.major, 1);
    EXPECT_EQ(v.minor, 2);
    EXPECT_EQ(v.release, 0);
    EXPECT_EQ(v.build, 0);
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
