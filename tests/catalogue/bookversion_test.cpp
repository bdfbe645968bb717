// The version 1.0 test and the upgrade of old book files.
#include "cataloguetest.h"

#include "catalogue/bookfile.h"
#include "catalogue/bookversion.h"

namespace {
// Written on the rewritten version line by each successful upgrade.
const QString kVersion = QStringLiteral("1.2.0.0");
}

using BookVersion = CatalogueTest;

// Only Program version under File information counts, with names matched in any case and blanks
// trimmed; a value that starts with 1.0 is old, while 1.1, 1.2, 10.0 and an empty value are not;
// invalid UTF-8 in the section does not stop the check.
TEST_F(BookVersion, VersionTestLooksAtTheStartOfProgramVersion) {
    const struct {
        QByteArray text;
        bool old;
    } cases[] = {
        {"[File information]\r\nProgram version=1.0.3.0\r\n", true},
        {"[File information]\r\nProgram version=1.0\r\n", true},
        {"[file INFORMATION]\r\n  program VERSION  =   1.0.0.0  \r\n", true},
        {"[File information]\r\nProgram version=1.1.0.0\r\n", false},
        {"[File information]\r\nProgram version=1.2.0.0\r\n", false},
        {"[File information]\r\nProgram version=10.0.0.0\r\n", false},
        {"[File information]\r\nProgram version=\r\n", false},
        {"[Cataloguing]\r\nProgram version=1.0.0.0\r\n", false},
        {"[File information]\r\nTitle=Caf\xE9\r\nProgram version=1.0.0.0\r\n", true},
        {{}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        put("B.book", c.text);
        EXPECT_EQ(IsVersion10BookFile(path("B.book")), c.old);
        // The check only reads; each case's bytes must stay as they were.
        EXPECT_EQ(get("B.book"), c.text) << "the test writes nothing";
    }
    // A missing file is not old.
    EXPECT_FALSE(IsVersion10BookFile(path("missing.book")));
}

TEST_F(BookVersion, UpgradeRewritesTheVersionLineAndKeepsEveryOtherLine) {
    // Input has a comment first, blanks around the version's '=', non-UTF-8 bytes, a lone CR, LF
    // and CRLF ends, and a last line with no end.
    put("Old.book", "; written long ago\r\n"
                    "[File information]\r\n"
                    "Created by=Tarvisco Folianto\r\n"
                    "Program version = 1.0.0.0\r\n"
                    "\r\n"
                    "[Cataloguing]\r\n"
                    "  Title = Caf\xE9 \x80uro  \n"
                    "Lone\rCR\r\n"
                    "Last line without end");
    // True means the file was rewritten.
    EXPECT_TRUE(UpgradeBookFile(path("Old.book"), kVersion));
    // Only the version line is normalized, to Program version= and the new version; the Title line
    // keeps its blanks, its 8-bit text becomes UTF-8, a lone CR splits a line, every line gets
    // CRLF, and a byte order mark is added.
    EXPECT_EQ(get("Old.book"), bom() + "; written long ago\r\n"
                                       "[File information]\r\n"
                                       "Created by=Tarvisco Folianto\r\n"
                                       "Program version=1.2.0.0\r\n"
                                       "\r\n"
                                       "[Cataloguing]\r\n"
                                       "  Title = Caf\xC3\xA9 \xE2\x82\xACuro  \r\n"
                                       "Lone\r\n"
                                       "CR\r\n"
                                       "Last line without end\r\n");
    // The rewritten file no longer counts as version 1.0.
    EXPECT_FALSE(IsVersion10BookFile(path("Old.book")));
}

TEST_F(BookVersion, UpgradeLeavesFilesWithoutAnOldVersionLineAlone) {
    // Each case is one the upgrade must leave alone: it returns false and the bytes stay.
    const QByteArray cases[] = {
        "[File information]\r\nCreated by=Tarvisco Folianto\r\n",
        "[File information]\r\nProgram version=1.1.0.0\r\n",
        // Only the first version line counts.
        "[A]\r\nProgram version=1.2.0.0\r\n[File information]\r\nProgram version=1.0.0.0\r\n",
        // A UTF-8 mark with invalid UTF-8 behind it gives no lines at all.
        bom() + "[File information]\r\nProgram version=1.0.0.0\r\nTitle=Caf\xE9\r\n",
        // "Program version" without "=" is no version line.
        "[File information]\r\nProgram version 1.0.0.0\r\n",
    };
    for (const QByteArray& c : cases) {
        SCOPED_TRACE(c.toStdString());
        put("B.book", c);
        EXPECT_FALSE(UpgradeBookFile(path("B.book"), kVersion));
        EXPECT_EQ(get("B.book"), c);
    }
}

TEST_F(BookVersion, UpgradeHonoursUtf16ByteOrderMarks) {
    const QString text = QStringLiteral("[File information]\r\nProgram version=1.0.1.0\r\n"
                                        "[Cataloguing]\r\nTitle=\u00C5\u0142\r\n");
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    // Builds the UTF-16 bytes by hand, low byte first for le and high byte first for be; every
    // character here fits one 16-bit unit.
    for (const QChar c : text) {
        le += char(c.unicode() & 0xFF), le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8), be += char(c.unicode() & 0xFF);
    }
    for (const QByteArray& bytes : {le, be}) {
        put("B.book", bytes);
        EXPECT_TRUE(UpgradeBookFile(path("B.book"), kVersion));
        // Both byte orders are decoded and rewritten as UTF-8 with a UTF-8 byte order mark.
        EXPECT_EQ(get("B.book"), bom() + "[File information]\r\nProgram version=1.2.0.0\r\n"
                                         "[Cataloguing]\r\nTitle=\xC3\x85\xC5\x82\r\n");
    }
}

TEST_F(BookVersion, OpeningAnOldBookUpgradesItAndShowsItsAnsiLetters) {
    put("Old.book", "[File information]\r\nProgram version=1.0.0.0\r\n"
                    "[Cataloguing]\r\nTitle=Caf\xE9\r\n");
    // Read for a report before any upgrade: the text is not UTF-8, so only the ID comes.
    const TBookRecord before = BookRecordFromFile(path("Old.book"));
    EXPECT_EQ(before.ID, "Old");
    EXPECT_EQ(before.Title, QString());

    // Loading upgrades the file on disk before reading it, so the title arrives re-encoded.
    EXPECT_EQ(LoadBookFileValues(path("Old.book"), kVersion).Title, QStringLiteral("Caf\u00E9"));
    EXPECT_EQ(get("Old.book"), bom() + "[File information]\r\nProgram version=1.2.0.0\r\n"
                                       "[Cataloguing]\r\nTitle=Caf\xC3\xA9\r\n");
    // After the upgrade the file is UTF-8, and the record reads the title.
    EXPECT_EQ(BookRecordFromFile(path("Old.book")).Title, QStringLiteral("Caf\u00E9"));
}
