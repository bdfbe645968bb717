// Saving a whole file so that a failed or interrupted write keeps the old file whole.
#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes to a temporary file beside the target and renames it over the target
// only when every byte was written. A short write (a full disk) counts as a failure: the
// temporary file is removed and EInOutError is raised with the operating system's code.
void SaveFileAtomically(const QString& fileName, const QByteArray& bytes);
