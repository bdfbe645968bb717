// Shelves of 200 MB, generated in the temporary folder: many lines, and one single line.
#include "extractfixture.h"

#include "testutil.h"

#include <QFile>
#include <QFileInfo>

using namespace extracttest;

namespace {

constexpr qsizetype kTarget = 200 * 1024 * 1024;

class BigShelf : public ExtractionTest {};

TEST_F(BigShelf, ManyLinesAreExtractedWhole) {
    // 2,000 books of 1 KB lines, each line with an ill-formed byte that comes back as U+FFFD.
    const QByteArray line = QByteArray(1000, 'x') + "\xFF" + QByteArray(22, 'y') + "\r\n";
    const QByteArray outLine =
        QByteArray(1000, 'x') + "\xEF\xBF\xBD" + QByteArray(22, 'y') + "\r\n";
    constexpr int kBooks = 2000;
    const qsizetype linesPerBook = kTarget / kBooks / line.size();
    {
        QFile f(dir + "big.shelf");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("@@ File created by Tarvisco Folianto.\r\n");
        QByteArray chunk;
        for (int i = 0; i < 1024; ++i)
            chunk += line;
        for (int b = 0; b < kBooks; ++b) {
            f.write("@BOOK FILENAME " + QByteArray::number(b) + ".book\r\n");
            for (qsizetype n = 0; n < linesPerBook; n += 1024)
                f.write(chunk.constData(),
                        std::min<qsizetype>(1024, linesPerBook - n) * line.size());
            f.write("@END BOOK\r\n");
        }
        f.write("@@ EOF\r\n");
    }
    ASSERT_GE(QFileInfo(dir + "big.shelf").size(), kTarget - kBooks * line.size());
    const int lines = int(2 + kBooks * (linesPerBook + 2));
    EXPECT_EQ(Run({dir + "big.shelf"}, {"no", ""}).toStdString(),
              Expand(Head(lines, kBooks, "%Dbig.shelf") + kValid + "User> " + kFolder +
                     "Parsing file... Done.\nSaving book files... Done.\n" + kPause)
                  .toStdString());
    for (int b = 0; b < kBooks; ++b) {
        const QString path = out + QString::number(b) + ".book";
        EXPECT_EQ(QFileInfo(path).size(), linesPerBook * outLine.size());
        if (b % 500 == 0) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.read(outLine.size()), outLine);
        }
    }
}

TEST_F(BigShelf, OneHugeLineFailsTheHeaderTest) {
    {
        QFile f(dir + "junk.shelf");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray chunk(1 << 20, '\0');
        for (qsizetype i = 0; i < chunk.size(); i += 7)
            chunk[i] = char(0x80 + i % 100);
        for (qsizetype n = 0; n < kTarget; n += chunk.size())
            f.write(chunk);
    }
    EXPECT_EQ(Run({dir + "junk.shelf"}, {""}).toStdString(),
              Expand(Head(1, 0, "%Djunk.shelf") +
                     "Error: The input file is not a valid bookshelf file.\n" + kPause)
                  .toStdString());
    EXPECT_EQ(exitCode, 0);
    dialogs.folderAnswers.clear();
}

} // namespace
