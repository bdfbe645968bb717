// The shelf writer.
#include "shelfwriter.h"

#include "cataloguelisting.h"
#include "platform/exceptions.h"
#include "platform/format.h"
#include "platform/linereader.h"
#include "platform/textcodec.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A book file whole; small enough to read at once, then cut into lines in memory.
QByteArray readBookBytes(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        RaiseLastOSError(errno, path);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0)
        RaiseLastOSError(errno, path);
    if (S_ISDIR(st.st_mode))
        RaiseLastOSError(EISDIR, path);
    QByteArray bytes;
    bytes.resize(st.st_size > 0 ? qsizetype(st.st_size) : 4096);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            RaiseLastOSError(errno, path);
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

void appendLine(QByteArray& out, const QString& line) {
    out += line.toUtf8();
    out += "\r\n";
}

// The line rules of the line reader over one file's bytes, each line appended as its UTF-8
// with CR LF: a line that is valid UTF-8 already is its own encoding, and only the others
// go through decoding (U+FFFD for every ill-formed sequence) and encoding again.
void appendBookLines(QByteArray& out, QByteArrayView bytes) {
    QByteArray clean;
    qsizetype pos = 0;
    const qsizetype n = bytes.size();
    while (pos < n) {
        const void* lf = std::memchr(bytes.data() + pos, '\n', size_t(n - pos));
        const qsizetype end = lf ? static_cast<const char*>(lf) - bytes.data() : n;
        if (!CleanLineBytes(bytes.sliced(pos, end - pos), clean))
            break;
        if (QByteArrayView(clean).isValidUtf8())
            out += clean;
        else
            out += DecodeUtf8Lenient(clean).toUtf8();
        out += "\r\n";
        pos = end + 1;
    }
}

void writeAllOrRaise(int fd, const char* data, size_t size, const QString& fileName) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int code = n < 0 ? errno : EIO;
            ::close(fd);
            RaiseLastOSError(code, fileName);
        }
        data += n, size -= size_t(n);
    }
}

} // namespace

StringArray ShelfHeaderLines() {
    return {QStringLiteral("@@ File created by Tarvisco Folianto."),
            QStringLiteral("@@ https://folianto.tarvisco.example/")};
}

QString ShelfVersionLine(const QString& programVersion) {
    return Format(QStringLiteral("@@ VERSION %s"), {programVersion});
}

void AppendShelfBook(StringArray& lines, const QString& catalogueDir, const QString& fileName) {
    lines.append(QStringLiteral("@BOOK FILENAME ") + fileName);
    lines.append(SplitTextLines(readBookBytes(catalogueDir + fileName)));
    lines.append(QStringLiteral("@END BOOK"));
}

StringArray BuildShelfLines(const QString& catalogueDir, const QString& programVersion) {
    const QString dir = CatalogueDirWithDelimiter(catalogueDir);
    StringArray lines = ShelfHeaderLines();
    lines.append(ShelfVersionLine(programVersion));
    for (const TCatalogueEntry& e : ListCatalogueDirectory(dir))
        AppendShelfBook(lines, dir, e.fileName);
    lines.append(QStringLiteral("@@ EOF"));
    return lines;
}

QByteArray BuildShelfBytes(const QString& catalogueDir, const QString& programVersion) {
    const QString dir = CatalogueDirWithDelimiter(catalogueDir);
    QByteArray out;
    for (const QString& line : ShelfHeaderLines())
        appendLine(out, line);
    appendLine(out, ShelfVersionLine(programVersion));
    for (const TCatalogueEntry& e : ListCatalogueDirectory(dir)) {
        appendLine(out, QStringLiteral("@BOOK FILENAME ") + e.fileName);
        appendBookLines(out, readBookBytes(dir + e.fileName));
        out += "@END BOOK\r\n";
    }
    out += "@@ EOF\r\n";
    return out;
}

QString ShelfTargetName(const QString& chosenName) {
    const qsizetype slash = chosenName.lastIndexOf(u'/');
    const qsizetype dot = chosenName.lastIndexOf(u'.');
    const QString ext = QStringLiteral(".shelf");
    return dot > slash ? chosenName.left(dot) + ext : chosenName + ext;
}

void WriteShelfFile(const StringArray& lines, const QString& targetName) {
    SaveStringArrayUTF8(lines, targetName);
}

void WriteShelfFile(const QByteArray& shelf, const QString& targetName) {
    const QByteArray native = QFile::encodeName(targetName);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        RaiseLastOSError(errno, targetName);
    writeAllOrRaise(fd, shelf.constData(), size_t(shelf.size()), targetName);
    if (::close(fd) != 0)
        RaiseLastOSError(errno, targetName);
}

QString ShelfFileFilter() {
    return QStringLiteral("Bookshelf files (*.shelf)|*.shelf");
}
QString CreatingShelfText() {
    return QStringLiteral("Creating shelf...");
}
