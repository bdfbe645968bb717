// Filling the text views of the windows: paragraphs with a hanging indent, so that the
// continuation lines of a wrapped paragraph stand 10 points right of its first line.
#pragma once

#include <QStringList>

class QTextBlockFormat;
class QTextCursor;
class QTextEdit;

// Inserts the paragraphs at the cursor, which stands in an empty first block: one per entry,
// a line break inside an entry (CR LF, CR or LF) starting a paragraph of its own, each with
// the given format.
void InsertParagraphs(QTextCursor& c, const QStringList& paragraphs,
                      const QTextBlockFormat& format);

// Replaces the whole content by the paragraphs, one per entry (a line break inside an entry
// starts a new paragraph of its own), each with the hanging indent.
void SetHangingParagraphs(QTextEdit* edit, const QStringList& paragraphs);
