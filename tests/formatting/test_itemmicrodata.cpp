// The item microdata toggle: the simple start tag test and both directions of the switch.
#include "formatting/itemmicrodata.h"

#include <gtest/gtest.h>

namespace {

// This is the exact attribute text the toggle inserts after a tag name, leading space included.
// The tests build their expected tags by joining it onto a name.
const QString kAttrs = QStringLiteral(" itemscope=\"\" itemtype=\"http://schema.org/Book\"");

TEST(ItemMicrodata, AttributeText) {
    EXPECT_EQ(ItemMicrodataAttributes(), kAttrs);
    // The full text equals the scope part followed by the type part. Clearing removes these two
    // parts separately.
    EXPECT_EQ(ItemScopeAttribute() + ItemTypeAttribute(), kAttrs);
}

// IsSimpleStartTag takes its text by reference and changes it. Each case records both the answer
// and the text left behind.
TEST(ItemMicrodata, SimpleStartTag) {
    const struct {
        const char16_t* text;
        bool simple;
        const char16_t* after; // the text as it comes back
    } cases[] = {
        {u"<li>", true, u"li"},
        {u"  <div>\t\r\n", true, u"div"},
        {u"<P>", true, u"P"},
        {u"<årtal>", true, u"årtal"},
        {u"<ǅ>", true, u"ǅ"},   // Lt
        {u"<ʰ>", true, u"ʰ"},   // Lm
        {u"<書>", true, u"書"}, // Lo
        {u"<h1>", false, u"h1"},
        {u"<my-tag>", false, u"my-tag"},
        {u"<li class=\"x\">", false, u"li class=\"x\""},
        {u"<br/>", false, u"br/"},
        {u"< li>", false, u" li"},
        {u"<\U0001D400>", false, u"\U0001D400"}, // a letter, but outside the BMP
        {u"<>", false, u"<>"},
        {u"li", false, u"li"},
        {u"<li", false, u"<li"},
        {u" x ", false, u"x"},
        {u"", false, u""},
    };
    // The cases show the text is trimmed first. When it starts with "<", ends with ">" and has
    // something between, the brackets are stripped, even when the answer is false. A tag is simple
    // only when that name is all BMP letters: digits, hyphens, spaces, attributes and "/" all make
    // it not simple.
    for (const auto& c : cases) {
        QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(IsSimpleStartTag(text), c.simple);
        EXPECT_EQ(text, QString::fromUtf16(c.after));
    }
}

// before and after are the texts placed around each item; wantBefore and wantAfter are what the
// toggle must leave in them.
struct ToggleCase {
    bool checked;
    QString before, after;
    QString wantBefore, wantAfter;
};

// Ticking inserts the attributes into a simple start tag after trimming it. It turns a pair of
// empty texts into a div pair. Anything else stays as it is. Clearing matches only the exact
// lowercase, double-quoted parts, so the https form keeps its itemtype.
TEST(ItemMicrodata, Toggle) {
    const ToggleCase cases[] = {
        {true, "<li>", "</li>", "<li" + kAttrs + ">", "</li>"},
        {false, "<li" + kAttrs + ">", "</li>", "<li>", "</li>"},
        {true, "", "", "<div" + kAttrs + ">", "</div>"},
        {false, "<div" + kAttrs + ">", "</div>", "<div>", "</div>"},
        // Only the before-item text empty: nothing to wrap.
        {true, "", "</li>", "", "</li>"},
        {true, "<li>", "", "<li" + kAttrs + ">", ""},
        {true, "  <li>  ", "x", "<li" + kAttrs + ">", "x"},
        {true, "<h1>", "", "<h1>", ""},
        {true, "<li class=\"a\">", "", "<li class=\"a\">", ""},
        {true, "li", "", "li", ""},
        {true, "<>", "", "<>", ""},
        {true, "<\U0001D400>", "", "<\U0001D400>", ""},
        // Already carrying the attributes: no longer simple, so unchanged.
        {true, "<li" + kAttrs + ">", "", "<li" + kAttrs + ">", ""},
        // Clearing removes the first occurrence of each part, in exactly this form only.
        {false, "<li" + kAttrs + kAttrs + ">", "", "<li" + kAttrs + ">", ""},
        {false, "<li class=\"a\"" + kAttrs + " id=\"b\">", "", "<li class=\"a\" id=\"b\">", ""},
        {false, "<li itemtype=\"http://schema.org/Book\" itemscope=\"\">", "", "<li>", ""},
        {false, "<li ItemScope=\"\" itemtype='http://schema.org/Book'>", "",
         "<li ItemScope=\"\" itemtype='http://schema.org/Book'>", ""},
        {false, "<li itemscope=\"\" itemtype=\"https://schema.org/Book\">", "",
         "<li itemtype=\"https://schema.org/Book\">", ""},
        {false, "<li>", "", "<li>", ""},
        {false, "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.checked ? "tick " : "clear ") + c.before.toStdString() + " / " +
                     c.after.toStdString());
        // The toggle edits both texts in place, so it gets copies and the case table stays
        // untouched.
        QString before = c.before, after = c.after;
        ToggleItemMicrodata(c.checked, before, after);
        EXPECT_EQ(before, c.wantBefore);
        EXPECT_EQ(after, c.wantAfter);
    }
}

// Ticking trims " <article> ". Clearing then leaves the trimmed tag without attributes, so the
// second tick finds a simple tag again and adds the attributes exactly once. The after text is
// never changed.
TEST(ItemMicrodata, TickClearTickRoundTrip) {
    QString before = QStringLiteral(" <article> "), after = QStringLiteral("</article>");
    ToggleItemMicrodata(true, before, after);
    ToggleItemMicrodata(false, before, after);
    EXPECT_EQ(before, "<article>");
    ToggleItemMicrodata(true, before, after);
    EXPECT_EQ(before, "<article" + kAttrs + ">");
    EXPECT_EQ(after, "</article>");
}

} // namespace
