// The catalogue's notices, in both forms: the task dialog and the plain message box
// that stands in for it where task dialogs are not used, and the question on closing.
#pragma once

#include "platform/dialogs.h"

#include <QString>

// The offer to upgrade version 1.0 books; Yes upgrades, anything else counts as No.
TTaskDialogSpec UpgradeQuestionTaskDialog(const QString& catalogueDir);
// The message box's text (no footer); its title is the main window's caption, with the
// question icon and Yes and No.
QString UpgradeQuestionText();

// A typed directory that does not exist: task dialog with "Technical Details" naming the
// typed text.
TTaskDialogSpec MissingDirectoryTaskDialog(const QString& mainCaption, const QString& typed);
// The message box's text (without a final period); title the main window's caption, error
// icon, OK.
QString MissingDirectoryText();

// The folder dialog's title and its OK button.
QString SelectDirectoryTitle();
QString SelectDirectoryButton();

// On closing, when the changes to the open book could not be written: whether to close
// anyway (a message box with the main window's caption, the warning icon, Yes and No).
QString UnwrittenChangesQuestion(const QString& listedName);
