// HexToInt and BaseNToInt: values, wrap-around and the two error messages.
#include "platform/exceptions.h"
#include "qstringprint.h"
#include "shared/tarviscocommon.h"

#include <gtest/gtest.h>

namespace {

// "#" and "$" are skipped wherever they stand. So "F#F" is 0xFF and "$0000$00#41" is 0x41 = 65,
// while an empty or marks-only string is 0.
TEST(HexToInt, Values) {
    const struct {
        QString text;
        int32_t value;
    } cases[] = {
        {"", 0},
        {"#", 0},
        {"$$", 0},
        {"#FF", 255},
        {"$ff", 255},
        {"F#F", 255},
        {"2014", 8212},
        {"7FFFFFFF", INT32_MAX},
        {"80000000", INT32_MIN},
        {"FFFFFFFF", -1},
        // Only the last eight digits count: the higher ones wrap out of 32 bits.
        {"100000000", 0},
        {"1FFFFFFFF", -1},
        {"000000000000000000000000000000000000002a", 42},
        {"$0000$00#41", 65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(HexToInt(c.text), c.value);
    }
}

// The expected values follow value = value * base + digit taken modulo 2^32, with letters read in
// either case. "zZ" in base 36 is 35*36+35 = 1295, and 4294967296 (2^32) wraps to 0. The power
// 3^21 = 10460353203 less 2 * 2^32 leaves 1870418611.
TEST(BaseNToInt, Values) {
    const struct {
        QString text;
        int base;
        int32_t value;
    } cases[] = {
        {"", 2, 0},
        {"101", 2, 5},
        {"777", 8, 511},
        {"1234567890", 10, 1234567890},
        {"2147483648", 10, INT32_MIN},
        {"4294967296", 10, 0},
        {"z", 36, 35},
        {"Z", 36, 35},
        {"zZ", 36, 35 * 36 + 35},
        // Powers of an odd base wrap without ever reaching 0.
        {"1" + QString(21, u'0'), 3, 1870418611},
        {"1" + QString(40, u'0'), 3, 689956897},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " base " + std::to_string(c.base));
        EXPECT_EQ(BaseNToInt(c.text, c.base), c.value);
    }
}

// Base 16 goes through HexToInt, any other base through BaseNToInt. A character that is a digit in
// no base, such as "-", space, "+", "é" or ".", gets "Invalid base-N digit". A digit or letter
// beyond the base gets the "not used in base" message. Only the leftmost bad character is named,
// so "G-" names G and "-G" names the dash.
TEST(BaseNToInt, BadDigitsNameTheFirstFromTheLeft) {
    const struct {
        QString text;
        int base;
        QString message;
    } cases[] = {
        {"-1", 16, "Invalid base-N digit: -"},
        {"0x1F", 16, "The base-N digit x is not used in base 16."},
        {"1G", 16, "The base-N digit G is not used in base 16."},
        {" 1", 16, "Invalid base-N digit:  "},
        {"+1", 16, "Invalid base-N digit: +"},
        {QString::fromUtf8("1\u00e9"), 16, QString::fromUtf8("Invalid base-N digit: \u00e9")},
        {"G-", 16, "The base-N digit G is not used in base 16."},
        {"-G", 16, "Invalid base-N digit: -"},
        // Digits beyond the eight that count are still checked.
        {"FFFFFFFFFFFFg", 16, "The base-N digit g is not used in base 16."},
        {"12", 2, "The base-N digit 2 is not used in base 2."},
        {"9a", 10, "The base-N digit a is not used in base 10."},
        {"z.", 36, "Invalid base-N digit: ."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " base " + std::to_string(c.base));
        try {
            if (c.base == 16)
                HexToInt(c.text);
            else
                BaseNToInt(c.text, c.base);
            // Reached only if the call returned, which no row here may do.
            ADD_FAILURE() << "no EConvertError";
        } catch (const EConvertError& e) {
            // The message is compared whole, including the offending character.
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

} // namespace
