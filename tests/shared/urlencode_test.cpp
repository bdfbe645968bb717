// URLEncode: unreserved characters kept, blanks as "+", Latin-1 escapes, character references.
#include "qstringprint.h"
#include "shared/tarviscocommon.h"

#include <gtest/gtest.h>

namespace {

// Letters, digits and "-_.~" are kept and a space becomes "+". Other code units up to 0xFF become
// %XX of their value. Above 0xFF each UTF-16 unit is written as "&#N;" and then escaped, so U+2014
// gives %26%238212%3b with a lowercase 3b. U+1F600 yields one reference per surrogate, 55357 and
// 56832.
TEST(URLEncode, Table) {
    const struct {
        QString text;
        QString encoded;
    } cases[] = {
        {"", ""},
        {"A-z_0.9~", "A-z_0.9~"},
        {" ", "+"},
        {"%", "%25"},
        {"+", "%2B"},
        {";", "%3B"},
        {"a b&c=d/e", "a+b%26c%3Dd%2Fe"},
        {"\n\t", "%0A%09"},
        {QString(QChar(0)), "%00"},
        {QString(QChar(0x7F)), "%7F"},
        {QString(QChar(0xE9)), "%E9"}, // Latin-1 value, not the UTF-8 bytes
        {QString(QChar(0xFF)), "%FF"},
        {QString(QChar(0x100)), "%26%23256%3b"},
        {QString(QChar(0x2014)), "%26%238212%3b"},
        {QString(QChar(0xFFFF)), "%26%2365535%3b"},
        {QString::fromUcs4(U"\U0001F600"), "%26%2355357%3b%26%2356832%3b"}, // one per surrogate
        {QString::fromUtf8("Br\u00fcder Karamasow"), "Br%FCder+Karamasow"},
    };
    for (const auto& c : cases) {
        // The expected encoding labels any failing row.
        SCOPED_TRACE(c.encoded.toStdString());
        EXPECT_EQ(URLEncode(c.text), c.encoded);
    }
}

} // namespace
