// Timed rendering: the reference preview of one book with the HTML paragraph format and
// microdata on, and a report over a whole catalogue against reading its files whole.
//   bench_render preview [ROUNDS]   time per preview render
//   bench_render report DIR [REPS]  report over every book of DIR, and the file-read baseline
#include "catalogue/cataloguelisting.h"
#include "formatting/defaultformats.h"
#include "formatting/formatreference.h"
#include "formatting/liveviews.h"
#include "formatting/report.h"
#include "platform/exceptions.h"
#include "platform/fileops.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

TBookRecord previewBook() {
    TBookRecord b;
    b.Author = QStringLiteral("Lindgren, Astrid; Wikland, Ilon");
    b.YearWritten = QStringLiteral("1973");
    b.Title = QStringLiteral("Bröderna Lejonhjärta");
    b.Subtitle = QStringLiteral("en saga");
    b.Edition = QStringLiteral("3:e upplagan");
    b.Series = QStringLiteral("Samlade verk");
    b.Position = QStringLiteral("7");
    b.Publisher = QStringLiteral("Rabén & Sjögren");
    b.Printed = QStringLiteral("Stockholm");
    b.YearPrinted = QStringLiteral("1985");
    b.ISBN = QStringLiteral("91-29-58718-1");
    b.NumPages = QStringLiteral("232");
    b.Comments = QStringLiteral("Signed by the author");
    b.BookType = QStringLiteral("Novel");
    b.Binding = QStringLiteral("Hardcover");
    b.Language = QStringLiteral("Swedish");
    return b;
}

RenderContext reportContext() {
    RenderContext ctx;
    ctx.microdata = true;
    ctx.databaseLinks = DefaultDatabaseLinks();
    return ctx;
}

int preview(long long rounds) {
    const TBookRecord book = previewBook();
    const RenderContext ctx = reportContext();
    const QString format = DefaultFormats()[5];
    qsizetype total = ReferencePreviewText(format, book, ctx).size(); // warm the tables
    double best = 1e18;
    for (int rep = 0; rep < 5; ++rep) {
        QElapsedTimer t;
        t.start();
        for (long long i = 0; i < rounds; ++i)
            total += ReferencePreviewText(format, book, ctx).size();
        best = std::min(best, double(t.nsecsElapsed()) / double(rounds));
    }
    std::fflush(stdout);
    std::printf("preview: %.2f microseconds per render (best of 5 x %lld; %lld chars)\n",
                best / 1000.0, rounds, (long long)total);
    return 0;
}

// Reads every listed book's file whole: the baseline a report is measured against.
long long readWhole(const QString& dir, const std::vector<TCatalogueEntry>& entries) {
    long long bytes = 0;
    for (const TCatalogueEntry& e : entries) {
        QFile f(BookFileOfEntry(dir, e));
        if (f.open(QIODevice::ReadOnly))
            bytes += f.readAll().size();
    }
    return bytes;
}

// The options every run starts with (microdata off, titles in the book's language): the
// corpus holds series positions such as "1-4", which microdata rightly refuses.
int report(const QString& dir, int reps) {
    const auto entries = ListCatalogue(dir);
    const QStringList names = ListedNames(entries);
    RenderContext ctx = reportContext();
    ctx.microdata = false;
    TReportTexts texts;
    texts.format = DefaultFormats()[5];
    const BookRecordSource source = CatalogueBookSource(dir, entries);
    QStringList lines;
    long long bytes = readWhole(dir, entries); // warm the page cache
    GenerateReport(names, {}, texts, ctx, source, lines);

    double bestRead = 1e18, bestReport = 1e18;
    for (int rep = 0; rep < reps; ++rep) {
        QElapsedTimer t;
        t.start();
        bytes += readWhole(dir, entries);
        bestRead = std::min(bestRead, double(t.nsecsElapsed()));
        t.restart();
        GenerateReport(names, {}, texts, ctx, source, lines);
        bestReport = std::min(bestReport, double(t.nsecsElapsed()));
    }
    std::printf("report over %zu books: %.1f ms; reading the files whole: %.1f ms; "
                "ratio %.2f (best of %d; %lld lines, %lld bytes)\n",
                entries.size(), bestReport / 1e6, bestRead / 1e6, bestReport / bestRead, reps,
                (long long)lines.size(), bytes);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        if (argc >= 2 && !strcmp(argv[1], "preview"))
            return preview(argc >= 3 ? atoll(argv[2]) : 20000);
        if (argc >= 3 && !strcmp(argv[1], "report"))
            return report(IncludeTrailingPathDelimiter(QFile::decodeName(argv[2])),
                          argc >= 4 ? atoi(argv[3]) : 5);
    } catch (const Exception& e) {
        std::fprintf(stderr, "bench_render: %s\n", qPrintable(e.Message()));
        return 1;
    }
    std::fprintf(stderr, "usage: bench_render preview [ROUNDS] | report DIR [REPS]\n");
    return 2;
}
