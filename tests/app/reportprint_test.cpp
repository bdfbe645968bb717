// Printing a report: lines onto pages, where each page begins, where its lines and its
// number go, and which pages a job prints in what order.
#include "app/reportprint.h"

#include "app/hanginglayout.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <tuple>

namespace {

struct TFillCase {
    const char* name;
    qreal pageHeight;
    std::vector<qreal> heights;
    std::vector<int> pages; // of each line
    std::vector<qreal> tops;
};

// The test listing names a case by its name, not by its bytes.
void PrintTo(const TFillCase& c, std::ostream* os) {
    *os << c.name;
}

class PageFillerTest : public ::testing::TestWithParam<TFillCase> {};

// A line goes where the last one went while it ends within the page, else on the next
// page; a line taller than a page takes one of its own, and nothing loops or leaves a page
// empty.
TEST_P(PageFillerTest, PlacesLinesOnPages) {
    const TFillCase& c = GetParam();
    TPageFiller filler(c.pageHeight);
    std::vector<int> pages;
    std::vector<qreal> tops;
    for (qreal h : c.heights) {
        tops.push_back(filler.Place(h));
        pages.push_back(filler.Page());
    }
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(tops, c.tops);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageFillerTest,
    ::testing::Values(
        TFillCase{"FillsExactly", 30, {10, 10, 10, 10}, {0, 0, 0, 1}, {0, 10, 20, 0}},
        TFillCase{"OneOverStartsTheNextPage", 30, {10, 10, 11, 10}, {0, 0, 1, 1}, {0, 10, 0, 11}},
        TFillCase{"TallerThanAPageAlone", 30, {10, 50, 10}, {0, 1, 2}, {0, 0, 0}},
        TFillCase{"TallFirstLineStaysOnTheFirstPage", 30, {50, 50}, {0, 1}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TSequenceCase {
    const char* name;
    int pageCount;
    QList<std::pair<int, int>> ranges;
    int copies;
    bool collate;
    bool lastPageFirst;
    std::vector<int> printed;
};

void PrintTo(const TSequenceCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintSequenceTest : public ::testing::TestWithParam<TSequenceCase> {};

TEST_P(PrintSequenceTest, PrintsThePagesAskedFor) {
    const TSequenceCase& c = GetParam();
    const TPrintSequence sequence(c.pageCount,
                                  TPrintChoices{c.ranges, c.copies, c.collate, c.lastPageFirst});
    std::vector<int> printed;
    for (int64_t i = 0; i < sequence.Size(); ++i)
        printed.push_back(sequence.PageAt(i));
    EXPECT_EQ(printed, c.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintSequenceTest,
    ::testing::Values(
        TSequenceCase{"Everything", 3, {}, 1, true, false, {1, 2, 3}},
        TSequenceCase{"ARange", 5, {{2, 4}}, 1, true, false, {2, 3, 4}},
        TSequenceCase{"RangesApart", 6, {{1, 1}, {4, 5}}, 1, true, false, {1, 4, 5}},
        TSequenceCase{"RangePastTheEnd", 4, {{3, 9}}, 1, true, false, {3, 4}},
        TSequenceCase{"RangeBeyondTheEnd", 4, {{5, 9}}, 2, true, false, {}},
        TSequenceCase{"LastPageFirst", 3, {}, 1, true, true, {3, 2, 1}},
        TSequenceCase{"CollatedCopies", 3, {}, 2, true, false, {1, 2, 3, 1, 2, 3}},
        TSequenceCase{"UncollatedCopies", 3, {}, 2, false, false, {1, 1, 2, 2, 3, 3}},
        TSequenceCase{"RangeReversedCollated", 5, {{2, 3}}, 2, true, true, {3, 2, 3, 2}},
        TSequenceCase{"RangeReversedUncollated", 5, {{2, 3}}, 3, false, true, {3, 3, 3, 2, 2, 2}},
        TSequenceCase{"NoCopiesIsOne", 2, {}, 0, true, false, {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the print dialog leaves in the printer: a range only when it chose a range, and the
// copies made here only where the printer cannot make them.
TEST(PrintChoicesTest, TakesWhatTheDialogSet) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setFromTo(2, 5);
    EXPECT_TRUE(PrintChoicesOf(printer).ranges.isEmpty()); // all pages, a range left set
    printer.setPrintRange(QPrinter::PageRange);
    printer.setCopyCount(3);
    printer.setCollateCopies(false);
    printer.setPageOrder(QPrinter::LastPageFirst);
    const TPrintChoices choices = PrintChoicesOf(printer);
    EXPECT_EQ(choices.ranges, (QList<std::pair<int, int>>{{2, 5}}));
    ASSERT_FALSE(printer.supportsMultipleCopies()); // a PDF file has no copies of its own
    EXPECT_EQ(choices.copies, 3);
    EXPECT_FALSE(choices.collate);
    EXPECT_TRUE(choices.lastPageFirst);
}

// A PDF printer at the resolution the report window prints at, on A4 with the PDF writer's
// own margins.
struct TA4 {
    QPrinter printer{QPrinter::HighResolution};
    TA4() {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
    qreal points(qreal pixels) const { return pixels * 72 / printer.resolution(); }
    QPointF paperPoints(const QPointF& p) const {
        const QRectF page = printer.pageRect(QPrinter::Point);
        return QPointF(page.left() + points(p.x()), page.top() + points(p.y()));
    }
};

// The text and the page number stand where the toolkit's document printing put them, as
// measured in its PDF of an 8-point report on A4: the text's top left at 66.3 points from
// the paper's edges, the number's right end at 528.76 points and its top at 780.69.
TEST(ReportPageFrameTest, MarginsAndPageNumberAsBefore) {
    TA4 a4;
    const TReportPageFrame frame =
        ReportPageFrame(QSizeF(a4.printer.width(), a4.printer.height()), a4.printer.logicalDpiX(),
                        a4.printer.logicalDpiY());
    const QPointF topLeft = a4.paperPoints(frame.text.topLeft());
    EXPECT_NEAR(topLeft.x(), 66.3, 0.05);
    EXPECT_NEAR(topLeft.y(), 66.3, 0.05);
    const QPointF numberTop = a4.paperPoints(QPointF(frame.numberRight, frame.text.bottom()));
    EXPECT_NEAR(numberTop.x(), 528.76, 0.05);
    EXPECT_NEAR(numberTop.y() + a4.points(frame.numberGap), 780.69, 0.05);
}

// A printer left without margins gets the 2 mm the document printing gave it.
TEST(ReportPageFrameTest, PrinterWithoutMarginsGetsTwoMillimetres) {
    QTemporaryDir tmp;
    TA4 a4;
    a4.printer.setOutputFileName(tmp.filePath(QStringLiteral("r.pdf")));
    a4.printer.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    QTextDocument doc(QStringLiteral("text"));
    PrintReportPages(doc, TReportPrintStyle{QFont(), 10, -10, true}, a4.printer);
    EXPECT_EQ(a4.printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(2, 2, 2, 2));
    EXPECT_TRUE(QFile::exists(tmp.filePath(QStringLiteral("r.pdf"))));
}

QFont reportFont(int points) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(points);
    return f;
}

// A paragraph laid out on its own, as the report view lays it out, the width of the page's
// text.
std::unique_ptr<QTextLayout> layOutAlone(const QString& text, const TReportPrintStyle& style,
                                         const TA4& a4, qreal width) {
    auto layout = std::make_unique<QTextLayout>(text, style.font, &a4.printer);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    const qreal perPoint = a4.printer.logicalDpiX() / 72.0;
    LayOutHanging(*layout, width,
                  THangingIndent{style.leftIndentPt * perPoint, style.firstIndentPt * perPoint},
                  style.wordWrap);
    return layout;
}

// Continuation lines stand 10 points right of their paragraph's first line, on the page
// as on the screen; lines follow one under the other.
TEST(ReportPagesTest, HangingIndentOnThePage) {
    TA4 a4;
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("short\n") + QStringLiteral("word ").repeated(200) +
                     QStringLiteral("\n\nlast"));
    const TReportPrintStyle style{reportFont(8), 10, -10, true};
    const TReportPages pages(doc, style, a4.printer);
    ASSERT_EQ(pages.Count(), 1);
    const TLaidOutPage page = pages.LayOut(1);
    ASSERT_GT(page.lines.size(), 4u);
    const qreal left = pages.Frame().text.left();
    qreal y = pages.Frame().text.top();
    for (const auto& [placed, layout] : page.lines) {
        SCOPED_TRACE(placed.paragraph * 1000 + placed.line);
        EXPECT_NEAR(a4.points(placed.topLeft.x() - left), placed.line == 0 ? 0 : 10, 0.01);
        EXPECT_DOUBLE_EQ(placed.topLeft.y(), y);
        y += page.layouts[size_t(layout)]->lineAt(placed.line).height();
    }
    EXPECT_EQ(page.lines.front().first.paragraph, 0);
    EXPECT_EQ(page.lines.back().first.paragraph, 3);
    // An empty paragraph takes a line, as on the screen.
    EXPECT_EQ(page.lines[page.lines.size() - 2].first.paragraph, 2);
    // Without word wrap every paragraph is one line.
    const TReportPrintStyle unwrapped{reportFont(8), 10, -10, false};
    EXPECT_EQ(TReportPages(doc, unwrapped, a4.printer).LayOut(1).lines.size(), 4u);
}

// Each page begins with the first line that did not fit on the one before, inside a
// paragraph as well as between two; every line of the report is on one page, in order.
TEST(ReportPagesTest, PagesBeginWhereTheLastEnded) {
    TA4 a4;
    QTextDocument doc;
    QStringList paragraphs;
    for (int i = 0; i < 60; ++i)
        paragraphs << QStringLiteral("Book %1 ").arg(i).repeated(i % 7 == 0 ? 40 : 1);
    doc.setPlainText(paragraphs.join(u'\n'));
    const TReportPrintStyle style{reportFont(20), 10, -10, true};
    const TReportPages pages(doc, style, a4.printer);
    ASSERT_GT(pages.Count(), 2);
    // The lines of each paragraph, as the one paragraph layout makes them.
    std::vector<int> lineCounts;
    for (int i = 0; i < doc.blockCount(); ++i)
        lineCounts.push_back(
            layOutAlone(doc.findBlockByNumber(i).text(), style, a4, pages.Frame().text.width())
                ->lineCount());
    TPageStart next;
    bool insideAParagraph = false;
    for (int number = 1; number <= pages.Count(); ++number) {
        SCOPED_TRACE(number);
        const TLaidOutPage page = pages.LayOut(number);
        ASSERT_FALSE(page.lines.empty());
        EXPECT_EQ(next, pages.Starts()[size_t(number - 1)]);
        insideAParagraph = insideAParagraph || next.line > 0;
        for (const auto& [placed, layout] : page.lines) {
            ASSERT_EQ((TPageStart{placed.paragraph, placed.line}), next);
            next = next.line + 1 < lineCounts[size_t(next.paragraph)]
                       ? TPageStart{next.paragraph, next.line + 1}
                       : TPageStart{next.paragraph + 1, 0};
        }
        // The page's first line on the one before would have ended below its text.
        if (number < pages.Count()) {
            const auto& [last, layout] = page.lines.back();
            const qreal bottom =
                last.topLeft.y() + page.layouts[size_t(layout)]->lineAt(last.line).height();
            QTextLayout following(doc.findBlockByNumber(next.paragraph).text(), style.font,
                                  &a4.printer);
            following.beginLayout();
            QTextLine line = following.createLine();
            line.setLineWidth(pages.Frame().text.width());
            const qreal height = line.height();
            following.endLayout();
            EXPECT_GT(bottom + height, pages.Frame().text.bottom());
        }
    }
    EXPECT_EQ(next, (TPageStart{doc.blockCount(), 0}));
    EXPECT_TRUE(insideAParagraph);
}

// A page's lines as paragraph, line and top left, to compare whole pages.
using TLineAt = std::tuple<int, int, qreal, qreal>;
std::vector<TLineAt> linesOf(const TLaidOutPage& page) {
    std::vector<TLineAt> lines;
    for (const auto& [placed, layout] : page.lines)
        lines.emplace_back(placed.paragraph, placed.line, placed.topLeft.x(), placed.topLeft.y());
    return lines;
}

// A paragraph over many pages, with a short one before and after it as a report has, is laid
// out once for all its pages whichever pages a job prints in whatever order, counting every
// copy; each page still holds the lines that laying out every paragraph on its own and
// putting its lines on the pages one after another gives.
TEST(ReportPagesTest, LongParagraphLaidOutOnceForAllItsPages) {
    TA4 a4;
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("first\n") + QStringLiteral("word ").repeated(4000) +
                     QStringLiteral("\nlast"));
    const TReportPrintStyle style{reportFont(20), 10, -10, true};
    const QRectF text = TReportPages(doc, style, a4.printer).Frame().text;
    std::vector<TPageStart> starts{TPageStart()};
    std::vector<std::vector<TLineAt>> alone(1);
    TPageFiller filler(text.height());
    for (int p = 0; p < doc.blockCount(); ++p) {
        const auto layout = layOutAlone(doc.findBlockByNumber(p).text(), style, a4, text.width());
        for (int n = 0; n < layout->lineCount(); ++n) {
            const QTextLine line = layout->lineAt(n);
            const int page = filler.Page();
            const qreal top = filler.Place(line.height());
            if (filler.Page() != page) {
                starts.push_back(TPageStart{p, n});
                alone.emplace_back();
            }
            const QPointF topLeft = text.topLeft() + QPointF(line.x(), top);
            alone.back().emplace_back(p, n, topLeft.x(), topLeft.y());
        }
    }
    ASSERT_GT(alone.size(), 5u);

    const struct {
        const char* name;
        TPrintChoices choices;
    } jobs[] = {
        {"in order", {}},
        {"last page first", {{}, 1, true, true}},
        {"uncollated copies", {{}, 2, false, false}},
        {"a range twice, last page first", {{{2, 4}}, 2, true, true}},
    };
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.name);
        const TReportPages pages(doc, style, a4.printer);
        EXPECT_EQ(pages.Starts(), starts);
        const int64_t planned = pages.ParagraphLayouts();
        const TPrintSequence sequence(pages.Count(), job.choices);
        // Each copy laid out anew, though printing lays out a page once for its copies.
        for (int64_t i = 0; i < sequence.Size(); ++i) {
            const int number = sequence.PageAt(i);
            SCOPED_TRACE(number);
            EXPECT_EQ(linesOf(pages.LayOut(number)), alone[size_t(number - 1)]);
        }
        EXPECT_LE(pages.ParagraphLayouts() - planned, doc.blockCount());
    }
}

// An empty report prints one page, with its number.
TEST(ReportPagesTest, EmptyReportIsOnePage) {
    TA4 a4;
    QTextDocument doc;
    const TReportPrintStyle style{reportFont(8), 10, -10, true};
    const TReportPages pages(doc, style, a4.printer);
    EXPECT_EQ(pages.Count(), 1);
}

} // namespace
