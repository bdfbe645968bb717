// Listing a catalogue, its book count, version check, Upgrade Book Files and notices.
#include "cataloguetest.h"

#include "catalogue/bookfile.h"
#include "catalogue/cataloguelisting.h"
#include "catalogue/cataloguenotices.h"
#include "catalogue/diroptions.h"
#include "catalogue/shelfwriter.h"
#include "platform/exceptions.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <functional>

namespace {
const QByteArray kOld = "[File information]\r\nProgram version=1.0.0.0\r\n";
const QByteArray kNew = "\xEF\xBB\xBF[File information]\r\nProgram version=1.2.0.0\r\n";
} // namespace

using CatalogueListing = CatalogueTest;

// Only the three names ending in ".book", in any letter case, are listed. "d.book.bak" ends in
// another suffix and "book" has no dot at all. The listed name drops the extension, and the order
// ignores case, so "A" comes before "b".
TEST_F(CatalogueListing, ListsBookFilesInAnyLetterCaseSortedWithoutRegardToCase) {
    for (const char* name : {"b.book", "A.book", "c.BOOK", "notes.txt", "d.book.bak", "book"})
        put(name, {});
    const auto entries = ListCatalogue(dir());
    EXPECT_EQ(ListedNames(entries), QStringList({"A", "b", "c"}));
    // BookCountText takes the number of entries, so three entries give "3 book(s) in this
    // catalogue.".
    EXPECT_EQ(BookCountText(qsizetype(entries.size())), "3 book(s) in this catalogue.");
    // The listed name reaches its real file, ".BOOK" included, on a case-sensitive system.
    EXPECT_EQ(BookFileOfEntry(dir(), entries[2]), path("c.BOOK"));
    EXPECT_TRUE(QFileInfo::exists(BookFileOfEntry(dir(), entries[2])));
}

// ListCatalogueDirectory returns the raw entries in no set order, so the test sorts them by
// fileName before comparing. Hidden files, a file named only ".book" (its listed name is empty)
// and a folder named like a book are all taken. Entries inside "sub" or "old.book" are not,
// because only the top level is read. The name keeps everything before the final ".book", inner
// dots included.
TEST_F(CatalogueListing, TakesEveryKindOfEntryButNothingBelowIt) {
    put("A.B.C. Writer.book", {});
    put(".hidden.book", {});
    put(".book", {});
    ASSERT_TRUE(QDir(dir()).mkpath("old.book/inner.book"));
    ASSERT_TRUE(QDir(dir()).mkpath("sub"));
    put("sub/deep.book", {});
    std::vector<TCatalogueEntry> entries = ListCatalogueDirectory(dir());
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.fileName < b.fileName; });
    const std::vector<TCatalogueEntry> expected = {{".book", ""},
                                                   {".hidden.book", ".hidden"},
                                                   {"A.B.C. Writer.book", "A.B.C. Writer"},
                                                   {"old.book", "old"}};
    EXPECT_EQ(entries, expected);
}

// The locale order puts the accented capital among the e's rather than after "Zola" as a byte
// order would. Names that differ only in case keep the capital first: "Eco" before "eco".
TEST_F(CatalogueListing, SortsByTheLocaleWithAccentsAmongTheirLetters) {
    for (const char* name :
         {"Zola.book", "\xC3\x89mile.book", "Eco.book", "ferrari.book", "eco.book", "Fo.book"})
        put(QString::fromUtf8(name), {});
    EXPECT_EQ(ListedNames(ListCatalogue(dir())),
              QStringList({"Eco", "eco", QStringLiteral("\u00C9mile"), "ferrari", "Fo", "Zola"}));
}

// A folder that does not exist and an existing empty folder both list as empty rather than fail. A
// count of zero still gets the "0 book(s)" text.
TEST_F(CatalogueListing, MissingDirectoryListsAsEmpty) {
    EXPECT_TRUE(ListCatalogue(path("nowhere/")).empty());
    EXPECT_TRUE(ListCatalogue(dir()).empty());
    EXPECT_EQ(BookCountText(0), "0 book(s) in this catalogue.");
}

// There are five entries: a new book, two old ones (one with ".BOOK", one with a non-ASCII byte in
// a value), an empty file and a folder. Only the two old books are upgraded. The empty file and
// the folder count neither as old nor as upgraded, and with no entries at all the check is false.
TEST_F(CatalogueListing, VersionCheckAndUpgradeOfEveryOldBook) {
    EXPECT_FALSE(CatalogueHasVersion10Books(dir(), {}));
    put("a.book", kNew);
    put("b.BOOK", kOld);
    put("c.book", kOld + "[Cataloguing]\r\nTitle=\xE5\r\n");
    put("d.book", {});
    ASSERT_TRUE(QDir(dir()).mkdir("e.book"));
    const auto entries = ListCatalogue(dir());
    EXPECT_TRUE(CatalogueHasVersion10Books(dir(), entries));
    // UpgradeBookFiles returns how many files it rewrote. It works from the listing, so "b.BOOK"
    // is reached through its real extension.
    EXPECT_EQ(UpgradeBookFiles(dir(), entries, "1.2.0.0"), 2);
    EXPECT_EQ(get("b.BOOK"), kNew);
    // Everything after the header is kept, with its non-ASCII byte re-encoded as UTF-8.
    EXPECT_EQ(get("c.book"), kNew + "[Cataloguing]\r\nTitle=\xC3\xA5\r\n");
    EXPECT_FALSE(CatalogueHasVersion10Books(dir(), entries));
    // A second run finds nothing old and returns 0, so upgrading twice changes nothing more.
    EXPECT_EQ(UpgradeBookFiles(dir(), entries, "1.2.0.0"), 0);
    EXPECT_EQ(BooksUpgradedText(0), "0 books upgraded.");
    EXPECT_EQ(BooksUpgradedText(2), "2 books upgraded.");
}

// A book or an options file that is no regular file (a FIFO no one writes to, a link to
// /dev/zero) is listed as usual, is never an old book, and every reader refuses it at once as
// a file that cannot be read, with the system's error naming it.
TEST_F(CatalogueListing, EntriesThatAreNoRegularFileAreListedButNeverRead) {
    // Each kind gets its own folder, so each run lists exactly one book and one options file.
    for (const char* kind : {"fifo", "zero"}) {
        SCOPED_TRACE(kind);
        const QString folder = path(kind) + u'/';
        ASSERT_TRUE(QDir().mkdir(folder));
        for (const char* name : {"x.book", "directory.fo-opts"}) {
            // kind is a const char*, so it is compared through std::string rather than as a
            // pointer.
            if (kind == std::string("fifo"))
                testutil::makeFifo(folder + name);
            else
                ASSERT_TRUE(QFile::link("/dev/zero", folder + name));
        }
        const QString book = folder + "x.book";
        const auto entries = ListCatalogue(folder);
        EXPECT_EQ(ListedNames(entries), QStringList{"x"});
        // Each reader is paired with a check that returns true when it behaved. The reader's name
        // goes into the trace, so a failure says which reader misbehaved.
        const struct {
            const char* reader;
            std::function<bool()> check;
        } readers[] = {
            {"version check",
             [&] {
                 // The version check must find no old book and the upgrade must rewrite nothing,
                 // even though x.book is listed.
                 return !CatalogueHasVersion10Books(folder, entries) &&
                        UpgradeBookFiles(folder, entries, "1.2.0.0") == 0;
             }},
            {"open",
             [&] {
                 return testutil::RefusedAsNoRegularFile(
                     [&] { LoadBookFileValues(book, "1.2.0.0"); }, book);
             }},
            {"report",
             [&] {
                 return testutil::RefusedAsNoRegularFile([&] { BookRecordFromFile(book); }, book);
             }},
            {"shelf",
             [&] {
                 // Building a shelf reads every listed book, so the refusal must name x.book.
                 return testutil::RefusedAsNoRegularFile(
                     [&] { BuildShelfBytes(folder, "1.2.0.0"); }, book);
             }},
            {"options",
             [&] {
                 // For the options reader the refusal must name the options file, not the book.
                 return testutil::RefusedAsNoRegularFile(
                     [&] { ReadDirectoryOptionsForCatalogue(folder, {}); },
                     DirectoryOptionsPath(folder));
             }},
        };
        for (const auto& r : readers) {
            SCOPED_TRACE(r.reader);
            // EXPECT_EXIT runs each check in a separate child process that must exit with code 0.
            // A reader stuck on the FIFO or on /dev/zero therefore affects only that child. The
            // time bound comes from ExitWithinSeconds.
            EXPECT_EXIT(testutil::ExitWithinSeconds(r.check), ::testing::ExitedWithCode(0), "");
        }
    }
}

// UpgradeQuestionText must equal the dialog's own text, so the two cannot drift apart. The
// catalogue path stands between two CR LF pairs in the footer.
TEST(CatalogueNotices, UpgradeQuestionAndMissingDirectory) {
    const TTaskDialogSpec q = UpgradeQuestionTaskDialog("/data/books/");
    EXPECT_EQ(q.caption, "Tarvisco Folianto");
    EXPECT_EQ(q.title, "Old File Format");
    EXPECT_EQ(q.icon, TMsgIcon::None);
    EXPECT_EQ(q.commonButtons, TMsgButtons::YesNo);
    EXPECT_EQ(q.text, "This catalogue contains books in the version 1.0 format, which only "
                      "supports ASCII characters. Do you want to upgrade the catalogue to the "
                      "1.1 format (strongly adviced)?");
    EXPECT_EQ(UpgradeQuestionText(), q.text);
    EXPECT_EQ(q.footerText, "The current catalogue is \r\n\r\n/data/books/\r\n\r\nAll *.book "
                            "files in this catalogue will be upgraded, if needed.");

    // The caption comes from the caller. The typed path appears only in the expanded details.
    const TTaskDialogSpec m = MissingDirectoryTaskDialog("Tarvisco Folianto", "/typed/path");
    EXPECT_EQ(m.caption, "Tarvisco Folianto");
    EXPECT_EQ(m.title, "Directory Selection");
    EXPECT_EQ(m.icon, TMsgIcon::Error);
    EXPECT_EQ(m.commonButtons, TMsgButtons::Close);
    EXPECT_EQ(m.text, "There is no directory with the specified path.");
    EXPECT_EQ(m.expandButtonCaption, "Technical Details");
    EXPECT_EQ(m.expandedText,
              "An attempt was made to select the non-existing directory\r\n\r\n/typed/path");
    // The plain text is the dialog text without its final full stop.
    EXPECT_EQ(MissingDirectoryText(), "There is no directory with the specified path");
}
