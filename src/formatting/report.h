// Report assembly: one line per book taken, between the before-report and after-report
// lines, and the two forms a report is delivered in outside the report window.
#pragma once

#include "catalogue/bookrecord.h"
#include "catalogue/cataloguelisting.h"
#include "formatting/rendercontext.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The texts of the report options a report is made from.
struct TReportTexts {
    QString format;
    QString beforeItem = QStringLiteral("<li>");
    QString afterItem = QStringLiteral("</li>");
    QString beforeReport = QStringLiteral("<ul>");
    QString afterReport = QStringLiteral("</ul>");
};

// Which listed books a report takes.
struct TReportSelection {
    bool allItems = true;
    // The list's selected index, -1 when nothing is selected; read when allItems is false.
    int selectedIndex = -1;
};

// Yields the record of the listed book at that index of the list (its book file, read whole).
using BookRecordSource = std::function<TBookRecord(qsizetype index, const QString& listedName)>;

// The source that reads each listed book from its file in the catalogue directory; entries
// are the book list's, in its order, so a name listed twice (c.book and c.BOOK) still reaches
// the right file.
BookRecordSource CatalogueBookSource(const QString& catalogueDir,
                                     const std::vector<TCatalogueEntry>& entries);

// The text with every "%ID" (these capitals only) replaced by the record's ID, escaped as
// EscapeHTMLBookName does.
QString ReplaceID(const QString& text, const TBookRecord& book, bool escapeHTML);

// Empties lines, then appends the line of every book taken, in list order, and last the
// before-report and after-report lines when they are not empty. An error of the source or of
// the format passes through and leaves the book lines gathered so far in lines.
void GenerateReport(const QStringList& listedNames, const TReportSelection& selection,
                    const TReportTexts& texts, const RenderContext& ctx,
                    const BookRecordSource& source, QStringList& lines);

// The clipboard's text of a report: every line followed by CR LF.
QString ReportClipboardText(const QStringList& lines);

// The bytes of a report file: the UTF-8 byte-order mark, then every line in UTF-8 followed by
// CR LF.
QByteArray ReportFileBytes(const QStringList& lines);
