// The interpreter of the reference-format language.
#include "formatreference.h"

#include "formatting/fieldmicrodata.h"
#include "formatting/formaterror.h"
#include "formatting/titles.h"
#include "platform/format.h"
#include "platform/intconv.h"
#include "shared/tarviscocommon.h"

#include <vector>

// Case matters, so e (series) and E (edition) are different fields. L, x and the digits are not
// field letters and are left for link and character tokens.
bool IsFieldLetter(QChar c) {
    return QStringView(u"AYTQFEeiPpyNInCctBlR$?UOro").contains(c);
}

QString FieldValue(QChar letter, const TBookRecord& book, const RenderContext& ctx) {
    switch (letter.unicode()) {
    case u'A':
        return book.Author;
    case u'Y':
        return book.YearWritten;
    case u'T':
        return book.Title;
    case u'Q':
        return book.Subtitle;
    case u'F':
        return FullTitle(book, ctx.settings);
    case u'E':
        return book.Edition;
    case u'e':
        return book.Series;
    case u'i':
        return book.Position;
    case u'P':
        return book.Publisher;
    case u'p':
        return book.Printed;
    case u'y':
        return book.YearPrinted;
    case u'N':
        return book.ISBN;
    case u'I':
        return StripHyphens(book.ISBN);
    case u'n':
        return book.NumPages;
    case u'C':
        return book.Category;
    case u'c':
        return book.Comments;
    case u't':
        return book.BookType;
    case u'B':
        return book.Binding;
    case u'l':
        return book.Level;
    case u'R':
        return book.Rating;
    case u'$':
        return book.Price;
    case u'?':
        return book.TranslationMark;
    case u'U':
        return book.Language;
    case u'O':
        return book.OriginalLanguage;
    case u'r':
        return book.Translator;
    case u'o':
        return book.OriginalTitle;
    default:
        return QString();
    }
}

namespace {

// Formats the message and throws, so no parse error returns to its caller.
[[noreturn]] void raise(const char* format, std::initializer_list<FormatArg> args) {
    throw EFormatError(Format(QString::fromLatin1(format), args));
}

} // namespace

// Holds the book, the context and a cache of expanded link lines for one rendering. run walks a
// format, and a link token calls line, which runs that line's text through run again in link mode.
class TReferenceRenderer::Interpreter {
public:
    // One cache slot per database link, so the slot index equals a link number that link() has
    // range-checked.
    Interpreter(const TBookRecord& book, const RenderContext& ctx)
        : m_book(book), m_ctx(ctx), m_lines(size_t(ctx.databaseLinks.size())) {}

    int linesExpanded() const { return m_linesExpanded; }

    // A "%" followed by another character starts a token. In report mode, a conditional character
    // or quote followed by another character starts a conditional form. A special character in the
    // last position is copied as literal text. Each handler returns the 1-based position after
    // what it consumed.
    QString run(const QString& f, bool linkMode) {
        QString out;
        out.reserve(f.size() * 2 + 64);
        const qsizetype len = f.size();
        // p is 1-based, as every position in the messages is.
        auto at = [&f](qsizetype i) { return f[i - 1]; };
        qsizetype p = 1;
        while (p <= len) {
            const QChar c = at(p);
            if (c == u'%' && p < len) {
                p = token(f, p, linkMode, out);
            } else if (!linkMode && p < len && (c == u'(' || c == u'-' || c == u'.' || c == u',')) {
                p = conditional(f, p, out);
            } else if (!linkMode && p < len && c == u'"') {
                p = conditionalString(f, p, out);
            } else {
                // A run of literal text in one go.
                qsizetype q = p + 1;
                // The run includes the character at p, so a special character that started no form
                // is copied too.
                while (q <= len && !isSpecial(at(q), linkMode))
                    ++q;
                out += QStringView(f).mid(p - 1, q - p);
                p = q;
            }
        }
        return out;
    }

private:
    // In link mode only "%" is special, so parentheses, dots, commas, dashes and quotes in a URL
    // stay literal.
    static bool isSpecial(QChar c, bool linkMode) {
        switch (c.unicode()) {
        case u'%':
            return true;
        case u'(':
        case u'-':
        case u'.':
        case u',':
        case u'"':
            return !linkMode;
        default:
            return false;
        }
    }

    QString fieldText(QChar letter, bool linkMode) {
        const QString value = FieldValue(letter, m_book, m_ctx);
        if (linkMode)
            return URLEncode(value);
        return FieldMicrodata(value, letter, m_book, m_ctx);
    }

    // The expansion of the link line the three characters name; the range test and the
    // error for an undeclared line are the same for every link form.
    QString link(QStringView digits) {
        const int32_t n = StrToInt(digits);
        if (n < 0 || n >= m_ctx.databaseLinks.size())
            raise("Undeclared database link %s.", {digits.toString()});
        return line(n);
    }

public:
    // Line n expanded in link mode. A line's text depends on nothing but the book and the
    // context, so it is expanded once and reused: lines that each name the next one twice
    // would otherwise double the work with every line. What links add to a rendering is
    // bounded too, since such lines double the text as well.
    QString line(int32_t n) {
        // n must already be in range: link() checks it, but LinkLine does not.
        TLine& l = m_lines[size_t(n)];
        // A line that is already being expanded would expand itself without end.
        if (l.expanding)
            raise("Database link %s refers back to itself.", {linkNumber(n)});
        if (!l.done) {
            l.expanding = true;
            // Clears expanding when the scope ends, even if run throws. A failed line is then
            // neither done nor marked, and a later use tries it again.
            struct Unmark {
                bool& flag;
                ~Unmark() { flag = false; }
            } unmark{l.expanding};
            l.text = run(m_ctx.databaseLinks[n], true);
            l.done = true;
            ++m_linesExpanded;
        }
        // Every use counts, cached or not. With a limit of 4,194,304, a 1,000-character line used
        // 4,195 times stops the rendering.
        m_linkText += l.text.size();
        if (m_linkText > kMaxLinkText)
            raise("Database link %s expands the text to more than %d characters.",
                  {linkNumber(n), (long long)kMaxLinkText});
        return l.text;
    }

private:
    // Zero-padded to the three digits a link token uses: 7 gives "007".
    static QString linkNumber(int32_t n) { return QStringLiteral("%1").arg(n, 3, 10, QChar(u'0')); }

    // p is the 1-based position of "%", so f[p] is the character after it. The result skips two
    // characters for a field or escaped character, five for %Lnnn or %dddd, and six for %xhhhh.
    qsizetype token(const QString& f, qsizetype p, bool linkMode, QString& out) {
        const qsizetype len = f.size();
        const QChar d = f[p];
        if (IsFieldLetter(d)) {
            out += fieldText(d, linkMode);
            return p + 2;
        }
        switch (d.unicode()) {
        case u'%':
        case u'(':
        case u'.':
        case u',':
        case u'"':
            out += d;
            return p + 2;
        case u'-':
            out += m_ctx.settings.DashChar;
            return p + 2;
        // Example: "%L003" at p = 1 in a five-character format passes (1 + 4 = 5), reads "003" and
        // continues at 6.
        case u'L':
            if (p + 4 > len)
                raise("Invalid token starting with %%L at %d.", {(long long)p});
            out += link(QStringView(f).mid(p + 1, 3));
            return p + 5;
        case u'x':
            if (p + 5 > len)
                raise("Invalid token starting with %%x at %d.", {(long long)p});
            out += QChar(char16_t(HexToInt(f.mid(p + 1, 4))));
            return p + 6;
        default:
            break;
        }
        if (d >= u'0' && d <= u'9') {
            if (p + 4 > len)
                raise("Invalid token starting with %%[digit] at %d.", {(long long)p});
            // The four decimal digits start at d and give one UTF-16 code unit, so "%0065" writes
            // "A".
            out += QChar(char16_t(StrToInt(QStringView(f).mid(p, 4))));
            return p + 5;
        }
        raise("Invalid token starting with %s at %d.", {QString(u'%') + d, (long long)p});
    }

    // Nothing is appended for an empty value. "(" wraps the value in " (" and ")". "-" puts
    // DashText before it. "." and "," put ". " or ", " before it only when out already holds text.
    static void appendConditional(QChar c, const QString& v, QString& out,
                                  const TFormattingSettings& settings) {
        if (v.isEmpty())
            return;
        switch (c.unicode()) {
        case u'(':
            out += QLatin1String(" (");
            out += v;
            out += u')';
            break;
        case u'-':
            out += DashText(settings);
            out += v;
            break;
        case u'.':
            if (!out.isEmpty())
                out += QLatin1String(". ");
            out += v;
            break;
        case u',':
            if (!out.isEmpty())
                out += QLatin1String(", ");
            out += v;
            break;
        }
    }

    // Only a field letter, or L with three digits, may follow the conditional character. Example
    // without microdata: "(Y" with year 1990 appends " (1990)", and with an empty year it appends
    // nothing.
    qsizetype conditional(const QString& f, qsizetype p, QString& out) {
        const qsizetype len = f.size();
        const QChar c = f[p - 1];
        const QChar d = f[p];
        if (IsFieldLetter(d)) {
            appendConditional(c, fieldText(d, false), out, m_ctx.settings);
            return p + 2;
        }
        if (d == u'L') {
            if (p + 4 > len)
                raise("Invalid token starting with %sL at %d.", {QString(c), (long long)p});
            appendConditional(c, link(QStringView(f).mid(p + 1, 3)), out, m_ctx.settings);
            return p + 5;
        }
        raise("Invalid token starting with %s at %d.", {QString(c) + d, (long long)p});
    }

    // p is the position of the opening quote. A doubled quote makes the search resume after it, so
    // "" is text. The closing quote may not be the last character, because a field letter or L
    // must follow it.
    qsizetype conditionalString(const QString& f, qsizetype p, QString& out) {
        const qsizetype len = f.size();
        // Find the closing quote; a doubled quote belongs to the text.
        qsizetype k = p;
        for (;;) {
            const qsizetype next = f.indexOf(u'"', k); // 0-based search from position k + 1
            if (next < 0)
                raise("Unterminated string starting at %d.", {(long long)p});
            k = next + 1;
            if (k == len || f[k] != u'"')
                break;
            k += 1;
        }
        if (k == len)
            raise("Identifier expected after conditional string starting at %d.", {(long long)p});
        // The text between the quotes is split at the first "|" into prefix and suffix; without
        // one, all of it is prefix. Example: " (| pages)" before n with 320 gives " (320 pages)".
        const QStringView s = QStringView(f).mid(p, k - p - 1);
        const qsizetype bar = s.indexOf(u'|');
        QString prefix = (bar < 0 ? s : s.left(bar)).toString();
        QString suffix = bar < 0 ? QString() : s.mid(bar + 1).toString();
        // Collapsing after the split turns <p class=""comment""> into <p class="comment">.
        prefix.replace(QLatin1String("\"\""), QLatin1String("\""));
        suffix.replace(QLatin1String("\"\""), QLatin1String("\""));

        const QChar d = f[k];
        QString v;
        qsizetype next;
        if (IsFieldLetter(d)) {
            v = fieldText(d, false);
            next = k + 2;
        } else if (d == u'L') {
            if (k + 4 > len)
                raise("Invalid token starting with \"string\"L at %d.", {(long long)p});
            v = link(QStringView(f).mid(k + 1, 3));
            next = k + 5;
        } else {
            raise("Invalid token %s in conditional string starting at %d.",
                  {QString(d), (long long)p});
        }
        // Prefix and suffix are written unescaped, and only around a non-empty value.
        if (!v.isEmpty()) {
            out += prefix;
            out += v;
            out += suffix;
        }
        return next;
    }

    // text is valid once done is set. expanding marks a line whose expansion is under way on the
    // current call chain.
    struct TLine {
        bool expanding = false;
        bool done = false;
        QString text;
    };

    const TBookRecord& m_book;
    const RenderContext& m_ctx;
    std::vector<TLine> m_lines;
    int m_linesExpanded = 0;
    // Characters that link expansions have put into this rendering's texts so far.
    qsizetype m_linkText = 0;
};

TReferenceRenderer::TReferenceRenderer(const TBookRecord& book, const RenderContext& ctx)
    : m_interpreter(std::make_unique<Interpreter>(book, ctx)) {}

TReferenceRenderer::~TReferenceRenderer() = default;

// Every call shares the link cache, so a line expanded for one format is reused by the next.
QString TReferenceRenderer::Render(const QString& format, bool linkMode) {
    return m_interpreter->run(format, linkMode);
}

QString TReferenceRenderer::LinkLine(int n) {
    return m_interpreter->line(n);
}

int TReferenceRenderer::LinesExpanded() const {
    return m_interpreter->linesExpanded();
}

// A fresh renderer per call, so no link line is cached across calls.
QString FormatReference(const QString& format, bool linkMode, const TBookRecord& book,
                        const RenderContext& ctx) {
    return TReferenceRenderer(book, ctx).Render(format, linkMode);
}
