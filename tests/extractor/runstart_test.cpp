// The start and the end of a run: obtaining the shelf, the extension question, the header
// test, the folder choice, errors, and the end of input at every question.
#include "extractfixture.h"

#include "testutil.h"

#include <QFile>
#include <cstdio>

using namespace extracttest;

namespace {

// Shelf wraps the given lines so that this shelf counts as 7 lines and 1 book, as Head(7, 1)
// expects below. Shelf({}) alone comes to 4 lines.
const QByteArray kOneBook = Shelf({"@BOOK FILENAME a.book", "x", "@END BOOK"});

class RunStart : public ExtractionTest {};

// With no argument, the open dialog supplies the shelf, and the folder dialog then starts in the
// shelf's folder. "no" declines the listing question and "" answers the closing pause.
TEST_F(RunStart, WithoutArgumentTheShelfDialogChooses) {
    const QString shelf = WriteShelf(kOneBook);
    dialogs.fileAnswers = {shelf};
    const QString transcript = Run({}, {"no", ""});
    EXPECT_EQ(transcript.toStdString(),
              Expand("Tarvisco Folianto Shelf Extractor Utility\n\nNo param string. Displaying "
                     "file selector GUI...\nUser chose \"%Din.shelf\".\nReading file... Done\n"
                     "Number of lines in shelf: 7\nNumber of books in shelf: 1\n" +
                     kValid + "User> " + kFolder +
                     "Parsing file... Done.\nSaving book files... Done.\n" + kPause)
                  .toStdString());
    // Dialogs are recorded in the order shown: open first, then folder.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    const TFileDialogSpec& open = dialogs.shown[0].file;
    EXPECT_EQ(dialogs.shown[0].kind, "open");
    EXPECT_EQ(open.title, "Select Shelf File");
    EXPECT_EQ(open.filter, "Bookshelf Files (*.shelf)|*.shelf");
    EXPECT_TRUE(open.mustExist);
    EXPECT_TRUE(open.initialDir.isEmpty());
    EXPECT_TRUE(open.fileName.isEmpty());
    const TFolderDialogSpec& folder = dialogs.shown[1].folder;
    EXPECT_EQ(dialogs.shown[1].kind, "folder");
    EXPECT_EQ(folder.title, "Select Directory to Extract to");
    EXPECT_EQ(folder.okButtonLabel, "Select");
    EXPECT_EQ(folder.initialDir, dir);
    EXPECT_EQ(OutFiles(), (std::map<QString, QByteArray>{{"a.book", "x\r\n"}}));
}

// The open dialog gets no answer here, so it is cancelled. A missing file and a folder given as
// argument (out exists as one) both fall back to that dialog. Cancelling it ends the run with exit
// code 0 before any other dialog.
TEST_F(RunStart, CancelledShelfDialogAborts) {
    struct Case {
        QStringList args;
        QString transcript;
    };
    const QList<Case> cases = {
        {{}, "No param string. Displaying file selector GUI...\n"},
        {{"%Dmissing.shelf"},
         "Param str: %Dmissing.shelf\nFile does not exist. Displaying file selector GUI...\n"},
        {{"%Dout"}, "Param str: %Dout\nFile does not exist. Displaying file selector GUI...\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transcript.toStdString());
        // The fixture lives across the loop, so the recorded dialogs are cleared for each case.
        dialogs.shown.clear();
        QStringList args;
        // Expand fills %D with the test folder, as the replace in ExtensionQuestion shows.
        for (const QString& a : c.args)
            args << Expand(a);
        EXPECT_EQ(Run(args, {""}).toStdString(),
                  Expand("Tarvisco Folianto Shelf Extractor Utility\n\n" + c.transcript +
                         "Aborted by user.\n" + kPause)
                      .toStdString());
        EXPECT_EQ(exitCode, 0);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, "open");
    }
}

// The extension test ignores letter case and looks only at the last extension. "upper.SHELF" and
// ".shelf" pass without a question, while "a.shelf.txt" and "dot." are questioned. "yes" in any
// case continues to the listing question; "no" in any case ends the run with nothing written.
TEST_F(RunStart, ExtensionQuestion) {
    const QString question =
        QStringLiteral("The input file \"%1\" has an unusual file extension (not \".shelf\"). Are "
                       "you sure it is a bookshelf file?\n");
    struct Case {
        const char* file;
        QStringList input;
        QString afterHead; // between "Param str" and "Reading file... "
        bool extracted;
    };
    const QList<Case> cases = {
        {"upper.SHELF", {"no", ""}, "", true},
        {".shelf", {"no", ""}, "", true},
        {"books.txt", {"no", ""}, question.arg("books.txt") + "User> ", false},
        {"books", {"yes", "no", ""}, question.arg("books") + "User> ", true},
        {"a.shelf.txt", {"YES", "no", ""}, question.arg("a.shelf.txt") + "User> ", true},
        {"dot.", {"nO", ""}, question.arg("dot.") + "User> ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Emptied for each case so the count at the end sees only this case's book.
        ASSERT_TRUE(QDir(out).removeRecursively() && QDir().mkdir(out));
        const QString shelf = WriteShelf(kOneBook, c.file);
        const QString start =
            Expand("Tarvisco Folianto Shelf Extractor Utility\n\nParam str: " + shelf + "\n" +
                   c.afterHead);
        const QString transcript = Run({shelf}, c.input);
        // section(u'\n', 3) keeps Head from its fourth line on, because start already holds the
        // banner, the blank line, the Param str line and any question.
        if (c.extracted)
            EXPECT_EQ(transcript.toStdString(),
                      (start + Head(7, 1).section(u'\n', 3) + kValid + "User> " +
                       Expand(QString(kFolder).replace("%D", dir)) +
                       "Parsing file... Done.\nSaving book files... Done.\n" + kPause)
                          .toStdString());
        else
            EXPECT_EQ(transcript.toStdString(),
                      (start + "Aborted: A bookshelf file is required as input.\n" + kPause)
                          .toStdString());
        EXPECT_EQ(OutFiles().size(), c.extracted ? 1u : 0u);
        QFile::remove(shelf);
    }
}

// Accepted: empty lines first, spaces and tabs before "@@", and "folianto" after it in any letter
// case. Rejected: a line of spaces, a no-break space or byte-order mark before "@@", a bare "@@"
// line ahead of a valid one, and "@@" split, placed after the word, or followed by another word.
TEST_F(RunStart, HeaderTest) {
    struct Case {
        QStringList lines;
        bool valid;
    };
    const QList<Case> cases = {
        {{}, false},
        {{"", "", "@@ FOLIANTO"}, true},
        {{"   ", "@@ Folianto"}, false},
        {{"\u00A0@@ Folianto"}, false},
        {{QString(QChar(0xFEFF)) + "@@ File created by Tarvisco Folianto."}, false},
        {{"@@ tarvisco folianto"}, true},
        {{" \t@@ fOlIaNtO"}, true},
        {{"@@ File created by Tarvisco."}, false},
        {{"@@", "@@ FOLIANTO"}, false},
        {{"FOLIANTO @@"}, false},
        {{"@ @ FOLIANTO"}, false},
        {{"@@FOLIANTÖ"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(u'|').toStdString());
        TShelfLines lines;
        for (QString line : c.lines)
            lines.Append(std::move(line));
        EXPECT_EQ(IsValidShelf(lines), c.valid);
    }
}

// The counts are printed before the header test fails. A leading 1A byte gives 0 lines, 5000 NULs
// without a line break count as one line, and a byte-order mark fails the header although its book
// is still counted. reads equal to 1 shows that only the closing pause reads input.
TEST_F(RunStart, InvalidShelvesEndAfterCounting) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int lines, books;
    };
    const QList<Case> cases = {
        {"empty file", "", 0, 0},
        {"byte-order mark first", "\xEF\xBB\xBF" + Shelf({"@BOOK FILENAME a", "@END BOOK"}), 6, 1},
        {"blank first line", "  \r\n" + Shelf({}), 5, 0},
        {"1A at the start", "\x1A" + Shelf({}), 0, 0},
        {"NUL bytes only", QByteArray(5000, '\0'), 1, 0},
        {"binary junk", QByteArray("\xFF\xFE\x00\x01\r\n\x80\x80", 8), 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shelf = WriteShelf(c.bytes);
        EXPECT_EQ(Run({shelf}, {}).toStdString(),
                  Expand(Head(c.lines, c.books) +
                         "Error: The input file is not a valid bookshelf file.\n" + kPause)
                      .toStdString());
        EXPECT_EQ(exitCode, 0);
        EXPECT_EQ(reads, 1);
        dialogs.folderAnswers.clear();
    }
}

// The preliminary folder is the shelf's own folder (%D), and the folder dialog's answer decides
// the final one.
TEST_F(RunStart, FolderChoice) {
    const QString shelf = WriteShelf(kOneBook);
    const QString before = Head(7, 1) + kValid + "User> " +
                           "Preliminary output directory: %D\nDisplaying output directory "
                           "selection GUI...\n";
    // A folder given with its delimiter keeps exactly one.
    folderAnswer = out;
    EXPECT_EQ(Run({shelf}, {"no", ""}).toStdString(),
              Expand(before +
                     "User chose \"%O\" as output directory.\n\nParsing file... "
                     "Done.\nSaving book files... Done.\n" +
                     kPause)
                  .toStdString());
    EXPECT_EQ(OutFiles().size(), 1u);
    // Cancelling ends the run before any book is written.
    ASSERT_TRUE(QDir(out).removeRecursively() && QDir().mkdir(out));
    folderAnswer.clear();
    EXPECT_EQ(Run({shelf}, {"no", ""}).toStdString(),
              Expand(before + "Aborted by user.\n" + kPause).toStdString());
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(OutFiles().empty());
}

// A bare relative name gets tmp.path() as its preliminary folder, while "sub/in.shelf" keeps the
// relative "sub/". The working folder is switched to dir for this and restored at the end.
TEST_F(RunStart, PreliminaryFolderOfARelativeShelf) {
    WriteShelf(kOneBook);
    ASSERT_TRUE(QDir().mkdir(dir + "sub"));
    WriteShelf(kOneBook, "sub/in.shelf");
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir));
    struct Case {
        QString arg, preliminary;
    };
    for (const Case& c : QList<Case>{{"in.shelf", tmp.path()}, {"sub/in.shelf", "sub/"}}) {
        SCOPED_TRACE(c.arg.toStdString());
        dialogs.shown.clear();
        // Cleared so the folder dialog is cancelled. Since the shelf is given as an argument, that
        // dialog is the only one recorded.
        folderAnswer.clear();
        EXPECT_EQ(
            Run({c.arg}, {"no", ""}).toStdString(),
            (Head(7, 1, c.arg) + kValid + "User> Preliminary output directory: " + c.preliminary +
             "\nDisplaying output directory selection GUI...\n" + "Aborted by user.\n" + kPause)
                .toStdString());
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].folder.initialDir, c.preliminary);
    }
    QDir::setCurrent(cwd);
}

// Books are saved in shelf order. A folder named d.book makes the second write fail, and the
// message gives the system error and the path. a.book stays, z.book is never written, and the exit
// code is still 0.
TEST_F(RunStart, WriteFailureEndsTheRunAndKeepsEarlierBooks) {
    const QString shelf = WriteShelf(Shelf({"@BOOK FILENAME a.book", "1", "@BOOK FILENAME d.book",
                                            "2", "@BOOK FILENAME z.book", "3"}));
    ASSERT_TRUE(QDir().mkdir(out + "d.book"));
    EXPECT_EQ(Run({shelf}, {"no", ""}).toStdString(),
              Expand(Head(10, 3) + kValid + "User> " + kFolder +
                     "Parsing file... Done.\nSaving book files... Is a directory: %Od.book\n" +
                     kPause)
                  .toStdString());
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(OutFiles(),
              (std::map<QString, QByteArray>{{"a.book", "1\r\n"}, {"d.book", "<dir>"}}));
}

// A shelf that is no regular file (a FIFO no one writes to, a link to /dev/zero) cannot be
// read: the run tells the system's error at once and ends normally.
TEST_F(RunStart, ShelfThatIsNoRegularFileEndsTheRunAtOnce) {
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "fifo" : "link to /dev/zero");
        const QString shelf = dir + QStringLiteral("in.shelf");
        // Removed first because the second pass reuses the name that the first pass created.
        QFile::remove(shelf);
        if (fifo)
            testutil::makeFifo(shelf);
        else
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), shelf));
        const QString expected =
            Expand("Tarvisco Folianto Shelf Extractor Utility\n\nParam str: %Din.shelf\nReading "
                   "file... Permission denied: %Din.shelf\n" +
                   kPause);
        // The body runs in a child process that must exit with code 0. Printing the transcript to
        // stderr makes it visible when the check fails.
        EXPECT_EXIT(testutil::ExitWithinSeconds([&] {
                        const QString transcript = Run({shelf}, {""});
                        std::fprintf(stderr, "%s", qPrintable(transcript));
                        return transcript == expected && exitCode == 0 && OutFiles().empty();
                    }),
                    ::testing::ExitedWithCode(0), "");
    }
}

TEST_F(RunStart, EndOfInputAnswersNoEverywhere) {
    // Listing declined, overwrite declined, the pause returns: the run still ends normally.
    const QString shelf = WriteShelf(kOneBook);
    testutil::writeBytes(out + "a.book", "old");
    EXPECT_EQ(Run({shelf}, {}).toStdString(),
              Expand(Head(7, 1) + kValid + "User> " + kFolder +
                     "Parsing file... Done.\nSaving book files... File \"%Oa.book\" already "
                     "exists. Do you want to overwrite the file?\nUser> a.book skipped.\nDone.\n" +
                     kPause)
                  .toStdString());
    // Three reads: the listing question, the overwrite question and the pause. The old file keeps
    // its content.
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(testutil::readBytes(out + "a.book"), "old");

    // The questions that end the run end it.
    const QString txt = WriteShelf(Shelf({"stray"}), "in.txt");
    // At end of input the extension question counts as no, which ends the run.
    EXPECT_EQ(Run({txt}, {}).toStdString(),
              Expand("Tarvisco Folianto Shelf Extractor Utility\n\nParam str: %Din.txt\nThe input "
                     "file \"in.txt\" has an unusual file extension (not \".shelf\"). Are you "
                     "sure it is a bookshelf file?\nUser> Aborted: A bookshelf file is "
                     "required as input.\n" +
                     kPause)
                  .toStdString());
    const QString stray = WriteShelf(Shelf({"stray"}));
    dialogs.folderAnswers.clear();
    // The single answer declines the listing. The format-error question then meets end of input,
    // and the run aborts.
    EXPECT_EQ(Run({stray}, {"no"}).toStdString(),
              Expand(Head(5, 0) + kValid + "User> " + kFolder +
                     "Parsing file... Invalid shelf format: Text outside of book. Do you want to "
                     "ignore the error and continue to parse the file?\nUser> Aborted by "
                     "user.\n" +
                     kPause)
                  .toStdString());
}

} // namespace
