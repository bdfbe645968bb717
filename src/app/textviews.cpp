// Paragraphs with a hanging indent.
#include "textviews.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

void SetHangingParagraphs(QTextEdit* edit, const QStringList& paragraphs) {
    const qreal indent = 10.0 * edit->logicalDpiX() / 72.0; // 10 points
    QTextBlockFormat format;
    format.setLeftMargin(indent);
    format.setTextIndent(-indent);
    QTextDocument* doc = edit->document();
    QTextCursor c(doc);
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    c.setBlockFormat(format);
    c.setCharFormat(QTextCharFormat());
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            c.insertBlock(format);
        QString text = paragraphs[i];
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        c.insertText(text);
    }
    c.endEditBlock();
}
