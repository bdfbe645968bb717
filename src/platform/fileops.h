// Questions and operations on the entries of the file system, each reaching the entry by its
// real bytes (NativeFileName).
#pragma once

#include <QString>

// Whether the path names a folder (following links).
bool IsDirectory(const QString& path);

// Whether the path names an entry that is not a folder (following links).
bool FileExists(const QString& path);
