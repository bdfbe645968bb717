// The two book-file versions: the test for the old ANSI format (1.0) and its upgrade to the
// current UTF-8 format (1.1).
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// True when "Program version" in "File information", read the profile way (ANSI bytes,
// never rejected; names without regard to case; a missing file or key is empty), begins
// with "1.0". Writes nothing.
bool IsVersion10BookFile(const QString& path);
// The same test on a book file's bytes already read.
bool IsVersion10BookBytes(QByteArrayView bytes);

// The file's text as lines: a UTF-16 LE, UTF-16 BE or UTF-8 byte-order mark (tested in that
// order) decides the encoding and is skipped; without one the bytes are Windows-1252. UTF-8
// that is not valid gives no lines. Lines end at CR LF, LF or CR; a NUL ends the text.
QStringList ReadUpgradeLines(const QByteArray& bytes);

// Rewrites a version 1.0 file as version 1.1: the first "Program version" line (in any
// section) gets the current version, every other line keeps its text, and the whole is
// saved atomically as UTF-8 behind a byte-order mark with CR LF after every line. True when
// the file was rewritten; false, leaving it unchanged, when it has no such line or its value
// does not begin with "1.0". Raises EInOutError when it cannot be read or written.
bool UpgradeBookFile(const QString& path, const QString& programVersion);
