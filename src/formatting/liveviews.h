// The two live views of the book editor: the reference preview and the database-link list.
#pragma once

#include "catalogue/bookrecord.h"
#include "formatting/rendercontext.h"

#include <QString>
#include <QStringList>

// The preview of the book being edited: the format expanded in report mode, shown as text.
QString ReferencePreviewText(const QString& format, const TBookRecord& book,
                             const RenderContext& ctx);

// Empties paragraphs, then appends one paragraph per database-link line, each expanded in
// link mode (an empty line gives an empty paragraph). An error passes through and leaves the
// paragraphs of the lines above the faulty one.
void DatabaseLinkParagraphs(const TBookRecord& book, const RenderContext& ctx,
                            QStringList& paragraphs);
