// Date recognition: the ISO 8601 shapes and the month-name-and-year reading.
#include "formatting/dates.h"

#include "platform/intconv.h"
#include "platform/strutils.h"

// Rows hold the month names of one language each, and columns hold month 1 to 12.
// TryParseMonthNameYear checks every row for each month, so a name shared by rows, such as "mars",
// still gives a single month.
const QStringView MonthNames[5][12] = {
    {u"januari", u"februari", u"mars", u"april", u"maj", u"juni", u"juli", u"augusti", u"september",
     u"oktober", u"november", u"december"},
    {u"January", u"February", u"Mars", u"April", u"May", u"June", u"July", u"August", u"September",
     u"October", u"November", u"December"},
    {u"Januar", u"Februar", u"März", u"April", u"Mai", u"Juni", u"Juli", u"August", u"September",
     u"Oktober", u"November", u"Dezember"},
    {u"janvier", u"février", u"mars", u"avril", u"mai", u"juin", u"juillet", u"août", u"septembre",
     u"octobre", u"novembre", u"décembre"},
    {u"enero", u"febrero", u"marzo", u"abril", u"mayo", u"junio", u"julio", u"agosto",
     u"septiembre", u"octubre", u"noviembre", u"diciembre"},
};

// Gregorian rule: 1900 is not a leap year, 2000 is, and 2024 is.
static bool isLeapYear(int64_t y) {
    return y % 400 == 0 || (y % 4 == 0 && y % 100 != 0);
}

// Division rounding towards minus infinity, so that the day count stays right below year 1.
static int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    // C++ division truncates toward zero, so the quotient is lowered by one when the signs differ
    // and there is a remainder. For example, floorDiv(-1, 4) gives -1, not 0.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Day of the week of 1 January, 0 for Monday to 6 for Sunday; 1 January of the year 1 is a
// Monday. 64-bit arithmetic: 365 times a year near 2^31 does not fit in 32 bits.
static int weekdayOfNewYear(int64_t y) {
    const int64_t before = y - 1;
    // The count runs from 1 January of year 1. For y = 2, before = 1 and days = 365, which is 52
    // weeks and one day, so the result is 1 (Tuesday).
    const int64_t days =
        365 * before + floorDiv(before, 4) - floorDiv(before, 100) + floorDiv(before, 400);
    // Adding 7 before the second modulo keeps the result in 0..6 even when days is negative.
    return int(((days % 7) + 7) % 7);
}

// The position is 1-based, and 0 means the character is absent.
int LastCharPos(QStringView text, QChar c) {
    return int(text.lastIndexOf(c) + 1);
}

int ISOWeeksInYear(int32_t year) {
    const int weekday = weekdayOfNewYear(year);
    constexpr int wednesday = 2, thursday = 3;
    // An ISO year has 53 weeks when it starts on a Thursday, or on a Wednesday in a leap year.
    // 2020 began on a Wednesday and was a leap year, so it gives 53.
    return (weekday == thursday || (weekday == wednesday && isLeapYear(year))) ? 53 : 52;
}

int DaysInMonthOfYear(int32_t year, int month) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return isLeapYear(year) ? 29 : 28;
    default:
        // Any month outside 1..12 gives 0, so every day check against it fails.
        return 0;
    }
}

bool TryParseYear(QStringView text, int32_t& year) {
    // At least four characters, so "999" is rejected. The value must also be 1 or more.
    if (text.size() < 4)
        return false;
    int32_t v = 0;
    if (!TryStrToInt(text, v) || v < 1)
        return false;
    year = v;
    return true;
}

bool IsYear(QStringView text) {
    int32_t y = 0;
    return TryParseYear(text, y);
}

bool IsYearWeek(QStringView text) {
    const qsizetype i = text.indexOf(u"-W");
    if (i < 0)
        return false;
    int32_t y = 0;
    if (!TryParseYear(text.left(i), y))
        return false;
    // "-W" and exactly two code units for the week.
    if (text.size() != i + 4)
        return false;
    int32_t w = 0;
    if (!TryStrToInt(text.mid(i + 2, 2), w))
        return false;
    return w >= 1 && w <= ISOWeeksInYear(y);
}

bool TryParseYearMonth(QStringView text, int32_t& year, int& month) {
    // The first hyphen separates year and month, and exactly two characters must follow it:
    // "2024-3" is rejected.
    const qsizetype i = text.indexOf(u'-');
    if (i < 0)
        return false;
    int32_t y = 0;
    if (!TryParseYear(text.left(i), y))
        return false;
    if (text.size() != i + 3)
        return false;
    int32_t m = 0;
    if (!TryStrToInt(text.mid(i + 1, 2), m) || m < 1 || m > 12)
        return false;
    year = y;
    month = int(m);
    return true;
}

bool IsYearMonth(QStringView text) {
    int32_t y = 0;
    int m = 0;
    return TryParseYearMonth(text, y, m);
}

bool IsYearMonthDay(QStringView text) {
    // The last hyphen is used, so the year-and-month part keeps its own hyphen. For "2024-02-30"
    // the day 30 exceeds the 29 days of February 2024, so the text is rejected.
    const qsizetype i = text.lastIndexOf(u'-');
    if (i < 0)
        return false;
    int32_t y = 0;
    int m = 0;
    if (!TryParseYearMonth(text.left(i), y, m))
        return false;
    if (text.size() != i + 3)
        return false;
    int32_t d = 0;
    if (!TryStrToInt(text.mid(i + 1, 2), d))
        return false;
    return d >= 1 && d <= DaysInMonthOfYear(y, m);
}

bool TryParseMonthNameYear(QStringView text, QString& yearMonth) {
    yearMonth.clear();
    const qsizetype i = text.indexOf(u' ');
    if (i < 0)
        return false;
    const QString name = Trim(text.left(i));
    const QString rest = Trim(text.mid(i + 1));

    int month = 0;
    // The break leaves only the row loop. The month == 0 condition is what stops the month loop
    // once a match is found.
    for (int m = 0; m < 12 && month == 0; ++m)
        for (const auto& row : MonthNames)
            if (SameTextAscii(name, row[m])) {
                month = m + 1;
                break;
            }
    if (month == 0)
        return false;

    int32_t y = 0;
    if (!TryParseYear(rest, y))
        return false;
    // Month names go through SameTextAscii, and the year and month are zero-padded. For example,
    // "mars 2024" gives "2024-03".
    yearMonth = QString::asprintf("%.4d-%.2d", int(y), month);
    return true;
}
