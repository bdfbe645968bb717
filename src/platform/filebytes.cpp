// Reading a whole file: one open, one fstat and (for a regular file) one read.
#include "filebytes.h"

#include "exceptions.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QByteArray ReadFileBytes(const QString& fileName, bool& exists) {
    const QByteArray path = QFile::encodeName(fileName);
    int fd;
    do
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        exists = !(errno == ENOENT || errno == ENOTDIR);
        if (!exists)
            return {};
        RaiseLastOSError(errno, fileName);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        RaiseLastOSError(errno, fileName);
    // A folder is not a file: it reads like a missing one (and writing to it fails).
    exists = !S_ISDIR(st.st_mode);
    if (!exists)
        return {};
    const bool regular = S_ISREG(st.st_mode);
    // One byte more than the size, so that a file that did not grow ends in one read.
    QByteArray bytes(qsizetype(regular ? st.st_size + 1 : 4096), Qt::Uninitialized);
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(fd, bytes.data() + used, size_t(bytes.size() - used));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            RaiseLastOSError(errno, fileName);
        }
        if (got == 0)
            break;
        used += got;
        if (regular && used < bytes.size())
            break; // a short read of a regular file is its end
    }
    bytes.truncate(used);
    return bytes;
}
