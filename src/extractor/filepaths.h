// The path routines of the extractor's run: folder, name and extension parts of a path, the
// existence tests, the trailing delimiter, and the rule for a book's plain file name.
#pragma once

#include "platform/fileops.h" // the folder and name parts, the trailing delimiter, the existence tests

#include <QString>

// From the last period of the name part on, the period included; empty when there is none.
QString ExtractFileExt(const QString& path);
// The current directory as the system reports it, without a trailing delimiter.
QString GetCurrentDir();

// Not empty, not "." or "..", and no character a file name cannot hold: such a name can only
// ever name an entry directly inside the folder it is joined to.
bool IsPlainFileName(const QString& name);
