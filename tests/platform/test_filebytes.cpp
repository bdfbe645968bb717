// Whole-file reading, by path and relative to an opened folder.
#include "platform/filebytes.h"
#include "testutil.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FileBytes, SizesAroundTheFirstBlockAndWhatIsNoFile) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("folder.book");
    for (const int size : {0, 1, 8191, 8192, 8193, 100000}) {
        SCOPED_TRACE(size);
        QByteArray bytes(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            bytes[i] = char(i * 31 + 7);
        testutil::writeBytes(dir.filePath("f"), bytes);
        bool exists = false;
        EXPECT_EQ(ReadFileBytes(dir.filePath("f"), exists), bytes);
        EXPECT_TRUE(exists);
        const TFolderReader folder(dir.path());
        QByteArray into("stale");
        EXPECT_TRUE(folder.ReadFile("f", into));
        EXPECT_EQ(into, bytes);
    }
    for (const char* missing : {"none", "folder.book", "f/x"}) {
        SCOPED_TRACE(missing);
        bool exists = true;
        EXPECT_TRUE(ReadFileBytes(dir.filePath(missing), exists).isEmpty());
        EXPECT_FALSE(exists);
    }
    // Relative to a folder, a name never reaches outside it.
    QByteArray into;
    const TFolderReader folder(dir.filePath("folder.book"));
    testutil::writeBytes(dir.filePath("outside"), "x");
    EXPECT_FALSE(folder.ReadFile("../outside", into));
    EXPECT_FALSE(folder.ReadFile("", into));
    EXPECT_FALSE(TFolderReader(dir.filePath("no-such-folder")).ReadFile("f", into));
}

} // namespace
