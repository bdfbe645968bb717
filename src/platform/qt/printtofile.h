// Printing into a file, saved as every file is saved. The printer's own PDF writer writes
// over the file in place, read-only or not, and passes over a write that fails: a full disk
// left a cut file and no message.
#pragma once

#include <functional>

class QPrinter;

// Runs `print`, which prints on `printer`. When the printer prints into a file, the pages
// are gathered in memory instead, through a pipe that takes every byte, and then saved with
// SaveBytesAtomically: the file is the old one or the whole new one, a read-only file is
// refused, and a failure raises the save's EInOutError. A printer that prints no file is left
// to print as it does, and to tell its own state.
void PrintSavedAtomically(QPrinter& printer, const std::function<void()>& print);
