// Report assembly and the clipboard and file forms of a report.
#include "report.h"

#include "catalogue/bookfile.h"
#include "formatting/fieldmicrodata.h"
#include "formatting/formatreference.h"
#include "platform/fileops.h"
#include "platform/textcodec.h"

// Text without "%ID" comes back as it is; the replacement compares case, so "%id" stays.
QString ReplaceID(const QString& text, const TBookRecord& book, bool escapeHTML) {
    if (!text.contains(QLatin1String("%ID")))
        return text;
    QString r = text;
    r.replace(QLatin1String("%ID"), EscapeHTMLBookName(book.ID, escapeHTML), Qt::CaseSensitive);
    return r;
}

void GenerateReport(const QStringList& listedNames, const TReportSelection& selection,
                    const TReportTexts& texts, const RenderContext& ctx,
                    const BookRecordSource& source, QStringList& lines) {
    lines.clear();
    for (qsizetype i = 0; i < listedNames.size(); ++i) {
        // With allItems off only the selected index passes; -1 passes none, leaving just the
        // report frame lines.
        if (!selection.allItems && i != selection.selectedIndex)
            continue;
        const TBookRecord book = source(i, listedNames[i]);
        QString line = ReplaceID(texts.beforeItem, book, ctx.settings.EscapeHTML);
        line += FormatReference(texts.format, false, book, ctx);
        line += texts.afterItem;
        lines.append(line);
    }
    // Added after the loop so they frame the book lines: two books give four lines; an empty text
    // adds none.
    if (!texts.beforeReport.isEmpty())
        lines.prepend(texts.beforeReport);
    if (!texts.afterReport.isEmpty())
        lines.append(texts.afterReport);
}

BookRecordSource CatalogueBookSource(const QString& catalogueDir,
                                     const std::vector<TCatalogueEntry>& entries) {
    // The lambda holds its own copies of the folder, with trailing delimiter, and of the entries.
    return [dir = IncludeTrailingPathDelimiter(catalogueDir), entries](qsizetype index,
                                                                       const QString& name) {
        // The entry is used only for an in-range index whose listed name matches exactly;
        // otherwise the file is name plus ".book" in the folder.
        if (index >= 0 && index < qsizetype(entries.size()) &&
            entries[size_t(index)].listedName == name)
            return BookRecordFromFile(BookFileOfEntry(dir, entries[size_t(index)]));
        return BookRecordFromFile(dir + name + QLatin1String(".book"));
    };
}

QString ReportClipboardText(const QStringList& lines) {
    QString text;
    // Two more per line for CR LF: lines "ab" and "c" reserve 4 plus 3, 7 units.
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

QByteArray ReportFileBytes(const QStringList& lines) {
    // The UTF-8 byte-order mark comes first.
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& line : lines) {
        bytes += EncodeUtf8(line);
        bytes += "\r\n";
    }
    return bytes;
}
