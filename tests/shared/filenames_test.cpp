// IsValidFileNameChar and IsValidFileName: only NUL and the nine reserved characters fail.
#include "shared/tarviscocommon.h"

#include <gtest/gtest.h>

namespace {

// The empty name fails, as does any name holding one of the nine reserved characters or NUL.
// Blanks at the ends, "." and "..", control characters other than NUL, "CON" and a character
// outside the BMP all pass.
TEST(IsValidFileName, Table) {
    const struct {
        QString name;
        bool valid;
    } cases[] = {
        {"", false},
        {"a/b", false},
        {"a:b", false},
        {QString::fromLatin1("a\0b", 3), false},
        {"a\"b", false},
        {"a*b", false},
        {"a<b", false},
        {"a>b", false},
        {"a?b", false},
        {"a\\b", false},
        {"a|b", false},
        {"|", false},
        {" ", true},
        {".", true},
        {"..", true},
        {"a\tb", true},
        {"\x01\x1F", true},
        {"CON", true},
        {" War and Peace. ", true},
        {QString::fromUtf8("\u00c9mile \u2014 Tome 1"), true},
        {QString::fromUcs4(U"\U0001F4DA"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(IsValidFileName(c.name), c.valid);
    }
}

TEST(IsValidFileNameChar, EveryUnitButTenPasses) {
    const QString invalid = QStringLiteral("\"*/:<>?\\|") + QChar(0);
    // Every one of the 65,536 UTF-16 code units is tried, surrogates included. ASSERT stops at the
    // first mismatch and reports its value u.
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QChar c{char16_t(u)};
        ASSERT_EQ(IsValidFileNameChar(c), !invalid.contains(c)) << u;
    }
}

} // namespace
