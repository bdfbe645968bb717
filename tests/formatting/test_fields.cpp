// Field rendering: plain, escaped, microdata and lang attributes, the author list, the
// binding rule and the date rendering.
#include "formatting/authornames.h"
#include "formatting/fieldmicrodata.h"
#include "formatting/freeformdate.h"
#include "platform/exceptions.h"

#include "test_formatqstring.h"

#include <gtest/gtest.h>

// Expected texts mix UTF-16 literals with QStrings.
static QString operator+(const char16_t* a, const QString& b) {
    // Joins a UTF-16 literal to a QString by first converting the literal with fromUtf16, so a
    // table row can be written as literal + kWork + literal. The overload below does the same with
    // the operands swapped.
    return QString::fromUtf16(a) + b;
}
static QString operator+(const QString& a, const char16_t* b) {
    return a + QString::fromUtf16(b);
}

namespace {

// Type URLs that the expected markup carries in its itemtype attributes: a person author, a
// publisher or organization author, and a series.
const QString kPerson = QStringLiteral("http://schema.org/Person");
const QString kOrg = QStringLiteral("http://schema.org/Organization");
const QString kWork = QStringLiteral("http://schema.org/CreativeWork");

// One table row: a field letter, the raw value given to FieldMicrodata, and the exact text it must
// return.
struct FieldCase {
    char16_t letter;
    const char16_t* value;
    QString expected;
};

// Every row is rendered with the same book and context. The trace carries the letter and value, so
// a failing row in a long table can be told apart from the others.
void checkFields(const std::vector<FieldCase>& cases, const TBookRecord& book,
                 const RenderContext& ctx) {
    for (const FieldCase& c : cases) {
        SCOPED_TRACE((QString(QChar(c.letter)) + u' ' + QString::fromUtf16(c.value)).toStdString());
        EXPECT_QSTREQ(FieldMicrodata(QString::fromUtf16(c.value), QChar(c.letter), book, ctx),
                      c.expected);
    }
}

// Only Language is set, since it alone drives the lang attributes here. For example, "Swedish"
// leads to lang="sv" in the tables below, while a language that does not resolve leads to no
// attribute.
TBookRecord bookIn(const QString& language) {
    TBookRecord b;
    b.Language = language;
    return b;
}

// Only microdata is switched on. Escaping stays at its default, which the tables below show is on:
// `<` becomes `&lt;`.
RenderContext microdataOn() {
    RenderContext ctx;
    ctx.microdata = true;
    return ctx;
}

} // namespace

// For every letter, and with microdata both off and on, an empty value and a value made only of
// spaces, tabs, CR and LF both render to an empty string. This means no empty element is ever
// produced for a blank field.
TEST(FieldMicrodata, BlankValuesGiveNothingForEveryLetter) {
    const TBookRecord book = bookIn(QStringLiteral("Swedish"));
    for (const bool microdata : {false, true}) {
        RenderContext ctx;
        ctx.microdata = microdata;
        for (const QChar letter : QStringLiteral("AYTQFEeiPpyNInCctBlR$?UOro")) {
            SCOPED_TRACE(QString(letter).toStdString() + (microdata ? " on" : " off"));
            EXPECT_QSTREQ(FieldMicrodata(QString(), letter, book, ctx), QString());
            EXPECT_QSTREQ(FieldMicrodata(QStringLiteral(" \t\r\n "), letter, book, ctx), QString());
        }
    }
}

TEST(FieldMicrodata, MicrodataOnEveryLetter) {
    // Rows worth tracing. A title is trimmed, escaped and put in a cite with lang="sv". A position
    // is read as an integer: "007" gives 7, "+5" gives 5, "$1F" is read as hex and gives 31, " -03
    // " gives -3. A language name is resolved ("Swedish" gives sv) or its bracketed code is taken;
    // a language that does not resolve gets no meta element. A year alone gets no datetime, "May
    // 1990" gets datetime="1990-05", and an unreadable date is escaped text only.
    const std::vector<FieldCase> cases = {
        {u'T', u"  R\u00f6da <rummet> ",
         u"<cite itemprop=\"name\" lang=\"sv\">R\u00f6da "
         u"&lt;rummet&gt;</cite>"_qs},
        {u'F', u"A: B", u"<cite itemprop=\"name\" lang=\"sv\">A: B</cite>"_qs},
        {u'Q', u"Sub", u"<span lang=\"sv\">Sub</span>"_qs},
        {u'E', u"2nd", u"<span itemprop=\"bookEdition\" lang=\"sv\">2nd</span>"_qs},
        {u'e', u"S&S",
         u"<span itemprop=\"isPartOf\" itemscope=\"\" itemtype=\"" + kWork +
             u"\"><span itemprop=\"name\" lang=\"sv\">S&amp;S</span></span>"},
        {u'i', u"007", u"<span itemprop=\"position\">7</span>"_qs},
        {u'i', u"+5", u"<span itemprop=\"position\">5</span>"_qs},
        {u'i', u"$1F", u"<span itemprop=\"position\">31</span>"_qs},
        {u'i', u" -03 ", u"<span itemprop=\"position\">-3</span>"_qs},
        {u'P', u"Bonnier & Co",
         u"<span itemprop=\"publisher\" itemscope=\"\" itemtype=\"" + kOrg +
             u"\"><span itemprop=\"name\">Bonnier &amp; Co</span></span>"},
        {u'N', u"91-0-<1>", u"<span itemprop=\"isbn\">91-0-&lt;1&gt;</span>"_qs},
        {u'I', u"910", u"<span itemprop=\"isbn\">910</span>"_qs},
        {u'n', u"0320", u"<span itemprop=\"numberOfPages\">320</span>"_qs},
        {u'U', u"Swedish", u"<meta itemprop=\"inLanguage\" content=\"sv\" />Swedish"_qs},
        {u'U', u"Engelska (en)",
         u"<meta itemprop=\"inLanguage\" content=\"en\" />Engelska (en)"_qs},
        {u'U', u"Elv<ish>", u"Elv&lt;ish&gt;"_qs},
        {u'Y', u"1990", u"<time itemprop=\"dateCreated\">1990</time>"_qs},
        {u'Y', u"May 1990",
         u"<time itemprop=\"dateCreated\" datetime=\"1990-05\">May 1990</time>"_qs},
        {u'Y', u"circa <1990> & later", u"circa &lt;1990&gt; &amp; later"_qs},
        {u'c', u"this <em>is</em> good", u"this &lt;em&gt;is&lt;/em&gt; good"_qs},
        {u'A', u"Mary Smith",
         u"<span itemprop=\"author\" itemscope=\"\" itemtype=\"" + kPerson +
             u"\"><span itemprop=\"name\">Mary Smith</span></span>"},
    };
    checkFields(cases, bookIn(QStringLiteral("Swedish")), microdataOn());
    // The letters without markup of their own are escaped only.
    for (const QChar letter : QStringLiteral("pyCctlR$?Oro")) {
        SCOPED_TRACE(QString(letter).toStdString());
        EXPECT_QSTREQ(
            FieldMicrodata(QStringLiteral(" a<b>&c "), letter, TBookRecord(), microdataOn()),
            QStringLiteral("a&lt;b&gt;&amp;c"));
    }
}

TEST(FieldMicrodata, MicrodataOffOnlyTitleLikeFieldsGetLangSpans) {
    // With microdata off, only T, Q, E and e are escaped and wrapped in a lang span. Every other
    // letter, F included, is only trimmed and passes markup through as is: compare the 'c' and 'T'
    // rows, which have the same value.
    const std::vector<FieldCase> cases = {
        {u'c', u"this <em>is</em> good", u"this <em>is</em> good"_qs},
        {u'T', u"this <em>is</em> good",
         u"<span lang=\"sv\">this &lt;em&gt;is&lt;/em&gt; good</span>"_qs},
        {u'Q', u"a&b", u"<span lang=\"sv\">a&amp;b</span>"_qs},
        {u'E', u"2nd", u"<span lang=\"sv\">2nd</span>"_qs},
        {u'e', u"S", u"<span lang=\"sv\">S</span>"_qs},
        {u'F', u"a<b", u"a<b"_qs},
        {u'A', u" Doe, John;Smith *", u"Doe, John;Smith *"_qs},
        {u'i', u"5b", u"5b"_qs},
        {u'n', u"many", u"many"_qs},
        {u'B', u"pocket", u"pocket"_qs},
        {u'U', u"Swedish", u"Swedish"_qs},
        {u'Y', u"May 1990", u"May 1990"_qs},
        {u'P', u"A & B", u"A & B"_qs},
    };
    checkFields(cases, bookIn(QStringLiteral("Swedish")), RenderContext());
    // Without a language that resolves nothing is wrapped or escaped.
    checkFields({{u'T', u"a<b", u"a<b"_qs}}, bookIn(QStringLiteral("Elvish")), RenderContext());
}

// With microdata on, the 'n' field must be a plain integer. A trailing letter, an exponent, a long
// run of digits and an inner space each raise EConvertError. The message wraps the value in
// doubled single quotes.
TEST(FieldMicrodata, IntegerFieldsRaiseWithMicrodataOn) {
    for (const char16_t* value : {u"5b", u"1e3", u"99999999999", u"1 2"}) {
        SCOPED_TRACE(QString::fromUtf16(value).toStdString());
        try {
            FieldMicrodata(QString::fromUtf16(value), QChar(u'n'), TBookRecord(), microdataOn());
            // Reached only if no exception was thrown. Any exception type other than EConvertError
            // escapes the catch and fails the test.
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_QSTREQ(e.Message(), u"''"_qs + QString::fromUtf16(value) +
                                           u"'' is not a valid integer value");
        }
    }
}

TEST(FieldMicrodata, LangAttributeFollowsTheOptions) {
    struct LangCase {
        const char16_t* bookLanguage;
        const char16_t* defaultLanguage;
        bool useLang;
        bool escape;
        const char16_t* expected;
    };
    // The attribute is empty when useLangForTitle is off, when the book language matches the
    // default (here "English" against "Englisch (en)"), or when the language is unknown or blank.
    // A bracketed code keeps its case ("EN") and its region, script, variant and private subtags.
    // "x )(" still writes an empty attribute. Quotes and markup characters in the code are escaped
    // only when EscapeHTML is on.
    const LangCase cases[] = {
        {u"Swedish", u"", true, true, u" lang=\"sv\""},
        {u"Swedish", u"", false, true, u""},
        {u"English", u"Englisch (en)", true, true, u""},
        {u"English (EN)", u"English", true, true, u" lang=\"EN\""},
        {u"Swedish", u"English", true, true, u" lang=\"sv\""},
        {u"Elvish", u"", true, true, u""},
        {u"", u"", true, true, u""},
        {u"x )(", u"", true, true, u" lang=\"\""},
        {u"Svenska (sv-SE)", u"", true, true, u" lang=\"sv-SE\""},
        {u"x (zh-Hant-TW)", u"", true, true, u" lang=\"zh-Hant-TW\""},
        {u"x (de-CH-1901)", u"", true, true, u" lang=\"de-CH-1901\""},
        {u"x (x-private-1)", u"", true, true, u" lang=\"x-private-1\""},
        {u"x (en\" onclick=\"y<&>)", u"", true, true,
         u" lang=\"en&quot; onclick=&quot;y&lt;&amp;&gt;\""},
        {u"x (en\" onclick=\"y<&>)", u"", true, false, u" lang=\"en\" onclick=\"y<&>\""},
    };
    for (const LangCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.bookLanguage).toStdString());
        RenderContext ctx;
        ctx.defaultLanguage = QString::fromUtf16(c.defaultLanguage);
        ctx.useLangForTitle = c.useLang;
        ctx.settings.EscapeHTML = c.escape;
        EXPECT_QSTREQ(LangAttribute(QString::fromUtf16(c.bookLanguage), ctx),
                      QString::fromUtf16(c.expected));
    }
    // No lang attribute: the elements carry their other attributes alone.
    RenderContext ctx = microdataOn();
    // The book's "English" matches the bracketed en code of this default, so no lang attribute is
    // written. The cite and the series span keep their itemprop, and Q is left as a bare span.
    ctx.defaultLanguage = QStringLiteral("Englisch (en)");
    checkFields({{u'T', u"T", u"<cite itemprop=\"name\">T</cite>"_qs},
                 {u'Q', u"S", u"<span>S</span>"_qs},
                 {u'e', u"S",
                  u"<span itemprop=\"isPartOf\" itemscope=\"\" itemtype=\"" + kWork +
                      u"\"><span itemprop=\"name\">S</span></span>"}},
                bookIn(QStringLiteral("English")), ctx);
}

TEST(FieldMicrodata, TagsFromTheUserAreEscapedInAttributes) {
    RenderContext ctx = microdataOn();
    const QString language = QStringLiteral("x (en\" onclick=\"alert(1)");
    EXPECT_QSTREQ(
        FieldMicrodata(language, QChar(u'U'), bookIn(language), ctx),
        u"<meta itemprop=\"inLanguage\" content=\"en&quot; onclick=&quot;alert(1\" />"_qs +
            language);
    EXPECT_QSTREQ(FieldMicrodata(QStringLiteral("T"), QChar(u'T'), bookIn(language), ctx),
                  u"<cite itemprop=\"name\" lang=\"en&quot; onclick=&quot;alert(1\">T</cite>"_qs);
    // With escaping off, MetaMicrodata copies the bracketed code raw into content, so "b<\"c"
    // appears unchanged.
    ctx.settings.EscapeHTML = false;
    EXPECT_QSTREQ(MetaMicrodata(QStringLiteral("inLanguage"), QStringLiteral("a (b<\"c)"), ctx),
                  u"<meta itemprop=\"inLanguage\" content=\"b<\"c\" />a (b<\"c)"_qs);
}

TEST(FieldMicrodata, EscapingOffPassesMarkupCharacters) {
    // With EscapeHTML off, markup characters pass unchanged both inside microdata elements and in
    // letters that have no markup of their own.
    RenderContext ctx = microdataOn();
    ctx.settings.EscapeHTML = false;
    checkFields({{u'T', u"a<b&c>", u"<cite itemprop=\"name\" lang=\"sv\">a<b&c></cite>"_qs},
                 {u'N', u"<&>", u"<span itemprop=\"isbn\"><&></span>"_qs},
                 {u'c', u"<&>", u"<&>"_qs},
                 {u'Y', u"<&>", u"<&>"_qs}},
                bookIn(QStringLiteral("Swedish")), ctx);
    // Only '&', '<' and '>' are escaped, and an existing entity is escaped again. Quotes and
    // apostrophes are left as they are.
    EXPECT_QSTREQ(EscapeHTMLText(QStringLiteral("&lt;\"'"), microdataOn()),
                  QStringLiteral("&amp;lt;\"'"));
}

// Only the three canonical words, in their exact case, go inside a bookFormat span. Any other word
// that matches a synonym list (trimmed and matched regardless of case) gets a meta element naming
// the canonical form, followed by the word itself. A word that matches no list is plain escaped
// text. Matching is of the whole word, so "pocketbook" does not match "pocket".
TEST(FieldMicrodata, BindingRule) {
    RenderContext ctx = microdataOn();
    // Builds the expected meta element for a canonical binding word.
    auto meta = [](const char* word) {
        return QStringLiteral("<meta itemprop=\"bookFormat\" content=\"") +
               QString::fromLatin1(word) + QStringLiteral("\" />");
    };
    const std::vector<FieldCase> cases = {
        {u'B', u"Paperback", u"<span itemprop=\"bookFormat\">Paperback</span>"_qs},
        {u'B', u"EBook", u"<span itemprop=\"bookFormat\">EBook</span>"_qs},
        {u'B', u"Hardcover", u"<span itemprop=\"bookFormat\">Hardcover</span>"_qs},
        {u'B', u"paperback", meta("Paperback") + u"paperback"},
        {u'B', u" pocket ", meta("Paperback") + u"pocket"},
        {u'B', u"POCKET", meta("Paperback") + u"POCKET"},
        {u'B', u"PDF file", meta("EBook") + u"PDF file"},
        {u'B', u"E-BOK", meta("EBook") + u"E-BOK"},
        {u'B', u"Inbunden", meta("Hardcover") + u"Inbunden"},
        {u'B', u"Spiral <bound>", u"Spiral &lt;bound&gt;"_qs},
        {u'B', u"pocketbook", u"pocketbook"_qs},
    };
    checkFields(cases, TBookRecord(), ctx);
    // The lists are consulted in their order, and the word is escaped after the meta element.
    ctx.synonyms.EBook.append(QStringLiteral("pocket & more"));
    ctx.synonyms.Paperback.append(QStringLiteral("Pocket & More"));
    ctx.synonyms.Hardcover = {QStringLiteral("bunden"), QStringLiteral("\u00c4kta band")};
    checkFields({{u'B', u"POCKET & MORE", meta("EBook") + u"POCKET &amp; MORE"},
                 {u'B', u"\u00e4kta BAND", meta("Hardcover") + u"\u00e4kta BAND"},
                 {u'B', u"inbunden", u"inbunden"_qs}},
                TBookRecord(), ctx);
}

TEST(FieldMicrodata, AuthorList) {
    // "Family, Given" becomes separate familyName and givenName spans joined by ", ". Spaces
    // around the comma are dropped, so "Doe ,  John" renders the same.
    const QString doe = u"<span itemprop=\"author\" itemscope=\"\" itemtype=\"" + kPerson +
                        u"\"><span itemprop=\"familyName\">Doe</span>, <span "
                        u"itemprop=\"givenName\">John</span></span>";
    auto person = [](const QString& name) {
        return u"<span itemprop=\"author\" itemscope=\"\" itemtype=\"" + kPerson +
               u"\"><span itemprop=\"name\">" + name + u"</span></span>";
    };
    const QString ibm = u"<span itemprop=\"author\" itemscope=\"\" itemtype=\"" + kOrg +
                        u"\"><span itemprop=\"name\">IBM</span></span>";
    // Entries are split on ';' and joined again with "; ". A '*' at either end marks an
    // organization. An empty middle entry still gives an empty person, a final ';' with nothing
    // after it adds none, and '&' in a name is escaped.
    const std::vector<FieldCase> cases = {
        {u'A', u"Doe, John; Mary Smith; IBM *",
         doe + u"; " + person(u"Mary Smith"_qs) + u"; " + ibm},
        {u'A', u"Doe ,  John;Mary Smith;*IBM",
         doe + u"; " + person(u"Mary Smith"_qs) + u"; " + ibm},
        {u'A', u"A;;B", person(u"A"_qs) + u"; " + person(QString()) + u"; " + person(u"B"_qs)},
        {u'A', u"A;", person(u"A"_qs)},
        {u'A', u"Tom & Jerry", person(u"Tom &amp; Jerry"_qs)},
    };
    checkFields(cases, TBookRecord(), microdataOn());
}

TEST(AuthorNames, ParsedIntoKinds) {
    struct NameCase {
        const char16_t* text;
        std::vector<TNameInfo> expected;
    };
    using K = TNameKind;
    // A '*' takes precedence over a comma, so "Smith, Jones & Co *" stays whole as one
    // organization. "Doe," gives an empty given name. A final empty piece is dropped only when it
    // is empty before trimming: ";" and "a;" give one entry, but "a; " gives two, and "" gives
    // none.
    const NameCase cases[] = {
        {u"Doe, John; Mary Smith; IBM *",
         {{K::FamilyGiven, u"Doe, John"_qs, u"John"_qs, u"Doe"_qs},
          {K::Person, u"Mary Smith"_qs, {}, {}},
          {K::Organization, u"IBM"_qs, {}, {}}}},
        {u" Smith, Jones & Co * ", {{K::Organization, u"Smith, Jones & Co"_qs, {}, {}}}},
        {u"Doe,", {{K::FamilyGiven, u"Doe,"_qs, u""_qs, u"Doe"_qs}}},
        {u";", {{K::Person, {}, {}, {}}}},
        {u"a;;b",
         {{K::Person, u"a"_qs, {}, {}}, {K::Person, {}, {}, {}}, {K::Person, u"b"_qs, {}, {}}}},
        {u"a;", {{K::Person, u"a"_qs, {}, {}}}},
        {u"a; ", {{K::Person, u"a"_qs, {}, {}}, {K::Person, {}, {}, {}}}},
        {u"", {}},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        const TNameList list = ParseAuthorNames(QString::fromUtf16(c.text));
        // ASSERT stops this row on a count mismatch, so the indexing below stays in range.
        ASSERT_EQ(list.size(), qsizetype(c.expected.size()));
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(list[i].Kind, c.expected[i].Kind);
            EXPECT_QSTREQ(list[i].Name, c.expected[i].Name);
            EXPECT_QSTREQ(list[i].GivenName, c.expected[i].GivenName);
            EXPECT_QSTREQ(list[i].FamilyName, c.expected[i].FamilyName);
        }
    }
}

TEST(DateMicrodata, ShapesMonthNamesAndFreeFormDates) {
    RenderContext ctx;
    // With the UK locale, "06/05/1990" is read day first as 6 May.
    ctx.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    // Builds the expected time element. The datetime attribute is written only when the machine
    // form is not empty.
    auto time = [](const QString& datetime, const QString& text) {
        return u"<time itemprop=\"dateCreated\"" +
               (datetime.isEmpty() ? QString() : u" datetime=\"" + datetime + u'"') + u'>' + text +
               u"</time>";
    };
    struct DateCase {
        const char16_t* value;
        QString expected;
    };
    // Values already in an ISO shape (year, week, year-month, date) keep their text and get no
    // datetime. Other readable forms get a month or day datetime, with any time of day dropped,
    // and a German month name is read even under this English locale. An impossible ISO value
    // ("1990-13", "2014-04-31") or a three-digit year gives plain escaped text with no time
    // element.
    const DateCase cases[] = {
        {u"1990", time({}, u"1990"_qs)},
        {u"2015-W53", time({}, u"2015-W53"_qs)},
        {u"1990-05", time({}, u"1990-05"_qs)},
        {u"2000-02-29", time({}, u"2000-02-29"_qs)},
        {u"May 1990", time(u"1990-05"_qs, u"May 1990"_qs)},
        {u"m\u00e4rz 2014", time(u"2014-03"_qs, u"m\u00e4rz 2014"_qs)},
        {u"6 May 1990", time(u"1990-05-06"_qs, u"6 May 1990"_qs)},
        {u"May 6, 1990", time(u"1990-05-06"_qs, u"May 6, 1990"_qs)},
        {u"06/05/1990", time(u"1990-05-06"_qs, u"06/05/1990"_qs)},
        {u"1990-05-06T14:30:00", time(u"1990-05-06"_qs, u"1990-05-06T14:30:00"_qs)},
        {u"1990-05-06 14:30", time(u"1990-05-06"_qs, u"1990-05-06 14:30"_qs)},
        {u"1990-13", u"1990-13"_qs},
        {u"2014-04-31", u"2014-04-31"_qs},
        {u"990", u"990"_qs},
        {u"1990s & <later>", u"1990s &amp; &lt;later&gt;"_qs},
        {u"spring", u"spring"_qs},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.value).toStdString());
        EXPECT_QSTREQ(
            DateMicrodata(QStringLiteral("dateCreated"), QString::fromUtf16(c.value), ctx),
            c.expected);
    }
}

TEST(DateMicrodata, FreeFormReadingUsesTheLocale) {
    struct LocaleCase {
        QLocale locale;
        const char16_t* text;
        QDate expected;
    };
    // The locale decides the order of day and month: the US reads "5/6/1990" as May 6, and German
    // reads dotted dates. Text with no date in it and 31 February give no date.
    const LocaleCase cases[] = {
        {QLocale(QLocale::Swedish, QLocale::Sweden), u"6 maj 1990", QDate(1990, 5, 6)},
        {QLocale(QLocale::Swedish, QLocale::Sweden), u"1990-05-06 10:00", QDate(1990, 5, 6)},
        {QLocale(QLocale::German, QLocale::Germany), u"6. Mai 1990", QDate(1990, 5, 6)},
        {QLocale(QLocale::German, QLocale::Germany), u"06.05.1990", QDate(1990, 5, 6)},
        {QLocale(QLocale::English, QLocale::UnitedStates), u"5/6/1990", QDate(1990, 5, 6)},
        {QLocale::c(), u"6 May 1990", QDate(1990, 5, 6)},
        {QLocale::c(), u"about 1990", QDate()},
        {QLocale(QLocale::German, QLocale::Germany), u"31.02.1990", QDate()},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        const auto date = ReadFreeFormDate(QString::fromUtf16(c.text), c.locale);
        // value_or makes an empty result compare equal to a null QDate.
        EXPECT_EQ(date.value_or(QDate()), c.expected);
    }
}
