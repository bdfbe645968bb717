// Recognisers of the ISO 8601 date shapes a book's year of writing may already have, and the
// month-name-and-year reading that turns "May 1990" into "1990-05".
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// Month names of five languages (Swedish, English, German, French, Spanish), one row per
// language, each row in calendar order: MonthNames[row][month - 1]. The English row holds
// "Mars" in the March slot.
extern const QStringView MonthNames[5][12];

// 1-based position of the last occurrence of c in text, 0 when there is none.
int LastCharPos(QStringView text, QChar c);

// 52 or 53 for every year from 1 upwards (proleptic Gregorian calendar).
int ISOWeeksInYear(int32_t year);

// 28 to 31 for a month 1 to 12 (0 for any other month).
int DaysInMonthOfYear(int32_t year, int month);

// A year text: at least four code units, a strict integer of at least 1.
bool TryParseYear(QStringView text, int32_t& year);
bool IsYear(QStringView text);

// "yyyy-Www" with a week that exists in that year.
bool IsYearWeek(QStringView text);

// "yyyy-mm"; year and month are set only when the result is true.
bool TryParseYearMonth(QStringView text, int32_t& year, int& month);
bool IsYearMonth(QStringView text);

// "yyyy-mm-dd" with a day that exists in that month.
bool IsYearMonthDay(QStringView text);

// A month name of MonthNames (ASCII letters folded), blanks, and a year text. On success
// yearMonth is "%.4d-%.2d" of year and month; otherwise it is empty.
bool TryParseMonthNameYear(QStringView text, QString& yearMonth);
