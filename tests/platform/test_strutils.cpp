// Trimming, the ASCII and the locale-aware comparisons, and message formatting.
#include "platform/exceptions.h"
#include "platform/format.h"
#include "platform/strutils.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs an input with the Trim result expected of it. Only code units up to and including
// the ASCII space are stripped from the ends, so control characters such as 0x01 and 0x1F go.
// No-break space U+00A0, ideographic space U+3000 and DEL 0x7F survive at either end.
TEST(StrUtils, TrimRemovesEverythingUpToBlankAndNothingElse) {
    const struct {
        QString in, out;
    } cases[] = {
        {"", ""},
        {"  a b  ", "a b"},
        {"\t\r\n\x01 x\x1f", "x"},
        {QString::fromUtf16(u"\u00A0x\u00A0"), QString::fromUtf16(u"\u00A0x\u00A0")},
        {QString::fromUtf16(u"\u3000x"), QString::fromUtf16(u"\u3000x")},
        {QStringLiteral("\x7Fx"), QStringLiteral("\x7Fx")},
        {"   ", ""},
    };
    // The input is streamed on failure so the failing row can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(Trim(c.in), c.out) << c.in.toStdString();
}

// Only A to Z are folded. é and É still differ under SameTextAscii. UpperCaseAscii and
// LowerCaseAscii leave ä and Ä alone while changing the ASCII letters around them.
TEST(StrUtils, AsciiComparisonFoldsOnlyAtoZ) {
    EXPECT_TRUE(SameTextAscii(u"January", u"JANUARY"));
    EXPECT_TRUE(SameTextAscii(u"en-GB", u"EN-gb"));
    EXPECT_FALSE(SameTextAscii(u"f\u00E9vrier", u"F\u00C9VRIER"));
    EXPECT_FALSE(SameTextAscii(u"abc", u"abcd"));
    EXPECT_EQ(UpperCaseAscii(u"m\u00E4rz"), QString::fromUtf16(u"M\u00E4RZ"));
    EXPECT_EQ(LowerCaseAscii(u"M\u00C4RZ"), QString::fromUtf16(u"m\u00C4rz"));
    // "a" sorts before "B" because the letters are compared after folding. A plain code-unit order
    // would put 'B' (0x42) before 'a' (0x61).
    EXPECT_LT(CompareTextAscii(u"a", u"B"), 0);
}

TEST(StrUtils, LocaleComparisonIgnoresCaseAndSortsAccentsAmongLetters) {
    EXPECT_TRUE(SameTextLocale(QStringLiteral("Hardcover"), QStringLiteral("HARDCOVER")));
    EXPECT_TRUE(
        SameTextLocale(QString::fromUtf16(u"\u00C9t\u00E9"), QString::fromUtf16(u"\u00E9T\u00C9")));
    // Even under the C locale the book list sorts accented letters among their base letters.
    EXPECT_LT(CompareTextLocale(QString::fromUtf16(u"\u00C9mile"), QStringLiteral("Zola")), 0);
    // The locale comparison gives the same case-blind ordering as the ASCII one.
    EXPECT_LT(CompareTextLocale(QStringLiteral("apple"), QStringLiteral("Banana")), 0);
}

// %% yields a literal percent sign, %s takes a string argument and %d an integer one. Doubled
// quotes in the pattern are copied as they stand. A %d given a string, or a directive with no
// argument left for it, throws EConvertError.
TEST(Format, Directives) {
    EXPECT_EQ(Format(u"Invalid token starting with %%L at %d."_qs, {5LL}),
              u"Invalid token starting with %L at 5."_qs);
    EXPECT_EQ(Format(u"''%s'' is not a valid integer value"_qs, {u"x"_qs}),
              u"''x'' is not a valid integer value"_qs);
    EXPECT_EQ(Format(u"%s and %d%%"_qs, {u"a"_qs, -3LL}), u"a and -3%"_qs);
    EXPECT_EQ(Format(u"no directives"_qs, {}), u"no directives"_qs);
    EXPECT_THROW(Format(u"%d"_qs, {u"text"_qs}), EConvertError);
    EXPECT_THROW(Format(u"%s"_qs, {}), EConvertError);
}

} // namespace
