// Printing a report: its paragraphs laid out at the printer's resolution with the hanging
// indent, put on the pages line after line, each page with its number at the foot.
#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QTextLayout>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QPaintDevice;
class QPrinter;
class QTextBlock;
class QTextDocument;

// How the report looks on paper: the report font (face and size), the hanging indent in
// points, and whether lines wrap at the right margin.
struct TReportPrintStyle {
    QFont font;
    qreal leftIndentPt = 0;
    qreal firstIndentPt = 0;
    bool wordWrap = true;
};

// Where the text and the page number go on a page, in device pixels from the top left of
// the page's printable area. The margins are those the toolkit's own document printing
// leaves (2 cm, taken in whole pixels at 96 per inch), so printouts look as they always did.
struct TReportPageFrame {
    QRectF text;
    // The page number ends at this x; its baseline is `numberGap` plus the font's ascent
    // below the text area.
    qreal numberRight = 0;
    qreal numberGap = 0;
};
TReportPageFrame ReportPageFrame(const QSizeF& page, qreal dpiX, qreal dpiY);

// Puts lines on pages one after another: a line that would end below the page's text
// starts the next page; a line taller than a whole page stands alone on one.
class TPageFiller {
public:
    explicit TPageFiller(qreal pageHeight) : m_pageHeight(pageHeight) {}
    // Places a line of `height` and gives its top on its page.
    qreal Place(qreal height);
    // The page of the line placed last, counted from 0.
    int Page() const { return m_page; }

private:
    qreal m_pageHeight;
    qreal m_used = 0;
    int m_page = 0;
};

// Where a page's text begins: a paragraph and one of its lines, both counted from 0.
struct TPageStart {
    int paragraph = 0;
    int line = 0;
    bool operator==(const TPageStart&) const = default;
};

// One line of a laid-out page: its paragraph and line, and where its top left goes.
struct TPlacedLine {
    int paragraph = 0;
    int line = 0;
    QPointF topLeft;
};

// The lines of one page, with the layouts that draw them; a paragraph that runs over into
// the page before or after shares its layout with that page.
struct TLaidOutPage {
    std::vector<std::shared_ptr<const QTextLayout>> layouts;
    // For each placed line, the layout (an index into `layouts`) it belongs to.
    std::vector<std::pair<TPlacedLine, int>> lines;
};

// The report's pages on a device. Only where each page begins is kept, and the layouts of the
// paragraphs at the two ends of the page laid out last; a page's lines are laid out again
// when it is printed, so memory stays small whatever the report's length. Those two
// paragraphs are the ones a page shares with the pages beside it, so a paragraph over many
// pages is laid out once for them all, whichever way the pages are printed. The document
// must stay as it is while the pages are used, and they are used from one thread at a time.
class TReportPages {
public:
    TReportPages(const QTextDocument& doc, const TReportPrintStyle& style,
                 const QPaintDevice& device);
    int Count() const { return int(m_starts.size()); }
    const std::vector<TPageStart>& Starts() const { return m_starts; }
    const TReportPageFrame& Frame() const { return m_frame; }
    // The lines of page `number` (from 1).
    TLaidOutPage LayOut(int number) const;
    // How many times a paragraph has been laid out, finding the pages included.
    int64_t ParagraphLayouts() const { return m_paragraphLayouts; }

private:
    struct TKeptLayout {
        int paragraph = -1;
        std::shared_ptr<const QTextLayout> layout;
    };

    std::shared_ptr<const QTextLayout> layOutParagraph(const QString& text) const;
    // The layout of paragraph `p`, which is `block`: a kept one when it is there.
    std::shared_ptr<const QTextLayout> paragraphLayout(int p, const QTextBlock& block) const;

    const QTextDocument& m_doc;
    TReportPrintStyle m_style;
    const QPaintDevice& m_device;
    TReportPageFrame m_frame;
    std::vector<TPageStart> m_starts;
    mutable TKeptLayout m_keptFirst, m_keptLast;
    mutable int64_t m_paragraphLayouts = 0;
};

// What a print job asks of the pages, as the print dialog leaves it in the printer: the
// page ranges (ascending, apart; none for every page), the copies this program makes
// itself (1 where the printer makes them), whether they are collated, and the order.
struct TPrintChoices {
    QList<std::pair<int, int>> ranges;
    int copies = 1;
    bool collate = true;
    bool lastPageFirst = false;
};
TPrintChoices PrintChoicesOf(const QPrinter& printer);

// The pages a job prints, in the order they come out, for a report of `pageCount` pages.
class TPrintSequence {
public:
    TPrintSequence(int pageCount, const TPrintChoices& choices);
    int64_t Size() const { return int64_t(m_pages.size()) * m_copies; }
    // The number (from 1) of the page printed at `index` (from 0).
    int PageAt(int64_t index) const;

private:
    std::vector<int> m_pages;
    int m_copies;
    bool m_collate;
};

// Prints the paragraphs of `doc` on the printer with the style, page after page, as the
// print dialog asked. A printer without margins gets the toolkit's own 2 mm.
void PrintReportPages(const QTextDocument& doc, const TReportPrintStyle& style, QPrinter& printer);
