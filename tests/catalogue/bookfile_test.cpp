// Writing the open book back, reading a book into the editor values and into the record.
#include "cataloguetest.h"

#include "catalogue/bookfile.h"
#include "platform/exceptions.h"
#include "platform/inifile.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace {

// Passed as the program version to every write-back, so the expected files carry it on their
// Program version line.
const QString kVersion = QStringLiteral("1.2.0.0");

// Fixed C-locale formats, so the Last written line does not follow the machine's regional
// settings; at(10, 15, 42) prints as the date, one space, then 10:15:42.
TLastWrittenFormat isoFormat() {
    return {QLocale::c(), QStringLiteral("yyyy-MM-dd"), QStringLiteral("HH:mm:ss")};
}

// Every timestamp falls on the same day, so only the time differs between cases; ms defaults to 0
// and lets the midnight case try a non-zero millisecond.
QDateTime at(int h, int m, int s, int ms = 0) {
    return QDateTime(QDate(2026, 3, 14), QTime(h, m, s, ms));
}

// Writes with a fixed clock and format, so the whole file is predictable; with no values given,
// every key is written empty.
void save(const QString& path, const TBookEditorValues& v = {}) {
    SaveBookFile(path, v, at(10, 15, 42), isoFormat(), kVersion);
}

// The exact bytes of a freshly written empty book: a UTF-8 byte order mark, CRLF line ends, File
// information first, the editor keys of each section in editor order, a blank line after each
// section, and Translation written as 0 rather than left empty.
const QByteArray kFreshEmptyBook = bom() + "[File information]\r\n"
                                           "Created by=Tarvisco Folianto\r\n"
                                           "Program version=1.2.0.0\r\n"
                                           "Last written=2026-03-14 10:15:42\r\n"
                                           "\r\n"
                                           "[Cataloguing]\r\n"
                                           "Author=\r\nYear written=\r\nTitle=\r\nSubtitle=\r\n"
                                           "Edition=\r\nSeries=\r\nPosition=\r\nPublisher=\r\n"
                                           "Printed=\r\nYear printed=\r\nISBN=\r\n"
                                           "\r\n"
                                           "[Additional]\r\n"
                                           "Num pages=\r\nCategory=\r\nComments=\r\nBook type=\r\n"
                                           "Binding=\r\nLevel=\r\nRating=\r\n"
                                           "\r\n"
                                           "[Language]\r\n"
                                           "Translation=0\r\nLanguage=\r\nOriginal language=\r\n"
                                           "Translator=\r\nOriginal title=\r\nPrice=\r\n"
                                           "\r\n";

// Every field is non-empty and IsTranslation is set, so a round trip catches any dropped or
// misread field; Comments holds '=', ';' and brackets that look like file syntax, and two fields
// hold non-ASCII letters.
TBookEditorValues everyField() {
    TBookEditorValues v;
    v.Author = "Lagerlöf, Selma";
    v.YearWritten = "1891";
    v.Title = "Gösta Berlings saga";
    v.Subtitle = "En roman";
    v.Edition = "2nd ed.";
    v.Series = "Klassiker";
    v.Position = "7";
    v.Publisher = "Bonniers";
    v.Printed = "Stockholm";
    v.YearPrinted = "1950";
    v.ISBN = "9100123456";
    v.NumPages = "412";
    v.Category = "Fiction";
    v.Comments = "Signed; a = b, [not a section]";
    v.BookType = "Novel";
    v.Binding = "Hardcover";
    v.Level = "Advanced";
    v.Rating = "4.5";
    v.IsTranslation = true;
    v.Language = "en";
    v.OriginalLanguage = "sv";
    v.Translator = "Pauline Bancroft Flach";
    v.OriginalTitle = "Gösta Berlings saga";
    v.Price = "12.50";
    return v;
}

} // namespace

using BookFile = CatalogueTest;

// An empty file and a file that does not exist must give the same bytes, so the output cannot
// depend on what was there before.
TEST_F(BookFile, FirstWriteBackOfEmptyOrMissingFileGivesEveryKeyInOrder) {
    put("Empty.book", {});
    save(path("Empty.book"));
    EXPECT_EQ(get("Empty.book"), kFreshEmptyBook);
    // A book file that does not exist opens as an empty book; its write-back creates it.
    EXPECT_EQ(ReadBookFileValues(path("Missing.book")), TBookEditorValues{});
    save(path("Missing.book"));
    EXPECT_EQ(get("Missing.book"), kFreshEmptyBook);
}

TEST_F(BookFile, ValuesSurviveWriteBackAndReopening) {
    const TBookEditorValues v = everyField();
    save(path("B.book"), v);
    EXPECT_EQ(ReadBookFileValues(path("B.book")), v);
    const QByteArray bytes = get("B.book");
    // The flag is stored as the integer 1, not as a word.
    EXPECT_TRUE(bytes.contains("\r\nTranslation=1\r\n"));
    // The value is written as it stands; the round trip above shows the reader keeps everything
    // after the first '='.
    EXPECT_TRUE(bytes.contains("\r\nComments=Signed; a = b, [not a section]\r\n"));
    // The non-ASCII letter is stored as UTF-8 bytes.
    EXPECT_TRUE(bytes.contains("\r\nAuthor=Lagerl\xC3\xB6"
                               "f, Selma\r\n"));
}

TEST_F(BookFile, WriteBackKeepsForeignContentInPlaceAndDropsWhatTheReaderDrops) {
    // Input mixes CRLF and LF ends and holds a comment and a loose line before any section, a
    // foreign section, a key in other case with blanks, an unknown key, a repeated key, an inner
    // comment and a line without '='.
    put("B.book", "; a comment before any section\r\n"
                  "loose line\r\n"
                  "[Mine]\r\n"
                  "x = 1\r\n"
                  "\r\n"
                  "[Cataloguing]\r\n"
                  "  author = Old Name  \r\n"
                  "Shelf=3rd from the left\r\n"
                  "Title=first\r\n"
                  "Title=second\r\n"
                  "; comment inside\r\n"
                  "no equals sign here\r\n"
                  "[Language]\n"
                  "Price=9\n");
    // Only Author and Title are set, so every other editor key is written empty and the old
    // Price=9 becomes Price=.
    TBookEditorValues v;
    v.Author = "New Name";
    v.Title = "T";
    save(path("B.book"), v);
    // Text before the first section and all comment lines vanish; [Mine] keeps its place with its
    // pair tightened to x=1; the old author line keeps its place under the key's own spelling; of
    // the two Title lines the first stays and the last takes the new value; Shelf and the line
    // without '=' stay; missing editor keys follow at the end of their section in editor order; LF
    // ends become CRLF; absent sections come after the existing ones.
    EXPECT_EQ(get("B.book"), bom() + "[Mine]\r\n"
                                     "x=1\r\n"
                                     "\r\n"
                                     "[Cataloguing]\r\n"
                                     "Author=New Name\r\n"
                                     "Shelf=3rd from the left\r\n"
                                     "Title=first\r\n"
                                     "Title=T\r\n"
                                     "no equals sign here\r\n"
                                     "Year written=\r\nSubtitle=\r\nEdition=\r\nSeries=\r\n"
                                     "Position=\r\nPublisher=\r\nPrinted=\r\nYear printed=\r\n"
                                     "ISBN=\r\n"
                                     "\r\n"
                                     "[Language]\r\n"
                                     "Price=\r\n"
                                     "Translation=0\r\nLanguage=\r\nOriginal language=\r\n"
                                     "Translator=\r\nOriginal title=\r\n"
                                     "\r\n"
                                     "[File information]\r\n"
                                     "Created by=Tarvisco Folianto\r\n"
                                     "Program version=1.2.0.0\r\n"
                                     "Last written=2026-03-14 10:15:42\r\n"
                                     "\r\n"
                                     "[Additional]\r\n"
                                     "Num pages=\r\nCategory=\r\nComments=\r\nBook type=\r\n"
                                     "Binding=\r\nLevel=\r\nRating=\r\n"
                                     "\r\n");
}

TEST_F(BookFile, ReadsKeysInOtherCaseWithoutByteOrderMarkAndTrimmed) {
    // Section and key names match in any case, and blanks around key and value are trimmed while
    // the inner ", " stays; the file has no byte order mark.
    put("B.book", "[cataloguing]\nAUTHOR =  Eco, Umberto \n[LANGUAGE]\ntranslation=1\n");
    const TBookEditorValues v = ReadBookFileValues(path("B.book"));
    EXPECT_EQ(v.Author, "Eco, Umberto");
    EXPECT_TRUE(v.IsTranslation);
}

// Any non-zero integer reads as true: 1, 2, -1 and the prefixed forms $1, x1 and 0x1 all count. An
// empty value, a word, a missing key, and 99999999999, which does not fit a 32-bit integer, read
// as false.
TEST_F(BookFile, TranslationReadsAsAnInteger) {
    const struct {
        const char* line;
        bool expected;
    } cases[] = {
        {"Translation=1", true},  {"Translation=2", true},           {"Translation=-1", true},
        {"Translation=$1", true}, {"Translation=x1", true},          {"Translation=0x1", true},
        {"Translation=0", false}, {"Translation=", false},           {"Translation=yes", false},
        {"Price=1", false},       {"Translation=99999999999", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case is a file with one Language line, so all other keys are absent.
        put("B.book", QByteArray("[Language]\r\n") + c.line + "\r\n");
        EXPECT_EQ(ReadBookFileValues(path("B.book")).IsTranslation, c.expected);
        // The record agrees with the editor values: TranslationMark is the word Translation when
        // the flag is set and empty otherwise.
        EXPECT_EQ(BookRecordFromFile(path("B.book")).TranslationMark,
                  c.expected ? QStringLiteral("Translation") : QString());
    }
}

TEST_F(BookFile, CommentsKeepTheirLineBreaksAndNoValueCanAddKeys) {
    TBookEditorValues v;
    v.Comments = "one\r\ntwo\nthree\rfour";
    v.Title = QStringLiteral("x\n[Language]\nTranslation=1");
    save(path("B.book"), v);
    const QByteArray bytes = get("B.book");
    // CRLF, LF and lone CR each become U+2028 in the file, so the memo stays on one line.
    EXPECT_TRUE(bytes.contains(
        QStringLiteral("\r\nComments=one\u2028two\u2028three\u2028four\r\n").toUtf8()));
    // Line breaks in other fields become spaces, so the text meant as a section and a key stays
    // inside the Title value.
    EXPECT_TRUE(bytes.contains("\r\nTitle=x [Language] Translation=1\r\n"));
    EXPECT_EQ(bytes.count("Comments="), 1);
    const TBookEditorValues back = ReadBookFileValues(path("B.book"));
    // The value smuggled into Title did not become a Translation key.
    EXPECT_FALSE(back.IsTranslation);
    // On reading, every U+2028 comes back as CRLF, so lone LF and CR return as CRLF.
    EXPECT_EQ(back.Comments, "one\r\ntwo\r\nthree\r\nfour");

    // A report reads the comments as the preview does: from the file as from the editor.
    v.Comments = "one\r\ntwo";
    save(path("B.book"), v);
    // The memo already uses CRLF, so the file's CRLF on reading matches the editor record, which
    // keeps the memo as given.
    EXPECT_EQ(BookRecordFromFile(path("B.book")).Comments, BookRecordFromEditorValues(v).Comments);
    EXPECT_EQ(BookRecordFromFile(path("B.book")).Comments, "one\r\ntwo");
}

TEST(LastWritten, TimeIsLeftOutExactlyAtMidnight) {
    const TLastWrittenFormat f = isoFormat();
    // Time is compared at whole seconds: 999 ms past midnight still prints the date alone, while
    // one second past prints the full time.
    EXPECT_EQ(LastWrittenText(at(0, 0, 0), f), "2026-03-14");
    EXPECT_EQ(LastWrittenText(at(0, 0, 0, 999), f), "2026-03-14");
    EXPECT_EQ(LastWrittenText(at(0, 0, 1), f), "2026-03-14 00:00:01");
    EXPECT_EQ(LastWrittenText(at(0, 1, 0), f), "2026-03-14 00:01:00");
    EXPECT_EQ(LastWrittenText(at(23, 59, 59), f), "2026-03-14 23:59:59");
}

TEST(LastWritten, RegionalFormatsCarryNoTimeZone) {
    const TLastWrittenFormat us = TLastWrittenFormat::FromLocale(QLocale("en_US"));
    // A regional format takes the locale's short date as it stands.
    EXPECT_EQ(us.shortDate, us.locale.dateFormat(QLocale::ShortFormat));
    // The long time format holds no 't', so no time zone name is printed.
    EXPECT_FALSE(us.longTime.contains(u't'));
    // Only the start and end are fixed, so the character between the seconds and the PM marker may
    // vary.
    EXPECT_TRUE(LastWrittenText(at(15, 4, 5), us).startsWith("3/14/26 3:04:05"));
    EXPECT_TRUE(LastWrittenText(at(15, 4, 5), us).endsWith("PM"));
    const TLastWrittenFormat de = TLastWrittenFormat::FromLocale(QLocale("de_DE"));
    // German order: day, month, two-digit year, then a 24-hour time.
    EXPECT_EQ(LastWrittenText(at(15, 4, 5), de), "14.03.26 15:04:05");
}

TEST_F(BookFile, InvalidUtf8FileIsRefusedAndItsBytesSurvive) {
    // Not valid UTF-8 and not taken for version 1.0 (its version says 1.1).
    const QByteArray bytes = "[File information]\r\nProgram version=1.1.0.0\r\n"
                             "[Cataloguing]\r\nTitle=Caf\xE9\r\n";
    put("Bad.book", bytes);
    // Loading refuses, and it does not treat the file as version 1.0, whose bytes it would
    // re-encode.
    EXPECT_THROW(LoadBookFileValues(path("Bad.book"), kVersion), Exception);
    EXPECT_THROW(ReadBookFileValues(path("Bad.book")), Exception);
    // The same bytes appearing while the book is open: the write-back refuses as well.
    EXPECT_THROW(save(path("Bad.book"), everyField()), Exception);
    // The refused write-back left every byte in place.
    EXPECT_EQ(get("Bad.book"), bytes);
    // A report still reads it, as a record with its ID alone.
    TBookRecord expected;
    expected.ID = "Bad";
    // Building a record gives up on the text without throwing: the ID still comes from the file
    // name and every other field stays empty.
    const TBookRecord r = BookRecordFromFile(path("Bad.book"));
    EXPECT_EQ(r.ID, expected.ID);
    EXPECT_EQ(r.Title, QString());
}

TEST_F(BookFile, FailedWriteBackKeepsTheOldFileWhole) {
    save(path("B.book"), everyField());
    const QByteArray before = get("B.book");
    TBookEditorValues bigger = everyField();
    // 4000 characters in Comments push the file past the 1024-byte limit set below.
    bigger.Comments = QString(4000, u'x');
    {
        const FileSizeLimit limit(1024);
        EXPECT_THROW(save(path("B.book"), bigger), EInOutError);
    }
    EXPECT_EQ(get("B.book"), before);
    // Hidden files are listed too, so a dot-named leftover would also fail the check.
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files | QDir::Hidden), QStringList{"B.book"})
        << "no temporary file is left behind";
}

// A read-only book (no write permission for its owner) is not written back, also by root:
// the failure is the system's refusal and the bytes stay. A writable book keeps its mode.
TEST_F(BookFile, WriteBackHonoursTheFilesPermissions) {
    save(path("RO.book"), everyField());
    const QByteArray before = get("RO.book");
    const QByteArray native = QFile::encodeName(path("RO.book"));
    // Mode 0444 takes away the owner's write permission.
    ASSERT_EQ(::chmod(native.constData(), 0444), 0);
    try {
        save(path("RO.book"));
        ADD_FAILURE() << "no EInOutError";
    } catch (const EInOutError& e) {
        // The error carries the system's errno and its text followed by the path.
        EXPECT_EQ(e.ErrorCode(), EACCES);
        EXPECT_EQ(e.Message(), "Permission denied: " + path("RO.book"));
    }
    EXPECT_EQ(get("RO.book"), before);

    ASSERT_EQ(::chmod(native.constData(), 0640), 0);
    save(path("RO.book"));
    // Empty values reread as empty, so this write replaced the full book written before.
    EXPECT_EQ(ReadBookFileValues(path("RO.book")), TBookEditorValues{});
    struct stat st {};
    ASSERT_EQ(::stat(native.constData(), &st), 0);
    // Masking with 07777 drops the file type bits of st_mode, leaving only permission and special
    // bits to compare.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A folder named like a book reads as an empty book, like a missing file; writing to it fails, and
// its record still takes its ID from the name.
TEST_F(BookFile, FolderNamedLikeABookOpensEmptyAndCannotBeWritten) {
    ASSERT_TRUE(QDir(dir()).mkdir("old.book"));
    EXPECT_EQ(ReadBookFileValues(path("old.book")), TBookEditorValues{});
    EXPECT_THROW(save(path("old.book")), EInOutError);
    EXPECT_EQ(BookRecordFromFile(path("old.book")).ID, "old");
}

// Only the last extension is cut, in any case; dots inside the name and in folder names stay, and
// a name that is only the extension gives an empty ID.
TEST(BookId, IsTheFileNameWithoutItsFinalExtension) {
    const struct {
        const char* path;
        const char* id;
    } cases[] = {{"/c/Vol. 1.book", "Vol. 1"},
                 {"/c/a.b.book", "a.b"},
                 {"/c/A.B.C. Writer.book", "A.B.C. Writer"},
                 {"/c/shout.BOOK", "shout"},
                 {"/c/.book", ""},
                 {"/c.d/plain", "plain"}};
    for (const auto& c : cases)
        EXPECT_EQ(BookIdOfPath(c.path), c.id) << c.path;
}

TEST_F(BookFile, RecordFromFileTakesEveryFieldFromItsKey) {
    save(path("Vol. 1.book"), everyField());
    const TBookRecord r = BookRecordFromFile(path("Vol. 1.book"));
    EXPECT_EQ(r.ID, "Vol. 1");
    const TBookEditorValues v = everyField();
    // BookEditorKeys pairs each key with a record field and, where it has one, an editor value
    // member, so this loop covers every paired key without naming fields.
    for (const TBookKey& k : BookEditorKeys()) {
        SCOPED_TRACE(k.key.toStdString());
        // Braced: the macro holds an if-else of its own.
        if (k.value) {
            EXPECT_EQ(r.*k.field, v.*k.value);
        }
    }
    // Translation has no value member to compare, so it is checked through its mark.
    EXPECT_EQ(r.TranslationMark, "Translation");
}

TEST(BookRecordFromEditor, KeepsTheWholeMemoAndLeavesIdEmpty) {
    TBookEditorValues v = everyField();
    v.Comments = "line one\nline two";
    // The editor record has no file, so its ID stays empty, and the memo keeps its LF breaks,
    // unlike a record read from a file.
    TBookRecord r = BookRecordFromEditorValues(v);
    EXPECT_EQ(r.ID, QString());
    EXPECT_EQ(r.Comments, "line one\nline two");
    EXPECT_EQ(r.Title, v.Title);
    EXPECT_EQ(r.Price, v.Price);
    EXPECT_EQ(r.TranslationMark, "Translation");
    v.IsTranslation = false;
    EXPECT_EQ(BookRecordFromEditorValues(v).TranslationMark, QString());
}

TEST(BookEditorKeys, FollowTheFileOrderWithTheirControls) {
    QStringList keys, controls;
    // The comma operator appends to both lists in one statement.
    for (const TBookKey& k : BookEditorKeys())
        keys << k.section + "/" + k.key, controls << k.control;
    // The keys must come in the order the write-back puts them in the file.
    EXPECT_EQ(
        keys,
        QStringList(
            {"Cataloguing/Author",       "Cataloguing/Year written", "Cataloguing/Title",
             "Cataloguing/Subtitle",     "Cataloguing/Edition",      "Cataloguing/Series",
             "Cataloguing/Position",     "Cataloguing/Publisher",    "Cataloguing/Printed",
             "Cataloguing/Year printed", "Cataloguing/ISBN",         "Additional/Num pages",
             "Additional/Category",      "Additional/Comments",      "Additional/Book type",
             "Additional/Binding",       "Additional/Level",         "Additional/Rating",
             "Language/Translation",     "Language/Language",        "Language/Original language",
             "Language/Translator",      "Language/Original title",  "Language/Price"}));
    // Each key's control name, in the same order.
    EXPECT_EQ(controls.join(','),
              "eAuthor,eYearWritten,eTitle,eSubTitle,eEdition,eSeries,eSeriesPos,ePublisher,"
              "ePrintedWhere,eYearPrinted,eISBN,eNumPages,eCategory,mComments,eBookType,"
              "eBinding,eLevel,eRating,cbIsTranslation,eLanguage,eOriginalLanguage,eTranslator,"
              "eOriginalTitle,ePrice");
}
