// Report assembly, the clipboard and file forms of a report, and the live views.
#include "formatting/defaultformats.h"
#include "formatting/formaterror.h"
#include "formatting/liveviews.h"
#include "formatting/report.h"
#include "platform/exceptions.h"

#include "test_formatqstring.h"
#include "testutil.h"

#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A catalogue in memory: listed name -> record, and the names asked for, in order.
struct FakeCatalogue {
    // Keyed by the listed name. asked records each request in order, repeats included.
    QMap<QString, TBookRecord> books;
    QStringList asked;

    void add(const QString& id, const QString& title, const QString& position = {}) {
        TBookRecord b;
        b.ID = id;
        b.Title = title;
        b.Position = position;
        books.insert(id, b);
    }
    // The lambda captures this, so the catalogue must outlive every call through the source. The
    // index argument is ignored. An unknown name gives a default-constructed record.
    BookRecordSource source() {
        return [this](qsizetype, const QString& name) {
            asked.append(name);
            return books.value(name);
        };
    }
};

// Only the format is set. The cases below show the default item texts are "<li>" and "</li>".
TReportTexts titleReport() {
    TReportTexts t;
    t.format = QStringLiteral("%T");
    return t;
}

} // namespace

TEST(Report, SelectionAndReportTexts) {
    struct ReportCase {
        const char* name;
        TReportSelection selection;
        const char* beforeReport;
        const char* afterReport;
        // In each selection, allItems comes first, then selectedIndex; -1 selects nothing. Empty
        // report texts add no line, and each item makes one line.
        QStringList expected;
    };
    const ReportCase cases[] = {
        {"all",
         {true, 1},
         "<ul>",
         "</ul>",
         {"<ul>", "<li>Alpha</li>", "<li>Beta</li>", "<li>Gamma</li>", "</ul>"}},
        {"selected", {false, 1}, "<ul>", "</ul>", {"<ul>", "<li>Beta</li>", "</ul>"}},
        {"none selected", {false, -1}, "<ul>", "</ul>", {"<ul>", "</ul>"}},
        {"no report texts", {false, 2}, "", "", {"<li>Gamma</li>"}},
        {"only after", {false, 0}, "", "</ul>", {"<li>Alpha</li>", "</ul>"}},
        {"empty", {false, -1}, "", "", {}},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeCatalogue cat;
        cat.add("a", "Alpha");
        cat.add("b", "Beta");
        cat.add("c", "Gamma");
        TReportTexts texts = titleReport();
        texts.beforeReport = QString::fromUtf8(c.beforeReport);
        texts.afterReport = QString::fromUtf8(c.afterReport);
        // The "left over" line shows that GenerateReport replaces the list rather than appending
        // to it.
        QStringList lines{"left over"};
        GenerateReport({"a", "b", "c"}, c.selection, texts, RenderContext(), cat.source(), lines);
        EXPECT_EQ(lines, c.expected);
        // Only the books taken are read.
        EXPECT_EQ(cat.asked.size(),
                  c.selection.allItems ? 3 : (c.selection.selectedIndex >= 0 ? 1 : 0));
    }
}

// "%ID" is replaced only in the before-item text, and only in exactly that case. The before-item
// text, the formatted book and the after-item text make a single line.
TEST(Report, IdGoesIntoTheBeforeItemTextOnly) {
    FakeCatalogue cat;
    cat.add("Vol. 1", "T");
    TReportTexts texts = titleReport();
    texts.beforeItem = QStringLiteral("<li id=\"%ID\" x=\"%id %Id %I\">");
    texts.afterItem = QStringLiteral("%ID</li>");
    texts.beforeReport = QStringLiteral("%ID");
    texts.afterReport.clear();
    QStringList lines;
    GenerateReport({"Vol. 1"}, {}, texts, RenderContext(), cat.source(), lines);
    EXPECT_EQ(lines, QStringList({"%ID", "<li id=\"Vol. 1\" x=\"%id %Id %I\">T%ID</li>"}));

    TBookRecord book;
    book.ID = QStringLiteral("b%ID");
    // Replacement is one left-to-right pass that never rescans inserted text. "%%IDD" becomes "%",
    // then the ID "b%ID", then "D", giving "%b%IDD".
    EXPECT_QSTREQ(ReplaceID(QStringLiteral("%ID%ID%%IDD"), book, true),
                  QStringLiteral("b%IDb%ID%b%IDD"));
}

// A name made outside the program may hold what ends an attribute; with escaping on it
// cannot put markup into the report, and every other name comes out as it is.
TEST(Report, IDInTheBeforeItemTextIsEscapedAsHtml) {
    struct Case {
        const char* name;
        bool escape;
        const char* line;
    };
    // With escaping on, the quote and angle brackets become entities. "&", "'" and an existing
    // "&quot;" are left as they are.
    const Case cases[] = {
        {"a\"><b>x", true, "<li id=\"a&quot;&gt;&lt;b&gt;x\">T</li>"},
        {"a\"><b>x", false, "<li id=\"a\"><b>x\">T</li>"},
        {"Tom & Jerry's", true, "<li id=\"Tom & Jerry's\">T</li>"},
        {"&quot;", true, "<li id=\"&quot;\">T</li>"},
    };
    for (const Case& c : cases) {
        FakeCatalogue cat;
        cat.add(c.name, "T");
        TReportTexts texts = titleReport();
        texts.beforeItem = QStringLiteral("<li id=\"%ID\">");
        texts.afterItem = QStringLiteral("</li>");
        texts.beforeReport.clear();
        texts.afterReport.clear();
        RenderContext ctx;
        ctx.settings.EscapeHTML = c.escape;
        QStringList lines;
        GenerateReport({QString::fromUtf8(c.name)}, {}, texts, ctx, cat.source(), lines);
        EXPECT_EQ(lines, QStringList{QString::fromUtf8(c.line)}) << c.name << " " << c.escape;
    }
}

TEST(Report, AFailedReportKeepsTheLinesGathered) {
    FakeCatalogue cat;
    cat.add("a", "A", "1");
    cat.add("b", "B", "2b");
    cat.add("c", "C", "3");
    TReportTexts texts;
    // With microdata on, book "b" with position "2b" makes formatting throw EConvertError.
    texts.format = QStringLiteral("%T(i");
    RenderContext ctx;
    ctx.microdata = true;
    QStringList lines;
    EXPECT_THROW(GenerateReport({"a", "b", "c"}, {}, texts, ctx, cat.source(), lines),
                 EConvertError);
    // Only the line for "a" is kept. "c" is never asked for.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("<li><cite itemprop=\"name\">A</cite> (")));
    EXPECT_EQ(cat.asked, QStringList({"a", "b"}));

    // A book that cannot be read stops the report the same way.
    texts.format = QStringLiteral("%T");
    // This source throws an I/O error for "b" and otherwise returns a record titled with the name.
    BookRecordSource failing = [](qsizetype, const QString& name) -> TBookRecord {
        if (name == QLatin1String("b"))
            throw EInOutError(QStringLiteral("cannot read"), 5);
        TBookRecord b;
        b.Title = name;
        return b;
    };
    EXPECT_THROW(GenerateReport({"a", "b", "c"}, {}, texts, RenderContext(), failing, lines),
                 EInOutError);
    // The lines from the earlier failed report are replaced, not added to.
    EXPECT_EQ(lines, QStringList({"<li>a</li>"}));
}

TEST(Report, ClipboardTextAndFileBytes) {
    struct DeliveryCase {
        QStringList lines;
        const char16_t* text;
        QByteArray bytes;
    };
    // Clipboard text ends every line with CRLF, and no lines give an empty text. A CRLF inside a
    // line passes through unchanged. File bytes are UTF-8 behind a byte order mark, even when
    // there are no lines. A lone surrogate is written as the replacement character's bytes.
    const DeliveryCase cases[] = {
        {{}, u"", QByteArray("\xEF\xBB\xBF")},
        {{"<ul>", "a\r\nb", "", "</ul>"},
         u"<ul>\r\na\r\nb\r\n\r\n</ul>\r\n",
         QByteArray("\xEF\xBB\xBF<ul>\r\na\r\nb\r\n\r\n</ul>\r\n")},
        {{QString::fromUtf16(u"\u00e5 \U0001F600")},
         u"\u00e5 \U0001F600\r\n",
         QByteArray("\xEF\xBB\xBF\xC3\xA5 \xF0\x9F\x98\x80\r\n")},
        // A format's %xD800 gives half a surrogate pair.
        {{QString(QChar(0xD800)) + u'?'},
         u"\xD800?\r\n",
         QByteArray("\xEF\xBB\xBF\xEF\xBF\xBD?\r\n")},
    };
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE(c.lines.join(u'|').toStdString());
        EXPECT_QSTREQ(ReportClipboardText(c.lines), QString::fromUtf16(c.text));
        EXPECT_EQ(ReportFileBytes(c.lines), c.bytes);
    }
}

TEST(LiveViews, DatabaseLinkParagraphs) {
    TBookRecord book;
    book.Title = QStringLiteral("Tom & Jerry");
    book.ISBN = QStringLiteral("91-7-1");
    RenderContext ctx;
    ctx.databaseLinks = DefaultDatabaseLinks();
    QStringList paragraphs{"old"};
    DatabaseLinkParagraphs(book, ctx, paragraphs);
    // The default links give five paragraphs, replacing "old". The first ends with the title
    // form-encoded: a space becomes "+" and "&" becomes "%26". The other four end with the ISBN
    // without its hyphens.
    ASSERT_EQ(paragraphs.size(), 5);
    EXPECT_TRUE(paragraphs[0].endsWith(QLatin1String("/search?ie=UTF-8&q=Tom+%26+Jerry")));
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(paragraphs[i].endsWith(QLatin1String("9171"))) << i;

    // An empty line is an empty paragraph; a faulty line keeps the paragraphs above it.
    ctx.databaseLinks = {"a %T", "", "b(%L009", "c"};
    // The third line throws. The fourth is never reached, and the list keeps the paragraphs
    // already made.
    EXPECT_THROW(DatabaseLinkParagraphs(book, ctx, paragraphs), EFormatError);
    EXPECT_EQ(paragraphs, QStringList({"a Tom+%26+Jerry", ""}));

    ctx.databaseLinks.clear();
    DatabaseLinkParagraphs(book, ctx, paragraphs);
    EXPECT_TRUE(paragraphs.isEmpty());
}

TEST(LiveViews, PreviewIsTheFormatInReportMode) {
    TBookRecord book;
    book.Title = QStringLiteral("T");
    book.Series = QStringLiteral("S");
    book.Position = QStringLiteral("3");
    EXPECT_QSTREQ(ReferencePreviewText(QStringLiteral("<b>%T</b>(e.i"), book, RenderContext()),
                  QStringLiteral("<b>T</b> (S). 3"));
}

TEST(Report, ReadsTheBooksOfACatalogueDirectory) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each file is UTF-8 with a byte order mark and a Cataloguing section holding only a title.
    auto book = [](const char* title) {
        return QByteArray("\xEF\xBB\xBF[Cataloguing]\r\nTitle=") + title + "\r\n";
    };
    testutil::writeBytes(dir.filePath("b.book"), book("Beta"));
    testutil::writeBytes(dir.filePath("a.BOOK"), book("Alpha"));
    testutil::writeBytes(dir.filePath("notes.txt"), book("None"));
    const auto entries = ListCatalogue(dir.path());
    TReportTexts texts = titleReport();
    texts.beforeItem = QStringLiteral("<li>%ID: ");
    QStringList lines;
    GenerateReport(ListedNames(entries), {}, texts, RenderContext(),
                   CatalogueBookSource(dir.path(), entries), lines);
    // Only the two ".book" files are listed, whatever the case of the extension. Their names lose
    // the extension and come in the order a, b. The title is read from each file.
    EXPECT_EQ(lines, QStringList({"<ul>", "<li>a: Alpha</li>", "<li>b: Beta</li>", "</ul>"}));
}
