// Field rendering, escaping, lang attributes and the microdata of the single fields.
#include "fieldmicrodata.h"

#include "formatting/authornames.h"
#include "formatting/dates.h"
#include "formatting/freeformdate.h"
#include "formatting/languages.h"
#include "formatting/schemaorg.h"
#include "platform/intconv.h"
#include "platform/strutils.h"

namespace {

// With escape off the text is appended unchanged. Otherwise < and > are always replaced, & only
// when ampersands is set, and the double quote only when quotes is set; the apostrophe is never
// touched. Example: with quotes off, a"<b becomes a"&lt;b.
void appendEscaped(QString& out, const QString& text, bool escape, bool quotes,
                   bool ampersands = true) {
    if (!escape) {
        out += text;
        return;
    }
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case u'&':
            if (ampersands) {
                out += QLatin1String("&amp;");
                break;
            }
            out += ch;
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            if (quotes) {
                out += QLatin1String("&quot;");
                break;
            }
            [[fallthrough]];
        default:
            out += ch;
        }
    }
}

// Tells whether appendEscaped with ampersands on would change anything, so the escapers can return
// their input without building a new string.
bool needsEscape(const QString& text, bool quotes) {
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'&' || c == u'<' || c == u'>' || (quotes && c == u'"'))
            return true;
    }
    return false;
}

// "<name" attrs lang ">" escaped-value "</name>"
QString element(QLatin1String name, QLatin1String attributes, const QString& lang,
                const QString& value, const RenderContext& ctx) {
    // attributes and lang are concatenated straight after the name, so each must be empty or start
    // with a space. Only the value is escaped, with quotes left alone because it is element
    // content. Example: span, itemprop isbn and 1-2 give <span itemprop="isbn">1-2</span>.
    QString out;
    out.reserve(name.size() * 2 + attributes.size() + lang.size() + value.size() + 16);
    out += u'<';
    out += name;
    out += attributes;
    out += lang;
    out += u'>';
    appendEscaped(out, value, ctx.settings.EscapeHTML, false);
    out += QLatin1String("</");
    out += name;
    out += u'>';
    return out;
}

// A span with itemprop, itemscope and itemtype around a span with itemprop "name".
QString namedItem(const QString& property, const char* typeUrl, const QString& lang,
                  const QString& name, const RenderContext& ctx) {
    // property and typeUrl go in unescaped; only the inner name is escaped, through element.
    QString out = QLatin1String("<span itemprop=\"") + property +
                  QLatin1String("\" itemscope=\"\" itemtype=\"") + QLatin1String(typeUrl) +
                  QLatin1String("\">");
    out += element(QLatin1String("span"), QLatin1String(" itemprop=\"name\""), lang, name, ctx);
    out += QLatin1String("</span>");
    return out;
}

// The value is rewritten as the decimal text of what StrToInt reads, which raises for a
// non-integer. The resulting number text is written without escaping.
QString integerSpan(QLatin1String property, const QString& v) {
    return QLatin1String("<span itemprop=\"") + property + QLatin1String("\">") +
           QString::number(StrToInt(v)) + QLatin1String("</span>");
}

// Chooses the markup by field letter; v is already trimmed and non-empty. Titles, subtitle,
// edition and series carry the book's lang attribute, while publisher and ISBN never do. Letters
// with no case here, such as y and C, are only escaped.
QString microdataField(const QString& v, QChar letter, const TBookRecord& book,
                       const RenderContext& ctx) {
    switch (letter.unicode()) {
    case u'A':
        return AuthorsMicrodata(QStringLiteral("author"), v, ctx);
    case u'Y':
        return DateMicrodata(QStringLiteral("dateCreated"), v, ctx);
    case u'T':
    case u'F':
        return element(QLatin1String("cite"), QLatin1String(" itemprop=\"name\""),
                       LangAttribute(book.Language, ctx), v, ctx);
    case u'Q':
        return element(QLatin1String("span"), QLatin1String(""), LangAttribute(book.Language, ctx),
                       v, ctx);
    case u'E':
        return element(QLatin1String("span"), QLatin1String(" itemprop=\"bookEdition\""),
                       LangAttribute(book.Language, ctx), v, ctx);
    case u'e':
        return namedItem(QStringLiteral("isPartOf"), kSchemaCreativeWork,
                         LangAttribute(book.Language, ctx), v, ctx);
    case u'i':
        return integerSpan(QLatin1String("position"), v);
    case u'P':
        return namedItem(QStringLiteral("publisher"), kSchemaOrganization, QString(), v, ctx);
    case u'N':
    case u'I':
        return element(QLatin1String("span"), QLatin1String(" itemprop=\"isbn\""), QString(), v,
                       ctx);
    case u'n':
        return integerSpan(QLatin1String("numberOfPages"), v);
    case u'B':
        return BindingMicrodata(v, ctx);
    case u'U':
        return MetaMicrodata(QStringLiteral("inLanguage"), v, ctx);
    default:
        return EscapeHTMLText(v, ctx);
    }
}

} // namespace

// Always builds a copy with no needsEscape shortcut; ampersands are off, so & stays as it is.
QString EscapeHTMLBookName(const QString& name, bool escapeHTML) {
    QString out;
    out.reserve(name.size());
    appendEscaped(out, name, escapeHTML, true, false);
    return out;
}

QString EscapeHTMLText(const QString& text, const RenderContext& ctx) {
    // Returns the input itself when escaping is off or nothing needs replacing.
    if (!ctx.settings.EscapeHTML || !needsEscape(text, false))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    appendEscaped(out, text, true, false);
    return out;
}

QString EscapeHTMLAttribute(const QString& value, const RenderContext& ctx) {
    if (!ctx.settings.EscapeHTML || !needsEscape(value, true))
        return value;
    QString out;
    out.reserve(value.size() + 16);
    appendEscaped(out, value, true, true);
    return out;
}

// No attribute is returned in three cases, checked in order: the switch is off, the book's
// language has no tag, or it is the default language. So a book in the default language gets no
// lang even with the switch on.
QString LangAttribute(const QString& bookLanguage, const RenderContext& ctx) {
    if (!ctx.useLangForTitle)
        return QString();
    QString tag;
    if (!LanguageToTag(bookLanguage, tag))
        return QString();
    if (SameLanguage(bookLanguage, ctx.defaultLanguage))
        return QString();
    return QLatin1String(" lang=\"") + EscapeHTMLAttribute(tag, ctx) + u'"';
}

// The tag, not the value, becomes the machine-readable content; the value stays visible after the
// meta element, escaped as text.
QString MetaMicrodata(const QString& property, const QString& value, const RenderContext& ctx) {
    QString tag;
    if (!LanguageToTag(value, tag))
        return EscapeHTMLText(value, ctx);
    return QLatin1String("<meta itemprop=\"") + property + QLatin1String("\" content=\"") +
           EscapeHTMLAttribute(tag, ctx) + QLatin1String("\" />") + EscapeHTMLText(value, ctx);
}

// Each parsed name becomes one item, and items are joined by "; ". A FamilyGiven name becomes a
// Person with familyName and givenName spans separated by ", ". An author text that parses to no
// names gives an empty string.
QString AuthorsMicrodata(const QString& property, const QString& authors,
                         const RenderContext& ctx) {
    const TNameList names = ParseAuthorNames(authors);
    QString out;
    bool first = true;
    for (const TNameInfo& name : names) {
        if (!first)
            out += QLatin1String("; ");
        first = false;
        switch (name.Kind) {
        case TNameKind::Organization:
            out += namedItem(property, kSchemaOrganization, QString(), name.Name, ctx);
            break;
        case TNameKind::Person:
            out += namedItem(property, kSchemaPerson, QString(), name.Name, ctx);
            break;
        case TNameKind::FamilyGiven:
            out += QLatin1String("<span itemprop=\"") + property +
                   QLatin1String("\" itemscope=\"\" itemtype=\"") + QLatin1String(kSchemaPerson) +
                   QLatin1String("\">");
            out += element(QLatin1String("span"), QLatin1String(" itemprop=\"familyName\""),
                           QString(), name.FamilyName, ctx);
            out += QLatin1String(", ");
            out += element(QLatin1String("span"), QLatin1String(" itemprop=\"givenName\""),
                           QString(), name.GivenName, ctx);
            out += QLatin1String("</span>");
            break;
        }
    }
    return out;
}

QString DateMicrodata(const QString& property, const QString& value, const RenderContext& ctx) {
    const QString open = QLatin1String("<time itemprop=\"") + property + u'"';
    const QString close = EscapeHTMLText(value, ctx) + QLatin1String("</time>");
    // These four ISO shapes are already machine-readable, so the time element needs no datetime
    // attribute. close holds the escaped value that all three time forms share.
    if (IsYear(value) || IsYearWeek(value) || IsYearMonth(value) || IsYearMonthDay(value))
        return open + u'>' + close;
    QString iso;
    // A month name and year such as "May 1990" becomes datetime="1990-05".
    if (TryParseMonthNameYear(value, iso))
        return open + QLatin1String(" datetime=\"") + iso + QLatin1String("\">") + close;
    // The free-form reading never fails the report: what it cannot read goes out as text.
    try {
        // A free-form date is written at day precision as yyyy-MM-dd. Text that reads as no date,
        // or whose reading throws, leaves as escaped text with no time element.
        if (const auto date = ReadFreeFormDate(value, ctx.locale)) {
            return open + QLatin1String(" datetime=\"") + date->toString(u"yyyy-MM-dd") +
                   QLatin1String("\">") + close;
        }
    } catch (...) {
    }
    return EscapeHTMLText(value, ctx);
}

QString BindingMicrodata(const QString& value, const RenderContext& ctx) {
    // Kept in the same order as the synonym lists below: words[i] is the content written for a
    // match in lists[i].
    static const QString words[] = {QStringLiteral("EBook"), QStringLiteral("Hardcover"),
                                    QStringLiteral("Paperback")};
    for (const QString& word : words) {
        // An exact, case-sensitive match equals one of the three words, so it has nothing to
        // escape.
        if (value == word)
            return QLatin1String("<span itemprop=\"bookFormat\">") + value +
                   QLatin1String("</span>");
    }
    const QStringList* lists[] = {&ctx.synonyms.EBook, &ctx.synonyms.Hardcover,
                                  &ctx.synonyms.Paperback};
    // Lists are tried in the order EBook, Hardcover, Paperback, and the first SameTextLocale match
    // wins. A synonym present in two lists therefore maps to the earlier one.
    for (int i = 0; i < 3; ++i) {
        for (const QString& entry : *lists[i]) {
            if (SameTextLocale(entry, value)) {
                return QLatin1String("<meta itemprop=\"bookFormat\" content=\"") + words[i] +
                       QLatin1String("\" />") + EscapeHTMLText(value, ctx);
            }
        }
    }
    return EscapeHTMLText(value, ctx);
}

QString FieldMicrodata(const QString& value, QChar letter, const TBookRecord& book,
                       const RenderContext& ctx) {
    // Trimming turns a blank value into an empty one. That empty result is what makes the
    // conditional forms of the format language drop their punctuation.
    const QString v = Trim(value);
    if (v.isEmpty())
        return QString();
    if (ctx.microdata)
        return microdataField(v, letter, book, ctx);
    // Without microdata, only edition, subtitle, title and series can gain markup, a span with
    // lang. Every other field, and these four when LangAttribute is empty, comes back as the
    // trimmed value.
    switch (letter.unicode()) {
    case u'E':
    case u'Q':
    case u'T':
    case u'e': {
        const QString lang = LangAttribute(book.Language, ctx);
        if (!lang.isEmpty())
            return element(QLatin1String("span"), QLatin1String(""), lang, v, ctx);
        return v;
    }
    default:
        return v;
    }
}
