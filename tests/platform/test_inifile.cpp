// The INI text rules that every file format of the programs rests on.
#include "platform/exceptions.h"
#include "platform/inifile.h"
#include "testutil.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// The UTF-8 byte order mark: every written file starts with it (an empty file is nothing else),
// and reading skips only one, so a second mark is text and hides the "[S]" that follows it.
const QByteArray kBom("\xEF\xBB\xBF");

using testutil::FileSizeLimit;

// Parses the bytes in memory, with no file behind them.
TMemIniFile ini(const QByteArray& bytes) {
    return TMemIniFile::FromBytes(bytes);
}

// One row of the read table: the bytes parsed, the section and key looked up, and what comes back.
struct ReadCase {
    const char* name;
    QByteArray bytes;
    const char* section;
    const char* key;
    QString expected; // "<def>" when the default comes back
};

TEST(IniRead, Table) {
    // Rows holding a NUL give their length explicitly, since a QByteArray made from a plain C
    // string would stop at that byte. Rows that differ by one detail show one rule each: line ends
    // of any kind, trimming, letter case, the last duplicate winning.
    const ReadCase cases[] = {
        {"plain", "[S]\r\nk=v\r\n", "S", "k", "v"},
        {"with bom", kBom + "[S]\r\nk=v\r\n", "S", "k", "v"},
        {"lf only", "[S]\nk=v\n", "S", "k", "v"},
        {"lone cr", "[S]\rk=v\r", "S", "k", "v"},
        {"no final line end", "[S]\r\nk=v", "S", "k", "v"},
        {"blanks around", "  [ S ]  \r\n  k  =  v w  \r\n", "S", "k", "v w"},
        {"controls trimmed", "[S]\r\n\tk\t=\tv\x01\r\n", "S", "k", "v"},
        {"case of names", "[file INFORMATION]\r\nPROGRAM version=1\r\n", "File information",
         "Program version", "1"},
        {"first equals splits", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
        {"empty value", "[S]\r\nk=\r\n", "S", "k", ""},
        {"missing key", "[S]\r\nk=v\r\n", "S", "other", "<def>"},
        {"missing section", "[S]\r\nk=v\r\n", "T", "k", "<def>"},
        {"key before any section is dropped", "k=v\r\n[S]\r\n", "S", "k", "<def>"},
        {"comment", "[S]\r\n;k=v\r\n", "S", "k", "<def>"},
        {"comment after blanks", "[S]\r\n   ;k=v\r\n", "S", "k", "<def>"},
        {"hash is no comment", "[S]\r\n#k=v\r\n", "S", "#k", "v"},
        {"line without equals is no key", "[S]\r\nk\r\n", "S", "k", "<def>"},
        {"last duplicate key wins", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "2"},
        {"last duplicate section wins", "[S]\r\nk=1\r\n[s]\r\nj=2\r\n", "S", "k", "<def>"},
        {"last duplicate section read", "[S]\r\nk=1\r\n[s]\r\nk=2\r\n", "S", "k", "2"},
        {"nul ends the text", QByteArray("[S]\r\nk=v\r\n\0j=w\r\n", 17), "S", "j", "<def>"},
        {"nul inside a value", QByteArray("[S]\r\nk=ab\0c\r\n", 14), "S", "k", "ab"},
        {"invalid utf-8 reads empty", "[S]\r\nk=\xE9t\xE9\r\n", "S", "k", "<def>"},
        {"invalid utf-8 anywhere", "[S]\r\nk=v\r\n[T]\r\nj=\xFF\r\n", "S", "k", "<def>"},
        {"utf-8 without bom", "[S]\r\nk=\xC3\xA9\r\n", "S", "k", QString(QChar(0xE9))},
        {"bracket line not closed", "[S]\r\n[T\r\nk=v\r\n", "S", "k", "v"},
        {"empty section name", "[]\r\nk=v\r\n", "", "k", "v"},
        {"empty key", "[S]\r\n=v\r\n", "S", "", "v"},
        {"second bom is text", kBom + kBom + "[S]\r\nk=v\r\n", "S", "k", "<def>"},
    };
    // Each row is parsed afresh and read with "<def>" as default, so a row expecting "<def>" means
    // the lookup found nothing.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ini(c.bytes).ReadString(c.section, c.key, "<def>"), c.expected);
    }
}

// A row whose two columns differ is one whose text is no integer, so the default decides it. For
// example, "yes" gives false or true as asked, and "99999999999" falls back to the default as
// well.
TEST(IniRead, BooleansReadAsStrictIntegers) {
    const struct {
        const char* value;
        bool expected; // with default false
        bool expectedDefTrue;
    } cases[] = {
        {"1", true, true},     {"2", true, true},    {"-1", true, true},
        {"$1", true, true},    {"x1", true, true},   {"0x1", true, true},
        {"0", false, false},   {"", false, true},    {"yes", false, true},
        {"true", false, true}, {"1 2", false, true}, {"99999999999", false, true},
        {"$0", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const TMemIniFile f = ini(QByteArray("[L]\r\nTranslation=") + c.value + "\r\n");
        EXPECT_EQ(f.ReadBool("L", "Translation", false), c.expected);
        EXPECT_EQ(f.ReadBool("L", "Translation", true), c.expectedDefTrue);
    }
    // An empty text has no key, so the default comes back.
    EXPECT_FALSE(ini("").ReadBool("L", "Translation", false));
}

// Sections come out in the order first written, each followed by a blank line, with CRLF line
// ends. A lone half of a surrogate pair becomes EF BF BD (U+FFFD), and booleans are written as 1
// and 0.
TEST(IniWrite, ExactBytesOfAFreshFile) {
    TMemIniFile f;
    f.WriteString("File information", "Created by", "Tarvisco Folianto");
    f.WriteString("Cataloguing", "Author", QStringLiteral("?") + QChar(0xDC00)); // half a pair
    f.WriteString("Cataloguing", "Title", QString::fromUtf16(u"\u00C5r"));
    f.WriteBool("Language", "Translation", true);
    f.WriteBool("Language", "Other", false);
    EXPECT_EQ(f.ToBytes(), kBom + "[File information]\r\nCreated by=Tarvisco Folianto\r\n\r\n"
                                  "[Cataloguing]\r\nAuthor=?\xEF\xBF\xBD\r\nTitle=\xC3\x85r\r\n\r\n"
                                  "[Language]\r\nTranslation=1\r\nOther=0\r\n\r\n");
    EXPECT_EQ(TMemIniFile().ToBytes(), kBom);
}

// Several rules at once: the key before any section, the comment and the blank line are dropped,
// and blanks around a key and its value are trimmed. A line without "=" is kept, K and k both
// stay, and [A] and [a] remain two sections.
TEST(IniWrite, RewriteKeepsWhatWasReadAndDropsWhatTheRulesDrop) {
    TMemIniFile f = ini("stray=line\r\n"
                        "[A]\r\n"
                        "; a comment\r\n"
                        "  author = X  \r\n"
                        "\r\n"
                        "loose line\r\n"
                        "k=1\r\n"
                        "K=2\r\n"
                        "unknown=kept\r\n"
                        "[B]\r\n"
                        "b=1\r\n"
                        "[a]\r\n"
                        "z=last\r\n");
    f.WriteString("A", "Author", "Y"); // the last [a] is the one written
    f.WriteString("B", "b", "2");
    f.WriteString("B", "new", "n"); // appended at the end of its section
    f.WriteString("C", "c", "3");   // a new section at the end of the file
    EXPECT_EQ(f.ToBytes(), kBom +
                               "[A]\r\nauthor=X\r\nloose line\r\nk=1\r\nK=2\r\nunknown=kept\r\n\r\n"
                               "[B]\r\nb=2\r\nnew=n\r\n\r\n"
                               "[a]\r\nz=last\r\nAuthor=Y\r\n\r\n"
                               "[C]\r\nc=3\r\n\r\n");
}

// The first of the two keys stays untouched. The second takes the value and the spelling of the
// writer's key, and both lookups ignore case.
TEST(IniWrite, ReplacesTheLastOfTwoKeysAndSpellsTheKeyAsWritten) {
    TMemIniFile f = ini("[S]\r\nkey=1\r\nKEY=2\r\n");
    f.WriteString("S", "Key", "3");
    EXPECT_EQ(f.ToBytes(), kBom + "[S]\r\nkey=1\r\nKey=3\r\n\r\n");
    EXPECT_EQ(f.ReadString("s", "kEy", ""), "3");
}

// A single undecodable byte sets the flag and leaves the whole file without sections.
TEST(IniWrite, InvalidTextIsFlaggedAndReadsEmpty) {
    const TMemIniFile f = ini("[S]\r\nk=\xE9\r\n");
    EXPECT_TRUE(f.WasInvalidText());
    EXPECT_TRUE(f.ReadSections().isEmpty());
    EXPECT_FALSE(ini("[S]\r\nk=v\r\n").WasInvalidText());
}

// Opening a path that is not there gives an empty file rather than an error, and UpdateFile then
// creates it with the full bytes.
TEST(IniFile, MissingFileReadsEmptyAndSaveCreatesIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("new.book");
    TMemIniFile f(path);
    EXPECT_TRUE(f.ReadSections().isEmpty());
    f.WriteString("S", "k", "v");
    f.UpdateFile();
    EXPECT_EQ(testutil::readBytes(path), kBom + "[S]\r\nk=v\r\n\r\n");
    EXPECT_EQ(TMemIniFile(path).ReadString("S", "k", ""), "v");
}

// Both sizes exceed the 2048-byte limit. The limit is lifted when its block closes, before the old
// bytes and the folder listing are checked, so no half-written or temporary file may remain.
TEST(IniFile, FailedSaveKeepsTheOldFileAndRaises) {
    QTemporaryDir dir;
    // The target's folder is gone: the save cannot even start.
    TMemIniFile gone(dir.filePath("no-such-folder/x.book"));
    gone.WriteString("S", "k", "v");
    EXPECT_THROW(gone.UpdateFile(), EInOutError);

    // A disk that fills up half-way (a file-size limit stands in for it): the old bytes stay,
    // for a small file (which a buffered writer would only flush at the end) and a large one.
    for (const int size : {3000, 20000}) {
        SCOPED_TRACE(size);
        const QString path = dir.filePath("old.book");
        const QByteArray old = kBom + "[S]\r\nk=old\r\n\r\n";
        testutil::writeBytes(path, old);
        TMemIniFile f(path);
        f.WriteString("S", "k", QString(size, u'x'));
        {
            FileSizeLimit limit(2048);
            EXPECT_THROW(f.UpdateFile(), EInOutError);
        }
        EXPECT_EQ(testutil::readBytes(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.book"});
    }
}

// Reading treats the folder like a missing file, but saving raises, and the folder is still a
// folder afterwards.
TEST(IniFile, AFolderReadsAsNoFileAndCannotBeSavedOver) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("d.book"));
    TMemIniFile f(dir.filePath("d.book"));
    EXPECT_TRUE(f.ReadSections().isEmpty());
    f.WriteString("S", "k", "v");
    EXPECT_THROW(f.UpdateFile(), EInOutError);
    EXPECT_TRUE(QFileInfo(dir.filePath("d.book")).isDir());
}

// The text is already in the writer's own form, with a line without "=" and an empty section.
// Reading it and saving unchanged must therefore give back the same bytes.
TEST(IniFile, RoundTripThroughDiskIsStable) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    const QByteArray original = kBom + "[X]\r\na=1\r\nb\r\n\r\n[Y]\r\n\r\n";
    testutil::writeBytes(path, original);
    TMemIniFile(path).UpdateFile();
    EXPECT_EQ(testutil::readBytes(path), original);
}

} // namespace
