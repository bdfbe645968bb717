// Whole files in and out: one open, one fstat and (for a regular file) one read; the atomic
// save through a new file that takes the old one's place.
#include "filebytes.h"

#include "exceptions.h"
#include "filenames.h"
#include "fileops.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool IsReadOnlyFileMode(unsigned mode) {
    return (mode & S_IWUSR) == 0;
}

TFileDescriptor OpenRegularFile(int dirFd, const char* path, struct stat& st) {
    int opened;
    do
        opened = ::openat(dirFd, path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (opened < 0 && errno == EINTR);
    TFileDescriptor fd(opened);
    if (!fd.IsOpen())
        return fd;
    int refused = 0;
    if (::fstat(fd.Get(), &st) != 0)
        refused = errno;
    else if (!S_ISREG(st.st_mode))
        refused = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
    if (refused) {
        fd = TFileDescriptor();
        errno = refused;
    }
    return fd;
}

namespace {

[[noreturn]] void raise(int code, const QString& fileName, const QString* folder) {
    if (!folder)
        RaiseLastOSError(code, fileName);
    RaiseLastOSError(code, IncludeTrailingPathDelimiter(*folder) + fileName);
}

// Reads into `bytes`, reusing its allocation. A missing file, or a folder, is no file: with
// `mustExist` that raises too, otherwise the result is false. `folder` names the folder a
// relative name is read from, for the error message only (built only when there is an error:
// a scan reads thousands of files).
bool readAt(int dirFd, const QString& fileName, const QString* folder, QByteArray& bytes,
            bool mustExist) {
    struct stat st {};
    const TFileDescriptor fd = OpenRegularFile(dirFd, NativeFileName(fileName).constData(), st);
    if (!fd.IsOpen()) {
        const int code = errno;
        if ((code == ENOENT || code == ENOTDIR || code == EISDIR) && !mustExist)
            return false;
        raise(code, fileName, folder);
    }
    // The open has measured the file: one read takes all of it, and the byte more that it
    // asks for shows a file that grew meanwhile. Small files share one first block, so that
    // a scan reuses its allocation from file to file.
    constexpr qsizetype kFirstBlock = 8192;
    bytes.resize(std::max(kFirstBlock, qsizetype(st.st_size) + 1));
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(fd.Get(), bytes.data() + used, size_t(bytes.size() - used));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            raise(errno, fileName, folder);
        }
        if (got == 0)
            break;
        used += got;
        // A read that does not fill the block has met the end of a regular file, so no
        // second read is spent on confirming it.
        if (used < bytes.size())
            break;
    }
    bytes.truncate(used);
    return true;
}

int openFolder(const QString& folder, int& error) {
    int fd;
    do
        fd = ::open(NativeFileName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

QByteArray TemporaryFileName(QByteArrayView name, QByteArrayView unique, qsizetype nameMax) {
    qsizetype keep = std::clamp(nameMax - 1 - unique.size(), qsizetype(0), name.size());
    // A byte 10xxxxxx continues a UTF-8 sequence, and a sequence has at most three of them:
    // the cut moves back to the start of the character it would split. A name that is not
    // UTF-8 there has no characters to keep whole.
    if (keep < name.size())
        for (int back = 0; back < 3 && keep > 0 && (uchar(name[keep]) & 0xC0) == 0x80; ++back)
            --keep;
    return name.first(keep).toByteArray() + '.' + unique.toByteArray();
}

namespace {

// A free name beside `target` for the new file until it takes the target's place, within
// `nameMax` bytes.
QByteArray temporaryName(const QByteArray& target, qsizetype nameMax) {
    const qsizetype start = target.lastIndexOf('/') + 1;
    return target.first(start) +
           TemporaryFileName(QByteArrayView(target).sliced(start),
                             QByteArray::number(QRandomGenerator::global()->generate64(), 36),
                             nameMax);
}

// The longest name a file of the folder may have; where the system names no limit, the
// usual one.
qsizetype longestName(const QByteArray& folder) {
    const long max = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return max > 0 ? qsizetype(max) : NAME_MAX;
}

// The new file, not yet under the target's name. Where the file system allows it the file
// has no name at all until it is complete, so that a process killed half-way leaves nothing
// behind; elsewhere it has a temporary name, removed again when the save fails.
class TNewFile {
public:
    TNewFile(const QByteArray& target, const QByteArray& folder)
        : m_target(target), m_folder(folder) {
        int fd;
        do
            fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        while (fd < 0 && errno == EINTR);
        // EISDIR and EOPNOTSUPP: a system or a file system without unnamed files.
        if (fd < 0 && (errno == EISDIR || errno == EOPNOTSUPP)) {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            const qsizetype nameMax = longestName(folder);
            for (int tries = 0; fd < 0 && tries < 100; ++tries) {
                m_named = temporaryName(target, nameMax);
                fd = ::open(m_named.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                if (fd < 0 && errno != EEXIST)
                    break;
            }
            if (fd >= 0 && ::fchmod(fd, 0666 & ~mask) != 0) {
                const int code = errno;
                ::close(fd);
                ::unlink(m_named.constData());
                errno = code;
                fd = -1;
            }
            if (fd < 0)
                m_named.clear();
        }
        m_fd = TFileDescriptor(fd);
    }
    ~TNewFile() {
        if (!m_named.isEmpty())
            ::unlink(m_named.constData());
    }
    TNewFile(const TNewFile&) = delete;
    TNewFile& operator=(const TNewFile&) = delete;

    int Get() const { return m_fd.Get(); }
    bool IsOpen() const { return m_fd.IsOpen(); }

    // Puts the complete file in the target's place in one step; false, with errno set, when
    // that fails (the target is then as it was).
    // `replacing` tells whether a file stands under the target's name.
    bool Commit(bool replacing) {
        if (m_named.isEmpty()) {
            // A name can only be given to a file where none stands: a new file takes the
            // target's name at once, unless one appeared there meanwhile; otherwise the file
            // gets a temporary name first, which then replaces the target's.
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd.Get());
            if (!replacing && ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, m_target.constData(),
                                       AT_SYMLINK_FOLLOW) == 0)
                return m_fd.Close();
            if (!replacing && errno != EEXIST)
                return false;
            const qsizetype nameMax = longestName(m_folder);
            for (int tries = 0; m_named.isEmpty() && tries < 100; ++tries) {
                QByteArray name = temporaryName(m_target, nameMax);
                if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(),
                             AT_SYMLINK_FOLLOW) == 0)
                    m_named = std::move(name);
                else if (errno != EEXIST)
                    return false;
            }
            if (m_named.isEmpty())
                return false;
        }
        if (!m_fd.Close() || ::rename(m_named.constData(), m_target.constData()) != 0)
            return false;
        m_named.clear();
        return true;
    }

private:
    QByteArray m_target, m_folder;
    QByteArray m_named; // the file's temporary name, while it has one
    TFileDescriptor m_fd;
};

} // namespace

namespace {

// The file a save writes: at the end of the chain of links that starts at `native`, each
// link naming the next from its own folder when it is relative. The chain is bounded as the
// system bounds it when it opens a file (ELOOP beyond, so a loop is refused). `exists` and
// `st` tell what stands at the end; nothing there (a dangling last link) is a new file.
QByteArray followLinks(QByteArray native, const QString& fileName, bool& exists, struct stat& st) {
    constexpr int kMaxLinks = 40;
    for (int links = 0;; ++links) {
        exists = ::lstat(native.constData(), &st) == 0;
        if (!exists || !S_ISLNK(st.st_mode))
            return native;
        if (links == kMaxLinks)
            RaiseLastOSError(ELOOP, fileName);
        char link[PATH_MAX];
        const ssize_t n = ::readlink(native.constData(), link, sizeof link);
        if (n < 0)
            RaiseLastOSError(errno, fileName);
        if (size_t(n) >= sizeof link)
            RaiseLastOSError(ENAMETOOLONG, fileName);
        const qsizetype slash = native.lastIndexOf('/');
        native = (link[0] == '/' || slash < 0 ? QByteArray() : native.left(slash + 1)) +
                 QByteArray(link, n);
    }
}

} // namespace

void SaveBytesAtomically(const QString& fileName, const QByteArray& bytes, TSaveSync sync) {
    // What stands under the name now decides whether it may be written over, and the mode
    // the new file takes. A link is written through: the file at the end of its chain takes
    // the new bytes, and every link stays.
    // The name's own bytes: a name that is not UTF-8 is saved into its file, not a second one.
    struct stat old {};
    bool exists = false;
    const QByteArray native = followLinks(NativeFileName(fileName), fileName, exists, old);
    if (exists && S_ISDIR(old.st_mode))
        RaiseLastOSError(EISDIR, fileName);
    // Only a regular file is written over: a new file in the place of a pipe or a device
    // node would break it for every program that uses it. The refusal is the one a reader
    // of such an entry meets (OpenRegularFile).
    if (exists && !S_ISREG(old.st_mode))
        RaiseLastOSError(EACCES, fileName);
    if (exists && IsReadOnlyFileMode(old.st_mode))
        RaiseLastOSError(EACCES, fileName);
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : native.left(slash);
    TNewFile file(native, folder);
    // The new file takes the old one's place, so it takes its permission bits exactly.
    // Waiting for the disk makes the save survive a power failure too; without it the save
    // is still whole or nothing for every program that reads the file.
    if (!file.IsOpen() || (exists && ::fchmod(file.Get(), old.st_mode & 07777) != 0) ||
        !WriteAll(file.Get(), bytes) ||
        (sync == TSaveSync::UntilOnDisk && ::fsync(file.Get()) != 0) || !file.Commit(exists))
        RaiseLastOSError(errno, fileName);
}
