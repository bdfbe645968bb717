// Whole extraction runs for the tests.
#include "extractfixture.h"

#include "testutil.h"

#include <QFileInfo>

namespace extracttest {

// Returns the full path, so the result can be passed straight to Run as the shelf argument.
QString ExtractionTest::WriteShelf(const QByteArray& bytes, const QString& name) {
    testutil::writeBytes(dir + name, bytes);
    return dir + name;
}

QString ExtractionTest::Run(const QStringList& args, const QStringList& input) {
    TScriptedConsole console(input);
    // Each run queues one folder answer. "<out>" becomes the output folder without its trailing
    // delimiter, and any other value, the empty one included, is queued as it stands.
    dialogs.folderAnswers.push_back(folderAnswer == u"<out>" ? tmp.path() + QStringLiteral("/out")
                                                             : folderAnswer);
    exitCode = ExtractShelf(console, dialogs, args);
    reads = console.reads;
    // Input left unread fails the test, so every case must script exactly the answers the run
    // reads.
    EXPECT_TRUE(console.input.isEmpty())
        << "unread input: " << console.input.join(u'|').toStdString();
    return console.transcript;
}

std::map<QString, QByteArray> ExtractionTest::OutFiles() const {
    std::map<QString, QByteArray> files;
    // Hidden and system entries are listed too, so nothing the run wrote escapes the comparison.
    // Subfolders are recorded as "<dir>" and are not descended into.
    const QFileInfoList entries = QDir(out).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                          QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries)
        files[e.fileName()] = e.isDir() ? QByteArray("<dir>") : testutil::readBytes(e.filePath());
    return files;
}

} // namespace extracttest
