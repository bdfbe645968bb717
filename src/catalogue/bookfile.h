// Book files between disk and editor: writing the open book back, reading a book into the
// editor values, and filling the book record from a file.
#pragma once

#include "bookrecord.h"
#include "bookvalues.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

class TMemIniFile;

// The user's regional short date and long time formats that "Last written" is stored in.
struct TLastWrittenFormat {
    QLocale locale;
    QString shortDate;
    QString longTime;

    // The locale's short date format and its long time format without the time-zone name
    // (a regional long time carries none).
    static TLastWrittenFormat FromLocale(const QLocale& locale = QLocale::system());
};

// The date, and unless the time is exactly midnight (to the second) a blank and the time.
QString LastWrittenText(const QDateTime& now, const TLastWrittenFormat& format);

// The book's ID: the file name of the path without its final extension.
QString BookIdOfPath(const QString& path);

// A value of the file is one line, while the comments memo holds several. Each line break of
// the comments (CR LF, CR or LF) is stored as the character LINE SEPARATOR, which no reader
// takes for a line end; a comment of one line is stored exactly as typed.
QString CommentsForFile(const QString& comments);
// The stored comments with their line breaks back, each as CR LF (the memo's own form).
QString CommentsFromFile(const QString& stored);

// Reads a book file by the INI rules; a folder reads like a missing file (no sections).
// Raises EInOutError when the file exists but cannot be read.
TMemIniFile ReadBookIni(const QString& path);

// The editor values a book file holds (File information is not read), the comments with their
// line breaks.
TBookEditorValues BookEditorValuesFromIni(const TMemIniFile& ini);

// Reads the editor values of a book file. A file whose text is not valid UTF-8 is refused
// with an Exception rather than shown as an empty book, so that no later write-back can
// replace what it holds.
TBookEditorValues ReadBookFileValues(const QString& path);

// The reading half of opening a book in the editor: a version 1.0 file is upgraded first
// (silently), then the values are read as ReadBookFileValues does.
TBookEditorValues LoadBookFileValues(const QString& path, const QString& programVersion);

// Writes the editor values back into the book file: the file is read, the three keys of
// File information and every editor key are written in table order (other sections and keys
// stay in place), and the whole text is saved atomically. The comments keep their line breaks
// (CommentsForFile); a line break in any other value is stored as one blank, since a value is
// one line of the file.
// Raises an Exception, leaving the file untouched, when its text is not valid UTF-8; raises
// EInOutError when it cannot be read or written.
void SaveBookFile(const QString& path, const TBookEditorValues& values, const QDateTime& now,
                  const TLastWrittenFormat& format, const QString& programVersion);

// The record filled from a book file: no version test, no upgrade; ID from the file name; the
// comments with their line breaks, as the record from the editor holds them.
// A file that is not valid UTF-8 gives every field empty but ID.
TBookRecord BookRecordFromFile(const QString& path);
