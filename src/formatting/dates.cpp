// Date recognition: the ISO 8601 shapes and the month-name-and-year reading.
#include "formatting/dates.h"

const QStringView MonthNames[5][12] = {};

int LastCharPos(QStringView text, QChar c) {
    return 0;
}
int ISOWeeksInYear(int32_t year) {
    return 52;
}
int DaysInMonthOfYear(int32_t year, int month) {
    return 31;
}
bool TryParseYear(QStringView text, int32_t& year) {
    return false;
}
bool IsYear(QStringView text) {
    return false;
}
bool IsYearWeek(QStringView text) {
    return false;
}
bool TryParseYearMonth(QStringView text, int32_t& year, int& month) {
    return false;
}
bool IsYearMonth(QStringView text) {
    return false;
}
bool IsYearMonthDay(QStringView text) {
    return false;
}
bool TryParseMonthNameYear(QStringView text, QString& yearMonth) {
    yearMonth.clear();
    return false;
}
