// UTF-8 and Windows-1252 decoding.
#include "textcodec.h"

namespace {

// Length of the well-formed sequence starting at p (1..4), or 0 with `bad` set to the length
// of the maximal subpart to replace by one U+FFFD.
inline int utf8Sequence(const unsigned char* p, const unsigned char* end, char32_t& cp, int& bad) {
    const unsigned char b0 = p[0];
    int need;
    // The second byte's range narrows for some leads: E0 needs A0 or more, ED at most 9F (no
    // surrogates), F0 at least 90, F4 at most 8F (nothing past U+10FFFF).
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0)
            lo = 0xA0;
        else if (b0 == 0xED)
            hi = 0x9F; // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0)
            lo = 0x90;
        else if (b0 == 0xF4)
            hi = 0x8F;
    } else {
        // C0, C1, F5 to FF and lone continuation bytes can never start a sequence.
        bad = 1;
        return 0;
    }
    int i = 1;
    for (; i <= need; ++i) {
        // Running out of bytes covers the lead and the continuations seen: E2 82 at the end gives
        // bad = 2 and one U+FFFD.
        if (p + i >= end) {
            bad = i;
            return 0;
        }
        const unsigned char b = p[i];
        const unsigned char l = (i == 1) ? lo : 0x80, h = (i == 1) ? hi : 0xBF;
        if (b < l || b > h) {
            // The wrong byte is not counted, so the caller starts over at it: E2 41 gives U+FFFD
            // then "A".
            bad = i;
            return 0;
        }
        // Each continuation adds six bits: E2 82 AC builds 0x2, 0x82, then 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    return need + 1;
}

enum class Ill { Reject, Replace, Escape };

template <Ill Mode> bool decode(QByteArrayView bytes, QString& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    // Each input byte gives at most one UTF-16 unit (four bytes give a surrogate pair), so the
    // buffer never overflows and is cut to size at the end.
    QString r(bytes.size(), Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(r.data());
    char16_t* const o0 = o;
    while (p < end) {
        if (*p < 0x80) {
            *o++ = *p++;
            continue;
        }
        char32_t cp;
        int bad = 0;
        const int len = utf8Sequence(p, end, cp, bad);
        if (len == 0) {
            if constexpr (Mode == Ill::Reject)
                return false;
            if constexpr (Mode == Ill::Escape) {
                *o++ = char16_t(0xDC00 + *p++);
                continue;
            }
            *o++ = 0xFFFD;
            p += bad;
            continue;
        }
        p += len;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, giving the pair D83D DE00.
            cp -= 0x10000;
            *o++ = char16_t(0xD800 + (cp >> 10));
            *o++ = char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            *o++ = char16_t(cp);
        }
    }
    r.truncate(o - o0);
    out = std::move(r);
    return true;
}

const char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString DecodeUtf8Lenient(QByteArrayView bytes) {
    QString out;
    decode<Ill::Replace>(bytes, out);
    return out;
}

bool DecodeUtf8Strict(QByteArrayView bytes, QString& out) {
    return decode<Ill::Reject>(bytes, out);
}

QString DecodeUtf8Escaped(QByteArrayView bytes) {
    QString out;
    decode<Ill::Escape>(bytes, out);
    return out;
}

QByteArray EncodeUtf8(QStringView text) {
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    const auto isLoneSurrogate = [p, n](qsizetype i) {
        // A high surrogate with no low after it, or a low one with no high before it.
        if ((p[i] & 0xF800) != 0xD800)
            return false;
        if (p[i] <= 0xDBFF)
            return i + 1 >= n || !QChar::isLowSurrogate(p[i + 1]);
        return i == 0 || !QChar::isHighSurrogate(p[i - 1]);
    };
    // Almost every text holds no surrogate at all: one scan, then the toolkit's fast encoder.
    qsizetype i = 0;
    while (i < n && !isLoneSurrogate(i))
        ++i;
    // From the first lone surrogate on, each one becomes U+FFFD in a copy, since the pair test
    // still reads the unchanged text.
    if (i == n)
        return text.toUtf8();
    QString fixed = text.toString();
    for (; i < n; ++i)
        if (isLoneSurrogate(i))
            fixed[i] = QChar::ReplacementCharacter;
    return fixed.toUtf8();
}

QByteArray EncodeUtf8Escaped(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        else if (c >= 0xDC80 && c <= 0xDCFF) {
            out += char(c - 0xDC00); // a byte kept by DecodeUtf8Escaped
            continue;
        } else if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD; // no other lone surrogate has bytes of its own
        // UTF-8 widths: below 0x80 one byte, below 0x800 two, below 0x10000 three, else four.
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool IsEscapedByte(QStringView text, qsizetype i) {
    const char16_t c = text[i].unicode();
    // A unit in the escape range right after a high surrogate is the low half of a real pair, not
    // a kept byte.
    return c >= 0xDC80 && c <= 0xDCFF && (i == 0 || !text[i - 1].isHighSurrogate());
}

QString DecodeAnsi(QByteArrayView bytes) {
    QString r(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Only bytes 0x80 to 0x9F use the table; every other byte keeps its own value as the code
        // point.
        r[i] = QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return r;
}

bool StartsWithUtf8Bom(QByteArrayView bytes) {
    return bytes.size() >= 3 && bytes.first(3) == QByteArrayView(kUtf8Bom, 3);
}
