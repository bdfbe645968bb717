// The shelf writer.
#include "shelfwriter.h"

#include "cataloguelisting.h"
#include "platform/exceptions.h"
#include "platform/format.h"
#include "platform/linereader.h"

#include <QFile>
#include <cerrno>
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

QString ShelfTargetName(const QString& chosenName) {
    const qsizetype slash = chosenName.lastIndexOf(u'/');
    const qsizetype dot = chosenName.lastIndexOf(u'.');
    const QString ext = QStringLiteral(".shelf");
    return dot > slash ? chosenName.left(dot) + ext : chosenName + ext;
}

void WriteShelfFile(const StringArray& lines, const QString& targetName) {
    SaveStringArrayUTF8(lines, targetName);
}

QString ShelfFileFilter() {
    return QStringLiteral("Bookshelf files (*.shelf)|*.shelf");
}
QString CreatingShelfText() {
    return QStringLiteral("Creating shelf...");
}
