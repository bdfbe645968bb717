// File operations of the file actions, and their texts.
#include "fileactions.h"

#include "platform/exceptions.h"
#include "platform/filebytes.h"
#include "platform/filenames.h"
#include "platform/format.h"
#include "platform/strutils.h"
#include "shared/tarviscocommon.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The directory and name are joined without a delimiter, so catalogueDir must already end with
// one: "/books/" and "a.book" give "/books/a.book".
QByteArray nativePath(const QString& dir, const QString& name) {
    return NativeFileName(dir + name);
}

// Copies in 64 KiB chunks held on the stack; a read interrupted by a signal is retried, a read of
// 0 bytes means end of file and returns true, and any read or write error returns false.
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

// Refuses the empty name, "." and "..", any name with '/' or NUL; "..x" and "a b" pass, "a/b" does
// not.
bool IsCatalogueEntryName(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

void CreateNewBookFile(const QString& catalogueDir, const QString& fileName) {
    // An invalid name raises with EINVAL and the joined path before anything is created.
    if (!IsCatalogueEntryName(fileName))
        RaiseLastOSError(EINVAL, catalogueDir + fileName);
    CreateEmptyFile(catalogueDir + fileName);
}

bool MoveBookFile(const QString& catalogueDir, const QString& fromName, const QString& toName) {
    if (!IsCatalogueEntryName(fromName) || !IsCatalogueEntryName(toName))
        return false;
    const QByteArray from = nativePath(catalogueDir, fromName);
    const QByteArray to = nativePath(catalogueDir, toName);
    // Atomic: the target is never replaced, even one created after the naming rule looked.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // These three codes mean the flag itself is unsupported; any other failure, such as EEXIST for
    // an existing target or ENOENT for a missing source, ends the move with false.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    // File systems without that flag: a hard link cannot replace anything either.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    if (errno == EEXIST)
        return false;
    // When linking fails for another reason, the plain rename below is tried only if no entry at
    // all exists under the target name; lstat counts even a dangling link as present.
    struct stat st;
    if (::lstat(to.constData(), &st) == 0)
        return false;
    return ::rename(from.constData(), to.constData()) == 0;
}

bool CopyBookFile(const QString& catalogueDir, const QString& fromName, const QString& toName) {
    if (!IsCatalogueEntryName(fromName) || !IsCatalogueEntryName(toName))
        return false;
    const QByteArray from = nativePath(catalogueDir, fromName);
    const QByteArray to = nativePath(catalogueDir, toName);
    const TFileDescriptor in(::open(from.constData(), O_RDONLY | O_CLOEXEC));
    struct stat st;
    // A source that cannot be opened or examined, or that is a folder, fails before any target is
    // created.
    if (!in.IsOpen() || ::fstat(in.Get(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    // O_EXCL: an existing target, or one that appeared meanwhile, makes the copy fail.
    TFileDescriptor out(
        ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777));
    // The target was created with the source's permission bits, masked to 0777 and lowered further
    // by the umask; an open failure such as EEXIST returns false with nothing written.
    if (!out.IsOpen())
        return false;
    bool ok = copyContent(in.Get(), out.Get());
    // Close is called first so it runs even after a failed copy, and a write error reported only
    // on close still fails the copy.
    ok = out.Close() && ok;
    if (!ok)
        ::unlink(to.constData());
    return ok;
}

bool DeleteBookFile(const QString& catalogueDir, const QString& fileName) {
    if (!IsCatalogueEntryName(fileName))
        return false;
    const QByteArray path = nativePath(catalogueDir, fileName);
    // The folder's permissions alone would let root delete a read-only book.
    struct stat st;
    // lstat does not follow links: a symbolic link is not regular, so it is unlinked itself, and a
    // folder fails in unlink.
    if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
        IsReadOnlyFileMode(st.st_mode))
        return false;
    return ::unlink(path.constData()) == 0;
}

// Exact match first, then locale-aware comparison without regard to case: for {"Alpha", "beta"}
// and "Beta" the exact search fails and the loop returns 1.
qsizetype IndexOfListedName(const QStringList& names, const QString& name) {
    const qsizetype exact = names.indexOf(name);
    if (exact >= 0)
        return exact;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (SameTextLocale(names[i], name))
            return i;
    return -1;
}

QString NewBookCaption() {
    return QStringLiteral("New Book");
}
QString NewBookPrompt() {
    return QStringLiteral("Please enter a new, unique, file name:");
}
QString RenameCaption() {
    return QStringLiteral("Rename Item");
}
QString RenamePrompt() {
    return QStringLiteral("Please enter the new (unique) name of the catalogue item:");
}
QString DuplicatePrompt() {
    return QStringLiteral(
        "Please enter the new (unique) name of the new, duplicate, catalogue item:");
}

QString RenamedButNotFoundMessage() {
    return QStringLiteral("The file was successfully renamed by the operating system, but could "
                          "not be found afterwards. This was highly unexpected.");
}
QString RenameFailedMessage() {
    return QStringLiteral("The operating system could not rename the file.");
}
QString CopiedButNotFoundMessage() {
    return QStringLiteral("The file was successfully copied by the operating system, but the new "
                          "file could not be found afterwards. This was highly unexpected.");
}
QString CopyFailedMessage() {
    return QStringLiteral("The operating system could not copy the file.");
}

// For the listed name "Odyssey" the message reads "The file Odyssey.book could not be deleted."
QString DeleteFailedMessage(const QString& listedName) {
    return Format(QStringLiteral("The file %s could not be deleted."),
                  {listedName + QStringLiteral(".book")});
}

TDeleteConfirmationTexts DeleteConfirmationTexts(const QString& listedName,
                                                 const QString& bookFilePath) {
    TDeleteConfirmationTexts t;
    t.caption = QStringLiteral("Tarvisco Folianto");
    t.title = QStringLiteral("Confirm Removal");
    t.text =
        Format(QStringLiteral("Are you sure that you want to remove the book file named \"%s\"?"),
               {listedName});
    t.removeCaption = QStringLiteral("Remove");
    t.removeNote = QStringLiteral("Remove the book from the catalogue.");
    t.keepCaption = QStringLiteral("Keep");
    t.keepNote = QStringLiteral("Keep the book in the catalogue.");
    t.expandCaption = QStringLiteral("Technical Details");
    // The explanation ends with a blank line, and the full path of the book's file follows on its
    // own.
    t.expandedText = QStringLiteral("If you remove the book item from the catalogue, the "
                                    "corresponding *.book file will be removed from the file "
                                    "system. In this case, the file is\r\n\r\n") +
                     bookFilePath;
    return t;
}
