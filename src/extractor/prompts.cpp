// The extractor's questions and dialogs.
#include "prompts.h"

#include "filepaths.h"
#include "platform/exceptions.h"
#include "platform/strutils.h"

// The whole line is compared, untrimmed, so " yes" or "y" gets the reminder and the question
// again. Only yes, no or the end of input leave the loop.
bool AskYesNo(IConsole& console, QString& userAnswer) {
    for (;;) {
        console.WritePrompt(QStringLiteral("User> "));
        if (!console.ReadLine(userAnswer)) {
            // Nobody will answer any more: decline, exactly as a piped "no" would (no echo, so
            // what follows goes on after the prompt), and never ask again.
            userAnswer.clear();
            return false;
        }
        if (SameTextAscii(userAnswer, u"yes"))
            return true;
        if (SameTextAscii(userAnswer, u"no"))
            return false;
        console.WriteLine(QStringLiteral("Please answer \"yes\" or \"no\"."));
    }
}

void AbortByUser() {
    throw Exception(QStringLiteral("Aborted by user."));
}

// The result of ReadLine is ignored, so the end of input lets the run finish without waiting.
void Pause(IConsole& console) {
    console.WriteLine(QStringLiteral("Press Enter to continue..."));
    QString ignored;
    console.ReadLine(ignored);
}

QString SelectShelfFile(IConsole& console, IDialogs& dialogs) {
    TFileDialogSpec spec;
    spec.title = QStringLiteral("Select Shelf File");
    // The description and the pattern are separated by "|" in the filter.
    spec.filter = QStringLiteral("Bookshelf Files (*.shelf)|*.shelf");
    spec.mustExist = true;
    const QString fileName = dialogs.OpenFile(spec);
    // An empty result is taken as a cancelled dialog.
    if (fileName.isEmpty())
        AbortByUser();
    console.WriteLine(QStringLiteral("User chose \"") + fileName + QStringLiteral("\"."));
    return fileName;
}

QString SelectOutputDir(IDialogs& dialogs, const QString& preliminaryDir) {
    TFolderDialogSpec spec;
    spec.title = QStringLiteral("Select Directory to Extract to");
    spec.okButtonLabel = QStringLiteral("Select");
    spec.initialDir = preliminaryDir;
    const QString folder = dialogs.SelectFolder(spec);
    if (folder.isEmpty())
        AbortByUser();
    // The trailing delimiter lets SaveBooks join a book's file name directly onto the folder.
    return IncludeTrailingPathDelimiter(folder);
}
