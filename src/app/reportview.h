// The report's text view: a plain-text view that lays out only the paragraphs it shows and
// scrolls by lines, so that a report of any length shows at any font size, with each
// paragraph's hanging indent. A view that lays out the whole text as one page stalls once
// that page passes the pixel heights its layout can hold (2^23), which a large report at a
// high zoom level reaches.
#pragma once

#include <QPlainTextDocumentLayout>

class QPlainTextEdit;
class QTextDocument;

// Lays each block out as the plain-text layout does (the view's width less the document's
// margin on both sides, the document's text option), but with the block's own indents: its
// first line starts at the left margin plus the text indent, its other lines at the left
// margin.
class TReportDocumentLayout : public QPlainTextDocumentLayout {
public:
    TReportDocumentLayout(QTextDocument* doc, QPlainTextEdit* view);

    QRectF blockBoundingRect(const QTextBlock& block) const override;

private:
    // The width the view's lines wrap at, as the plain-text layout takes it.
    qreal availableWidth() const;
    bool wraps() const;
    // Whether the block's layout already has its lines where the indents put them: the
    // plain-text layout may lay a block out on its own (without the indents), and then the
    // block is laid out again.
    bool hasHangingLines(const QTextBlock& block, qreal width) const;
    void layOutHanging(const QTextBlock& block, qreal width);
    // A block whose line count changed changes the document's height, and the view's scroll
    // range with it at once (scrolling to a line just laid out needs the range that holds
    // it). The view asks for blocks' sizes while it works out that range; blocks laid out
    // then are counted by the range it is working out, so they tell it nothing more.
    void sizeChanged();

    QPlainTextEdit* m_view;
    bool m_telling = false;
};

// A new empty document for the view, laid out by TReportDocumentLayout and owned by the view.
QTextDocument* NewReportDocument(QPlainTextEdit* view);
