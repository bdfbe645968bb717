// The report's text view: the plain-text layout with each paragraph's hanging indent.
#include "reportview.h"

#include "app/hanginglayout.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

THangingIndent indentOf(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    return {format.leftMargin(), format.textIndent()};
}

} // namespace

TReportDocumentLayout::TReportDocumentLayout(QTextDocument* doc, QPlainTextEdit* view)
    : QPlainTextDocumentLayout(doc), m_view(view) {}

// A viewport with no width yet counts as the widest int, so no line wraps before the view has a
// size. With a viewport of 600 and a margin of 4, lines wrap at 592.
qreal TReportDocumentLayout::availableWidth() const {
    const int width = m_view->viewport()->width();
    const qreal margin = document()->documentMargin();
    return (width > 0 ? qreal(width) : qreal(std::numeric_limits<int>::max())) - 2 * margin;
}

bool TReportDocumentLayout::wraps() const {
    // The view switches wrapping off in the document's text option.
    return document()->defaultTextOption().wrapMode() != QTextOption::NoWrap;
}

// Every size query comes here first. A block that the base layout laid out without the indents is
// laid out again before the base class reads its rectangle from that layout. The const_cast is
// needed because the override is const but laying out changes the block.
QRectF TReportDocumentLayout::blockBoundingRect(const QTextBlock& block) const {
    if (block.isValid()) {
        const qreal width = availableWidth();
        if (!hasHangingLines(block, width))
            const_cast<TReportDocumentLayout*>(this)->layOutHanging(block, width);
    }
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

bool TReportDocumentLayout::hasHangingLines(const QTextBlock& block, qreal width) const {
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() == 0)
        return false;
    const THangingIndent indent = indentOf(block);
    const bool wrap = wraps();
    const qreal margin = document()->documentMargin();
    // Positions and widths are kept in 1/64 pixel.
    const auto near = [](qreal a, qreal b) { return std::abs(a - b) < 1.0 / 32; };
    for (int n = 0; n < std::min(2, layout->lineCount()); ++n) {
        const QTextLine line = layout->lineAt(n);
        if (!near(line.x(), margin + HangingLineX(n, indent)))
            return false;
        // Widths are compared only when wrapping; unwrapped lines keep their natural width.
        if (wrap && !near(line.width(), HangingLineWidth(n, width, indent)))
            return false;
    }
    return true;
}

void TReportDocumentLayout::layOutHanging(const QTextBlock& block, qreal width) {
    QTextLayout* layout = block.layout();
    // The view's text option goes on before the lines are made, so that wrap mode and tabs follow
    // the view.
    layout->setTextOption(document()->defaultTextOption());
    LayOutHanging(*layout, width, indentOf(block), wraps());
    // The view keeps the document margin on the left.
    const qreal margin = document()->documentMargin();
    // The lines come back measured from x = 0. Shifting each by the margin gives the margin +
    // HangingLineX position that hasHangingLines checks.
    for (int n = 0; n < layout->lineCount(); ++n) {
        QTextLine line = layout->lineAt(n);
        line.setPosition(line.position() + QPointF(margin, 0));
    }
    // An empty block still takes one line. The count is written, and the size change told, only
    // when it differs.
    const int lines = std::max(1, layout->lineCount());
    if (block.lineCount() != lines) {
        const_cast<QTextBlock&>(block).setLineCount(lines);
        sizeChanged();
    }
}

void TReportDocumentLayout::sizeChanged() {
    // Telling the view its new size can make it ask for block rectangles, which may lay out blocks
    // and come back here; those nested calls return at once.
    if (m_telling)
        return;
    m_telling = true;
    emit documentSizeChanged(documentSize());
    m_telling = false;
}

QTextDocument* NewReportDocument(QPlainTextEdit* view) {
    // The document is owned by the view and has undo switched off. Its layout is set while it is
    // still empty.
    auto* doc = new QTextDocument(view);
    doc->setUndoRedoEnabled(false);
    doc->setDocumentLayout(new TReportDocumentLayout(doc, view));
    return doc;
}
