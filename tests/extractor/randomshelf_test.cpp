// Shelves of random lines and bytes, with hostile book names: every run ends normally and
// nothing is ever written outside the output folder.
#include "extractfixture.h"

#include "testutil.h"

#include <random>

using namespace extracttest;

namespace {

// Takes the ExtractionTest fixture, whose dir, out and dialogs members the test uses.
class RandomShelf : public ExtractionTest {};

TEST_F(RandomShelf, RunsEndNormallyAndStayInTheFolder) {
    // Hostile names: parent and current folder, absolute and drive paths, separators, empty,
    // blank-padded, tab and non-UTF-8 bytes. "ok" appears twice so that plain names come up more
    // often and repeat.
    const QList<QByteArray> names = {"..",         ".",        "a/b",      "/tmp/kestrune-escape",
                                     "../up.book", "ok",       "",         "c:\\x",
                                     "sub/",       " spaced ", "\xFF\xFE", "a\tb",
                                     "ok"};
    // Fragments spliced into lines: partial book markers, every line-break variant, a NUL byte and
    // plain text.
    const QList<QByteArray> pieces = {"@BOOK FILENAME ",
                                      "@END BOOK",
                                      "@@",
                                      "@book",
                                      "  ",
                                      "\r",
                                      "\n",
                                      "\r\n",
                                      QByteArray(1, '\0'),
                                      "\x1A",
                                      "\xC3",
                                      "\xEF\xBB\xBF",
                                      "text",
                                      "=",
                                      "@BOOKFILENAME."};
    // A fixed seed makes every round reproducible, and SCOPED_TRACE names the round that failed.
    std::mt19937 rng(7);
    int written = 0;
    auto pick = [&](const QList<QByteArray>& from) { return from[rng() % from.size()]; };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // Recreated empty each round, so the checks below see only this round's files.
        ASSERT_TRUE(QDir(out).removeRecursively() && QDir().mkdir(out));
        // This header line passes the header test, so each run gets as far as parsing and saving.
        QByteArray shelf = "@@ FOLIANTO\r\n";
        const int lines = int(rng() % 40);
        for (int l = 0; l < lines; ++l) {
            if (rng() % 3 == 0)
                shelf += "@BOOK FILENAME " + pick(names);
            for (int p = int(rng() % 4); p > 0; --p)
                shelf += pick(pieces);
            shelf += rng() % 2 ? "\r\n" : "\n";
        }
        WriteShelf(shelf);
        QStringList answers;
        // Random answers to the run's questions, so both branches of each yes-or-no question can
        // be taken.
        for (int i = 0; i < 200; ++i)
            answers << (rng() % 2 ? "yes" : "no");
        TScriptedConsole console(answers);
        dialogs.folderAnswers = {out};
        // Exit code 0 and the closing pause show that the run ended normally, whatever the shelf
        // held.
        EXPECT_EQ(ExtractShelf(console, dialogs, {dir + "in.shelf"}), 0);
        EXPECT_TRUE(console.transcript.endsWith(kPause));
        // Nothing may appear beside the shelf and the output folder.
        EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({"in.shelf", "out"}));
        for (const QFileInfo& e :
             QDir(out).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            // Every entry must be a regular file: names like "a/b" or "sub/" must not create
            // folders.
            EXPECT_TRUE(e.isFile()) << e.filePath().toStdString();
            ++written;
        }
    }
    EXPECT_GT(written, 100); // the plain names did get written
    // Absolute and parent-relative names must not reach their targets.
    EXPECT_FALSE(QFileInfo::exists("/tmp/kestrune-escape"));
    EXPECT_FALSE(QFileInfo::exists(dir + "up.book"));
}

} // namespace
