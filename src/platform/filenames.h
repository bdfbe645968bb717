// File names between the file system, which knows them as bytes, and the programs' text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The text of a name (or path) as the file system holds it. Names are UTF-8 here, but a
// catalogue copied from an older system may hold others (Latin-1, say): each byte that is not
// part of valid UTF-8 is kept as a code unit of its own (DecodeUtf8Escaped), so that
// NativeFileName gives the very bytes back and every file operation reaches the real file.
QString FileNameFromNative(QByteArrayView native);

// The bytes the file system knows a name or path by; every call of the operating system on a
// file takes its name from here.
QByteArray NativeFileName(const QString& name);

// The name as it is shown: each byte that FileNameFromNative kept read in the ANSI code page
// (Windows-1252), in which older systems wrote such names; other names are shown as they
// are. The shown text is for reading only: it does not reach the file.
QString FileNameForDisplay(const QString& name);

// Whether two names or paths name the same entry as this file system compares names: code
// unit for code unit, letter case included.
bool SameFileName(const QString& a, const QString& b);

// The file URL of an absolute path, made of the path's bytes (NativeFileName), so that it leads
// to a folder or file whose name is not UTF-8 too; every byte a URL path does not carry as it
// is, is percent-encoded.
QString FileUrlOfPath(const QString& absolutePath);

// The arguments of a command line after the program's name, each kept by its bytes
// (FileNameFromNative): a path named there reaches its entry also when it is not UTF-8.
QStringList CommandLineFromNative(int argc, const char* const* argv);
