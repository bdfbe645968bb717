// Reading a text file line by line, the way the shelf writer and Kestrune read text:
// a line ends at LF or CR LF; a lone CR is removed; a 1A byte at the start of a line ends
// the text and inside a line ends that line; the last line counts without a line end too;
// UTF-8 with every ill-formed sequence as U+FFFD; a byte-order mark stays as U+FEFF.
#pragma once

#include "filedescriptor.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TextLineReader {
public:
    // Opens the file for reading (others may read it meanwhile); raises EInOutError, also for
    // anything that is not a regular file (OpenRegularFile).
    explicit TextLineReader(const QString& fileName);
    // Reads the next line into `line`; false at the end of the text.
    bool ReadLine(QString& line);
    // The raw bytes of the next line with the rules above applied, before decoding.
    bool ReadLineBytes(QByteArray& line);

private:
    bool fill();

    TFileDescriptor m_fd;
    QString m_fileName;
    QByteArray m_buf;
    qsizetype m_pos = 0;
    bool m_eof = false;   // the file has no more bytes
    bool m_ended = false; // a 1A byte ended the text
};

// The same rules over bytes already in memory.
QStringList SplitTextLines(QByteArrayView bytes);

// Applies the line rules to the bytes of one line (no LF inside): lone CRs removed, cut at
// the first 1A. Returns false when the line starts with 1A, which ends the text.
bool CleanLineBytes(QByteArrayView raw, QByteArray& out);
