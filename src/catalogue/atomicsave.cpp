// Saving a whole file atomically.
#include "atomicsave.h"

#include "platform/exceptions.h"

#include <QSaveFile>
#include <cerrno>

void SaveFileAtomically(const QString& fileName, const QByteArray& bytes) {
    QSaveFile f(fileName);
    errno = 0;
    // Unbuffered, so that every write reaches the file at once and a short one is seen
    // here: a buffered save can lose the error of its final flush and commit a cut file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        RaiseLastOSError(errno ? errno : EACCES, fileName);
    qsizetype done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = f.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const int code = errno ? errno : EIO;
            f.cancelWriting();
            RaiseLastOSError(code, fileName);
        }
        done += qsizetype(n);
    }
    errno = 0;
    if (!f.commit())
        RaiseLastOSError(errno ? errno : EIO, fileName);
}
