// Every built-in format renders a realistic book, with microdata off and on.
#include "formatting/defaultformats.h"
#include "formatting/formatreference.h"

#include "test_formatqstring.h"

#include <gtest/gtest.h>

namespace {

// Builds a record with every shown field set. Its characters test escaping and parsing: "&" and
// "<>" that HTML must escape, a trailing "*" on the last author, a zero-padded position, and
// non-ASCII text in three languages.
TBookRecord realisticBook() {
    TBookRecord b;
    b.ID = QStringLiteral("Lindgren - Bröderna Lejonhjärta");
    // In the microdata paragraph test, the "*"-marked third author comes out as an organization
    // with a single name and no given name.
    b.Author = QStringLiteral("Lindgren, Astrid; Wikland, Ilon; Rabén & Sjögren *");
    b.YearWritten = QStringLiteral("1973");
    b.Title = QStringLiteral("Bröderna Lejonhjärta");
    b.Subtitle = QStringLiteral("en saga <illustrerad>");
    b.Edition = QStringLiteral("3:e upplagan");
    b.Series = QStringLiteral("Astrid Lindgrens samlade verk");
    // The paragraph test expects "07" to come out as "7".
    b.Position = QStringLiteral("07");
    b.Publisher = QStringLiteral("Rabén & Sjögren");
    b.Printed = QStringLiteral("Stockholm");
    b.YearPrinted = QStringLiteral("1985");
    b.ISBN = QStringLiteral("91-29-58718-1");
    b.NumPages = QStringLiteral("232");
    b.Category = QStringLiteral("Barnbok");
    b.Comments = QStringLiteral("Signed by the author & the illustrator");
    b.BookType = QStringLiteral("Novel");
    // With microdata on, the binding keeps its own text and gains a bookFormat meta whose content
    // is Hardcover.
    b.Binding = QStringLiteral("inbunden");
    b.Level = QStringLiteral("9-12");
    b.Rating = QStringLiteral("5");
    b.Price = QStringLiteral("129 kr");
    b.TranslationMark = QStringLiteral("Translation");
    b.Language = QStringLiteral("Swedish");
    b.OriginalLanguage = QStringLiteral("German");
    b.Translator = QStringLiteral("Nobody");
    b.OriginalTitle = QStringLiteral("Die Brüder Löwenherz");
    return b;
}

} // namespace

// Renders each default format twice, once without and once with microdata. Only two things are
// checked: nothing throws, and the title and ISBN appear. The exact text is pinned only for format
// 5, below.
TEST(DefaultFormats, EveryFormatRendersARealisticBook) {
    const TBookRecord book = realisticBook();
    for (const bool microdata : {false, true}) {
        RenderContext ctx;
        ctx.microdata = microdata;
        // The default database link lines are in the context here. They are also rendered one by
        // one after the format loop.
        ctx.databaseLinks = DefaultDatabaseLinks();
        for (qsizetype i = 0; i < DefaultFormats().size(); ++i) {
            SCOPED_TRACE(
                QStringLiteral("format %1, microdata %2").arg(i).arg(microdata).toStdString());
            QString text;
            // The assignment sits inside EXPECT_NO_THROW, so a throw is reported and the text
            // stays empty. The two contains checks then fail too, and the loop carries on with the
            // next format.
            EXPECT_NO_THROW(text = FormatReference(DefaultFormats()[i], false, book, ctx));
            EXPECT_TRUE(text.contains(QStringLiteral("Bröderna Lejonhjärta")));
            EXPECT_TRUE(text.contains(QStringLiteral("91-29-58718-1")));
        }
        // Link lines go through FormatReference with the flag set to true. Only the absence of a
        // throw is checked, not the text.
        for (const QString& link : DefaultDatabaseLinks())
            EXPECT_NO_THROW(FormatReference(link, true, book, ctx));
    }
}

// Pins the exact output of format index 5 for the realistic book with microdata on.
TEST(DefaultFormats, TheHtmlParagraphWithMicrodata) {
    RenderContext ctx;
    ctx.microdata = true;
    // With English as the default language, the expected text marks the Swedish title, edition and
    // series with lang="sv".
    ctx.defaultLanguage = QStringLiteral("English");
    // In the expected paragraph, authors are split at ";" and each at "," into family and given
    // names. "&", "<" and ">" are escaped. The comment goes into a separate paragraph with class
    // "comment".
    const QString expected = QString::fromUtf8(
        "<p>"
        "<span itemprop=\"author\" itemscope=\"\" itemtype=\"http://schema.org/Person\">"
        "<span itemprop=\"familyName\">Lindgren</span>, <span itemprop=\"givenName\">Astrid</span>"
        "</span>; "
        "<span itemprop=\"author\" itemscope=\"\" itemtype=\"http://schema.org/Person\">"
        "<span itemprop=\"familyName\">Wikland</span>, <span itemprop=\"givenName\">Ilon</span>"
        "</span>; "
        "<span itemprop=\"author\" itemscope=\"\" itemtype=\"http://schema.org/Organization\">"
        "<span itemprop=\"name\">Rabén &amp; Sjögren</span></span>"
        " (<time itemprop=\"dateCreated\">1973</time>). "
        "<cite itemprop=\"name\" lang=\"sv\">Bröderna Lejonhjärta: en saga "
        "&lt;illustrerad&gt;</cite>"
        " (<span itemprop=\"bookEdition\" lang=\"sv\">3:e upplagan</span>). "
        "<span itemprop=\"publisher\" itemscope=\"\" itemtype=\"http://schema.org/Organization\">"
        "<span itemprop=\"name\">Rabén &amp; Sjögren</span></span>, "
        "<span itemprop=\"isPartOf\" itemscope=\"\" itemtype=\"http://schema.org/CreativeWork\">"
        "<span itemprop=\"name\" lang=\"sv\">Astrid Lindgrens samlade verk</span></span>"
        " (<span itemprop=\"position\">7</span>). "
        "Stockholm (1985). ISBN <span itemprop=\"isbn\">91-29-58718-1</span>"
        " (<meta itemprop=\"bookFormat\" content=\"Hardcover\" />inbunden) (Novel)"
        " (<meta itemprop=\"inLanguage\" content=\"sv\" />Swedish)"
        " (<span itemprop=\"numberOfPages\">232</span> pages)"
        " Translated from German by Nobody. Original title: Die Brüder Löwenherz</p>"
        "<p class=\"comment\">Signed by the author &amp; the illustrator</p>");
    // EXPECT_QSTREQ compares through std::string, so a mismatch prints both paragraphs in full.
    EXPECT_QSTREQ(FormatReference(DefaultFormats()[5], false, realisticBook(), ctx), expected);
}
