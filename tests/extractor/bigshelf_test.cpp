// Shelves of several megabytes, generated in the temporary folder: many lines, and one single
// line. They cross every buffer boundary of a run: the reader's blocks of 1 MiB fall inside
// lines, one line spans several blocks, and some books are larger than a block; larger
// shelves take the same paths and only more memory.
#include "extractfixture.h"

#include "testutil.h"

#include <QFile>
#include <QFileInfo>

using namespace extracttest;

namespace {

constexpr qsizetype kMiB = 1024 * 1024;

class BigShelf : public ExtractionTest {};

TEST_F(BigShelf, ManyLinesAreExtractedWhole) {
    // Lines of 1 KB, each with an ill-formed byte that comes back as U+FFFD. Their length is
    // no divisor of a block, so block ends fall at many places inside lines.
    const QByteArray line = QByteArray(1000, 'x') + "\xFF" + QByteArray(22, 'y') + "\r\n";
    const QByteArray outLine =
        QByteArray(1000, 'x') + "\xEF\xBF\xBD" + QByteArray(22, 'y') + "\r\n";
    // Many small books, and every hundredth one of 2.5 MiB: gathered from three blocks.
    constexpr int kBooks = 300;
    const auto linesOf = [](int book) -> qsizetype { return book % 100 == 0 ? 2500 : 7; };
    qsizetype bookLines = 0;
    {
        QFile f(dir + "big.shelf");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("@@ File created by Tarvisco Folianto.\r\n");
        for (int b = 0; b < kBooks; ++b) {
            f.write("@BOOK FILENAME " + QByteArray::number(b) + ".book\r\n");
            for (qsizetype n = 0; n < linesOf(b); ++n)
                f.write(line);
            f.write("@END BOOK\r\n");
            bookLines += linesOf(b);
        }
        f.write("@@ EOF\r\n");
    }
    ASSERT_GT(QFileInfo(dir + "big.shelf").size(), 9 * kMiB);
    const int lines = int(2 + 2 * kBooks + bookLines);
    EXPECT_EQ(Run({dir + "big.shelf"}, {"no", ""}).toStdString(),
              Expand(Head(lines, kBooks, "%Dbig.shelf") + kValid + "User> " + kFolder +
                     "Parsing file... Done.\nSaving book files... Done.\n" + kPause)
                  .toStdString());
    for (int b = 0; b < kBooks; ++b) {
        SCOPED_TRACE(b);
        const QString path = out + QString::number(b) + ".book";
        EXPECT_EQ(QFileInfo(path).size(), linesOf(b) * outLine.size());
        if (b % 50 == 0) {
            EXPECT_EQ(testutil::readBytes(path), outLine.repeated(linesOf(b)));
        }
    }
}

TEST_F(BigShelf, OneHugeLineFailsTheHeaderTest) {
    // One line over five blocks and a part of the sixth, without a line end.
    const qsizetype size = 5 * kMiB + 4321;
    {
        QFile f(dir + "junk.shelf");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray chunk(kMiB, '\0');
        for (qsizetype i = 0; i < chunk.size(); i += 7)
            chunk[i] = char(0x80 + i % 100);
        for (qsizetype n = 0; n < size; n += chunk.size())
            f.write(chunk.constData(), std::min(chunk.size(), size - n));
    }
    ASSERT_EQ(QFileInfo(dir + "junk.shelf").size(), size);
    EXPECT_EQ(Run({dir + "junk.shelf"}, {""}).toStdString(),
              Expand(Head(1, 0, "%Djunk.shelf") +
                     "Error: The input file is not a valid bookshelf file.\n" + kPause)
                  .toStdString());
    EXPECT_EQ(exitCode, 0);
    dialogs.folderAnswers.clear();
}

} // namespace
