// The old book-file format: its version test and its upgrade.
#include "bookversion.h"

#include "bookvalues.h"
#include "platform/exceptions.h"
#include "platform/filebytes.h"
#include "platform/fileops.h"
#include "platform/inifile.h"
#include "platform/profile.h"
#include "platform/strutils.h"
#include "platform/textcodec.h"

#include <cerrno>

namespace {

QString decodeUtf16(QByteArrayView b, bool bigEndian) {
    // An odd trailing byte is dropped: 5 bytes give 2 characters.
    QString s(b.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) {
        // Code units are copied as they are, surrogates included; the flag only picks which byte
        // is high. LE bytes 41 00 and BE bytes 00 41 both give 'A'.
        const auto lo = uchar(b[2 * i + (bigEndian ? 1 : 0)]);
        const auto hi = uchar(b[2 * i + (bigEndian ? 0 : 1)]);
        s[i] = QChar(char16_t(hi << 8 | lo));
    }
    return s;
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Text that ends in a line break gives no empty last line: "a" CR LF gives one line, and empty
    // text gives none.
    while (i < n) {
        qsizetype e = i;
        while (e < n && text[e] != u'\r' && text[e] != u'\n' && text[e] != QChar(0))
            ++e;
        lines.append(text.mid(i, e - i));
        if (e >= n || text[e] == QChar(0))
            break;
        // CR LF counts as one break; CR CR or LF CR count as two, leaving an empty line between.
        i = (text[e] == u'\r' && e + 1 < n && text[e + 1] == u'\n') ? e + 2 : e + 1;
    }
    return lines;
}

// The file's bytes; a missing file or a folder cannot be upgraded.
QByteArray readAll(const QString& path) {
    bool exists = false;
    QByteArray bytes = ReadFileBytes(path, exists);
    if (!exists)
        RaiseLastOSError(DirectoryExists(path) ? EISDIR : ENOENT, path);
    return bytes;
}

} // namespace

bool IsVersion10BookFile(const QString& path) {
    // Any value beginning "1.0" counts, so "1.05" is taken for a 1.0 file too.
    return ReadProfileString(path, kSectionFileInformation, kKeyProgramVersion)
        .startsWith(QLatin1String("1.0"));
}

bool IsVersion10BookBytes(QByteArrayView bytes) {
    return ReadProfileStringFromBytes(bytes, kSectionFileInformation, kKeyProgramVersion)
        .startsWith(QLatin1String("1.0"));
}

QStringList ReadUpgradeLines(const QByteArray& bytes) {
    const QByteArrayView b(bytes);
    QString text;
    // FF FE is tested before FE FF; bytes with no mark at all are decoded as ANSI.
    if (b.startsWith("\xFF\xFE"))
        text = decodeUtf16(b.sliced(2), false);
    else if (b.startsWith("\xFE\xFF"))
        text = decodeUtf16(b.sliced(2), true);
    else if (StartsWithUtf8Bom(b)) {
        // Invalid UTF-8 gives no lines, so UpgradeBookFile finds no version line and leaves the
        // file unchanged.
        if (!DecodeUtf8Strict(b.sliced(3), text))
            return {};
    } else
        text = DecodeAnsi(b);
    return splitLines(text);
}

bool UpgradeBookFile(const QString& path, const QString& programVersion) {
    QStringList lines = ReadUpgradeLines(readAll(path));
    for (QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        // Lines without "=" (section headers, blank lines) are passed over; the key is trimmed and
        // matched without regard to ASCII case, in any section.
        if (eq < 0 || !SameTextAscii(Trim(QStringView(line).first(eq)), kKeyProgramVersion))
            continue;
        // Only the first version line counts, whatever it holds.
        if (!Trim(QStringView(line).sliced(eq + 1)).startsWith(QLatin1String("1.0")))
            return false;
        // The key is rewritten in its usual spelling, with no blanks around "=": " program version
        // = 1.0" becomes "Program version=" followed by the new version.
        line = kKeyProgramVersion + u'=' + programVersion;
        QString text;
        for (const QString& l : std::as_const(lines))
            text += l + QStringLiteral("\r\n");
        SaveBytesAtomically(path, QByteArray(kUtf8Bom, 3) + EncodeUtf8(text));
        return true;
    }
    return false;
}
