// Trimming and the two kinds of comparison without regard to case.
#include "strutils.h"

#include "collation.h"

QStringView TrimmedView(QStringView s) {
    qsizetype b = 0, e = s.size();
    // Anything at or below U+0020 counts as blank, controls included: "\t a\n" gives "a", and an
    // all-blank text an empty view.
    while (b < e && s[b].unicode() <= 0x20)
        ++b;
    while (e > b && s[e - 1].unicode() <= 0x20)
        --e;
    return s.sliced(b, e - b);
}

QString Trim(QStringView s) {
    return TrimmedView(s).toString();
}

static inline char16_t upperAscii(char16_t c) {
    // Only a to z and A to Z move by 32; other characters, accented letters too, stay as they are.
    return (c >= u'a' && c <= u'z') ? c - 32 : c;
}
static inline char16_t lowerAscii(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? c + 32 : c;
}

QString UpperCaseAscii(QStringView s) {
    QString r(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        r[i] = QChar(upperAscii(s[i].unicode()));
    return r;
}

QString LowerCaseAscii(QStringView s) {
    QString r(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        r[i] = QChar(lowerAscii(s[i].unicode()));
    return r;
}

int CompareTextAscii(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Letters fold to upper case before subtracting, so "abc" against "ABD" gives 'C' minus
        // 'D', -1; a prefix ties until the length difference decides: "ab" against "abc" is -1.
        const int d = int(upperAscii(a[i].unicode())) - int(upperAscii(b[i].unicode()));
        if (d != 0)
            return d;
    }
    return int(a.size() - b.size());
}

bool SameTextAscii(QStringView a, QStringView b) {
    // Comparing sizes first skips the scan for texts of different length.
    return a.size() == b.size() && CompareTextAscii(a, b) == 0;
}

int CompareTextLocale(const QString& a, const QString& b) {
    return UserCollator().compare(a, b);
}

bool SameTextLocale(const QString& a, const QString& b) {
    return CompareTextLocale(a, b) == 0;
}
