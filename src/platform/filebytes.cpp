// Reading a whole file: one open, one fstat and (for a regular file) one read.
#include "filebytes.h"

#include "exceptions.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool IsReadOnlyFileMode(unsigned mode) {
    return (mode & S_IWUSR) == 0;
}

[[noreturn]] static void raise(int code, const QString& fileName, const QString* folder) {
    if (!folder)
        RaiseLastOSError(code, fileName);
    RaiseLastOSError(code, folder->endsWith(u'/') ? *folder + fileName : *folder + u'/' + fileName);
}

// `folder` names the folder a relative name is read from, for the error message only (built
// only when there is an error: a scan reads thousands of files).
static bool readAt(int dirFd, const QString& fileName, const QString* folder, QByteArray& bytes) {
    const QByteArray path = QFile::encodeName(fileName);
    int fd;
    do
        fd = ::openat(dirFd, path.constData(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return false;
        raise(errno, fileName, folder);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Most files the programs read whole are small: one read into a first block says all,
    // and only a file that fills it is measured before reading on.
    constexpr qsizetype kFirstBlock = 8192;
    bytes.resize(kFirstBlock);
    qsizetype used = 0;
    bool measured = false;
    for (;;) {
        if (used == bytes.size()) {
            qsizetype want = bytes.size() * 2;
            struct stat st {};
            if (!measured && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size + 1 > want)
                want = qsizetype(st.st_size + 1);
            measured = true;
            bytes.resize(want);
        }
        const ssize_t got = ::read(fd, bytes.data() + used, size_t(bytes.size() - used));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // A folder opens but cannot be read: it is no file, like a missing one.
            if (errno == EISDIR && used == 0)
                return false;
            raise(errno, fileName, folder);
        }
        if (got == 0)
            break;
        used += got;
        // A read that does not fill the block has met the end of a file; the programs read
        // files, not pipes, so no second read is spent on confirming it.
        if (used < bytes.size())
            break;
    }
    bytes.truncate(used);
    return true;
}

QByteArray ReadFileBytes(const QString& fileName, bool& exists) {
    QByteArray bytes;
    exists = readAt(AT_FDCWD, fileName, nullptr, bytes);
    if (!exists)
        bytes.clear();
    return bytes;
}

TFolderReader::TFolderReader(const QString& folder) : m_folder(folder) {
    do
        m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (m_fd < 0 && errno == EINTR);
}

TFolderReader::~TFolderReader() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool TFolderReader::ReadFile(const QString& name, QByteArray& bytes) const {
    // A name with a folder in it would leave the folder; such a name names no file here.
    if (m_fd < 0 || name.isEmpty() || name.contains(u'/'))
        return false;
    return readAt(m_fd, name, &m_folder, bytes);
}
