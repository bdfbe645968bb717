// The strict integer conversion that reads every number a user writes.
#include "intconv.h"

#include "exceptions.h"
#include "format.h"

static int hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

bool TryStrToInt(QStringView s, int32_t& value) {
    const qsizetype n = s.size();
    qsizetype i = 0;
    // Only U+0020 is skipped, and only in front: a tab, or a blank after the digits, makes the
    // text no integer.
    while (i < n && s[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    // A lone sign, such as "-", is no integer.
    if (i >= n)
        return false;

    bool hex = false;
    if (s[i] == u'$' || s[i] == u'x' || s[i] == u'X') {
        hex = true;
        ++i;
    } else if (s[i] == u'0' && i + 1 < n && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // A prefix with no digits after it, such as "$" or "0x", is no integer.
    if (i >= n)
        return false;

    if (hex) {
        uint32_t acc = 0;
        for (; i < n; ++i) {
            const int d = hexDigit(s[i].unicode());
            // Once acc is above 0x0FFFFFFF, another digit would shift bits out. Leading zeros keep
            // acc at 0, so "$000000001" is still accepted.
            if (d < 0 || acc > 0x0FFFFFFFu)
                return false;
            acc = (acc << 4) | uint32_t(d);
        }
        // The negation wraps modulo 2^32: "$FFFFFFFF" gives -1 and "-$80000000" gives -2147483648.
        value = int32_t(negative ? 0u - acc : acc);
        return true;
    }

    // Decimal: accumulate the magnitude in 64 bits so that -2147483648 is in range.
    uint64_t acc = 0;
    const uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    for (; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        acc = acc * 10 + (c - u'0');
        // The check after every digit keeps acc at most ten times the limit plus 9, well inside 64
        // bits.
        if (acc > limit)
            return false;
    }
    // The magnitude is negated as unsigned: for "-2147483648" a signed negation of 2147483648
    // would overflow.
    value = negative ? int32_t(0u - uint32_t(acc)) : int32_t(acc);
    return true;
}

int32_t StrToInt(QStringView s) {
    int32_t v = 0;
    if (!TryStrToInt(s, v))
        throw EConvertError(
            Format(QStringLiteral("''%s'' is not a valid integer value"), {s.toString()}));
    return v;
}
