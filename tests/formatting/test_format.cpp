// The reference-format language: tokens, conditional forms, link expansion and every error
// with its position.
#include "formatting/defaultformats.h"
#include "formatting/formaterror.h"
#include "formatting/formatreference.h"
#include "formatting/liveviews.h"
#include "formatting/titles.h"
#include "platform/exceptions.h"

#include "test_formatqstring.h"

#include <gtest/gtest.h>

namespace {

TBookRecord sampleBook() {
    TBookRecord b;
    b.ID = QStringLiteral("12");
    b.Author = QStringLiteral("A");
    b.YearWritten = QStringLiteral("1990");
    b.Title = QStringLiteral("T");
    b.Publisher = QStringLiteral("P");
    b.Printed = QStringLiteral("X");
    b.YearPrinted = QStringLiteral("2000");
    b.ISBN = QStringLiteral("1-2");
    return b;
}

RenderContext sampleContext() {
    RenderContext ctx;
    ctx.databaseLinks =
        QStringList{QString(), QStringLiteral("http://x/?q=%T&a=<%A>"), QStringLiteral("-%I-"),
                    QStringLiteral("ab%X"), QStringLiteral("%L002")};
    return ctx;
}

// One row: a format, whether it is rendered in link mode, and the expected output.
struct Case {
    const char* format;
    bool linkMode;
    const char16_t* expected;
};

} // namespace

TEST(FormatReference, TokensAndConditionalForms) {
    // Outside link mode, punctuation forms are conditional: "(A" gives " (A)", and ".", "," and
    // "-" write their separator only when text already precedes it. So ".A" gives "A" but "x.A"
    // gives "x. A". A quoted "pre|suf" wraps a field only when that field is not empty, and a
    // doubled quote inside is a literal quote. "%0013" is a four-digit decimal code unit and
    // "%x000D" a hex one. In link mode only '%' tokens are read, so "1990-2000" is literal.
    const Case cases[] = {
        {"", false, u""},
        {"%Q%E(Q.E,e-i\"x|y\"c", false, u""},
        {"%", false, u"%"},
        {"a(", false, u"a("},
        {"a-", false, u"a-"},
        {"a.", false, u"a."},
        {"a,", false, u"a,"},
        {"a\"", false, u"a\""},
        {"%%%(%.%,%\"", false, u"%(.,\""},
        {"%-", false, u"\u2014"},
        {"a)b", false, u"a)b"},
        {"(A", false, u" (A)"},
        {".A", false, u"A"},
        {"x.A", false, u"x. A"},
        {",A", false, u"A"},
        {"%Q,A", false, u"A"},
        {"x,A", false, u"x, A"},
        {"-T", false, u"\u2014T"},
        {"(Q-Q.Q,Q", false, u""},
        {"\"a\"\"b|c\"T", false, u"a\"bTc"},
        {"\"|x|y\"T", false, u"Tx|y"},
        {"\"|\"T", false, u"T"},
        {"\"pre|suf\"Q", false, u""},
        {"\"%(.-,\"T", false, u"%(.-,T"},
        {"%0013%0010", false, u"\r\n"},
        {"%x000D%x000A", false, u"\r\n"},
        {"%0x41", false, u"A"},
        {"%x$41#", false, u"A"},
        {"%ID", false, u"12D"},
        {"%F", false, u"T"},
        {"1990-2000", true, u"1990-2000"},
        {"a(b.c,d\"e-f", true, u"a(b.c,d\"e-f"},
        {"%-%%", true, u"\u2014%"},
        {"%L000(L000.L000\"x|y\"L000", false, u""},
        {"%L001", false, u"http://x/?q=T&a=<A>"},
        {"x(L002", false, u"x (-12-)"},
        {"x.L004", false, u"x. -12-"},
        {"\"<|>\"L002", false, u"<-12->"},
        {"%L 01", false, u"http://x/?q=T&a=<A>"},
        {"%L$04", true, u"-12-"},
    };
    const TBookRecord book = sampleBook();
    const RenderContext ctx = sampleContext();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_QSTREQ(FormatReference(QString::fromUtf8(c.format), c.linkMode, book, ctx),
                      QString::fromUtf16(c.expected));
    }
}

TEST(FormatReference, CodeUnitTokensCoverTheWholeRange) {
    const TBookRecord book;
    const RenderContext ctx;
    // "%x####" gives U+0000, and both tokens on the next line reach their limits: hex FFFF and
    // decimal 9999.
    EXPECT_QSTREQ(FormatReference(QStringLiteral("%x####"), false, book, ctx), QString(QChar(0)));
    EXPECT_QSTREQ(FormatReference(QStringLiteral("%xFFFF%9999"), false, book, ctx),
                  QString(QChar(0xFFFF)) + QChar(9999));
    // A character outside the Basic Multilingual Plane is written as its surrogate pair.
    EXPECT_QSTREQ(FormatReference(QStringLiteral("%xD83D%xDE00"), false, book, ctx),
                  QString::fromUtf8("\xF0\x9F\x98\x80"));
}

TEST(FormatReference, FieldValuesPerMode) {
    TBookRecord book;
    book.Title = QStringLiteral(" Tom & Jerry ");
    book.ISBN = QStringLiteral("91-7 \u2013x");
    RenderContext ctx;
    ctx.settings.DashSpaced = true;
    EXPECT_QSTREQ(FormatReference(QStringLiteral("%T"), true, book, ctx),
                  QStringLiteral("+Tom+%26+Jerry+"));
    EXPECT_QSTREQ(FormatReference(QStringLiteral("[%T]"), false, book, ctx),
                  QStringLiteral("[Tom & Jerry]"));
    EXPECT_QSTREQ(FormatReference(QStringLiteral("%I"), false, book, ctx),
                  QStringLiteral("917 \u2013x"));
    EXPECT_QSTREQ(FormatReference(QStringLiteral("-T%-"), false, book, ctx),
                  QStringLiteral(" \u2014 Tom & Jerry\u2014"));
    ctx.settings.DashChar = QChar(u'/');
    EXPECT_QSTREQ(FormatReference(QStringLiteral("x-T"), false, book, ctx),
                  QStringLiteral("x / Tom & Jerry"));
}

TEST(FormatReference, EveryFieldLetterReadsItsField) {
    TBookRecord b;
    QString* fields[] = {&b.Author,   &b.YearWritten,      &b.Title,      &b.Subtitle,
                         &b.Edition,  &b.Series,           &b.Position,   &b.Publisher,
                         &b.Printed,  &b.YearPrinted,      &b.ISBN,       &b.NumPages,
                         &b.Category, &b.Comments,         &b.BookType,   &b.Binding,
                         &b.Level,    &b.Rating,           &b.Price,      &b.TranslationMark,
                         &b.Language, &b.OriginalLanguage, &b.Translator, &b.OriginalTitle};
    // The letters are in the same order as the fields array above, so letter i must render field
    // i.
    const char16_t letters[] = u"AYTQEeiPpyNnCctBlR$?UOro";
    // Each field holds its own index, so a letter that reads the wrong field gives the wrong
    // number.
    for (int i = 0; i < 24; ++i)
        *fields[i] = QString::number(i);
    RenderContext ctx;
    // Turned off so the title-like letters return bare text rather than a lang span.
    ctx.useLangForTitle = false;
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        EXPECT_QSTREQ(FormatReference(QString(u'%') + QChar(letters[i]), false, b, ctx),
                      QString::number(i));
    }
    EXPECT_QSTREQ(FormatReference(QStringLiteral("%F|%I"), false, b, ctx),
                  QStringLiteral("2: 3|10"));
}

TEST(FormatReference, ErrorsNameTheirPosition) {
    struct ErrorCase {
        const char* format;
        bool linkMode;
        const char* message;
    };
    // Positions count characters from 1. %L needs three characters, %x four and a decimal token
    // four digits. A separator must be followed by a field letter or L. After a quoted string, a
    // letter must follow at once: a space or '%' there is an error, and so is the end of the
    // format. A doubled quote keeps a string open, so "\"ab\"\"" is unterminated. A link number
    // outside the declared lines, negative included, is undeclared.
    const ErrorCase cases[] = {
        {"1990-2000", false, "Invalid token starting with -2 at 5."},
        {"ab%L00", false, "Invalid token starting with %L at 3."},
        {"%L0", true, "Invalid token starting with %L at 1."},
        {"x%123", false, "Invalid token starting with %[digit] at 2."},
        {"%x12", true, "Invalid token starting with %x at 1."},
        {"%X", false, "Invalid token starting with %X at 1."},
        {"a% b", true, "Invalid token starting with %  at 2."},
        {"%L", false, "Invalid token starting with %L at 1."},
        {"(Z", false, "Invalid token starting with (Z at 1."},
        {"a.b", false, "Invalid token starting with .b at 2."},
        {"x,,A", false, "Invalid token starting with ,, at 2."},
        {"(L00", false, "Invalid token starting with (L at 1."},
        {"T-L0", false, "Invalid token starting with -L at 2."},
        {".L", false, "Invalid token starting with .L at 1."},
        {",L12", false, "Invalid token starting with ,L at 1."},
        {"%L005", false, "Undeclared database link 005."},
        {"%L-01", true, "Undeclared database link -01."},
        {"(L009", false, "Undeclared database link 009."},
        {"\"a\"L099", false, "Undeclared database link 099."},
        {"\"a\"L9", false, "Invalid token starting with \"string\"L at 1."},
        {"x\"abc", false, "Unterminated string starting at 2."},
        {"\"abc", false, "Unterminated string starting at 1."},
        {"\"ab\"\"", false, "Unterminated string starting at 1."},
        {"ab\"abc\"", false, "Identifier expected after conditional string starting at 3."},
        {"\"abc\" T", false, "Invalid token   in conditional string starting at 1."},
        {"\"a\"\"b\"%T", false, "Invalid token % in conditional string starting at 1."},
        // The position of an error inside a link is the position in that link's line.
        {"abcdef%L003", false, "Invalid token starting with %X at 3."},
        {"(L003", false, "Invalid token starting with %X at 3."},
    };
    const TBookRecord book = sampleBook();
    const RenderContext ctx = sampleContext();
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.format);
        try {
            FormatReference(QString::fromUtf8(c.format), c.linkMode, book, ctx);
            ADD_FAILURE() << "no error";
        } catch (const EFormatError& e) {
            EXPECT_QSTREQ(e.Message(), QString::fromUtf8(c.message));
        }
    }
}

TEST(FormatReference, NumberErrorsAreConversionErrors) {
    struct ErrorCase {
        const char* format;
        const char* message;
    };
    // Bad characters inside a well-sized number raise EConvertError, not EFormatError. A leading
    // space in a link number is accepted ("%L 01" above), but a trailing one is not.
    const ErrorCase cases[] = {
        {"%Labc", "''abc'' is not a valid integer value"},
        {"\"x\"L1 2", "''1 2'' is not a valid integer value"},
        {"(L01 ", "''01 '' is not a valid integer value"},
        {"%12a4", "''12a4'' is not a valid integer value"},
        {"%x12!4", "Invalid base-N digit: !"},
    };
    const TBookRecord book = sampleBook();
    const RenderContext ctx = sampleContext();
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.format);
        try {
            FormatReference(QString::fromUtf8(c.format), false, book, ctx);
            ADD_FAILURE() << "no error";
        } catch (const EFormatError&) {
            ADD_FAILURE() << "a format error";
        } catch (const EConvertError& e) {
            EXPECT_QSTREQ(e.Message(), QString::fromUtf8(c.message));
        }
    }
}

TEST(FormatReference, LinksThatComeBackToThemselvesStop) {
    struct LoopCase {
        QStringList links;
        const char* format;
        const char* message;
    };
    // The second case runs through the chain 001, 002, 000 and back to 001. The message names 001,
    // the line that is met a second time.
    const LoopCase cases[] = {
        {{QStringLiteral("a%L000")}, "%L000", "Database link 000 refers back to itself."},
        {{QStringLiteral("%L001"), QStringLiteral("%L002"), QStringLiteral("x%L 00")},
         "(L001",
         "Database link 001 refers back to itself."},
    };
    const TBookRecord book = sampleBook();
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.format);
        RenderContext ctx;
        ctx.databaseLinks = c.links;
        try {
            FormatReference(QString::fromUtf8(c.format), false, book, ctx);
            ADD_FAILURE() << "no error";
        } catch (const EFormatError& e) {
            EXPECT_QSTREQ(e.Message(), QString::fromUtf8(c.message));
        }
    }
    // The same line used twice, or by two lines, is no loop.
    RenderContext ctx;
    ctx.databaseLinks = {QStringLiteral("%T"), QStringLiteral("%L000%L000"),
                         QStringLiteral("%L001%L000")};
    EXPECT_QSTREQ(FormatReference(QStringLiteral("%L002"), false, book, ctx),
                  QStringLiteral("TTT"));
}

// Lines 0 to count - 1, each naming the next line twice; the last one is "x".
QStringList doublingLinks(int count) {
    QStringList links;
    for (int n = 1; n < count; ++n)
        links.append(QStringLiteral("%L%1%L%1").arg(n, 3, 10, QChar(u'0')));
    links.append(QStringLiteral("x"));
    return links;
}

TEST(FormatReference, LinksThatDoubleAreExpandedOnceAndBounded) {
    const TBookRecord book = sampleBook();
    RenderContext ctx;
    ctx.databaseLinks = doublingLinks(10);
    TReferenceRenderer renderer(book, ctx);
    EXPECT_QSTREQ(renderer.Render(QStringLiteral("<%L000>"), false),
                  u'<' + QString(512, u'x') + u'>');
    // Ten lines expanded, despite 512 references in all, shows that each line's result is reused
    // rather than rendered again.
    EXPECT_EQ(renderer.LinesExpanded(), 10);

    // The link list renders every line once in all, the lines named by others included.
    QStringList paragraphs;
    DatabaseLinkParagraphs(book, ctx, paragraphs);
    ASSERT_EQ(paragraphs.size(), 10);
    for (int n = 0; n < 10; ++n)
        EXPECT_QSTREQ(paragraphs[n], QString(1 << (9 - n), u'x'));

    // Forty such lines would make a text of 2^39 characters: the rendering stops instead.
    ctx.databaseLinks = doublingLinks(40);
    for (const bool linkMode : {false, true}) {
        try {
            FormatReference(QStringLiteral("%L000"), linkMode, book, ctx);
            ADD_FAILURE() << "no error";
        } catch (const EFormatError& e) {
            EXPECT_QSTREQ(e.Message(),
                          QStringLiteral("Database link 018 expands the text to more than "
                                         "4194304 characters."));
        }
    }
    // The paragraph list hits the same size limit and fails as well.
    EXPECT_THROW(DatabaseLinkParagraphs(book, ctx, paragraphs), EFormatError);
}

// Errors from field rendering reach the caller unchanged. With microdata on, position "5b" raises
// EConvertError; with microdata off it is written as " (5b)".
TEST(FormatReference, FieldRenderingErrorsPassThrough) {
    TBookRecord book;
    book.Position = QStringLiteral("5b");
    RenderContext ctx;
    ctx.microdata = true;
    try {
        FormatReference(QStringLiteral("ab(i"), false, book, ctx);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_QSTREQ(e.Message(), QStringLiteral("''5b'' is not a valid integer value"));
    }
    ctx.microdata = false;
    EXPECT_QSTREQ(FormatReference(QStringLiteral("ab(i"), false, book, ctx),
                  QStringLiteral("ab (5b)"));
}

TEST(Titles, JoinTitles) {
    struct TitleCase {
        const char16_t* title;
        const char16_t* subtitle;
        const char16_t* separator;
        const char16_t* expected;
    };
    // A separator that is exactly one opening bracket gets a space before it and its closing
    // bracket after the subtitle. " (" with a leading space is used as is and gets no closer, and
    // ")" is literal. An empty subtitle drops the separator, but an empty title does not.
    const TitleCase cases[] = {
        {u"T", u"S", u": ", u"T: S"}, {u"T", u"S", u"(", u"T (S)"}, {u"T", u"S", u"[", u"T [S]"},
        {u"T", u"S", u"{", u"T {S}"}, {u"T", u"S", u"<", u"T <S>"}, {u"T", u"S", u" (", u"T (S"},
        {u"T", u"", u"(", u"T"},      {u"", u"S", u": ", u": S"},   {u"T", u"S", u"", u"TS"},
        {u"T", u"S", u")", u"T)S"},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.separator).toStdString());
        EXPECT_QSTREQ(JoinTitles(QString::fromUtf16(c.title), QString::fromUtf16(c.subtitle),
                                 QString::fromUtf16(c.separator)),
                      QString::fromUtf16(c.expected));
    }
}

TEST(Titles, StripHyphensAndDashText) {
    // Only ASCII hyphen-minus is removed; the en dash and the U+2010 hyphen stay.
    EXPECT_QSTREQ(StripHyphens(QStringLiteral("-91-7 \u2013\u2010a-")),
                  QStringLiteral("917 \u2013\u2010a"));
    TFormattingSettings s;
    // The default dash is an unspaced em dash. DashSpaced puts a space on each side of DashChar.
    EXPECT_QSTREQ(DashText(s), QStringLiteral("\u2014"));
    s.DashSpaced = true;
    s.DashChar = QChar(u'-');
    EXPECT_QSTREQ(DashText(s), QStringLiteral(" - "));
}

TEST(DefaultFormats, TablesAsBuiltIn) {
    ASSERT_EQ(DefaultFormats().size(), 6);
    EXPECT_QSTREQ(DefaultFormats()[1], QStringLiteral("%A(Y.F(E.P,p(y\". ISBN \"N"));
    EXPECT_QSTREQ(
        DefaultFormats()[5],
        QStringLiteral("<p>%A(Y.F(E.P,e(i.p(y\". ISBN \"N(B(t(U\" (| pages)\"n\" Translated "
                       "from \"O\" by \"r\". Original title: \"o</p>\"<p class=\"\"comment"
                       "\"\">|</p>\"c"));
    const QStringList& links = DefaultDatabaseLinks();
    ASSERT_EQ(links.size(), 5);
    // Each expected tail is the path and query after the host, so host names are not checked.
    const char* tails[] = {"/search?ie=UTF-8&q=%T", "/search?ie=UTF-8&q=%I",
                           "/wiki/Special:BookSources/%I", "/%I", "/se/sok?q=%I"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(
            links[i].startsWith(i == 4 ? QLatin1String("https://") : QLatin1String("http://")));
        // The first '/' after "://", so mid(host) returns the path and query.
        const qsizetype host = links[i].indexOf(u'/', links[i].indexOf(u':') + 3);
        EXPECT_QSTREQ(links[i].mid(host), QString::fromLatin1(tails[i]));
    }
    // Links 0 and 1 share the same scheme, host and path; they differ only in the field they
    // search by.
    EXPECT_EQ(links[0].left(links[0].indexOf(u'?')), links[1].left(links[1].indexOf(u'?')));
}

TEST(DefaultFormats, EntryOneGivesThePlainReference) {
    const RenderContext ctx;
    // Format 1 traced: A, then " (1990)" from (Y, ". T" from .F, nothing for the empty edition, ".
    // P", ", X", " (2000)" from (y, and the quoted ". ISBN " before N.
    EXPECT_QSTREQ(FormatReference(DefaultFormats()[1], false, sampleBook(), ctx),
                  QStringLiteral("A (1990). T. P, X (2000). ISBN 1-2"));
}
