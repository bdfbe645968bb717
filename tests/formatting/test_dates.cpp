// Date recognition: the ISO 8601 shapes, the calendar arithmetic and month names with years.
#include "formatting/dates.h"

#include <gtest/gtest.h>

namespace {

// Expected results of IsYear, IsYearWeek, IsYearMonth and IsYearMonthDay for one text.
struct ShapeCase {
    const char16_t* text;
    bool year, yearWeek, yearMonth, yearMonthDay;
};

// Each text against all four recognisers, so that a shape is never mistaken for another.
const ShapeCase kShapes[] = {
    {u"1990", true, false, false, false},        {u"0990", true, false, false, false},
    {u"12345", true, false, false, false},       {u"+990", true, false, false, false},
    {u" 990", true, false, false, false},        {u"$7C6", true, false, false, false},
    {u"2147483647", true, false, false, false},  {u"2147483648", false, false, false, false},
    {u"990", false, false, false, false},        {u"0000", false, false, false, false},
    {u"-1990", false, false, false, false},      {u"1990 ", false, false, false, false},
    {u"1e30", false, false, false, false},       {u"", false, false, false, false},
    {u"2015-W53", false, true, false, false},    {u"2020-W53", false, true, false, false},
    {u"2014-W53", false, false, false, false},   {u"2014-W52", false, true, false, false},
    {u"2014-W00", false, false, false, false},   {u"1990-W5", false, false, false, false},
    {u"1990-w05", false, false, false, false},   {u"1990-W055", false, false, false, false},
    {u"12345-W01", false, true, false, false},   {u"1990-W 5", false, true, false, false},
    {u"1990-05", false, false, true, false},     {u"1990-12", false, false, true, false},
    {u"1990-5", false, false, false, false},     {u"1990-13", false, false, false, false},
    {u"1990-00", false, false, false, false},    {u"1990- 5", false, false, true, false},
    {u"990-05", false, false, false, false},     {u"1990-05 ", false, false, false, false},
    {u"2000-02-29", false, false, false, true},  {u"1900-02-29", false, false, false, false},
    {u"2012-02-29", false, false, false, true},  {u"2013-02-29", false, false, false, false},
    {u"2014-04-31", false, false, false, false}, {u"2014-12-31", false, false, false, true},
    {u"2014-01-00", false, false, false, false}, {u"12345-01-31", false, false, false, true},
    {u"1990-05- 5", false, false, false, true},  {u"1990-5-05", false, false, false, false},
    {u"1990-05-5", false, false, false, false},
};

// From the table: a year needs at least four characters, may start with "+" or a space, must fit
// int32, must not be zero, and nothing may follow it. Weeks need an upper-case "W" and two
// characters, from 01 up to the year's count. Months and days also take two characters, a leading
// space allowed. Days are checked against the month, so 2000-02-29 passes and 1900-02-29 fails.
TEST(Dates, ShapesOfIsoDates) {
    for (const auto& c : kShapes) {
        const QStringView t(c.text);
        SCOPED_TRACE(t.toString().toStdString());
        EXPECT_EQ(IsYear(t), c.year);
        EXPECT_EQ(IsYearWeek(t), c.yearWeek);
        EXPECT_EQ(IsYearMonth(t), c.yearMonth);
        EXPECT_EQ(IsYearMonthDay(t), c.yearMonthDay);
    }
}

// On failure y keeps its old value, -7 here. "0990" gives 990, and the year-month form takes the
// same "+" sign as a bare year.
TEST(Dates, ParsedNumbers) {
    int32_t y = -7;
    EXPECT_TRUE(TryParseYear(u"0990", y));
    EXPECT_EQ(y, 990);
    EXPECT_TRUE(TryParseYear(u"$7C6", y));
    EXPECT_EQ(y, 1990);
    y = -7;
    EXPECT_FALSE(TryParseYear(u"0000", y));
    EXPECT_EQ(y, -7);

    int m = -7;
    EXPECT_TRUE(TryParseYearMonth(u"+2014-03", y, m));
    EXPECT_EQ(y, 2014);
    EXPECT_EQ(m, 3);
}

// 1 January 2015 is a Thursday, and 2020 is a leap year starting on a Wednesday, hence 53 for
// both. The top of the int32 range must work too.
TEST(Dates, WeeksInYear) {
    // 53 exactly when 1 January is a Thursday, or a Wednesday in a leap year.
    const struct {
        int32_t year;
        int weeks;
    } cases[] = {
        {1, 52},     {4, 53},     {2004, 53},  {2009, 53},       {2014, 52},       {2015, 53},
        {2020, 53},  {2021, 52},  {1900, 52},  {2000, 52},       {2026, 53},       {9999, 52},
        {10000, 52}, {10003, 52}, {10004, 53}, {2147483647, 52}, {2147483615, 53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(ISOWeeksInYear(c.year), c.weeks);
    }
}

TEST(Dates, WeeksInYearAgreeWithDayCount) {
    // Across the years 1 to 3000 the weekday of 1 January must advance by one, or by two after
    // a leap year; a fault in the day count shows as a break in this chain.
    auto leap = [](int y) { return y % 400 == 0 || (y % 4 == 0 && y % 100 != 0); };
    // 0 stands for Monday, so 3 is Thursday and 2 is Wednesday. Trace: years 1 to 3 are common, so
    // 1 January of year 4 falls on weekday 3 and gives 53, matching WeeksInYear.
    int weekday = 0; // 1 January of the year 1 is a Monday
    for (int y = 1; y <= 3000; ++y) {
        const int expected = (weekday == 3 || (weekday == 2 && leap(y))) ? 53 : 52;
        ASSERT_EQ(ISOWeeksInYear(y), expected) << y;
        // Advanced after the check, by the length of the year just tested.
        weekday = (weekday + (leap(y) ? 2 : 1)) % 7;
    }
}

// Gregorian rule: century years are common unless divisible by 400.
TEST(Dates, DaysInMonth) {
    const int common[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(DaysInMonthOfYear(2014, m), common[m - 1]) << m;
        EXPECT_EQ(DaysInMonthOfYear(2000, m), m == 2 ? 29 : common[m - 1]) << m;
    }
    EXPECT_EQ(DaysInMonthOfYear(1900, 2), 28);
    EXPECT_EQ(DaysInMonthOfYear(2100, 2), 28);
    EXPECT_EQ(DaysInMonthOfYear(2400, 2), 29);
}

// Returns the one-based position of the last match, or 0 when there is none. The last "-" of
// "2014-03-01" is at index 7, so the result is 8.
TEST(Dates, LastCharPosition) {
    EXPECT_EQ(LastCharPos(u"2014-03-01", u'-'), 8);
    EXPECT_EQ(LastCharPos(u"-", u'-'), 1);
    EXPECT_EQ(LastCharPos(u"2014", u'-'), 0);
    EXPECT_EQ(LastCharPos(u"", u'-'), 0);
}

// Upper-case "MAY" matches, but "MÄRZ" and "FÉVRIER" do not. The year follows the year rules and
// comes out with at least four digits: "+990" gives "0990" and "12345" stays as it is. A trailing
// space and a double space between the parts are accepted.
TEST(Dates, MonthNameAndYear) {
    const struct {
        const char16_t* text;
        const char16_t* result; // nullptr: not recognised
    } cases[] = {
        {u"May 1990", u"1990-05"},
        {u"mayo  1990", u"1990-05"},
        {u"MAY 1990", u"1990-05"},
        {u"März 2014", u"2014-03"},
        {u"mars 2014", u"2014-03"},
        {u"Mars 2014", u"2014-03"},
        {u"février 2001", u"2001-02"},
        {u"décembre 1999", u"1999-12"},
        {u"août 0990", u"0990-08"},
        {u"Dezember +990", u"0990-12"},
        {u"januari 12345", u"12345-01"},
        {u"\tJune 1990\t", u"1990-06"},
        {u"MÄRZ 2014", nullptr},
        {u"FÉVRIER 2001", nullptr},
        {u"March 2014", nullptr},
        {u"May 90", nullptr},
        {u"May 1990 ", u"1990-05"},
        {u"May 19 90", nullptr},
        {u"May", nullptr},
        {u" May 1990", nullptr},
        {u"Maj. 1990", nullptr},
        {u"May 0000", nullptr},
        {u"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringView(c.text).toString().toStdString());
        // Seeded so the checks show that out is overwritten on success and cleared on failure.
        QString out = QStringLiteral("stale");
        EXPECT_EQ(TryParseMonthNameYear(c.text, out), c.result != nullptr);
        EXPECT_EQ(out, c.result ? QString::fromUtf16(c.result) : QString());
    }
}

// For every pair of different months, no name of one equals any name of the other when case is
// ignored, across all rows. Rows are name sets and columns are months counted from 0: [1][2] and
// [2][2] both hold the third month.
TEST(Dates, MonthNamesTable) {
    // Each name belongs to exactly one month, so the first match is the only one.
    for (int m = 0; m < 12; ++m) {
        for (const auto& row : MonthNames) {
            for (int other = 0; other < 12; ++other) {
                if (other == m)
                    continue;
                for (const auto& row2 : MonthNames)
                    EXPECT_NE(row[m].compare(row2[other], Qt::CaseInsensitive), 0)
                        << row[m].toString().toStdString();
            }
        }
    }
    EXPECT_EQ(MonthNames[1][2], u"Mars");
    EXPECT_EQ(MonthNames[2][2], u"März");
    EXPECT_EQ(MonthNames[3][7], u"août");
    EXPECT_EQ(MonthNames[4][11], u"diciembre");
}

} // namespace
