// The shelf writer: the shelf's lines and bytes, the conversion of book lines, the target.
#include "cataloguetest.h"

#include "catalogue/shelfwriter.h"
#include "platform/exceptions.h"
#include "platform/linereader.h"

#include <QDir>
#include <cerrno>
#include <map>

namespace {

// The program version that goes into the shelf's VERSION line.
const QString kVersion = QStringLiteral("1.2.0.0");

// The books of a shelf's bytes: file name -> the bytes of its lines (each without CR LF).
std::map<QString, QList<QByteArray>> booksOf(const QByteArray& shelf) {
    std::map<QString, QList<QByteArray>> books;
    // When the shelf ends with CR LF, splitting at LF leaves an empty last piece; it is checked
    // and removed here.
    QList<QByteArray> lines = shelf.split('\n');
    EXPECT_TRUE(lines.takeLast().isEmpty()) << "the last line ends with CR LF";
    QList<QByteArray>* current = nullptr;
    for (QByteArray& l : lines) {
        EXPECT_TRUE(l.endsWith('\r')) << "every line ends with CR LF";
        // Removes the CR that the check above expects.
        l.chop(1);
        // "@BOOK FILENAME " is 15 characters, so mid(15) is the file name. The map entry is made
        // at once, so a book without lines still counts. Header and trailer lines outside any
        // block are skipped because current is null there.
        if (l.startsWith("@BOOK FILENAME "))
            current = &books[QString::fromUtf8(l.mid(15))];
        else if (l == "@END BOOK")
            current = nullptr;
        else if (current)
            current->append(l);
    }
    return books;
}

// A file's lines as the line reader gives them, each encoded as UTF-8 again: what the shelf
// must hold of a book.
QList<QByteArray> lineReaderLines(const QByteArray& file) {
    QList<QByteArray> lines;
    // Re-encoding the line reader's strings as UTF-8 makes them comparable with the shelf's bytes.
    for (const QString& l : SplitTextLines(file))
        lines.append(l.toUtf8());
    return lines;
}

} // namespace

using ShelfWriter = CatalogueTest;

// Without book files the shelf holds only the two header lines, the VERSION line and "@@ EOF",
// each ending in CR LF. A folder that does not exist gives the same bytes. The first line, once
// read back, must name the program in any letter case.
TEST_F(ShelfWriter, CatalogueWithoutBooksGivesTheFourFixedLines) {
    put("notes.txt", "not a book");
    const QByteArray expected = "@@ File created by Tarvisco Folianto.\r\n"
                                "@@ https://folianto.tarvisco.example/\r\n"
                                "@@ VERSION 1.2.0.0\r\n"
                                "@@ EOF\r\n";
    EXPECT_EQ(BuildShelfBytes(dir(), kVersion), expected);
    EXPECT_EQ(BuildShelfBytes(path("gone"), kVersion), expected);
    EXPECT_TRUE(SplitTextLines(expected).first().toUpper().contains("FOLIANTO"));
}

// Each expected list must also equal what the line reader makes of the bytes. A byte-order mark
// stays on the first line, and an invalid byte becomes a three-byte replacement. LF or CR LF ends
// a line and a lone CR is dropped. The byte 0x1A at a line's start ends the book, while inside a
// line it cuts only that line. A NUL byte is kept.
TEST_F(ShelfWriter, BookLinesFollowTheLineReaderRules) {
    const struct {
        const char* name;
        QByteArray bytes;
        QList<QByteArray> lines;
    } books[] = {
        {"new.book",
         bom() + "[Cataloguing]\r\nTitle=Caf\xC3\xA9\r\n\r\n",
         {bom() + "[Cataloguing]", "Title=Caf\xC3\xA9", ""}},
        {"empty.book", {}, {}},
        {"old.BOOK",
         "[Cataloguing]\r\nTitle=R\xE5"
         "d\r\n",
         {"[Cataloguing]", "Title=R\xEF\xBF\xBD"
                           "d"}},
        {"lf.book", "one\ntwo\n", {"one", "two"}},
        {"noend.book", "one\r\ntwo", {"one", "two"}},
        {"cr.book", "a\rb\r\nc\r", {"ab", "c"}},
        {"eof.book", "one\r\n\x1Atwo\r\nthree\r\n", {"one"}},
        {"cut.book",
         "on\x1A"
         "e\r\ntwo\r\n",
         {"on", "two"}},
        {".hidden.book", "x\r\n", {"x"}},
        {"A.B.C. Writer.book", "y", {"y"}},
        {"blank.book", "\r\n\r\n", {"", ""}},
        {"nul.book", QByteArray("a\0b\r\n", 5), {QByteArray("a\0b", 3)}},
        {"mixed.book", "a\r\nb\nc\r\n", {"a", "b", "c"}},
    };
    for (const auto& b : books)
        put(b.name, b.bytes);
    const QByteArray shelf = BuildShelfBytes(dir(), kVersion);
    // The shelf starts with its own header, never with a byte-order mark, even when books inside
    // keep theirs.
    EXPECT_FALSE(shelf.startsWith(bom()));
    // The last book's "@END BOOK" comes directly before the trailer.
    EXPECT_TRUE(shelf.endsWith("@END BOOK\r\n@@ EOF\r\n"));
    const auto packed = booksOf(shelf);
    // Every book file, the empty one included, becomes exactly one block.
    EXPECT_EQ(packed.size(), std::size(books));
    for (const auto& b : books) {
        SCOPED_TRACE(b.name);
        ASSERT_TRUE(packed.count(b.name));
        EXPECT_EQ(packed.at(b.name), b.lines);
        EXPECT_EQ(packed.at(b.name), lineReaderLines(b.bytes));
    }
    // Directly after "@BOOK FILENAME new.book" CR LF comes the byte-order mark.
    EXPECT_TRUE(shelf.contains("@BOOK FILENAME new.book\r\n\xEF\xBB\xBF[Cataloguing]\r\n"));
}

// The shelf is written to disk and read back with the line reader. Each book's lines, multi-byte
// characters included, must come back unchanged between its FILENAME line and "@END BOOK".
TEST_F(ShelfWriter, ReadBackByTheLineReaderGivesEachBooksLinesAgain) {
    put("a.book", bom() + "[Cataloguing]\r\nTitle=\xE2\x82\xAC \xF0\x9F\x93\x9A\r\nAuthor=\r\n");
    put("b.book", "[Cataloguing]\nTitle=x\n");
    WriteShelfFile(BuildShelfBytes(dir(), kVersion), path("out.shelf"));
    const StringArray lines = SplitTextLines(get("out.shelf"));
    for (const char* name : {"a.book", "b.book"}) {
        SCOPED_TRACE(name);
        const qsizetype start = lines.indexOf(QStringLiteral("@BOOK FILENAME ") + name);
        ASSERT_GE(start, 0);
        // The search starts at the book's own FILENAME line, so an earlier block's end is not
        // taken.
        const qsizetype end = lines.indexOf("@END BOOK", start);
        EXPECT_EQ(lines.mid(start + 1, end - start - 1), SplitTextLines(get(name)));
    }
    // The byte-order mark comes back as a U+FEFF character at the start of the book's first line.
    EXPECT_EQ(lines[lines.indexOf("@BOOK FILENAME a.book") + 1],
              QStringLiteral("\uFEFF[Cataloguing]"));
}

// Each file puts one invalid sequence inside a line and again alone on a line. The shelf must hold
// exactly what the line reader makes of it, and every line must be valid UTF-8.
TEST_F(ShelfWriter, EveryKindOfInvalidUtf8BecomesWhatTheLineReaderMakesOfIt) {
    const QByteArray bad[] = {"\x80",
                              "\xC0\xAF",
                              "\xC2",
                              "\xE2\x82",
                              "\xED\xA0\x80",
                              "\xF0\x8F\xBF\xBF",
                              "\xF4\x90\x80\x80",
                              "\xF5\x80",
                              "\xFF\xFE",
                              "\xEF\xBF\xBE",
                              "\xF0\x9F\x98"};
    int i = 0;
    for (const QByteArray& b : bad)
        put(QStringLiteral("b%1.book").arg(i++), "x" + b + "y\r\n" + b + "\r\n");
    const auto packed = booksOf(BuildShelfBytes(dir(), kVersion));
    ASSERT_EQ(packed.size(), std::size(bad));
    for (const auto& [name, lines] : packed) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(lines, lineReaderLines(get(name)));
        for (const QByteArray& line : lines)
            EXPECT_TRUE(QByteArrayView(line).isValidUtf8());
    }
}

// A folder named like a book is listed, and gathering stops with EInOutError even though a
// readable book exists. The error carries EISDIR and a message naming the full path.
TEST_F(ShelfWriter, AFolderNamedLikeABookEndsTheGathering) {
    put("a.book", "x");
    ASSERT_TRUE(QDir(dir()).mkdir("old.book"));
    try {
        BuildShelfBytes(dir(), kVersion);
        ADD_FAILURE() << "no EInOutError";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode(), EISDIR);
        EXPECT_EQ(e.Message(), "Is a directory: " + path("old.book"));
    }
}

// An existing, longer target is emptied first, so none of its 5000 bytes trail the new content,
// and a missing target is created. A folder as target, or a path whose folder does not exist,
// throws EInOutError.
TEST_F(ShelfWriter, WritingCreatesOrEmptiesTheTargetAndReportsFailure) {
    put("old.shelf", QByteArray(5000, 'z'));
    WriteShelfFile(QByteArray("@@ EOF\r\n"), path("old.shelf"));
    EXPECT_EQ(get("old.shelf"), "@@ EOF\r\n");
    WriteShelfFile(QByteArray("@@ a\r\nb\xC3\xA9\r\n"), path("new.shelf"));
    EXPECT_EQ(get("new.shelf"), "@@ a\r\nb\xC3\xA9\r\n");
    ASSERT_TRUE(QDir(dir()).mkdir("x.shelf"));
    EXPECT_THROW(WriteShelfFile(QByteArray("@@ EOF\r\n"), path("x.shelf")), EInOutError);
    EXPECT_THROW(WriteShelfFile(QByteArray("@@ EOF\r\n"), path("no/such/dir.shelf")), EInOutError);
}

// A shelf the user agreed to replace is replaced only by a complete new one: a full disk (a
// file-size limit stands in for it) or a kill half-way through keeps the old shelf whole.
TEST_F(ShelfWriter, AFailedWriteKeepsTheOldShelfWhole) {
    // The 20000-byte book makes the shelf far larger than the 4096-byte limit below, so every
    // write fails part-way.
    put("a.book", QByteArray(20000, 'a'));
    const QByteArray shelf = BuildShelfBytes(dir(), kVersion);
    const QByteArray old = "@@ File created by Tarvisco Folianto.\r\n@@ EOF\r\n";
    put("old.shelf", old);
    {
        const FileSizeLimit limit(4096);
        EXPECT_THROW(WriteShelfFile(shelf, path("old.shelf")), EInOutError);
        // A write to a name that did not exist fails too. The final listing shows it left no file
        // behind.
        EXPECT_THROW(WriteShelfFile(shelf, path("new.shelf")), EInOutError);
    }
    // The same write, in a child process that must die of SIGXFSZ rather than throw, must also
    // leave old.shelf whole.
    EXPECT_EXIT(testutil::SaveUntilKilled(4096, [&] { WriteShelfFile(shelf, path("old.shelf")); }),
                ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(get("old.shelf"), old);
    // Hidden and system entries are listed too, so a left-over dot-named file would show; only the
    // book and the old shelf may remain.
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"a.book", "old.shelf"}));
}

// The text after the file name's last dot is replaced by "shelf", and ".shelf" is appended when
// there is no dot. A dot in a folder name does not count. A name starting with its only dot, like
// ".profile", is all extension and becomes ".shelf".
TEST(ShelfTarget, ExtensionIsReplacedByShelf) {
    const struct {
        const char* chosen;
        const char* target;
    } cases[] = {{"/home/u/books", "/home/u/books.shelf"},
                 {"/home/u/books.txt", "/home/u/books.shelf"},
                 {"/home/u/books.shelf", "/home/u/books.shelf"},
                 {"/home/u/a.b.c", "/home/u/a.b.shelf"},
                 {"/home/u.v/books", "/home/u.v/books.shelf"},
                 {"/home/u/.profile", "/home/u/.shelf"},
                 {"books.", "books.shelf"}};
    for (const auto& c : cases)
        EXPECT_EQ(ShelfTargetName(c.chosen), c.target) << c.chosen;
}

// The filter has the form "description|pattern". ShelfVersionLine gives the same VERSION line the
// empty shelf above carries.
TEST(ShelfTexts, DialogFilterAndStatus) {
    EXPECT_EQ(ShelfFileFilter(), "Bookshelf files (*.shelf)|*.shelf");
    EXPECT_EQ(CreatingShelfText(), "Creating shelf...");
    EXPECT_EQ(ShelfVersionLine("9.8.7.6"), "@@ VERSION 9.8.7.6");
}
