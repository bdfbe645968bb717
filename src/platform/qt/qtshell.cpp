// Opens links and folders with the desktop's handlers.
#include "qtshell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

void TQtShell::Open(const QString& target) {
    // A path that exists on disk is a folder or file; anything else is taken as a URL.
    const QUrl url = QFileInfo::exists(target) || QDir::isAbsolutePath(target)
                         ? QUrl::fromLocalFile(target)
                         : QUrl(target, QUrl::TolerantMode);
    QDesktopServices::openUrl(url);
}
