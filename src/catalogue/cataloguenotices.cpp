// The catalogue's notices.
#include "cataloguenotices.h"

// Two CR LF pairs, which leave a blank line between the parts of the footer and of the expanded
// text below.
static const QString kBreak2 = QStringLiteral("\r\n\r\n");

TTaskDialogSpec UpgradeQuestionTaskDialog(const QString& catalogueDir) {
    TTaskDialogSpec spec;
    spec.caption = QStringLiteral("Tarvisco Folianto");
    spec.title = QStringLiteral("Old File Format");
    spec.text = UpgradeQuestionText();
    // The directory stands alone between blank lines; for "/home/books/" the footer reads the
    // opening sentence, a blank line, "/home/books/", a blank line, then the note on *.book files.
    spec.footerText = QStringLiteral("The current catalogue is ") + kBreak2 + catalogueDir +
                      kBreak2 +
                      QStringLiteral("All *.book files in this catalogue will be upgraded, if "
                                     "needed.");
    spec.icon = TMsgIcon::None;
    spec.commonButtons = TMsgButtons::YesNo;
    return spec;
}

QString UpgradeQuestionText() {
    return QStringLiteral(
        "This catalogue contains books in the version 1.0 format, which only supports ASCII "
        "characters. Do you want to upgrade the catalogue to the 1.1 format (strongly "
        "adviced)?");
}

TTaskDialogSpec MissingDirectoryTaskDialog(const QString& mainCaption, const QString& typed) {
    TTaskDialogSpec spec;
    spec.caption = mainCaption;
    spec.title = QStringLiteral("Directory Selection");
    spec.text = QStringLiteral("There is no directory with the specified path.");
    spec.icon = TMsgIcon::Error;
    spec.commonButtons = TMsgButtons::Close;
    spec.expandButtonCaption = QStringLiteral("Technical Details");
    // The typed text is appended as given after a blank line, so the details show exactly what was
    // entered, not a resolved path.
    spec.expandedText = QStringLiteral("An attempt was made to select the non-existing directory") +
                        kBreak2 + typed;
    return spec;
}

QString MissingDirectoryText() {
    return QStringLiteral("There is no directory with the specified path");
}

QString SelectDirectoryTitle() {
    return QStringLiteral("Select Directory");
}
QString SelectDirectoryButton() {
    return QStringLiteral("Select");
}

// arg fills %1 with the listed name, and the CR LF puts the question on a line of its own below
// the statement.
QString UnwrittenChangesQuestion(const QString& listedName) {
    return QStringLiteral(
               "The changes to \"%1\" could not be written.\r\nClose anyway and lose them?")
        .arg(listedName);
}
