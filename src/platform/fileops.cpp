// Entries of the file system.
#include "fileops.h"

#include "filebytes.h"
#include "filenames.h"

#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An empty path is refused before the system is asked; stat follows links, so a link whose target
// is gone counts as no entry.
bool statOf(const QString& path, struct stat& st) {
    return !path.isEmpty() && ::stat(NativeFileName(path).constData(), &st) == 0;
}

// The extension at the end of a name, letters compared without regard to case.
bool endsWithExtension(const char* name, size_t len, QLatin1StringView ext) {
    // Only the last n bytes of the name are compared. For "Notes.BOOK" and ".book", n is 5 and e
    // points at ".BOOK"; lower folds only ASCII A to Z, so any other byte must match exactly.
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

// Calls `each` with the name of every entry of the folder but "." and "..", as bytes; stops
// when it returns true. False when the folder cannot be listed.
template <class F> bool forEachEntry(const QString& folder, F each) {
    const QByteArray path = NativeFileName(folder.isEmpty() ? QStringLiteral(".") : folder);
    // The deleter closes the folder on every way out, the early break included.
    std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(path.constData()), closedir);
    if (!d)
        return false;
    while (const dirent* e = readdir(d.get()))
        if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0 &&
            each(QByteArrayView(e->d_name, qsizetype(strlen(e->d_name)))))
            break;
    return true;
}

// The entry of the folder whose shown name is `shown`; empty when there is none.
QString entryShownAs(const QString& folder, const QString& shown) {
    // The first entry listed whose shown form matches wins; returning true stops the listing
    // there.
    QString found;
    forEachEntry(folder, [&](QByteArrayView native) {
        const QString name = FileNameFromNative(native);
        if (FileNameForDisplay(name) != shown)
            return false;
        found = name;
        return true;
    });
    return found;
}

bool copyContent(int in, int out) {
    char buf[1 << 16];
    for (;;) {
        // A read interrupted by a signal is tried again; zero bytes read means the end of the
        // input.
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

// A read-only file (IsReadOnlyFileMode) is kept, as the system's own delete keeps it: the
// folder's permissions alone would let root delete it.
bool isReadOnlyFile(const QByteArray& native) {
    struct stat st;
    // lstat is used so that a link is judged by itself, never by its target: a link to a read-only
    // file can still be deleted.
    return ::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           IsReadOnlyFileMode(st.st_mode);
}

} // namespace

QString IncludeTrailingPathDelimiter(const QString& path) {
    // An empty path becomes "/", because "" does not end with the delimiter.
    return path.endsWith(u'/') ? path : path + u'/';
}

QString ExcludeTrailingPathDelimiter(const QString& path) {
    // The size check keeps "/" whole; only one delimiter goes, so "a//" gives "a/".
    return path.size() > 1 && path.endsWith(u'/') ? path.chopped(1) : path;
}

QString ExtractFilePath(const QString& path) {
    // With no delimiter, lastIndexOf gives -1 and left(0) is empty; "/a/b" gives left(3), "/a/".
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString ExtractFileName(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString CurrentDirectory() {
    std::vector<char> buf(4096);
    // The buffer doubles only while getcwd reports ERANGE (too small); any other failure gives an
    // empty string.
    while (!::getcwd(buf.data(), buf.size())) {
        if (errno != ERANGE)
            return QString();
        buf.resize(buf.size() * 2);
    }
    return FileNameFromNative(buf.data());
}

QString ExpandFileName(const QString& path) {
    const QString full = path.startsWith(u'/') ? path : CurrentDirectory() + u'/' + path;
    QStringList parts;
    // With the current folder "/home/u", "../x/./y/" gives the parts home, x, y and then
    // "/home/x/y/". A ".." at the root is dropped, so the result never climbs above "/".
    for (const QString& part : full.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (part != u".") {
            parts.append(part);
        }
    }
    const QString joined = u'/' + parts.join(u'/');
    // The parts check keeps "/" from becoming "//".
    return path.endsWith(u'/') && parts.size() > 0 ? joined + u'/' : joined;
}

QString PathFromDisplay(const QString& shown) {
    // A path that exists as written is returned at once, with no listing read.
    if (PathExists(shown))
        return shown;
    const QStringList parts = shown.split(u'/');
    QString path;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            path += u'/';
        const QString& part = parts[i];
        // The leading empty part of an absolute path is kept, so path starts as "/". For a
        // relative path's first part, path is empty, and forEachEntry lists "." instead.
        if (part.isEmpty() || part == u"." || part == u".." || PathExists(path + part)) {
            path += part;
            continue;
        }
        // The folder searched is the path built so far, which already holds the real names of the
        // parts matched before.
        const QString match = entryShownAs(path, part);
        path += match.isEmpty() ? part : match;
    }
    return path;
}

bool PathExists(const QString& path) {
    struct stat st;
    return statOf(path, st);
}

QString ResolveDotParts(const QString& path) {
    const QStringList parts = path.split(u'/');
    // A path without dot parts makes no system call.
    if (!parts.contains(QStringLiteral(".")) && !parts.contains(QStringLiteral("..")))
        return path;
    const std::unique_ptr<char, decltype(&::free)> real(
        ::realpath(NativeFileName(path).constData(), nullptr), &::free);
    return real ? FileNameFromNative(QByteArray(real.get())) : path;
}

bool DirectoryExists(const QString& path) {
    struct stat st;
    return statOf(path, st) && S_ISDIR(st.st_mode);
}

bool FileExists(const QString& path) {
    struct stat st;
    return statOf(path, st) && !S_ISDIR(st.st_mode);
}

QString NearestExistingFolder(const QString& path) {
    QString folder = ExcludeTrailingPathDelimiter(path);
    // A relative "a/b" goes to "a" and then to empty; an absolute path stops at "/" at the latest.
    while (!folder.isEmpty() && folder != u"/" && !DirectoryExists(folder))
        folder = ExcludeTrailingPathDelimiter(ExtractFilePath(folder));
    return folder;
}

std::vector<QString> FindEntries(const QString& folder, QLatin1StringView extension) {
    std::vector<QString> names;
    forEachEntry(folder, [&](QByteArrayView native) {
        // Only names that match are decoded: a listing runs on every load of a catalogue.
        if (endsWithExtension(native.data(), size_t(native.size()), extension))
            names.push_back(FileNameFromNative(native));
        // Returning false keeps the listing going through every entry.
        return false;
    });
    return names;
}

bool MoveFileNoReplace(const QString& fromPath, const QString& toPath) {
    const QByteArray from = NativeFileName(fromPath);
    const QByteArray to = NativeFileName(toPath);
    // Atomic: the target is never replaced, even one created after the caller looked.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Only a rename flag that the file system lacks leads to the fallback; an existing target or a
    // missing source ends the move here.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    // File systems without that flag: a hard link cannot replace anything either.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    // When the link cannot be made for another reason, such as a folder or a file system without
    // hard links, the move falls back to lstat and a plain rename. lstat refuses any existing
    // target, a dangling link included.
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
    // Close runs first, so it is called even after a failed copy, and its failure counts.
    ok = out.Close() && ok;
    if (!ok)
        ::unlink(to.constData());
    return ok;
}

bool DeleteFile(const QString& path) {
    const QByteArray native = NativeFileName(path);
    if (isReadOnlyFile(native))
        return false;
    // unlink does not remove a folder, so a folder gives false here.
    return ::unlink(native.constData()) == 0;
}

int RemoveFile(const QString& path) {
    const QByteArray native = NativeFileName(path);
    struct stat st;
    // stat follows links, so a link to a folder gives EISDIR, while the read-only check looks at
    // the link itself.
    if (::stat(native.constData(), &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (isReadOnlyFile(native))
        return EACCES;
    if (::unlink(native.constData()) != 0)
        return errno;
    return 0;
}
