// Questions and operations on the entries of the file system, each reaching the entry by its
// real bytes (NativeFileName).
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <vector>

// The path with a final path delimiter, appended when it has none (a relative path stays
// relative).
QString IncludeTrailingPathDelimiter(const QString& path);
// The path without its final delimiter, except for the root folder "/", which is one.
QString ExcludeTrailingPathDelimiter(const QString& path);
// The folder part with its final delimiter; empty when there is none.
QString ExtractFilePath(const QString& path);
// The part after the last delimiter.
QString ExtractFileName(const QString& path);

// The current folder as the system names it (FileNameFromNative), without a final delimiter.
QString CurrentDirectory();

// The path made absolute from the current folder, its "." and ".." parts and doubled
// delimiters taken out by the text alone (links are not resolved); a final delimiter stays.
QString ExpandFileName(const QString& path);

// A path without "." or ".." parts: one that has them is replaced by the real path of the
// entry the system reaches by it (a ".." after a link leads out of the link's target, not back
// to the link's folder, as the text alone would say); a path without them, or one that names
// no entry, stays as it is, links and all.
QString ResolveDotParts(const QString& path);

// The path a shown path stands for (FileNameForDisplay shows the bytes of a name that is not
// UTF-8 in the ANSI code page). Each part that names no entry as written is looked up in its
// folder's listing by its shown form, so that "café" typed as shown reaches the entry
// whose bytes are "caf" and E9; a part without such an entry stays as typed.
QString PathFromDisplay(const QString& shown);

// Whether the path names an entry of any kind (following links).
bool PathExists(const QString& path);

// Whether the path names a folder (following links).
bool DirectoryExists(const QString& path);

// Whether the path names an entry that is not a folder (following links).
bool FileExists(const QString& path);

// The folder an absolute path names, or else the nearest folder above it that exists ("/" at
// the last), without a final delimiter; empty for a relative path none of which exists.
QString NearestExistingFolder(const QString& path);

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
// a folder, EACCES for a read-only file, as DeleteFile refuses it).
int RemoveFile(const QString& path);
