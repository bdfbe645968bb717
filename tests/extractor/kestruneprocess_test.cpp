// The kestrune program itself, run without a display with its answers piped in: the exact
// bytes on standard output and the exit code.
#include "extractfixture.h"
#include "extractor/displayplatform.h"
#include "platform/filebytes.h"
#include "platform/filenames.h"

#include "testutil.h"

#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace extracttest;

namespace {

class KestruneProcess : public ExtractionTest {
protected:
    void SetUp() override {
        ExtractionTest::SetUp();
        program = QStringLiteral(FOLIANTO_KESTRUNE);
        ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    }

    // Runs the program in the temporary folder; stdin gets `input` and is then closed. A
    // file-size limit is set as a shell sets it, its signal at the default action (which ends
    // a program that does not see to it). displays: "NAME=value" settings of DISPLAY and
    // WAYLAND_DISPLAY (both unset otherwise).
    QByteArray Start(const QStringList& args, const QByteArray& input,
                     rlim_t fileSizeLimit = RLIM_INFINITY, const QStringList& displays = {}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        for (const QString& d : displays)
            env.insert(d.section(u'=', 0, 0), d.section(u'=', 1));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir);
        if (fileSizeLimit != RLIM_INFINITY)
            p.setChildProcessModifier([fileSizeLimit] {
                const rlimit noCore{0, 0}, limit{fileSizeLimit, fileSizeLimit};
                setrlimit(RLIMIT_CORE, &noCore);
                setrlimit(RLIMIT_FSIZE, &limit);
                std::signal(SIGXFSZ, SIG_DFL);
            });
        p.start(program, args);
        EXPECT_TRUE(p.waitForStarted());
        p.write(input);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        exitCode = p.exitCode();
        error = p.readAllStandardError();
        return p.readAllStandardOutput();
    }

    QString program;
    QByteArray error;
};

TEST_F(KestruneProcess, PipedAnswers) {
    WriteShelf(Shelf({"@BOOK FILENAME a.book", "\xEF\xBB\xBF[Book]", "Title=Dune", "@END BOOK",
                      "@BOOK FILENAME b.book", "b", "@END BOOK"}));
    testutil::writeBytes(out + "b.book", "old");
    const QByteArray stdoutBytes = Start({"in.shelf"}, "maybe\r\nYES\r\nout\r\nno\n\n");
    EXPECT_EQ(stdoutBytes.toStdString(),
              Expand("Tarvisco Folianto Shelf Extractor Utility\n\nParam str: in.shelf\nReading "
                     "file... Done\nNumber of lines in shelf: 11\nNumber of books in shelf: 2\n" +
                     kValid +
                     "User> Please answer \"yes\" or \"no\".\nUser> 1: a.book\n2: b.book\n"
                     "Preliminary output directory: " +
                     tmp.path() +
                     "\nDisplaying output directory selection GUI...\nSelect Directory to "
                     "Extract to\nType the path of the folder, or nothing for \"" +
                     tmp.path() +
                     "\"; the end of input cancels.\nFolder> User chose \"%O\" as output "
                     "directory.\n\nParsing file... Done.\nSaving book files... File "
                     "\"%Ob.book\" already exists. Do you want to overwrite the file?\nUser> "
                     "b.book skipped.\nDone.\n" +
                     kPause)
                  .toUtf8()
                  .toStdString());
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(OutFiles(),
              (std::map<QString, QByteArray>{{"a.book", "\xEF\xBB\xBF[Book]\r\nTitle=Dune\r\n"},
                                             {"b.book", "old"}}));
}

// A book that would pass the file-size limit fails as on a full disk, not by the program's
// end: the run stops with the system's message and the pause, as for any other failed write.
// A new book is not there at all, and a book it was told to overwrite is still the old one.
TEST_F(KestruneProcess, ABookPastTheFileSizeLimit) {
    QList<QByteArray> body{"@BOOK FILENAME big.book"};
    for (int i = 0; i < 500; ++i)
        body.append("Comments=a line that makes the book pass the size limit");
    body.append("@END BOOK");
    WriteShelf(Shelf(body));
    const struct {
        const char* what;
        QByteArray old; // empty: no book there before
        QByteArray input;
        QString shown; // how the output ends
    } cases[] = {
        {"new book", "", "no\nout\n\n", "Saving book files... File too large: %Obig.book\n"},
        {"written over", "old", "no\nout\nyes\n\n",
         "Saving book files... File \"%Obig.book\" already exists. Do you want to overwrite the "
         "file?\nUser> File too large: %Obig.book\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.old.isEmpty())
            testutil::writeBytes(out + "big.book", c.old);
        const QByteArray shown = Start({"in.shelf"}, c.input, 4096);
        EXPECT_TRUE(shown.endsWith(Expand(c.shown + kPause).toUtf8())) << shown.toStdString();
        EXPECT_EQ(exitCode, 0);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        std::map<QString, QByteArray> left;
        if (!c.old.isEmpty())
            left["big.book"] = c.old;
        EXPECT_EQ(OutFiles(), left);
    }
}

// A shelf named by bytes that are not UTF-8 opens, and its books go into its own folder, whose
// name is not UTF-8 either: the preliminary output folder taken with an empty answer, or typed
// back as the console shows it, decoded as the catalogue lists such names.
TEST_F(KestruneProcess, ShelfAndOutputFolderNotUtf8) {
    const QByteArray folder = dir.toUtf8() + "caf\xE9/";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const QByteArray shelf = Shelf({"@BOOK FILENAME a.book", "Title=Dune", "@END BOOK"});
    const int fd = ::open((folder + "in.shelf").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, shelf.constData(), size_t(shelf.size())), ssize_t(shelf.size()));
    ::close(fd);
    // The shell hands the program the raw bytes, which a QStringList argument cannot carry.
    const QString kestrune = program;
    program = QStringLiteral("/bin/sh");
    for (const QByteArray& answer : {QByteArray(), QByteArray("caf\xC3\xA9/")}) {
        SCOPED_TRACE(answer.toStdString());
        const QByteArray stdoutBytes =
            Start({"-c", "exec \"$0\" \"$(printf 'caf\\351/in.shelf')\"", kestrune},
                  "no\n" + answer + "\n\n");
        EXPECT_EQ(exitCode, 0);
        for (const QByteArray& line :
             {QByteArray("Param str: caf\xC3\xA9/in.shelf\n"),
              QByteArray("Preliminary output directory: caf\xC3\xA9/\n"),
              "nothing for \"caf\xC3\xA9/\"" + QByteArray(),
              "User chose \"" + dir.toUtf8() + "caf\xC3\xA9/\" as output directory.\n",
              QByteArray("Saving book files... Done.\n")})
            EXPECT_TRUE(stdoutBytes.contains(line)) << stdoutBytes.toStdString();
        bool exists = false;
        EXPECT_EQ(ReadFileBytes(FileNameFromNative(folder + "a.book"), exists), "Title=Dune\r\n");
        ASSERT_EQ(::unlink((folder + "a.book").constData()), 0);
    }
}

TEST_F(KestruneProcess, NoInputAtAll) {
    struct Case {
        QStringList args;
        QByteArray stdoutBytes;
    };
    const QList<Case> cases = {
        {{},
         "No param string. Displaying file selector GUI...\nSelect Shelf File [Bookshelf "
         "Files (*.shelf)]\nType the path of the file; the end of input cancels.\nFile> \n"
         "Aborted by user.\n"},
        {{"in.shelf"},
         "Param str: in.shelf\nReading file... Done\nNumber of lines in shelf: 4\nNumber of books "
         "in shelf: 0\n" +
             kValid.toUtf8() + "User> Preliminary output directory: " + tmp.path().toUtf8() +
             "\nDisplaying output directory selection GUI...\nSelect Directory to Extract "
             "to\nType the path of the folder, or nothing for \"" +
             tmp.path().toUtf8() + "\"; the end of input cancels.\nFolder> \nAborted by user.\n"},
    };
    WriteShelf(Shelf({}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        EXPECT_EQ(
            Start(c.args, "").toStdString(),
            ("Tarvisco Folianto Shelf Extractor Utility\n\n" + c.stdoutBytes + kPause.toUtf8())
                .toStdString());
        EXPECT_EQ(exitCode, 0);
    }
}

// A desktop that names an X11 display, a Wayland one or both: the toolkit is asked only for
// the platforms of the named displays whose plugin is installed, and its own notices stay
// off the console (here no display can even be reached, and the run goes on on the console).
TEST_F(KestruneProcess, AsksOnlyForTheNamedDisplaysPlatforms) {
    if (PlatformPluginInstalled(QStringLiteral("wayland")))
        GTEST_SKIP() << "the Wayland plugin is installed and would complain of the display";
    const QList<QStringList> desktops = {{"DISPLAY=:65533"},
                                         {"WAYLAND_DISPLAY=wayland-65533"},
                                         {"DISPLAY=:65533", "WAYLAND_DISPLAY=wayland-65533"}};
    for (const QStringList& displays : desktops) {
        SCOPED_TRACE(displays.join(u' ').toStdString());
        const QByteArray stdoutBytes = Start({}, "", RLIM_INFINITY, displays);
        EXPECT_TRUE(stdoutBytes.startsWith("Tarvisco Folianto Shelf Extractor Utility\n"));
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(exitCode, 0);
    }
}

} // namespace
