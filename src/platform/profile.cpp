// A profile-style reader for single INI values.
#include "profile.h"

#include "exceptions.h"
#include "filebytes.h"
#include "strutils.h"
#include "textcodec.h"

#include <cstring>

namespace {

// Blanks and tabs are what the system trims around names and values.
QByteArrayView trimBytes(QByteArrayView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 0x20)
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 0x20)
        --e;
    return s.sliced(b, e - b);
}

// A name in the file against a wanted name: the bytes are ANSI text, compared without regard
// to the case of A to Z, code unit by code unit.
bool sameName(QByteArrayView bytes, QStringView wanted) {
    if (bytes.size() != wanted.size())
        return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const char16_t c = b < 0x80 ? char16_t(b) : DecodeAnsi(bytes.sliced(i, 1))[0].unicode();
        const char16_t w = wanted[i].unicode();
        if (c == w)
            continue;
        const auto lower = [](char16_t x) { return x >= u'A' && x <= u'Z' ? char16_t(x + 32) : x; };
        if (lower(c) != lower(w))
            return false;
    }
    return true;
}

} // namespace

QString ReadProfileString(const QString& fileName, const QString& section, const QString& key,
                          const QString& def) {
    QByteArray bytes;
    try {
        bool exists = false;
        bytes = ReadFileBytes(fileName, exists);
        if (!exists)
            return def;
    } catch (const Exception&) {
        return def; // like the system's reader: a file that cannot be read has no values
    }
    return ReadProfileStringFromBytes(bytes, section, key, def);
}

QString ReadProfileStringFromBytes(QByteArrayView bytes, const QString& section, const QString& key,
                                   const QString& def) {
    // The first key of that name, in the first section of that name that holds it, counts.
    // Outside the wanted section only a line's first character matters, so most lines are
    // passed over without being trimmed or split.
    bool inSection = false;
    const char* const p = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype pos = 0;
    while (pos < n) {
        // Blanks, controls and line ends before a line's text: empty lines vanish here.
        while (pos < n && static_cast<unsigned char>(p[pos]) <= 0x20)
            ++pos;
        if (pos >= n)
            break;
        const void* lf = std::memchr(p + pos, '\n', size_t(n - pos));
        qsizetype e = lf ? static_cast<const char*>(lf) - p : n;
        if (const void* cr = std::memchr(p + pos, '\r', size_t(e - pos)))
            e = static_cast<const char*>(cr) - p;
        const char first = p[pos];
        const QByteArrayView line =
            (first == '[' || inSection) ? trimBytes(bytes.sliced(pos, e - pos)) : QByteArrayView();
        pos = e;
        if (first == '[') {
            const qsizetype close = line.indexOf(']');
            const QByteArrayView name =
                trimBytes(close < 0 ? line.sliced(1) : line.sliced(1, close - 1));
            inSection = sameName(name, section);
            continue;
        }
        if (!inSection || first == ';')
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        if (sameName(trimBytes(line.first(eq)), key))
            return DecodeAnsi(trimBytes(line.sliced(eq + 1)));
    }
    return def;
}
