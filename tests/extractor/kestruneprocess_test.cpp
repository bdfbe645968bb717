// The kestrune program itself, run without a display with its answers piped in: the exact
// bytes on standard output and the exit code.
#include "extractfixture.h"

#include "testutil.h"

#include <QFileInfo>
#include <QProcess>

using namespace extracttest;

namespace {

class KestruneProcess : public ExtractionTest {
protected:
    void SetUp() override {
        ExtractionTest::SetUp();
        program = QStringLiteral(FOLIANTO_KESTRUNE);
        ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    }

    // Runs the program in the temporary folder; stdin gets `input` and is then closed.
    QByteArray Start(const QStringList& args, const QByteArray& input) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir);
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

} // namespace
