// Opens links and folders with the desktop's handlers.
#include "qtshell.h"

#include "platform/filenames.h"
#include "platform/fileops.h"

#include <QDesktopServices>
#include <QUrl>

void TQtShell::Open(const QString& target) {
    // A path that exists on disk is a folder or file; anything else is taken as a URL. The
    // path goes into the URL by its bytes, so that a name that is not UTF-8 is reached too.
    const QUrl url = PathExists(target) || target.startsWith(u'/')
                         ? QUrl::fromEncoded(FileUrlOfPath(ExpandFileName(target)).toLatin1())
                         : QUrl(target, QUrl::TolerantMode);
    QDesktopServices::openUrl(url);
}
