// A profile-style reader for single INI values.
#include "profile.h"

#include "exceptions.h"
#include "filebytes.h"
#include "strutils.h"
#include "textcodec.h"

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
    bool inSection = false;
    qsizetype pos = 0;
    const qsizetype n = bytes.size();
    while (pos < n) {
        qsizetype e = pos;
        const char* p = bytes.constData();
        while (e < n && p[e] != '\r' && p[e] != '\n')
            ++e;
        const QByteArrayView line = trimBytes(bytes.sliced(pos, e - pos));
        pos = e + 1;
        if (line.isEmpty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            const qsizetype close = line.indexOf(']');
            const QByteArrayView name =
                trimBytes(close < 0 ? line.sliced(1) : line.sliced(1, close - 1));
            inSection = sameName(name, section);
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        if (sameName(trimBytes(line.first(eq)), key))
            return DecodeAnsi(trimBytes(line.sliced(eq + 1)));
    }
    return def;
}
