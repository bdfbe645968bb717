// Whole extraction runs for the tests: a temporary folder holding the shelf and an output
// folder, a scripted console and scripted dialogs, and the transcript pieces every run shares.
#pragma once

#include "extractor/extractshelf.h"
#include "platform/scriptedconsole.h"
#include "platform/scripteddialogs.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace extracttest {

// Bytes of a literal that may hold NUL bytes.
template <size_t N> QByteArray Bytes(const char (&s)[N]) {
    return QByteArray(s, qsizetype(N - 1));
}

// The shelf writer's three header lines, the given lines and the end line, each with CR LF.
inline QByteArray Shelf(const QList<QByteArray>& body) {
    QByteArray s = "@@ File created by Tarvisco Folianto.\r\n@@ https://example.org/\r\n"
                   "@@ VERSION 1.2.0.0\r\n";
    for (const QByteArray& line : body)
        s += line + "\r\n";
    return s + "@@ EOF\r\n";
}

inline QString Head(int lines, int books, const QString& shelf = QStringLiteral("%Din.shelf")) {
    return QStringLiteral("Tarvisco Folianto Shelf Extractor Utility\n\nParam str: ") + shelf +
           QStringLiteral("\nReading file... Done\nNumber of lines in shelf: %1\nNumber of books "
                          "in shelf: %2\n")
               .arg(lines)
               .arg(books);
}

inline const QString kValid =
    QStringLiteral("The input file appears to be a valid bookshelf file. OK.\nWould you like to "
                   "enumerate the books in the shelf?\n");
inline const QString kFolder =
    QStringLiteral("Preliminary output directory: %D\nDisplaying output directory selection "
                   "GUI...\nUser chose \"%O\" as output directory.\n\n");
inline const QString kPause = QStringLiteral("Press Enter to continue...\n");

class ExtractionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        dir = tmp.path() + u'/';
        out = dir + QStringLiteral("out/");
        ASSERT_TRUE(QDir().mkdir(out));
    }

    QString WriteShelf(const QByteArray& bytes, const QString& name = QStringLiteral("in.shelf"));
    // Runs with the given arguments and input; the folder dialog answers `folder` (the output
    // folder by default, without its delimiter, as a dialog gives it; empty cancels).
    QString Run(const QStringList& args, const QStringList& input);
    // %D stands for the temporary folder, %O for the output folder (both with delimiter).
    QString Expand(QString text) const {
        return text.replace(QStringLiteral("%O"), out).replace(QStringLiteral("%D"), dir);
    }
    // Every entry of the output folder with its bytes (folders as "<dir>").
    std::map<QString, QByteArray> OutFiles() const;

    QTemporaryDir tmp;
    QString dir, out;
    TScriptedDialogs dialogs;
    QString folderAnswer = QStringLiteral("<out>");
    int exitCode = -1;
    int reads = 0;
};

} // namespace extracttest
