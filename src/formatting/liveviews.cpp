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
    // One rendering for the whole list: a line that others name is expanded once.
    TReferenceRenderer renderer(book, ctx);
    for (int n = 0; n < ctx.databaseLinks.size(); ++n)
        paragraphs.append(renderer.LinkLine(n));
}
