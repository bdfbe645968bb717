// Entries of the file system.
#include "fileops.h"

#include "filebytes.h"
#include "filenames.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool statOf(const QString& path, struct stat& st) {
    return !path.isEmpty() && ::stat(NativeFileName(path).constData(), &st) == 0;
}

// The extension at the end of a name, letters compared without regard to case.
bool endsWithExtension(const char* name, size_t len, QLatin1StringView ext) {
    const size_t n = size_t(ext.size());
    if (len < n)
        return false;
    const char* e = name + len - n;
    auto lower = [](char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); };
    for (size_t i = 0; i < n; ++i)
        if (lower(e[i]) != lower(ext[qsizetype(i)].toLatin1()))
            return false;
    return true;
}

bool copyContent(int in, int out) {
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!WriteAll(out, QByteArrayView(buf, n)))
            return false;
    }
}

} // namespace

QString IncludeTrailingPathDelimiter(const QString& path) {
    return path.endsWith(u'/') ? path : path + u'/';
}

bool DirectoryExists(const QString& path) {
    struct stat st;
    return statOf(path, st) && S_ISDIR(st.st_mode);
}

bool FileExists(const QString& path) {
    struct stat st;
    return statOf(path, st) && !S_ISDIR(st.st_mode);
}

std::vector<QString> FindEntries(const QString& folder, QLatin1StringView extension) {
    std::vector<QString> names;
    const QByteArray path = NativeFileName(folder.isEmpty() ? QStringLiteral(".") : folder);
    std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(path.constData()), closedir);
    if (!d)
        return names;
    while (const dirent* e = readdir(d.get())) {
        const size_t len = strlen(e->d_name);
        // Only names that match are decoded: a listing runs on every load of a catalogue.
        if (endsWithExtension(e->d_name, len, extension) && strcmp(e->d_name, ".") != 0 &&
            strcmp(e->d_name, "..") != 0)
            names.push_back(FileNameFromNative(QByteArrayView(e->d_name, qsizetype(len))));
    }
    return names;
}

bool MoveFileNoReplace(const QString& fromPath, const QString& toPath) {
    const QByteArray from = NativeFileName(fromPath);
    const QByteArray to = NativeFileName(toPath);
    // Atomic: the target is never replaced, even one created after the caller looked.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    // File systems without that flag: a hard link cannot replace anything either.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    if (errno == EEXIST)
        return false;
    struct stat st;
    if (::lstat(to.constData(), &st) == 0)
        return false;
    return ::rename(from.constData(), to.constData()) == 0;
}

bool CopyFileNoReplace(const QString& fromPath, const QString& toPath) {
    const QByteArray from = NativeFileName(fromPath);
    const QByteArray to = NativeFileName(toPath);
    struct stat st;
    const TFileDescriptor in = OpenRegularFile(AT_FDCWD, from.constData(), st);
    if (!in.IsOpen())
        return false;
    // O_EXCL: an existing target, or one that appeared meanwhile, makes the copy fail.
    TFileDescriptor out(
        ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777));
    if (!out.IsOpen())
        return false;
    bool ok = copyContent(in.Get(), out.Get());
    ok = out.Close() && ok;
    if (!ok)
        ::unlink(to.constData());
    return ok;
}

bool DeleteFile(const QString& path) {
    const QByteArray native = NativeFileName(path);
    // The folder's permissions alone would let root delete a read-only file.
    struct stat st;
    if (::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
        IsReadOnlyFileMode(st.st_mode))
        return false;
    return ::unlink(native.constData()) == 0;
}

int RemoveFile(const QString& path) {
    const QByteArray native = NativeFileName(path);
    struct stat st;
    if (::stat(native.constData(), &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (::unlink(native.constData()) != 0)
        return errno;
    return 0;
}
