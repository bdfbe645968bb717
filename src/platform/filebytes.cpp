// Whole files in and out: one open, one fstat and (for a regular file) one read; the atomic
// save through a temporary file.
#include "filebytes.h"

#include "exceptions.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool IsReadOnlyFileMode(unsigned mode) {
    return (mode & S_IWUSR) == 0;
}

namespace {

[[noreturn]] void raise(int code, const QString& fileName, const QString* folder) {
    if (!folder)
        RaiseLastOSError(code, fileName);
    RaiseLastOSError(code, folder->endsWith(u'/') ? *folder + fileName : *folder + u'/' + fileName);
}

// Reads into `bytes`, reusing its allocation. A missing file, or a folder, is no file: with
// `mustExist` that raises too, otherwise the result is false. `folder` names the folder a
// relative name is read from, for the error message only (built only when there is an error:
// a scan reads thousands of files).
bool readAt(int dirFd, const QString& fileName, const QString* folder, QByteArray& bytes,
            bool mustExist) {
    const QByteArray path = QFile::encodeName(fileName);
    int opened;
    do
        opened = ::openat(dirFd, path.constData(), O_RDONLY | O_CLOEXEC);
    while (opened < 0 && errno == EINTR);
    if (opened < 0) {
        if ((errno == ENOENT || errno == ENOTDIR) && !mustExist)
            return false;
        raise(errno, fileName, folder);
    }
    const TFileDescriptor fd(opened);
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
            if (!measured && ::fstat(fd.Get(), &st) == 0 && S_ISREG(st.st_mode) &&
                st.st_size + 1 > want)
                want = qsizetype(st.st_size + 1);
            measured = true;
            bytes.resize(want);
        }
        const ssize_t got = ::read(fd.Get(), bytes.data() + used, size_t(bytes.size() - used));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // A folder opens but cannot be read: it is no file, like a missing one.
            if (errno == EISDIR && used == 0 && !mustExist)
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

int openFolder(const QString& folder, int& error) {
    int fd;
    do
        fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    error = fd < 0 ? errno : 0;
    return fd;
}

} // namespace

QByteArray ReadFileBytes(const QString& fileName, bool& exists) {
    QByteArray bytes;
    exists = readAt(AT_FDCWD, fileName, nullptr, bytes, false);
    if (!exists)
        bytes.clear();
    return bytes;
}

TFolderReader::TFolderReader(const QString& folder)
    : m_folderFd(openFolder(folder, m_openError)), m_folder(folder) {}

bool TFolderReader::ReadFile(const QString& name, QByteArray& bytes) const {
    // A name with a folder in it would leave the folder; such a name names no file here.
    if (!m_folderFd.IsOpen() || name.isEmpty() || name.contains(u'/'))
        return false;
    return readAt(m_folderFd.Get(), name, &m_folder, bytes, false);
}

void TFolderReader::ReadExistingFile(const QString& name, QByteArray& bytes) const {
    if (!m_folderFd.IsOpen())
        RaiseLastOSError(m_openError, m_folder);
    if (name.isEmpty() || name.contains(u'/'))
        raise(ENOENT, name, &m_folder);
    readAt(m_folderFd.Get(), name, &m_folder, bytes, true);
}

bool WriteAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO; // nothing written and no reason given: never taken as done
            return false;
        }
        data += n;
        left -= size_t(n);
    }
    return true;
}

void SaveBytesAtomically(const QString& fileName, const QByteArray& bytes) {
    // What stands under the name now decides whether it may be written over, and the mode
    // the new file takes.
    struct stat old {};
    const bool exists = ::stat(QFile::encodeName(fileName).constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        RaiseLastOSError(EISDIR, fileName);
    if (exists && IsReadOnlyFileMode(old.st_mode))
        RaiseLastOSError(EACCES, fileName);
    QSaveFile f(fileName);
    errno = 0;
    // Unbuffered, so that Qt holds none of the bytes: they are written to the temporary
    // file's descriptor directly, and a failed write is seen here before anything commits.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        RaiseLastOSError(errno ? errno : EACCES, fileName);
    // The new file takes the old one's place, so it takes its permission bits exactly (Qt's
    // own copy of them goes by what the saving user may do, which for root is everything).
    if ((exists && ::fchmod(f.handle(), old.st_mode & 07777) != 0) ||
        !WriteAll(f.handle(), bytes)) {
        const int code = errno;
        f.cancelWriting();
        RaiseLastOSError(code, fileName);
    }
    errno = 0;
    if (!f.commit())
        RaiseLastOSError(errno ? errno : EIO, fileName);
}
