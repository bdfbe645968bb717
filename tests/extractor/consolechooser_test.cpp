// The console chooser that stands in for the dialogs without a display.
#include "extractor/consolechooser.h"
#include "platform/filenames.h"
#include "platform/scriptedconsole.h"
#include "testutil.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Each test runs with a fresh temporary folder as the current directory, so answers typed as
// relative paths such as "sub/in.shelf" resolve inside it, and the expected results can name it
// through %D.
class ConsoleChooser : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        dir = tmp.path();
        // The folder "sub" and the file "sub/in.shelf" give each prompt a wrong kind of answer to
        // refuse: "sub" is not a file for the file prompt, and "sub/in.shelf" is not a folder for
        // the folder prompt.
        ASSERT_TRUE(QDir().mkdir(dir + "/sub"));
        testutil::writeBytes(dir + "/sub/in.shelf", "x");
        // The working directory is saved before it is changed and is restored in TearDown, so
        // later tests do not run inside a deleted temporary folder.
        cwd = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir));
    }
    void TearDown() override { QDir::setCurrent(cwd); }

    QTemporaryDir tmp;
    QString dir, cwd;
};

// Because mustExist is set, an answer naming a missing file is refused with a message and the
// prompt is shown again.
TFileDialogSpec ShelfSpec() {
    TFileDialogSpec spec;
    spec.title = QStringLiteral("Select Shelf File");
    spec.filter = QStringLiteral("Bookshelf Files (*.shelf)|*.shelf");
    spec.mustExist = true;
    return spec;
}

// This head is printed once, before the first prompt. It carries the title and only the part of
// the filter before '|'.
const QString kFileHead = QStringLiteral("Select Shelf File [Bookshelf Files (*.shelf)]\nType the "
                                         "path of the file; the end of input cancels.\n");

TEST_F(ConsoleChooser, ShelfFile) {
    struct Case {
        QStringList input;
        QString result; // %D: the temporary folder
        QString transcript;
    };
    // Results are absolute and have "./" removed. An empty answer shows the prompt again without a
    // message, as "File> File> " shows. When input ends, the result is empty and a newline follows
    // the last prompt.
    const QList<Case> cases = {
        {{"sub/in.shelf"}, "%D/sub/in.shelf", "File> "},
        {{"%D/sub/./in.shelf"}, "%D/sub/in.shelf", "File> "},
        {{"", "missing.shelf", "sub", "sub/in.shelf"},
         "%D/sub/in.shelf",
         "File> File> There is no file \"%D/missing.shelf\".\nFile> There is no file "
         "\"%D/sub\".\nFile> "},
        {{}, "", "File> \n"},
        {{"missing.shelf"}, "", "File> There is no file \"%D/missing.shelf\".\nFile> \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.join(u'|').toStdString());
        QStringList input;
        // Each line is taken by value, so replace edits a copy and not the const case table.
        for (QString line : c.input)
            input << line.replace("%D", dir);
        TScriptedConsole console(input);
        TConsoleChooser chooser(console);
        EXPECT_EQ(chooser.OpenFile(ShelfSpec()), QString(c.result).replace("%D", dir));
        EXPECT_EQ(console.transcript, kFileHead + QString(c.transcript).replace("%D", dir));
    }
}

TEST_F(ConsoleChooser, Folder) {
    TFolderDialogSpec spec;
    spec.title = QStringLiteral("Select Directory to Extract to");
    spec.okButtonLabel = QStringLiteral("Select");
    spec.initialDir = QStringLiteral("sub/");
    const QString head = QStringLiteral("Select Directory to Extract to\nType the path of the "
                                        "folder, or nothing for \"sub/\"; the end of input "
                                        "cancels.\n");
    struct Case {
        QStringList input;
        QString result;
        QString transcript;
    };
    // An empty answer takes initialDir, resolved to an absolute path. A trailing delimiter is
    // dropped: "%D/sub/" gives "%D/sub", while "/" stays "/".
    const QList<Case> cases = {
        {{""}, "%D/sub", "Folder> "},
        {{"."}, "%D", "Folder> "},
        {{"%D/sub/"}, "%D/sub", "Folder> "},
        {{"nowhere", "sub/in.shelf", "/"},
         "/",
         "Folder> There is no folder \"%D/nowhere\".\nFolder> There is no folder "
         "\"%D/sub/in.shelf\".\nFolder> "},
        {{}, "", "Folder> \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.join(u'|').toStdString());
        QStringList input;
        for (QString line : c.input)
            input << line.replace("%D", dir);
        TScriptedConsole console(input);
        TConsoleChooser chooser(console);
        EXPECT_EQ(chooser.SelectFolder(spec), QString(c.result).replace("%D", dir));
        EXPECT_EQ(console.transcript, head + QString(c.transcript).replace("%D", dir));
    }
}

// A folder whose name is not UTF-8: the preset folder is taken by its bytes, and a path typed
// as the name is shown leads to it.
TEST_F(ConsoleChooser, FolderNotUtf8) {
    // The lone byte 0xE9 after "caf" makes the name invalid UTF-8, so the test can check that the
    // folder is reached by its bytes and not by a lossy decoding.
    const QByteArray native = dir.toUtf8() + "/caf\xE9";
    ASSERT_EQ(::mkdir(native.constData(), 0755), 0);
    TFolderDialogSpec spec;
    spec.initialDir = FileNameFromNative(native + '/');
    for (const QString& answer : {QString(), QStringLiteral("caf\u00E9"), dir + "/caf\u00E9/"}) {
        SCOPED_TRACE(answer.toStdString());
        TScriptedConsole console({answer});
        TConsoleChooser chooser(console);
        // All three answers must map back to exactly the bytes the folder was created with: the
        // empty answer for the preset, the name as shown, and the absolute path with a trailing
        // delimiter.
        EXPECT_EQ(NativeFileName(chooser.SelectFolder(spec)), native);
    }
}

} // namespace
