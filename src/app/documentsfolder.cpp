// Finding the user's documents folder.
#include "documentsfolder.h"

#include "platform/fileops.h"

#include <QDir>
#include <QStandardPaths>

// Falls back to the home folder when the documents location does not exist; the result always ends
// with a path delimiter.
QString DocumentsFolder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!DirectoryExists(dir))
        dir = QDir::homePath();
    return IncludeTrailingPathDelimiter(dir);
}
