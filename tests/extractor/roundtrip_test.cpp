// A catalogue packed by the catalogue's shelf writer (the kestrune_pack tool this build
// makes) and extracted again gives back each book's non-blank lines, trimmed.
#include "extractfixture.h"

#include "platform/linereader.h"
#include "platform/strutils.h"
#include "testutil.h"

#include <QFileInfo>
#include <QProcess>

using namespace extracttest;

namespace {

class RoundTrip : public ExtractionTest {};

// What extraction must give back: the book's lines as the shelf writer reads them, trimmed,
// without the blank ones, each ending with CR LF.
QByteArray Expected(const QByteArray& book) {
    QByteArray out;
    for (const QString& line : SplitTextLines(book)) {
        const QString t = Trim(line);
        if (!t.isEmpty())
            out += t.toUtf8() + "\r\n";
    }
    return out;
}

TEST_F(RoundTrip, PackedCatalogueComesBack) {
    const QString pack = QStringLiteral(FOLIANTO_KESTRUNE_PACK);
    ASSERT_TRUE(QFileInfo(pack).isExecutable()) << pack.toStdString();
    const std::map<QString, QByteArray> books = {
        {"Dune.book", "\xEF\xBB\xBF[Book]\r\nVersion=1.1\r\n\r\n[Data]\r\nAuthor=Frank Herbert\r\n"
                      "Title=Dune\r\nComments=  spaced out \t\r\n\r\n"},
        {"old.book", "[Data]\r\nAuthor=Bj\xE5rn\r\nTitle=Gammal\r\n"},
        {"lf only.book", "\xEF\xBB\xBF[Book]\nVersion=1.1\n\n[Data]\nTitle=Unix\nlast line"},
        {"empty.book", ""},
        {"cut.book", "[Data]\r\nTitle=A\rB\r\nSeries=S\x1Aignored\r\n\x1A"
                     "after the end\r\n"},
        {"Ünïcode ✓.book", "\xEF\xBB\xBF[Data]\r\n  Title = \xF0\x9F\x93\x9A  \r\n"},
    };
    const QString catalogue = dir + QStringLiteral("catalogue/");
    ASSERT_TRUE(QDir().mkdir(catalogue));
    for (const auto& [name, bytes] : books)
        testutil::writeBytes(catalogue + name, bytes);

    ASSERT_EQ(QProcess::execute(pack, {catalogue, dir + "packed.shelf"}), 0);
    const QString transcript = Run({dir + "packed.shelf"}, {"no", ""});
    EXPECT_TRUE(transcript.endsWith("Parsing file... Done.\nSaving book files... Done.\n" + kPause))
        << transcript.toStdString();
    EXPECT_EQ(exitCode, 0);

    std::map<QString, QByteArray> expected;
    for (const auto& [name, bytes] : books)
        expected[name] = Expected(bytes);
    EXPECT_EQ(OutFiles(), expected);
    // Spot checks of what the rule above means.
    EXPECT_TRUE(expected["Dune.book"].startsWith("\xEF\xBB\xBF[Book]\r\nVersion=1.1\r\n[Data]"));
    EXPECT_EQ(expected["old.book"], "[Data]\r\nAuthor=Bj\xEF\xBF\xBDrn\r\nTitle=Gammal\r\n");
    EXPECT_EQ(expected["cut.book"], "[Data]\r\nTitle=AB\r\nSeries=S\r\n");
}

} // namespace
