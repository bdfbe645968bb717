// Reading a whole file with as few system calls as possible: a report or a catalogue's
// version check reads thousands of small files, and every call per file shows in its time.
#pragma once

#include <QByteArray>
#include <QString>

// The file's bytes. A missing file, or a folder, sets exists to false and gives no bytes;
// any other failure raises EInOutError with the operating system's code.
QByteArray ReadFileBytes(const QString& fileName, bool& exists);
