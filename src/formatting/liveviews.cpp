// The reference preview and the database-link list as texts.
#include "liveviews.h"

#include "formatting/formatreference.h"

QString ReferencePreviewText(const QString& format, const TBookRecord& book,
                             const RenderContext& ctx) {
    return FormatReference(format, false, book, ctx);
}

void DatabaseLinkParagraphs(const TBookRecord& book, const RenderContext& ctx,
                            QStringList& paragraphs) {
    paragraphs.clear();
    for (const QString& line : ctx.databaseLinks)
        paragraphs.append(FormatReference(line, true, book, ctx));
}
