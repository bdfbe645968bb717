// Paragraphs with a hanging indent.
#include "textviews.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>

void InsertParagraphs(QTextCursor& c, const QStringList& paragraphs,
                      const QTextBlockFormat& format) {
    c.setBlockFormat(format);
    bool first = true;
    for (const QString& paragraph : paragraphs) {
        qsizetype start = 0;
        const qsizetype n = paragraph.size();
        for (;;) {
            qsizetype end = start;
            while (end < n && paragraph[end] != u'\r' && paragraph[end] != u'\n')
                ++end;
            if (!first)
                c.insertBlock(format);
            first = false;
            if (end > start)
                c.insertText(paragraph.mid(start, end - start));
            if (end >= n)
                break;
            start = end +
                    (paragraph[end] == u'\r' && end + 1 < n && paragraph[end + 1] == u'\n' ? 2 : 1);
        }
    }
}

void SetHangingParagraphs(QTextEdit* edit, const QStringList& paragraphs) {
    const qreal indent = 10.0 * edit->logicalDpiX() / 72.0; // 10 points
    // The views are filled again on every keystroke, mostly with what they already show;
    // laying out a long value again for nothing would cost as much as a change.
    static const char* const Shown = "hangingParagraphsShown";
    const QVariantList shown{indent, paragraphs};
    QTextDocument* doc = edit->document();
    if (doc->property(Shown) == shown)
        return;
    doc->setProperty(Shown, shown);
    QTextBlockFormat format;
    format.setLeftMargin(indent);
    format.setTextIndent(-indent);
    QTextCursor c(doc);
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    c.setCharFormat(QTextCharFormat());
    InsertParagraphs(c, paragraphs, format);
    c.endEditBlock();
}
