// The common routines both programs share.
#include "tarviscocommon.h"

#include "platform/cursors.h"
#include "platform/exceptions.h"
#include "platform/filebytes.h"
#include "platform/filenames.h"
#include "platform/format.h"
#include "platform/textcodec.h"
#include "platform/versionrecord.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <fcntl.h>

TFileVersion GetFileVersion(const QString& fileName) {
    TVersionRecordNumbers n;
    if (!ReadVersionRecord(fileName, n))
        return {};
    return {n.major, n.minor, n.release, n.build};
}

QString FileVersionStr(const QString& fileName) {
    const TFileVersion v = GetFileVersion(fileName);
    return QStringLiteral("%1.%2.%3.%4").arg(v.major).arg(v.minor).arg(v.release).arg(v.build);
}

QString ProgramVersionStr() {
    // The running image itself, even when its file was replaced or removed meanwhile (an
    // upgrade while the program runs), so a book never gets "0.0.0.0" written into it.
    static const QString self = QStringLiteral("/proc/self/exe");
    return FileVersionStr(QFile::exists(self) ? self : QCoreApplication::applicationFilePath());
}

int32_t HexToInt(const QString& text) {
    QString digits = text;
    digits.remove(u'#').remove(u'$');
    return BaseNToInt(digits, 16);
}

int32_t BaseNToInt(const QString& text, int base) {
    auto BaseNDigit = [base](QChar ch) -> uint32_t {
        const char16_t c = ch.unicode();
        int v;
        if (c >= u'0' && c <= u'9')
            v = c - u'0';
        else if (c >= u'A' && c <= u'Z')
            v = c - u'A' + 10;
        else if (c >= u'a' && c <= u'z')
            v = c - u'a' + 10;
        else
            throw EConvertError(QStringLiteral("Invalid base-N digit: ") + ch);
        if (v >= base)
            throw EConvertError(QStringLiteral("The base-N digit ") + ch +
                                QStringLiteral(" is not used in base ") + QString::number(base) +
                                u'.');
        return uint32_t(v);
    };
    // The base multiplied by itself exponent times, wrapping in 32 bits; by squaring, so that
    // a long text costs no more than a few multiplications per digit.
    auto BasePower = [base](qsizetype exponent) -> uint32_t {
        uint32_t p = 1, factor = uint32_t(base);
        for (; exponent > 0; exponent >>= 1) {
            if (exponent & 1)
                p *= factor;
            factor *= factor;
        }
        return p;
    };
    uint32_t result = 0;
    const qsizetype n = text.size();
    for (qsizetype pos = 1; pos <= n; ++pos)
        result += BaseNDigit(text[pos - 1]) * BasePower(n - pos);
    return int32_t(result);
}

QString URLEncode(const QString& text) {
    static const char hex[] = "0123456789ABCDEF";
    QString r;
    r.reserve(text.size() * 3);
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
            c == u'-' || c == u'.' || c == u'_' || c == u'~') {
            r += ch;
        } else if (c == u' ') {
            r += u'+';
        } else if (c < 256) {
            r += u'%';
            r += QChar(hex[c >> 4]);
            r += QChar(hex[c & 15]);
        } else {
            r += QStringLiteral("%26%23") + QString::number(c) + QStringLiteral("%3b");
        }
    }
    return r;
}

bool SaveStringArrayUTF8(const StringArray& lines, const QString& fileName) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += EncodeUtf8(line);
        bytes += "\r\n";
    }
    // Kestrune writes a book per file, thousands in one run: waiting for the disk after
    // each one would multiply the run's time many times over.
    SaveBytesAtomically(fileName, bytes, TSaveSync::NoWait);
    return true;
}

bool CreateEmptyFile(const QString& fileName) {
    TFileDescriptor fd(::open(NativeFileName(fileName).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.IsOpen() || !fd.Close())
        RaiseLastOSError(errno, fileName);
    return true;
}

bool IsValidFileNameChar(QChar c) {
    switch (c.unicode()) {
    case 0:
    case u'"':
    case u'*':
    case u'/':
    case u':':
    case u'<':
    case u'>':
    case u'?':
    case u'\\':
    case u'|':
        return false;
    default:
        return true;
    }
}

bool IsValidFileName(const QString& name) {
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (!IsValidFileNameChar(c))
            return false;
    return true;
}

TRect ShrinkRect(const TRect& r, int32_t a) {
    // 32-bit arithmetic that wraps around rather than overflowing.
    const auto add = [](int32_t x, int32_t y) { return int32_t(uint32_t(x) + uint32_t(y)); };
    const auto sub = [](int32_t x, int32_t y) { return int32_t(uint32_t(x) - uint32_t(y)); };
    return {add(r.left, a), add(r.top, a), sub(r.right, a), sub(r.bottom, a)};
}

bool PointInRect(int32_t x, int32_t y, const TRect& r) {
    return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

void InitTarviscoCommon() {
    SetHandPointCursor(Qt::PointingHandCursor);
}
