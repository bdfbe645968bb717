// Printing a report page by page.
#include "reportprint.h"

#include "app/hanginglayout.h"

#include <QFontMetricsF>
#include <QPageRanges>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

TReportPageFrame ReportPageFrame(const QSizeF& page, qreal dpiX, qreal dpiY) {
    // 2 cm is 75.6 pixels at 96 per inch, of which the toolkit keeps 75.
    constexpr qreal marginAt96 = 75;
    const qreal mx = marginAt96 * dpiX / 96, my = marginAt96 * dpiY / 96;
    TReportPageFrame frame;
    frame.text = QRectF(mx, my, std::max<qreal>(1, page.width() - 2 * mx),
                        std::max<qreal>(1, page.height() - 2 * my));
    frame.numberRight = page.width() - mx;
    frame.numberGap = 5 * dpiY / 72;
    return frame;
}

qreal TPageFiller::Place(qreal height) {
    if (m_used > 0 && m_used + height > m_pageHeight) {
        ++m_page;
        m_used = 0;
    }
    const qreal top = m_used;
    m_used += height;
    return top;
}

TReportPages::TReportPages(const QTextDocument& doc, const TReportPrintStyle& style,
                           const QPaintDevice& device)
    : m_doc(doc), m_style(style), m_device(device),
      m_frame(ReportPageFrame(QSizeF(device.width(), device.height()), device.logicalDpiX(),
                              device.logicalDpiY())) {
    TPageFiller filler(m_frame.text.height());
    m_starts.push_back(TPageStart());
    int p = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next(), ++p) {
        std::shared_ptr<const QTextLayout> layout = layOutParagraph(block.text());
        for (int n = 0; n < layout->lineCount(); ++n) {
            const int page = filler.Page();
            filler.Place(layout->lineAt(n).height());
            if (filler.Page() != page)
                m_starts.push_back(TPageStart{p, n});
        }
        // The last paragraph is where the last page ends, which a job printing the last
        // page first lays out first.
        m_keptLast = TKeptLayout{p, std::move(layout)};
    }
}

std::shared_ptr<const QTextLayout> TReportPages::layOutParagraph(const QString& text) const {
    ++m_paragraphLayouts;
    auto layout = std::make_shared<QTextLayout>(text, m_style.font, &m_device);
    // As the report view breaks its lines: at a word's end, or inside a word too long for one.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    const qreal perPoint = m_device.logicalDpiX() / 72.0;
    LayOutHanging(*layout, m_frame.text.width(),
                  THangingIndent{m_style.leftIndentPt * perPoint, m_style.firstIndentPt * perPoint},
                  m_style.wordWrap);
    return layout;
}

std::shared_ptr<const QTextLayout> TReportPages::paragraphLayout(int p,
                                                                 const QTextBlock& block) const {
    for (const TKeptLayout* kept : {&m_keptFirst, &m_keptLast})
        if (kept->paragraph == p)
            return kept->layout;
    return layOutParagraph(block.text());
}

TLaidOutPage TReportPages::LayOut(int number) const {
    TLaidOutPage page;
    const TPageStart start = m_starts.at(number - 1);
    TPageFiller filler(m_frame.text.height());
    int p = start.paragraph;
    for (QTextBlock block = m_doc.findBlockByNumber(p); block.isValid();
         block = block.next(), ++p) {
        std::shared_ptr<const QTextLayout> layout = paragraphLayout(p, block);
        const int index = int(page.layouts.size());
        for (int n = p == start.paragraph ? start.line : 0; n < layout->lineCount(); ++n) {
            const QTextLine line = layout->lineAt(n);
            const qreal top = filler.Place(line.height());
            if (filler.Page() > 0)
                break;
            page.lines.push_back(
                {TPlacedLine{p, n, m_frame.text.topLeft() + QPointF(line.x(), top)}, index});
        }
        page.layouts.push_back(std::move(layout));
        if (filler.Page() > 0)
            break;
    }
    // The page's first paragraph may go on from the page before, its last one (which may
    // have no line here) onto the page after: whichever of them prints next finds it.
    m_keptFirst = TKeptLayout{start.paragraph, page.layouts.front()};
    m_keptLast = TKeptLayout{start.paragraph + int(page.layouts.size()) - 1, page.layouts.back()};
    return page;
}

TPrintChoices PrintChoicesOf(const QPrinter& printer) {
    TPrintChoices choices;
    // Only a range the dialog set counts; all pages, or a selection or current page this
    // report never offers, print everything.
    if (printer.printRange() == QPrinter::PageRange)
        for (const QPageRanges::Range& r : printer.pageRanges().toRangeList())
            choices.ranges.append({r.from, r.to});
    // A printer that makes copies itself gets each page once and is told how many.
    choices.copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    choices.collate = printer.collateCopies();
    choices.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    return choices;
}

TPrintSequence::TPrintSequence(int pageCount, const TPrintChoices& choices)
    : m_copies(std::max(1, choices.copies)), m_collate(choices.collate) {
    if (choices.ranges.isEmpty()) {
        for (int page = 1; page <= pageCount; ++page)
            m_pages.push_back(page);
    }
    // Pages asked for beyond the report's end are not there to print.
    for (const auto& [from, to] : choices.ranges)
        for (int page = std::max(1, from); page <= std::min(pageCount, to); ++page)
            m_pages.push_back(page);
    if (choices.lastPageFirst)
        std::reverse(m_pages.begin(), m_pages.end());
}

int TPrintSequence::PageAt(int64_t index) const {
    // Collated copies repeat the whole sequence; uncollated ones repeat each page in turn.
    const int64_t n = int64_t(m_pages.size());
    return m_pages[size_t(m_collate ? index % n : index / m_copies)];
}

namespace {

void drawPage(QPainter& painter, const TLaidOutPage& page, int number,
              const TReportPageFrame& frame, const QFont& font) {
    for (const auto& [placed, layout] : page.lines) {
        const QTextLine line = page.layouts[size_t(layout)]->lineAt(placed.line);
        // A line draws at its own position plus the offset given.
        line.draw(&painter, placed.topLeft - line.position());
    }
    const QString text = QString::number(number);
    const QFontMetricsF metrics(font, painter.device());
    painter.drawText(QPointF(frame.numberRight - metrics.horizontalAdvance(text),
                             frame.text.bottom() + frame.numberGap + metrics.ascent()),
                     text);
}

} // namespace

void PrintReportPages(const QTextDocument& doc, const TReportPrintStyle& style, QPrinter& printer) {
    if (printer.pageLayout().margins(QPageLayout::Millimeter).isNull())
        printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    // Black on white, whatever the desktop's colours; nothing beyond the printable area.
    painter.setPen(Qt::black);
    painter.setFont(style.font);
    painter.setClipRect(QRectF(0, 0, printer.width(), printer.height()));

    const TReportPages pages(doc, style, printer);
    const TPrintSequence sequence(pages.Count(), PrintChoicesOf(printer));
    // Uncollated copies of a page come one after another and share its layout.
    int laidOut = 0;
    TLaidOutPage page;
    for (int64_t i = 0; i < sequence.Size(); ++i) {
        if (printer.printerState() == QPrinter::Aborted ||
            printer.printerState() == QPrinter::Error)
            return;
        if (i > 0 && !printer.newPage())
            return;
        const int number = sequence.PageAt(i);
        if (number != laidOut) {
            page = pages.LayOut(number);
            laidOut = number;
        }
        drawPage(painter, page, number, pages.Frame(), style.font);
    }
}
