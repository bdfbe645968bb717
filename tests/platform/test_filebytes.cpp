// Whole-file reading, by path and relative to an opened folder, and the atomic save.
#include "platform/exceptions.h"
#include "platform/filebytes.h"
#include "platform/filenames.h"
#include "platform/fileops.h"
#include "platform/linereader.h"
#include "platform/profile.h"
#include "platform/versionrecord.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// A file that must be there: whatever is no file raises, with the path and the reason.
TEST(FileBytes, ReadingAFileThatMustExist) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("folder.book");
    testutil::writeBytes(dir.filePath("f"), "bytes");
    const TFolderReader folder(dir.path() + u'/');
    QByteArray into;
    folder.ReadExistingFile("f", into);
    EXPECT_EQ(into, "bytes");
    const struct {
        QString folder, name;
        int code;
        QString path;
    } cases[] = {
        {dir.path(), "none", ENOENT, dir.filePath("none")},
        {dir.path() + u'/', "folder.book", EISDIR, dir.filePath("folder.book")},
        {dir.path(), "../f", ENOENT, dir.filePath("../f")},
        {dir.filePath("gone/"), "f", ENOENT, dir.filePath("gone/")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            TFolderReader(c.folder).ReadExistingFile(c.name, into);
            ADD_FAILURE() << "no EInOutError";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode(), c.code);
            EXPECT_TRUE(e.Message().endsWith(": " + c.path)) << e.Message().toStdString();
        }
    }
}

// Only a regular file is read. A FIFO that no one writes to would block the open for ever,
// and a device such as /dev/zero never ends; both are refused at once by every reader, as a
// file that cannot be read: the readers that raise say so with the path, the others find no
// file (no values, no version, no copy).
TEST(FileBytes, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    testutil::makeFifo(dir.filePath("fifo"));
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero")));
    const struct {
        const char* reader;
        std::function<bool(const QString& name, const QString& path)> check;
    } readers[] = {
        {"whole file",
         [&](const QString&, const QString& path) {
             bool exists = false;
             return testutil::RefusedAsNoRegularFile([&] { ReadFileBytes(path, exists); }, path);
         }},
        {"folder reader",
         [&](const QString& name, const QString& path) {
             QByteArray bytes;
             const TFolderReader folder(dir.path() + u'/');
             return testutil::RefusedAsNoRegularFile([&] { folder.ReadFile(name, bytes); }, path) &&
                    testutil::RefusedAsNoRegularFile([&] { folder.ReadExistingFile(name, bytes); },
                                                     path);
         }},
        {"line reader",
         [&](const QString&, const QString& path) {
             return testutil::RefusedAsNoRegularFile([&] { TextLineReader r(path); }, path);
         }},
        {"profile value",
         [&](const QString&, const QString& path) {
             return ReadProfileString(path, "File information", "Program version", "<def>") ==
                    "<def>";
         }},
        {"version record",
         [&](const QString&, const QString& path) {
             TVersionRecordNumbers n;
             return !ReadVersionRecord(path, n);
         }},
        {"copy",
         [&](const QString&, const QString& path) {
             return !CopyFileNoReplace(path, dir.filePath("copy")) &&
                    !QFileInfo::exists(dir.filePath("copy"));
         }},
    };
    for (const char* name : {"fifo", "zero"})
        for (const auto& r : readers) {
            SCOPED_TRACE(std::string(name) + ", " + r.reader);
            EXPECT_EXIT(testutil::ExitWithinSeconds(
                            [&] { return r.check(name, dir.path() + u'/' + name); }),
                        ::testing::ExitedWithCode(0), "");
        }
}

mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_mode & 07777;
}

// A file written over keeps its permission bits exactly, whatever they are and whoever
// saves it; a new file gets the ordinary ones.
TEST(SaveBytes, AFileWrittenOverKeepsItsMode) {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.book");
    for (const mode_t mode : {0644, 0600, 0640, 0604, 0660, 0650, 0200, 02664}) {
        SCOPED_TRACE(mode);
        testutil::writeBytes(path, "old");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        SaveBytesAtomically(path, "new");
        EXPECT_EQ(testutil::readBytes(path), "new");
        EXPECT_EQ(modeOf(path), mode);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    SaveBytesAtomically(dir.filePath("new.book"), "new");
    EXPECT_EQ(modeOf(dir.filePath("new.book")), 0666 & ~mask);
}

// A link is written through: the file it names takes the bytes and keeps its mode, the link
// stays a link, and nothing else is left in either folder.
TEST(SaveBytes, ALinkIsWrittenThrough) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    const QString real = dir.filePath("real/f.book"), link = dir.filePath("f.book");
    testutil::writeBytes(real, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(real, link));
    for (const TSaveSync sync : {TSaveSync::UntilOnDisk, TSaveSync::NoWait}) {
        SaveBytesAtomically(link, sync == TSaveSync::NoWait ? "later" : "now", sync);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(testutil::readBytes(real), sync == TSaveSync::NoWait ? "later" : "now");
        EXPECT_EQ(modeOf(real), 0640u);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"f.book", "real"}));
    EXPECT_EQ(QDir(dir.filePath("real")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"f.book"});
}

// A chain of links is followed to its end, however each link names the next (relative to its
// own folder, or absolute): the final file takes the bytes, and every link stays as it was.
// A chain that ends nowhere creates its final file; a loop is refused with the system's error.
TEST(SaveBytes, AChainOfLinksIsFollowedToItsEnd) {
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> links; // link, what it names ("/": in dir)
        const char* written;                                    // the file that takes the bytes
        int code;
    } cases[] = {
        {"one link", {{"c1", "/a/f"}}, "a/f", 0},
        {"three absolute", {{"c1", "/a/c2"}, {"a/c2", "/b/c3"}, {"b/c3", "/b/f"}}, "b/f", 0},
        // Each relative link leads from its own folder, not from the first link's.
        {"three relative", {{"c1", "a/c2"}, {"a/c2", "../b/c3"}, {"b/c3", "f"}}, "b/f", 0},
        {"mixed", {{"c1", "a/c2"}, {"a/c2", "/b/c3"}, {"b/c3", "../a/f"}}, "a/f", 0},
        {"dangling end", {{"c1", "a/c2"}, {"a/c2", "../b/new"}}, "b/new", 0},
        {"loop", {{"c1", "a/c2"}, {"a/c2", "/c1"}}, nullptr, ELOOP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        ASSERT_TRUE(dir.mkdir("a") && dir.mkdir("b"));
        for (const char* file : {"a/f", "b/f"})
            testutil::writeBytes(dir.filePath(file), "old");
        const auto target = [&](const char* to) {
            return to[0] == '/' ? QFile::encodeName(tmp.path()) + to : QByteArray(to);
        };
        for (const auto& [link, to] : c.links)
            ASSERT_EQ(::symlink(target(to).constData(),
                                QFile::encodeName(dir.filePath(link)).constData()),
                      0);
        try {
            SaveBytesAtomically(dir.filePath("c1"), "new");
            EXPECT_EQ(c.code, 0);
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode(), c.code);
            EXPECT_EQ(e.Message(), "Too many levels of symbolic links: " + dir.filePath("c1"));
        }
        for (const auto& [link, to] : c.links) {
            char named[PATH_MAX];
            const ssize_t n =
                ::readlink(QFile::encodeName(dir.filePath(link)).constData(), named, sizeof named);
            EXPECT_EQ(QByteArray(named, n < 0 ? 0 : int(n)), target(to)) << link;
        }
        for (const char* file : {"a/f", "b/f", "b/new"}) {
            const bool written = c.written && std::string(file) == c.written;
            EXPECT_EQ(testutil::readBytes(dir.filePath(file)), written ? "new"
                                                               : std::string(file) == "b/new"
                                                                   ? ""
                                                                   : "old")
                << file;
        }
    }
}

// A file without write permission for its owner is read-only, for root too: it is not
// written over, and the failure reads as the system's own refusal. A folder is no file.
TEST(SaveBytes, ReadOnlyFilesAndFoldersAreRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.book"));
    const struct {
        const char* name;
        mode_t mode; // 0: no file is made
        int code;
        const char* message;
    } cases[] = {
        {"ro.book", 0444, EACCES, "Permission denied: "},
        {"owner-ro.book", 0464, EACCES, "Permission denied: "},
        {"none.book", 0400, EACCES, "Permission denied: "},
        {"folder.book", 0, EISDIR, "Is a directory: "},
        {"no-such-folder/x.book", 0, ENOENT, "No such file or directory: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        if (c.mode) {
            testutil::writeBytes(path, "old");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
        }
        try {
            SaveBytesAtomically(path, "new");
            ADD_FAILURE() << "no EInOutError";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode(), c.code);
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message) + path);
        }
        if (c.mode) {
            EXPECT_EQ(testutil::readBytes(path), "old");
            EXPECT_EQ(modeOf(path), c.mode);
        }
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("folder.book")).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"folder.book", "none.book", "owner-ro.book", "ro.book"}));
}

// Only a regular file is written over: a pipe or a device (also at the end of a link) is not
// replaced by a regular file, which for a device node would break it for every program.
TEST(SaveBytes, WhatIsNoRegularFileIsNotReplaced) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.book"), link = dir.filePath("link.book");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    ASSERT_TRUE(QFile::link(fifo, link));
    for (const QString& path : {fifo, link}) {
        SCOPED_TRACE(path.toStdString());
        try {
            SaveBytesAtomically(path, "new");
            ADD_FAILURE() << "no EInOutError";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode(), EACCES);
            EXPECT_EQ(e.Message(), "Permission denied: " + path);
        }
    }
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// The temporary name stays within the folder's longest name whatever the file's own name is:
// the part taken from that name is shortened by bytes, and never ends inside a character.
TEST(SaveBytes, TheTemporaryNameFitsTheFoldersLimit) {
    const QByteArray unique = "3w5e11264sgsf"; // the longest a 64-bit number takes in base 36
    const QByteArray cyrillic = QString(121, QChar(0x0436)).toUtf8() + ".book"; // 247 bytes
    const QByteArray euro = QByteArray(239, 'e') + "\xE2\x82\xAC.book";         // the cut in €
    const QByteArray emoji = QByteArray(238, 'e') + "\xF0\x9F\x93\x96.book";    // in U+1F4D6
    const QByteArray latin1 = QByteArray(240, 'e') + "\xE9\xE9\xE9.book";       // not UTF-8
    const QByteArray trail = QByteArray(250, '\xA9'); // nothing but continuation bytes
    const struct {
        const char* what;
        QByteArray name;
        qsizetype nameMax;
        QByteArray kept; // what the temporary name keeps of the file's name
    } cases[] = {
        {"short", "f.book", 255, "f.book"},
        {"just fits", QByteArray(241, 'a'), 255, QByteArray(241, 'a')},
        {"one byte over", QByteArray(242, 'a'), 255, QByteArray(241, 'a')},
        {"longest name", QByteArray(255, 'a'), 255, QByteArray(241, 'a')},
        {"two-byte characters", cyrillic, 255, cyrillic.first(240)},
        {"three-byte character", euro, 255, euro.first(239)},
        {"four-byte character", emoji, 255, emoji.first(238)},
        {"not UTF-8", latin1, 255, latin1.first(241)},
        {"continuation bytes only", trail, 255, trail.first(238)},
        {"a folder with a longer limit", cyrillic, 1024, cyrillic},
        {"the shortest limit", "f.book", 14, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray name = TemporaryFileName(c.name, unique, c.nameMax);
        EXPECT_EQ(name, c.kept + '.' + unique);
        EXPECT_LE(name.size(), c.nameMax);
    }
}

// A file whose name is near the longest a name may be is written over like any other, and
// nothing is left beside it.
TEST(SaveBytes, AFileWithALongNameIsWrittenOver) {
    const struct {
        const char* what;
        QByteArray native;
    } names[] = {
        {"121 Cyrillic letters", QString(121, QChar(0x0436)).toUtf8() + ".book"},
        {"255 bytes", QByteArray(250, 'a') + ".book"},
        {"four-byte characters", QByteArray(235, 'e') + "\xF0\x9F\x93\x96\xF0\x9F\x93\x96.book"},
        {"not UTF-8", QByteArray(240, 'e') + "\xE9\xE9\xE9\xE9\xE9.book"},
    };
    for (const auto& [what, native] : names) {
        SCOPED_TRACE(what);
        QTemporaryDir dir;
        const QByteArray full = QFile::encodeName(dir.path()) + '/' + native;
        const int fd = ::open(full.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
        const QString path = FileNameFromNative(full);
        SaveBytesAtomically(path, "new");
        SaveBytesAtomically(path, "newer", TSaveSync::NoWait);
        bool exists = false;
        EXPECT_EQ(ReadFileBytes(path, exists), "newer");
        // By the names' bytes: the toolkit's listing leaves out a name that is not UTF-8.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(
                                    QFile::encodeName(dir.path()).toStdString()),
                                std::filesystem::directory_iterator()),
                  1);
        ::unlink(full.constData()); // which the temporary folder cannot remove by its name
    }
}

} // namespace
