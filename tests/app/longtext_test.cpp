// Long values: where a line may end, and when a box wraps anywhere or draws without shaping.
#include "app/longtext.h"

#include <gtest/gtest.h>

namespace {

QString times(const QString& piece, int n) {
    QString s;
    for (int i = 0; i < n; ++i)
        s += piece;
    return s;
}

TEST(LongText, LongestUnbreakableRunFollowsTheLineBreakingRules) {
    const struct {
        QString text;
        qsizetype run;
    } cases[] = {
        {QString(), 0},
        {QStringLiteral("abc"), 3},
        {QStringLiteral("ab cdef g"), 5},                   // a blank stays with the word before
        {QStringLiteral("a\u00A0b\u00A0c d"), 6},           // no-break spaces join words
        {QStringLiteral("one\u2029two"), 4},                // a paragraph ends a line
        {QStringLiteral("ab\ncd"), 3},                      // so does a line break
        {times(QStringLiteral("%F0%9F%93%9A"), 100), 1200}, // an encoded link
    };
    for (const auto& c : cases)
        EXPECT_EQ(LongestUnbreakableRun(c.text), c.run) << c.text.left(40).toStdString();
}

TEST(LongText, OnlyARunLongerThanTheLimitIsBrokenAnywhere) {
    using W = QTextOption::WrapMode;
    const W words = QTextOption::WrapAtWordBoundaryOrAnywhere, anywhere = QTextOption::WrapAnywhere;
    const struct {
        QString text;
        W mode;
    } cases[] = {
        {QString(), words},
        {QString(LongestWordWrappedRun, u'a'), words},
        {QString(LongestWordWrappedRun + 1, u'a'), anywhere},
        {QStringLiteral("x ") + QString(LongestWordWrappedRun + 1, u'a') + QStringLiteral(" y"),
         anywhere},
        {times(QStringLiteral("lorem ipsum "), 1000), words},
        {times(QStringLiteral("lorem\u00A0"), 100), anywhere},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapModeFor(c.text), c.mode) << c.text.left(40).toStdString();
}

TEST(LongText, OnlyALongTextIsDrawnWithoutShaping) {
    // The box's other choices stay, and shaping comes back when the text is short again.
    const auto other = QFont::PreferAntialias;
    const auto unshaped = QFont::StyleStrategy(other | QFont::PreferNoShaping);
    EXPECT_EQ(StyleStrategyFor(other, LongestShapedText), other);
    EXPECT_EQ(StyleStrategyFor(other, LongestShapedText + 1), unshaped);
    EXPECT_EQ(StyleStrategyFor(unshaped, LongestShapedText + 1), unshaped);
    EXPECT_EQ(StyleStrategyFor(unshaped, 5), other);
}

} // namespace
