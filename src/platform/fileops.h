// Questions and operations on the entries of the file system, each reaching the entry by its
// real bytes (NativeFileName).
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <vector>

// The path with a final path delimiter, appended when it has none (a relative path stays
// relative).
QString IncludeTrailingPathDelimiter(const QString& path);

// Whether the path names a folder (following links).
bool DirectoryExists(const QString& path);

// Whether the path names an entry that is not a folder (following links).
bool FileExists(const QString& path);

// The names of the entries directly in the folder whose names end in the extension (".book"),
// its letters in any case, in the order the folder lists them: every kind of entry (files,
// folders, links, hidden ones). Each name keeps its bytes (FileNameFromNative). A folder that
// does not exist or cannot be listed gives none.
std::vector<QString> FindEntries(const QString& folder, QLatin1StringView extension);

// Moves a file to a new name; fails (false) rather than replace an existing target, also one
// that appears while it moves.
bool MoveFileNoReplace(const QString& from, const QString& to);

// Copies a regular file (OpenRegularFile) to a new name with its permission bits; fails
// (false) rather than replace an existing target, and leaves no partial target behind.
bool CopyFileNoReplace(const QString& from, const QString& to);

// Deletes a file; false for a folder and for a read-only file (IsReadOnlyFileMode), as the
// system's own delete refuses them, and when the system cannot delete it.
bool DeleteFile(const QString& path);

// Removes whatever is not a folder under the path; 0, or the system's error code (EISDIR for
// a folder).
int RemoveFile(const QString& path);
