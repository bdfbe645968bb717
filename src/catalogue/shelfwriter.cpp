// The shelf writer.
#include "shelfwriter.h"

#include "cataloguelisting.h"
#include "platform/filebytes.h"
#include "platform/filenames.h"
#include "platform/fileops.h"
#include "platform/format.h"
#include "platform/linereader.h"
#include "platform/textcodec.h"

#include <cstring>

namespace {

// True when the lines of the text, each followed by CR LF, are the text itself: every line
// ends with CR LF (the last one may end without), no lone CR, no 1A byte, valid UTF-8.
bool isOwnShelfForm(QByteArrayView text) {
    const char* b = text.data();
    const size_t n = size_t(text.size());
    if (std::memchr(b, 0x1A, n))
        return false;
    for (const char* p = b; (p = static_cast<const char*>(std::memchr(p, '\r', n - size_t(p - b))));
         ++p)
        if (size_t(p - b) + 1 >= n || p[1] != '\n')
            return false;
    for (const char* p = b; (p = static_cast<const char*>(std::memchr(p, '\n', n - size_t(p - b))));
         ++p)
        if (p == b || p[-1] != '\r')
            return false;
    return text.isValidUtf8();
}

void appendLine(QByteArray& out, const QString& line) {
    out += EncodeUtf8(line);
    out += "\r\n";
}

// The line rules of the line reader over one file's bytes, each line appended as its UTF-8
// with CR LF: a line that is valid UTF-8 already is its own encoding, and only the others
// go through decoding (U+FFFD for every ill-formed sequence) and encoding again.
void appendBookLines(QByteArray& out, QByteArrayView bytes) {
    // Most books already are what the shelf holds: CR LF lines of valid UTF-8.
    if (isOwnShelfForm(bytes)) {
        out += bytes;
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            out += "\r\n";
        return;
    }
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
            out += EncodeUtf8(DecodeUtf8Lenient(clean));
        out += "\r\n";
        pos = end + 1;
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

QByteArray BuildShelfBytes(const QString& catalogueDir, const QString& programVersion) {
    const QString dir = IncludeTrailingPathDelimiter(catalogueDir);
    QByteArray out;
    for (const QString& line : ShelfHeaderLines())
        appendLine(out, line);
    appendLine(out, ShelfVersionLine(programVersion));
    // Books are read relative to the folder, which is looked up once.
    const TFolderReader folder(dir);
    QByteArray book;
    for (const TCatalogueEntry& e : ListCatalogueDirectory(dir)) {
        appendLine(out, QStringLiteral("@BOOK FILENAME ") + FileNameForDisplay(e.fileName));
        folder.ReadExistingFile(e.fileName, book);
        appendBookLines(out, book);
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

void WriteShelfFile(const QByteArray& shelf, const QString& targetName) {
    // A shelf is replaced only by a complete new one: a full disk or a kill half-way keeps
    // the old shelf whole.
    SaveBytesAtomically(targetName, shelf);
}

QString ShelfFileFilter() {
    return QStringLiteral("Bookshelf files (*.shelf)|*.shelf");
}
QString CreatingShelfText() {
    return QStringLiteral("Creating shelf...");
}
