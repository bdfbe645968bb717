// Whole runs over hand-made shelves: the exact console transcript and the exact bytes of every
// file in the output folder.
#include "extractfixture.h"

#include "testutil.h"

using namespace extracttest;

namespace {

using Files = std::map<QString, QByteArray>;

// One row of the table: a shelf, the console answers, and what the run must print and leave
// behind. Folder answers come from the scripted dialogs and are not part of input.
struct RunCase {
    const char* name;
    QByteArray shelf;
    QStringList input;
    QString transcript;                         // after the folder choice, up to the end
    Files files;                                // the output folder afterwards
    Files existing = {};                        // the output folder before the run
    QString listing = QStringLiteral("User> "); // the answer to the listing question
    // The default of -1 counts lines as CR LF pairs and books as "@BOOK" occurrences. Rows give
    // explicit numbers where those counts go wrong: lower-case "@book", LF line ends, or a last
    // line with no line end.
    int lines = -1, books = -1;                 // counted from the shelf when -1
};

// The transcript of the parsing step; middle holds any error questions and the closing "Done." or
// "Aborted by user.".
QString Parse(const QString& middle) {
    return QStringLiteral("Parsing file... ") + middle;
}
const QString kDone = QStringLiteral("Done.\n");
// The ending of a run whose save step prints nothing else, pause included.
const QString kSaveDone = QStringLiteral("Saving book files... Done.\n") + kPause;

const QList<RunCase>& RunCases() {
    // For "start lines", "@BOOK" occurs only twice, because "@book filename" is lower case, so the
    // row gives 3 books. For "cut off", three CR LF pairs plus the unterminated "  y  " make 4
    // lines. For the invalid UTF-8 row, the LF ends and the 0x1A byte, which ends reading before
    // never.book, call for 8 lines and 1 book.
    static const QList<RunCase> cases = {
        {"blank and comment lines dropped, lines trimmed, byte-order mark kept",
         Shelf({"@BOOK FILENAME a.book", "\xEF\xBB\xBF[Book]", "   Title =  Dune  \t", "", " \t ",
                "@@ a comment inside", "  @@ another", "Author=Herbert", "@END BOOK",
                "@BOOK FILENAME b.book", "@END BOOK"}),
         {"yes"},
         Parse(kDone) + kSaveDone,
         {{"a.book", "\xEF\xBB\xBF[Book]\r\nTitle =  Dune\r\nAuthor=Herbert\r\n"}, {"b.book", ""}},
         {},
         "User> 1: a.book\n2: b.book\n"},
        {"start lines: indented, lower case, unexamined characters",
         Shelf({"  @BOOK FILENAME indented.book", "one", "@END BOOK", "@book filename lower.book",
                "two", "@end book", "@BOOKxxxxxxxxxxshort.book", "three", "@END BOOKS"}),
         {"Yes"},
         Parse(kDone) + kSaveDone,
         {{"indented.book", "one\r\n"}, {"lower.book", "two\r\n"}, {"short.book", "three\r\n"}},
         {},
         "User> 1: lower.book\n",
         -1,
         3},
        {"a shelf without books writes nothing", Shelf({}), {"no"}, Parse(kDone) + kSaveDone, {}},
        {"text outside of a book, ignored",
         Shelf({"stray", "@BOOK FILENAME a.book", "x", "@END BOOK"}),
         {"no", "yes"},
         Parse("Invalid shelf format: Text outside of book. Do you want to ignore the error and "
               "continue to parse the file?\nUser> Done.\n") +
             kSaveDone,
         {{"a.book", "x\r\n"}}},
        {"text outside of a book, declined",
         Shelf({"stray", "@BOOK FILENAME a.book", "x", "@END BOOK"}),
         {"no", "no", ""},
         Parse("Invalid shelf format: Text outside of book. Do you want to ignore the error and "
               "continue to parse the file?\nUser> Aborted by user.\n") +
             kPause,
         {}},
        {"cut off inside a book",
         QByteArray("@@ Folianto\r\n@BOOK FILENAME a.book\r\nx\r\n  y  "),
         {"no"},
         Parse("Invalid shelf format: EOF inside book. Adding End of Book manually.\nDone.\n") +
             kSaveDone,
         {{"a.book", "x\r\ny\r\n"}},
         {},
         "User> ",
         4},
        {"last book without its end line before the end line",
         Shelf({"@BOOK FILENAME a.book", "x"}),
         {"no"},
         Parse(kDone) + kSaveDone,
         {{"a.book", "x\r\n"}}},
        {"a start line inside a book; lines after an end line join the book before",
         Shelf({"@BOOK FILENAME a.book", "1", "@BOOK FILENAME b.book", "2", "@END BOOK", "3",
                "@BOOK FILENAME c.book", "4", "@END BOOK"}),
         {"no"},
         Parse(kDone) + kSaveDone,
         {{"a.book", "1\r\n"}, {"b.book", "2\r\n3\r\n"}, {"c.book", "4\r\n"}}},
        {"an end line before the first book is passed over",
         Shelf({"@END BOOK", "@BOOK FILENAME a.book", "x", "@END BOOK", "@END BOOK"}),
         {"no"},
         Parse(kDone) + kSaveDone,
         {{"a.book", "x\r\n"}}},
        {"names that are not plain file names are not written",
         Shelf({"@BOOK FILENAME ..", "1", "@BOOK FILENAME .", "2", "@BOOK FILENAME sub/x.book", "3",
                "@BOOK FILENAME ..\\x.book", "4", "@BOOK FILENAME c:x.book", "5", "@BOOK FILENAME",
                "6", "@BOOK FILENAME /tmp/x.book", "7", "@BOOK FILENAME \"q\"", "8",
                "@BOOK FILENAME ok.book", "9"}),
         {"no"},
         Parse(kDone) +
             "Saving book files... Book file name \"..\" is not a plain file name; the book is "
             "not written.\n"
             "Book file name \".\" is not a plain file name; the book is not written.\n"
             "Book file name \"sub/x.book\" is not a plain file name; the book is not written.\n"
             "Book file name \"..\\x.book\" is not a plain file name; the book is not written.\n"
             "Book file name \"c:x.book\" is not a plain file name; the book is not written.\n"
             "Book file name \"\" is not a plain file name; the book is not written.\n"
             "Book file name \"/tmp/x.book\" is not a plain file name; the book is not "
             "written.\n"
             "Book file name \"\"q\"\" is not a plain file name; the book is not written.\n"
             "Done.\n" +
             kPause,
         {{"ok.book", "9\r\n"}}},
        {"invalid UTF-8, NUL, lone CR, LF line ends and a 1A byte",
         Bytes("@@ folianto, lower case\n@BOOK FILENAME a.book\nbad \xC3\x28 byte\n"
               "nul\0inside\n\0lead\ncr\rinside\ncut\x1A rest dropped\n@END BOOK\n"
               "\x1A@BOOK FILENAME never.book\nnever\n"),
         {"no"},
         Parse(kDone) + kSaveDone,
         {{"a.book", Bytes("bad \xEF\xBF\xBD( byte\r\nnul\0inside\r\nlead\r\ncrinside\r\n"
                           "cut\r\n")}},
         {},
         "User> ",
         8,
         1},
        {"the second book of a name asks before it replaces the first",
         Shelf({"@BOOK FILENAME a.book", "1", "@END BOOK", "@BOOK FILENAME a.book", "2",
                "@END BOOK"}),
         {"no", "yes"},
         Parse(kDone) +
             "Saving book files... File \"%Oa.book\" already exists. Do you want to overwrite "
             "the file?\nUser> Done.\n" +
             kPause,
         {{"a.book", "2\r\n"}}},
        {"a declined overwrite leaves the file alone",
         Shelf({"@BOOK FILENAME a.book", "1", "@END BOOK", "@BOOK FILENAME b.book", "2",
                "@END BOOK"}),
         {"no", "no"},
         Parse(kDone) +
             "Saving book files... File \"%Oa.book\" already exists. Do you want to overwrite "
             "the file?\nUser> a.book skipped.\nDone.\n" +
             kPause,
         {{"a.book", "old"}, {"b.book", "2\r\n"}},
         {{"a.book", "old"}}},
    };
    // The table is built on the first call and kept for later calls.
    return cases;
}

class ExtractRunTable : public ExtractionTest {};

TEST_F(ExtractRunTable, TranscriptAndFiles) {
    // All cases run in one test and share one temporary folder; SCOPED_TRACE names the failing
    // row.
    for (const RunCase& c : RunCases()) {
        SCOPED_TRACE(c.name);
        // The output folder is rebuilt for each case, so files from an earlier row cannot show up
        // in this row's comparison.
        ASSERT_TRUE(QDir(out).removeRecursively() && QDir().mkdir(out));
        // Files that exist before the run, such as "old" for the declined-overwrite case, which
        // must survive unchanged.
        for (const auto& [name, bytes] : c.existing)
            testutil::writeBytes(out + name, bytes);
        const QString shelf = WriteShelf(c.shelf);
        // Shelf writes three header lines, the body lines and the end line, so N body lines count
        // as N+4; the empty shelf counts 4.
        const int lines = c.lines >= 0 ? c.lines : int(c.shelf.count("\r\n"));
        const int books = c.books >= 0 ? c.books : int(c.shelf.count("@BOOK"));
        // The answer to the listing question comes straight after kValid and before the folder
        // lines.
        const QString head = Head(lines, books) + kValid + c.listing;
        EXPECT_EQ(Run({shelf}, c.input).toStdString(),
                  Expand(head + kFolder + c.transcript).toStdString());
        EXPECT_EQ(exitCode, 0);
        EXPECT_EQ(OutFiles(), c.files);
        // Only the shelf and the output folder may remain beside each other. A book named ".."
        // resolved from out/ would point at this folder and show up here.
        EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList({"in.shelf", "out"}));
    }
}

} // namespace
