// Kestrune's run: reads a shelf, checks its header, lets the user list its books and choose a
// folder, splits the shelf into books and writes each to its own file, then pauses.
#pragma once

#include "extractor/shelflines.h"
#include "platform/console.h"
#include "platform/dialogs.h"
#include "shared/tarviscocommon.h"

#include <QStringList>

// The whole run. `arguments` are the command-line arguments after the program's name; the
// first one, if any, names the shelf. Errors end the run with their message and the pause;
// the result is the exit code, 0 on every path.
int ExtractShelf(IConsole& console, IDialogs& dialogs, const QStringList& arguments);

// The header test: the first line that is not empty begins, once trimmed, with "@@" and holds
// "FOLIANTO" with its letters upper-cased.
bool IsValidShelf(const TShelfLines& shelfLines);
// Prints "k: name" for every line that begins with "@BOOK FILENAME" in any case.
void EnumerateBooks(IConsole& console, const TShelfLines& shelfLines);
