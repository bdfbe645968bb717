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

// The whole shelf, encoded: each line as UTF-8 followed by CR LF. Header lines, version
// line, then for every book in directory-listing order (not the sorted book list)
// "@BOOK FILENAME " and the entry's name as it is shown (a shelf is UTF-8 text: a name that
// is not UTF-8 is stored decoded, FileNameForDisplay), every line of the file as the line reader
// gives it (LF or CR LF ends a line, a lone CR is dropped, a 1A byte ends the text, invalid UTF-8
// becomes U+FFFD, a byte-order mark stays as U+FEFF) and "@END BOOK"; last "@@ EOF". A
// directory without books, or one that cannot be listed, gives the four lines alone. Raises
// EInOutError when an entry cannot be read (a folder, for instance). Gathered without a text
// object per line, so that packing a large catalogue costs little more than copying its files.
QByteArray BuildShelfBytes(const QString& catalogueDir, const QString& programVersion);

// The name the shelf is written under: the chosen name's extension (from the last period of
// its file-name part) replaced by ".shelf", or ".shelf" appended when it has none.
QString ShelfTargetName(const QString& chosenName);

// Writes the encoded shelf to the target, created or replaced whole (atomically: a failed
// write keeps an old shelf as it was); raises EInOutError with the system's code when it
// cannot be created or written.
void WriteShelfFile(const QByteArray& shelf, const QString& targetName);

// The save dialog's filter and the status text shown while the shelf is made.
QString ShelfFileFilter();
QString CreatingShelfText();
