// SaveStringArrayUTF8 and CreateEmptyFile: exact bytes, replacement, exclusive create, errors.
#include "platform/exceptions.h"
#include "shared/tarviscocommon.h"
#include "testutil.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Fixture giving each test its own temporary folder, removed along with the fixture, and path() to
// build names inside it.
class FileRoutines : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

// Each element is written as UTF-8 followed by CR LF, with no byte-order mark added. Line ends
// inside an element are copied unchanged, so "x\ny" gives "x\ny\r\n". An empty array gives an
// empty file, and a lone surrogate becomes EF BF BD.
TEST_F(FileRoutines, SaveStringArrayUTF8WritesExactBytes) {
    const struct {
        const char* what;
        StringArray lines;
        QByteArray bytes;
    } cases[] = {
        {"empty array", {}, ""},
        {"one empty line", {""}, "\r\n"},
        {"a and empty", {"a", ""}, "a\r\n\r\n"},
        {"non-ASCII",
         {QString::fromUtf8("\u00e9\u2014"), QString::fromUcs4(U"\U0001F4DA")},
         "\xC3\xA9\xE2\x80\x94\r\n\xF0\x9F\x93\x9A\r\n"},
        // A byte-order mark inside an element is written like any other character.
        {"mark in a line",
         {QString(QChar(0xFEFF)) + "[File information]"},
         "\xEF\xBB\xBF[File information]\r\n"},
        {"line ends inside", {"x\ny", "p\r\nq"}, "x\ny\r\np\r\nq\r\n"},
        {"half a surrogate pair", {QStringLiteral("a") + QChar(0xD800)}, "a\xEF\xBF\xBD\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path("out.txt");
        // The longer old content shows whether the file is replaced. An in-place overwrite would
        // leave old bytes trailing the new ones.
        testutil::writeBytes(file, "old content that is longer than any case here");
        EXPECT_TRUE(SaveStringArrayUTF8(c.lines, file));
        EXPECT_EQ(testutil::readBytes(file), c.bytes);
    }
}

TEST_F(FileRoutines, SaveStringArrayUTF8CreatesTheFile) {
    const QString file = path("new.shelf");
    // The file did not exist before; its one line comes out as the text plus CR LF.
    EXPECT_TRUE(SaveStringArrayUTF8({"@@ EOF"}, file));
    EXPECT_EQ(testutil::readBytes(file), "@@ EOF\r\n");
}

// A file is either the old one or the complete new one, and a new file that cannot be
// written whole is not there at all: on a full disk (a file-size limit stands in for it) and
// when the process is killed half-way through the write.
TEST_F(FileRoutines, SaveStringArrayUTF8WritesAllOrNothing) {
    // Each line is 47 characters, 49 bytes with CR LF, so 2000 of them come to 98,000 bytes. That
    // is far past the 4096-byte limit, so every save is cut off part way.
    const StringArray big(2000, QStringLiteral("Title=a line that makes the book pass the limit"));
    const QString old = path("old.book"), fresh = path("new.book");
    testutil::writeBytes(old, "old\r\n");
    {
        // The braces end the limit before the death tests and the final checks run.
        const testutil::FileSizeLimit limit(4096);
        EXPECT_THROW(SaveStringArrayUTF8(big, old), EInOutError);
        EXPECT_THROW(SaveStringArrayUTF8(big, fresh), EInOutError);
    }
    for (const QString& file : {old, fresh}) {
        SCOPED_TRACE(file.toStdString());
        // EXPECT_EXIT runs the statement in a child process and expects it to die by SIGXFSZ, the
        // signal for writing past a file-size limit. Afterwards this process inspects the files
        // the child left behind.
        EXPECT_EXIT(testutil::SaveUntilKilled(4096, [&] { SaveStringArrayUTF8(big, file); }),
                    ::testing::KilledBySignal(SIGXFSZ), "");
    }
    // After both the thrown errors and the kills, old.book keeps its content. The listing, hidden
    // files included, must hold nothing but old.book: no new.book and no leftover partial file.
    EXPECT_EQ(testutil::readBytes(old), "old\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"old.book"});
}

// Each row must throw EInOutError carrying the errno value of the failure along with a non-empty
// message. That is ENOENT for a missing folder, EISDIR for saving onto a folder and EEXIST for
// creating where a folder is.
TEST_F(FileRoutines, FailuresRaiseEInOutErrorWithTheSystemCode) {
    const QString missing = path("no such folder/x.txt");
    const QString folder = dir.path();
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"save into a missing folder", [&] { SaveStringArrayUTF8({"a"}, missing); }, ENOENT},
        {"save onto a folder", [&] { SaveStringArrayUTF8({"a"}, folder); }, EISDIR},
        {"create in a missing folder", [&] { CreateEmptyFile(missing); }, ENOENT},
        {"create where a folder is", [&] { CreateEmptyFile(folder); }, EEXIST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            ADD_FAILURE() << "no EInOutError";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode(), c.code);
            EXPECT_FALSE(e.Message().isEmpty());
        }
    }
    // The failed calls must not have created the missing folder or the file in it.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(FileRoutines, CreateEmptyFileMakesANewFileOfZeroBytes) {
    const QString file = path("New book.book");
    EXPECT_TRUE(CreateEmptyFile(file));
    const QFileInfo info(file);
    EXPECT_TRUE(info.isFile());
    EXPECT_EQ(info.size(), 0);
}

// A new book must never empty a book that is already there.
TEST_F(FileRoutines, CreateEmptyFileKeepsAnExistingFile) {
    const QString file = path("Existing.book");
    // A realistic book header, so that any truncation or overwrite shows in the final comparison.
    const QByteArray content = "\xEF\xBB\xBF[File information]\r\nProgram version=1.2.0.0\r\n";
    testutil::writeBytes(file, content);
    // Creating over an existing file must fail with EEXIST and leave its bytes as they were.
    try {
        CreateEmptyFile(file);
        ADD_FAILURE() << "no EInOutError";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode(), EEXIST);
    }
    EXPECT_EQ(testutil::readBytes(file), content);
}

} // namespace
