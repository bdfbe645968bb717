// The extractor's questions and dialogs: the yes-or-no question, the end of a run at the
// user's wish, the final pause, the shelf file dialog and the output-folder dialog.
#pragma once

#include "platform/console.h"
#include "platform/dialogs.h"

#include <QString>

// Asks until the answer is "yes" or "no" (letters in any case, nothing trimmed); true for yes.
// The end of input answers no, the safe choice at every question of the run. `userAnswer`
// receives the last line read, as typed.
bool AskYesNo(IConsole& console, QString& userAnswer);
// Ends the run with "Aborted by user.".
[[noreturn]] void AbortByUser();
// Waits for Enter; returns at once at the end of input.
void Pause(IConsole& console);
// The open dialog for the shelf; returns the chosen file's full path after printing the
// "User chose" line, or ends the run through AbortByUser.
QString SelectShelfFile(IConsole& console, IDialogs& dialogs);
// The folder dialog, preset to the preliminary folder; returns the chosen folder with a
// trailing delimiter, or ends the run through AbortByUser.
QString SelectOutputDir(IDialogs& dialogs, const QString& preliminaryDir);
