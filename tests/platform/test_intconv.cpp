// The strict integer conversion: what counts as an integer, its value, and the error text.
#include "platform/exceptions.h"
#include "platform/intconv.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// One row of the table: the text given to TryStrToInt, and the value it must produce, or nullopt
// when the text must be refused.
struct Case {
    const char16_t* text;
    std::optional<int32_t> value; // nullopt: not an integer
};

// Decimal text must fit in int32_t, with +2147483647 and -2147483648 as the limits. Hex after "$",
// "x" or "0x" is read as 32 bits, so "$FFFFFFFF" gives -1 and "-$FFFFFFFF" negates that to 1.
// "$100000000" has nine significant digits and fails, while twelve digits with leading zeros pass.
const Case kCases[] = {
    {u"0", 0},
    {u"990", 990},
    {u"0990", 990},
    {u"+990", 990},
    {u"-990", -990},
    {u" 990", 990},
    {u"   -5", -5},
    {u"2147483647", 2147483647},
    {u"-2147483648", INT32_MIN},
    {u"00000000002147483647", 2147483647},
    {u"2147483648", std::nullopt},
    {u"-2147483649", std::nullopt},
    {u"99999999999999999999", std::nullopt},
    {u"$7C6", 0x7C6},
    {u"$7c6", 0x7C6},
    {u"x1F", 31},
    {u"X1f", 31},
    {u"0x41", 65},
    {u"0X41", 65},
    {u"-$1", -1},
    {u"+0x10", 16},
    {u"$FFFFFFFF", -1},
    {u"$80000000", INT32_MIN},
    {u"-$FFFFFFFF", 1},
    {u"$000000000001", 1}, // leading zeros are not significant digits
    {u"$100000000", std::nullopt},
    {u"$", std::nullopt},
    {u"0x", std::nullopt},
    {u"x", std::nullopt},
    {u"$G", std::nullopt},
    {u"0xx1", std::nullopt},
    {u"", std::nullopt},
    {u" ", std::nullopt},
    {u"+", std::nullopt},
    {u"-", std::nullopt},
    {u"990 ", std::nullopt},
    {u"9 9", std::nullopt},
    {u"1e3", std::nullopt},
    {u"\t5", std::nullopt}, // only U+0020 counts as a leading blank
    {u"+-5", std::nullopt},
    {u"- 5", std::nullopt},
    {u"$ 1", std::nullopt},
    {u"\u0661", std::nullopt}, // an Arabic-Indic digit is no decimal digit here
    {u"0b1", std::nullopt},
    {u"12$", std::nullopt},
};

TEST(IntConv, TryStrToIntTable) {
    for (const Case& c : kCases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        // 12345 is a sentinel. None of the rows expects it, so the test can tell that a failed
        // conversion left `v` as it was.
        int32_t v = 12345;
        const bool ok = TryStrToInt(text, v);
        EXPECT_EQ(ok, c.value.has_value());
        if (c.value)
            EXPECT_EQ(v, *c.value);
        else
            EXPECT_EQ(v, 12345) << "a failed conversion leaves the value alone";
    }
}

TEST(IntConv, StrToIntRaisesWithTheTextAsWritten) {
    // Each text here must be refused. They include a leading blank with junk after it and the
    // empty text, so the message must carry each one untrimmed.
    for (const char16_t* bad : {u"9 9", u" 1x", u"", u"abc"}) {
        const QString text = QString::fromUtf16(bad);
        try {
            StrToInt(text);
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("''") + text +
                                       QStringLiteral("'' is not a valid integer value"));
        }
    }
    // StrToInt accepts the same forms as TryStrToInt, here a leading blank and the "$" hex prefix:
    // 0A is 10.
    EXPECT_EQ(StrToInt(u" $0A"), 10);
}

} // namespace
