// The shelf writer: the whole catalogue as the lines of one ".shelf" text file (UTF-8, no
// byte-order mark, CR LF after every line), which the console extractor unpacks again.
#pragma once

#include "shared/tarviscocommon.h"

#include <QString>

// The two comment lines every shelf begins with; the first names the program, which is
// what makes a reader accept the file as a shelf.
StringArray ShelfHeaderLines();

// The version line: "@@ VERSION " and the program's version text.
QString ShelfVersionLine(const QString& programVersion);

// Appends one book: "@BOOK FILENAME " and the entry's name, every line of the file as the
// line reader gives it (LF or CR LF ends a line, a lone CR is dropped, a 1A byte ends the
// text, invalid UTF-8 becomes U+FFFD, a byte-order mark stays as U+FEFF), "@END BOOK".
// Raises EInOutError when the entry cannot be read (a folder, for instance).
void AppendShelfBook(StringArray& lines, const QString& catalogueDir, const QString& fileName);

// The whole shelf: header lines, version line, one block per book in directory-listing
// order (not the sorted book list) and "@@ EOF". A directory without books, or one that
// cannot be listed, gives the four lines alone. Raises EInOutError as AppendShelfBook does.
StringArray BuildShelfLines(const QString& catalogueDir, const QString& programVersion);

// The same shelf already encoded: exactly the bytes that writing BuildShelfLines gives
// (each line as UTF-8 followed by CR LF), gathered without a text object per line so that
// packing a large catalogue costs little more than copying its files.
QByteArray BuildShelfBytes(const QString& catalogueDir, const QString& programVersion);

// The name the shelf is written under: the chosen name's extension (from the last period of
// its file-name part) replaced by ".shelf", or ".shelf" appended when it has none.
QString ShelfTargetName(const QString& chosenName);

// Writes the lines, or the encoded shelf, to the target, created or replaced whole
// (atomically: a failed write keeps an old shelf as it was); raises EInOutError with the
// system's code when it cannot be created or written.
void WriteShelfFile(const StringArray& lines, const QString& targetName);
void WriteShelfFile(const QByteArray& shelf, const QString& targetName);

// The save dialog's filter and the status text shown while the shelf is made.
QString ShelfFileFilter();
QString CreatingShelfText();
