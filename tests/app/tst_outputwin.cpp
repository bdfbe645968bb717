// The report window: its tool bar, saving, copying, printing, zooming and hiding, and the
// memo delivery of the main window that fills it.
#include "mainwinfixture.h"

#include "app/outputwin.h"
#include "app/zoomcontrol.h"
#include "testutil.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPageRanges>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <optional>
#include <sys/stat.h>

namespace {

struct TOutputFixture {
    QTemporaryDir tmp;
    TScriptedDialogs dialogs;
    TMemoryClipboard clipboard;
    QWidget main;
    ToutputFrm* w = nullptr;

    TOutputFixture() {
        main.resize(900, 700);
        w = new ToutputFrm(dialogs, clipboard, &main);
    }
    // A report long enough to print on several pages.
    void FillPages() {
        QStringList lines;
        for (int i = 0; i < 300; ++i)
            lines << QStringLiteral("<li>Book number %1 of a report long enough for pages</li>")
                         .arg(i);
        w->SetOutputLines(lines);
    }
    QString path(const QString& name) const { return tmp.filePath(name); }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

// The position in the document of a line's character.
int positionOf(QPlainTextEdit* e, int line, int column) {
    return e->document()->findBlockByNumber(line).position() + column;
}

void selectRange(QPlainTextEdit* e, int from, int to) {
    QTextCursor c = e->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    e->setTextCursor(c);
}

// The text of each page of a PDF from the printer's PDF writer, in page order. Its pages draw
// glyphs of one font, numbered in the order of their first use and mapped back to their
// characters by the font's table, which the writer leaves uncompressed.
QStringList pdfPageTexts(const QByteArray& pdf) {
    QHash<QByteArray, QChar> characters;
    static const QRegularExpression table(
        QStringLiteral("<([0-9A-F]{4})> <[0-9A-F]{4}> \\[([^\\]]*)\\]"));
    for (auto m = table.globalMatch(QString::fromLatin1(pdf)); m.hasNext();) {
        const QRegularExpressionMatch range = m.next();
        int glyph = range.captured(1).toInt(nullptr, 16);
        for (const QString& code : range.captured(2).split(u' ', Qt::SkipEmptyParts))
            characters[QByteArray::number(glyph++, 16).rightJustified(4, '0').toUpper()] =
                QChar(code.mid(1, 4).toUShort(nullptr, 16));
    }
    QStringList pages;
    static const QRegularExpression page(QStringLiteral("/Type /Page\n[^>]*?/Contents (\\d+) 0 R"));
    static const QRegularExpression shown(QStringLiteral("<([0-9A-F]{4})> Tj"));
    for (auto m = page.globalMatch(QString::fromLatin1(pdf)); m.hasNext();) {
        const QByteArray object = "\n" + m.next().captured(1).toLatin1() + " 0 obj\n";
        const qsizetype from = pdf.indexOf("stream\n", pdf.indexOf(object)) + 7;
        const QByteArray zlib = pdf.mid(from, pdf.indexOf("endstream", from) - from);
        // The size in front is what qUncompress takes the content to hold, at first.
        const QString content = QString::fromLatin1(qUncompress(QByteArray("\0\1\0\0", 4) + zlib));
        QString text;
        for (auto g = shown.globalMatch(content); g.hasNext();)
            text += characters.value(g.next().captured(1).toLatin1(), u'?');
        pages << text;
    }
    return pages;
}

} // namespace

class TestOutputWin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void layout();
    void separatorsAreCleanSunkenLines();
    void fontSizeOfLevel_data();
    void fontSizeOfLevel();
    void bigReportShowsAtTheSizeOfEveryLevel();
    void continuationLinesHangInTheView();
    void save_data();
    void save();
    void saveFailureKeepsEverything();
    void copy_data();
    void copy();
    void print();
    void printsEveryPageOfALargeReport();
    void printFollowsThePrintDialog_data();
    void printFollowsThePrintDialog();
    void printToFileIsSavedWhole_data();
    void printToFileIsSavedWhole();
    void closeKeepsTextSizeAndZoom();
    void memoDelivery();
    void memoDeliveryOfAnEmptyReport();
    void reportsReplaceTheirDocument();
    void ctrlWheelStepsTheZoomControl();
};

void TestOutputWin::layout() {
    TOutputFixture fx;
    ToutputFrm* w = fx.w;
    QCOMPARE(w->windowTitle(), QStringLiteral("Report Output"));
    QVERIFY(!w->isVisible());
    QCOMPARE(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(w->size(), QSize(ToutputFrm::ClientWidth, ToutputFrm::ClientHeight));

    // The tool bar from left to right, each button's hint equal to its caption.
    QStringList order;
    for (QObject* o : w->ToolBar1->children())
        if (auto* wd = qobject_cast<QWidget*>(o);
            wd && !wd->objectName().isEmpty() && !wd->objectName().startsWith(u"qt_"))
            order << wd->objectName();
    QCOMPARE(order, (QStringList{"btnSave", "btnPrint", "ToolButton1", "btnCopy", "ToolButton2",
                                 "ZoomControl1", "ToolButton4", "btnClose"}));
    const QList<std::pair<QToolButton*, QString>> buttons{{w->btnSave, "Save As..."},
                                                          {w->btnPrint, "Print..."},
                                                          {w->btnCopy, "Copy to Clipboard"},
                                                          {w->btnClose, "Close"}};
    for (const auto& [b, caption] : buttons) {
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->toolTip(), caption);
        QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(b->iconSize(), QSize(24, 24));
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Disabled})
            QVERIFY(!b->icon().pixmap(QSize(24, 24), mode).isNull());
        QVERIFY(b->icon().pixmap(QSize(24, 24), QIcon::Active).toImage() !=
                b->icon().pixmap(QSize(24, 24), QIcon::Normal).toImage());
    }
    QCOMPARE(w->ToolButton1->width(), 8);

    TZoomControl* z = w->ZoomControl1;
    QCOMPARE(z->size(), QSize(221, 40));
    QCOMPARE(z->ZoomLevel(), 100);
    QCOMPARE(z->ZoomMin(), 0);
    QCOMPARE(z->ZoomMax(), 500);
    QCOMPARE(z->Step, 10);
    QVERIFY(z->ShowLabel());
    QCOMPARE(z->ButtonSize(), 24);
    QVERIFY(!z->TabStop());

    QPlainTextEdit* re = w->reOutput;
    QVERIFY(re->isReadOnly());
    QCOMPARE(re->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(re->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(re->font().pointSize(), 8);

    // Shown, it sits centred on the main window.
    fx.main.setGeometry(20, 30, 700, 500); // inside the test screen
    w->ShowReportWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->frameGeometry().center(), fx.main.frameGeometry().center());
    QCOMPARE(w->reOutput->geometry().top(), w->ToolBar1->geometry().bottom() + 1);
}

void TestOutputWin::separatorsAreCleanSunkenLines() {
    // Each separator is a dark line with a light one beside it, both of the same length, and
    // nothing else: no ends drawn across like a bracket.
    TOutputFixture fx;
    fx.w->ShowReportWindow();
    QVERIFY(QTest::qWaitForWindowExposed(fx.w));
    for (QWidget* separator : {fx.w->ToolButton1, fx.w->ToolButton2, fx.w->ToolButton4}) {
        const QImage shot = separator->grab().toImage();
        const QRgb ground = shot.pixel(0, 0);
        QList<int> columns;
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 0; y < shot.height(); ++y)
                if (shot.pixel(x, y) != ground) {
                    columns << x;
                    break;
                }
        QCOMPARE(columns.size(), 2);
        QCOMPARE(columns[1], columns[0] + 1);
        const QRgb dark = shot.pixel(columns[0], shot.height() / 2);
        const QRgb light = shot.pixel(columns[1], shot.height() / 2);
        QVERIFY(qGray(dark) < qGray(ground));
        QVERIFY(qGray(light) > qGray(ground));
        for (int y = 0; y < shot.height(); ++y) {
            QCOMPARE(shot.pixel(columns[0], y), dark);
            QCOMPARE(shot.pixel(columns[1], y), light);
        }
    }
}

void TestOutputWin::fontSizeOfLevel_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("points");
    QTest::newRow("100") << 100 << 8;
    QTest::newRow("500") << 500 << 40;
    QTest::newRow("60 (4.8)") << 60 << 5;
    QTest::newRow("10 (0.8)") << 10 << 1;
    QTest::newRow("7 (0.56)") << 7 << 1;
    QTest::newRow("19 (1.52)") << 19 << 2;
    QTest::newRow("6 (0.48)") << 6 << 1;
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("-40") << -40 << 1;
    QTest::newRow("20000 (1600)") << 20000 << 1600;
    QTest::newRow("largest") << std::numeric_limits<int32_t>::max() << MaxReportFontSize;
    QTest::newRow("smallest") << std::numeric_limits<int32_t>::min() << 1;
}

void TestOutputWin::fontSizeOfLevel() {
    QFETCH(int, level);
    QTEST(ReportFontSize(level), "points");
    // Through the zoom control, as the user changes the level.
    TOutputFixture fx;
    fx.w->ZoomControl1->SetZoomLevel(level);
    QTEST(fx.w->reOutput->font().pointSize(), "points");
}

void TestOutputWin::bigReportShowsAtTheSizeOfEveryLevel() {
    // A report far taller at high levels than a text layout of one page can hold (2^23
    // pixels): every level still gives its own size, and resizing, maximising and moving to
    // either end never stall the window.
    TOutputFixture fx;
    fx.w->ShowReportWindow();
    QVERIFY(QTest::qWaitForWindowExposed(fx.w));
    const QString book = QStringLiteral("<li><span itemprop=\"name\">A title of some words</span> "
                                        "by <span itemprop=\"author\">An Author</span></li> ")
                             .repeated(2);
    fx.w->SetOutputParagraph(10, -10);
    fx.w->SetOutputLines(QStringList(10000, book));
    QPlainTextEdit* re = fx.w->reOutput;
    QScrollBar* bar = re->verticalScrollBar();
    for (const int level : {100, 200, 500, 0, 7, 260, 5000, 20475, 100000}) {
        fx.w->ZoomControl1->SetZoomLevel(level);
        QCOMPARE(re->font().pointSize(), ReportFontSize(level));
        QCOMPARE(re->document()->defaultFont().pointSize(), ReportFontSize(level));
        re->viewport()->grab(); // drawn at that size
    }
    QCOMPARE(ReportFontSize(500), 40);

    fx.w->ZoomControl1->SetZoomLevel(500);
    const auto lastLineShown = [&] {
        QCoreApplication::processEvents();
        const QTextBlock last = re->document()->lastBlock();
        const QTextBlock shown =
            re->cursorForPosition(QPoint(2, re->viewport()->height() - 2)).block();
        return shown == last;
    };
    for (const int width : {300, ToutputFrm::ClientWidth, 1200}) {
        fx.w->resize(width, ToutputFrm::ClientHeight);
        QTest::keyClick(re, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(lastLineShown());
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(re->textCursor().position(), re->document()->characterCount() - 1);
        QTest::keyClick(re, Qt::Key_Home, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(re, Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
    }
    fx.w->showMaximized();
    QCoreApplication::processEvents();
    QTest::keyClick(re, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(lastLineShown());
    fx.w->showNormal();
    QCoreApplication::processEvents();
    QCOMPARE(re->font().pointSize(), 40);

    // Everything selected and copied is the whole report, with CR LF between paragraphs.
    QTest::keyClick(re, Qt::Key_A, Qt::ControlModifier);
    fx.w->btnCopy->click();
    QCOMPARE(fx.clipboard.text.size(), 10000 * book.size() + 9999 * 2);
}

void TestOutputWin::continuationLinesHangInTheView() {
    // The lines after a paragraph's first stand 10 points right of it, at every size and
    // width, also after the view has laid the text out again.
    TOutputFixture fx;
    fx.w->ShowReportWindow();
    QVERIFY(QTest::qWaitForWindowExposed(fx.w));
    fx.w->SetOutputParagraph(10, -10);
    fx.w->SetOutputWordWrap(true);
    fx.w->SetOutputLines({QStringLiteral("word ").repeated(200), QStringLiteral("short")});
    QPlainTextEdit* re = fx.w->reOutput;
    const qreal tenPoints = 10.0 * re->logicalDpiX() / 72.0;
    for (const int level : {100, 500}) {
        for (const int width : {300, 635}) {
            fx.w->ZoomControl1->SetZoomLevel(level);
            fx.w->resize(width, ToutputFrm::ClientHeight);
            QCoreApplication::processEvents();
            re->viewport()->grab();
            const QTextLayout* layout = re->document()->firstBlock().layout();
            QVERIFY(layout->lineCount() > 2);
            const qreal first = layout->lineAt(0).x();
            for (int n = 1; n < layout->lineCount(); ++n) {
                QVERIFY(std::abs(layout->lineAt(n).x() - (first + tenPoints)) < 1.0 / 32);
                QVERIFY(layout->lineAt(n).naturalTextWidth() <=
                        re->viewport()->width() - first - tenPoints);
            }
            QCOMPARE(re->document()->firstBlock().lineCount(), layout->lineCount());
            // A click at the start of a continuation line puts the caret before its first
            // character.
            re->moveCursor(QTextCursor::Start);
            const QRect start = re->cursorRect();
            const QTextLine second = layout->lineAt(1);
            const QPointF at = QPointF(start.topLeft()) + second.position() -
                               layout->lineAt(0).position() + QPointF(1, second.height() / 2);
            QCOMPARE(re->cursorForPosition(at.toPoint()).position(), second.textStart());
        }
    }
    // Without word wrap a paragraph stays on one line.
    fx.w->SetOutputWordWrap(false);
    re->viewport()->grab();
    QCOMPARE(re->document()->firstBlock().layout()->lineCount(), 1);
}

void TestOutputWin::save_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("two lines") << QStringList{"<ul>", "<li>Stra\u00DFe</li>"} << "out.txt"
                               << QByteArray("\xEF\xBB\xBF<ul>\r\n<li>Stra\xC3\x9F"
                                             "e</li>\r\n");
    QTest::newRow("no extension is added") << QStringList{"a"} << "report"
                                           << QByteArray("\xEF\xBB\xBF"
                                                         "a\r\n");
    QTest::newRow("empty report") << QStringList{} << "empty.txt" << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("a break inside a line")
        << QStringList{"x\r\ny", ""} << "br.txt" << QByteArray("\xEF\xBB\xBFx\r\ny\r\n\r\n");
}

void TestOutputWin::save() {
    QFETCH(QStringList, lines);
    QFETCH(QString, name);
    TOutputFixture fx;
    fx.w->SetOutputLines(lines);
    fx.dialogs.fileAnswers.push_back(fx.path(name));
    fx.w->btnSave->click();
    QCOMPARE(fx.dialogs.shown.size(), size_t(1));
    const TFileDialogSpec& spec = fx.dialogs.shown[0].file;
    QCOMPARE(fx.dialogs.shown[0].kind, QStringLiteral("save"));
    QCOMPARE(spec.title, QStringLiteral("Save Report to File"));
    QCOMPARE(spec.filter, QStringLiteral("Text file (*.txt)|*.txt"));
    QVERIFY(spec.overwritePrompt);
    QVERIFY(spec.pathMustExist);
    QVERIFY(!spec.mustExist);
    QVERIFY(spec.initialDir.isEmpty());
    QVERIFY(spec.fileName.isEmpty());
    QVERIFY(spec.defaultExt.isEmpty());
    QTEST(fx.read(name), "bytes");
    QVERIFY(fx.dialogs.Errors().isEmpty());

    // Cancel writes nothing.
    QFile::remove(fx.path(name));
    fx.w->btnSave->click();
    QVERIFY(!QFile::exists(fx.path(name)));
}

void TestOutputWin::saveFailureKeepsEverything() {
    TOutputFixture fx;
    fx.w->SetOutputLines({"kept"});
    fx.w->ShowReportWindow();
    // A folder of that name cannot be replaced by the report.
    QDir().mkpath(fx.path("taken"));
    fx.dialogs.fileAnswers.push_back(fx.path("taken"));
    fx.w->btnSave->click();
    QCOMPARE(fx.dialogs.Errors().size(), 1);
    QCOMPARE(fx.w->OutputLines(), QStringList{"kept"});
    QVERIFY(fx.w->isVisible());
    QVERIFY(QFileInfo(fx.path("taken")).isDir());
}

void TestOutputWin::copy_data() {
    QTest::addColumn<int>("fromLine");
    QTest::addColumn<int>("fromColumn");
    QTest::addColumn<int>("toLine");
    QTest::addColumn<int>("toColumn");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing selected: the whole text")
        << 1 << 2 << 1 << 2 << "<ul>\r\n<li>Alpha</li>\r\n\r\n</ul>";
    QTest::newRow("one character") << 1 << 4 << 1 << 5 << "A";
    QTest::newRow("across paragraphs") << 1 << 4 << 3 << 2 << "Alpha</li>\r\n\r\n</";
    QTest::newRow("backwards") << 3 << 2 << 1 << 4 << "Alpha</li>\r\n\r\n</";
}

void TestOutputWin::copy() {
    QFETCH(int, fromLine);
    QFETCH(int, fromColumn);
    QFETCH(int, toLine);
    QFETCH(int, toColumn);
    TOutputFixture fx;
    fx.w->SetOutputLines({"<ul>", "<li>Alpha</li>", "", "</ul>"});
    selectRange(fx.w->reOutput, positionOf(fx.w->reOutput, fromLine, fromColumn),
                positionOf(fx.w->reOutput, toLine, toColumn));
    fx.w->btnCopy->click();
    QTEST(fx.clipboard.text, "text");
}

void TestOutputWin::print() {
    TOutputFixture fx;
    fx.FillPages();
    const QString pdf = fx.path("report.pdf");

    // Cancel prints nothing.
    fx.w->btnPrint->click();
    QCOMPARE(fx.dialogs.shown.back().kind, QStringLiteral("print"));
    QVERIFY(!QFile::exists(pdf));

    fx.dialogs.printAnswers.push_back([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    fx.w->btnPrint->click();
    QVERIFY(fx.dialogs.Errors().isEmpty());
    const QByteArray bytes = fx.read("report.pdf");
    QVERIFY(bytes.startsWith("%PDF"));
    // The document title is the job's title; the text runs over several pages.
    const QString title = QStringLiteral("Folianto Report");
    QByteArray utf16 = "\xFE\xFF";
    for (QChar c : title)
        utf16 += char(c.unicode() >> 8), utf16 += char(c.unicode() & 0xFF);
    QVERIFY(bytes.contains("/Title (" + utf16 + ")"));
    QVERIFY(bytes.count("/Type /Page") - bytes.count("/Type /Pages") > 1);

    // A printer that cannot print is reported, not passed over.
    fx.dialogs.printAnswers.push_back([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fx.path("no/such/folder/x.pdf"));
        return true;
    });
    fx.w->btnPrint->click();
    QCOMPARE(fx.dialogs.Errors(),
             QStringList{"The report could not be printed.\r\n\r\nNo such file or directory"});
}

// A report taller than one laid-out document can be (2^25 pixels at the printer's
// resolution) prints every page all the same. A fine resolution and a tall page make such a
// report quickly.
void TestOutputWin::printsEveryPageOfALargeReport() {
    TOutputFixture fx;
    const int paragraphs = 60000;
    QStringList lines;
    for (int i = 0; i < paragraphs; ++i)
        lines << QStringLiteral("<li>Book %1</li>").arg(i);
    fx.w->SetOutputLines(lines);
    int perPage = 0;
    fx.dialogs.printAnswers.push_back([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fx.path("large.pdf"));
        printer.setResolution(4800);
        printer.setPageSize(QPageSize(QSizeF(210, 1000), QPageSize::Millimeter));
        // Lines one under the other between margins of 75 pixels at 96 per inch.
        const double text = printer.height() - 2 * 75 * printer.logicalDpiY() / 96.0;
        perPage = int(text / QFontMetricsF(fx.w->reOutput->font(), &printer).height());
        return true;
    });
    fx.w->btnPrint->click();
    QVERIFY(fx.dialogs.Errors().isEmpty());
    QVERIFY(perPage > 0);
    const QByteArray pdf = fx.read("large.pdf");
    QCOMPARE(pdf.count("/Type /Page\n"), (paragraphs + perPage - 1) / perPage);
}

void TestOutputWin::printFollowsThePrintDialog_data() {
    QTest::addColumn<int>("range"); // QPrinter::PrintRange
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<bool>("lastFirst");
    QTest::addColumn<QList<int>>("pages"); // the report's pages in the order printed
    const int all = QPrinter::AllPages, range = QPrinter::PageRange;
    QTest::newRow("every page") << all << 0 << 0 << 1 << true << false << QList<int>{1, 2, 3, 4};
    QTest::newRow("a range") << range << 2 << 3 << 1 << true << false << QList<int>{2, 3};
    QTest::newRow("a range past the end")
        << range << 3 << 9 << 1 << true << false << QList<int>{3, 4};
    QTest::newRow("all pages, a range left set")
        << all << 2 << 3 << 1 << true << false << QList<int>{1, 2, 3, 4};
    QTest::newRow("last page first")
        << all << 0 << 0 << 1 << true << true << QList<int>{4, 3, 2, 1};
    QTest::newRow("collated copies")
        << all << 0 << 0 << 2 << true << false << QList<int>{1, 2, 3, 4, 1, 2, 3, 4};
    QTest::newRow("uncollated copies")
        << all << 0 << 0 << 2 << false << false << QList<int>{1, 1, 2, 2, 3, 3, 4, 4};
    QTest::newRow("a range, last first, collated")
        << range << 2 << 3 << 3 << true << true << QList<int>{3, 2, 3, 2, 3, 2};
    QTest::newRow("a range, last first, uncollated")
        << range << 2 << 3 << 2 << false << true << QList<int>{3, 3, 2, 2};
}

// The pages, their copies and their order are those the print dialog asked for. A PDF file
// makes no copies of its own, so the pages are printed as many times as asked.
void TestOutputWin::printFollowsThePrintDialog() {
    QFETCH(int, range);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(bool, lastFirst);
    QFETCH(QList<int>, pages);
    TOutputFixture fx;
    fx.FillPages();
    const auto print = [&](const QString& name, const std::function<void(QPrinter&)>& choose) {
        fx.dialogs.printAnswers.push_back([&, name, choose](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(fx.path(name));
            choose(printer);
            return true;
        });
        fx.w->btnPrint->click();
        return pdfPageTexts(fx.read(name));
    };
    const QStringList report = print("report.pdf", [](QPrinter&) {});
    QCOMPARE(report.size(), 4);
    // Each page ends with its number at the foot.
    for (int page = 1; page <= 4; ++page)
        QVERIFY2(report.at(page - 1).endsWith(QString::number(page)),
                 qPrintable(report.at(page - 1).right(60)));
    QVERIFY(report.at(0).startsWith(u"<li>Book"));
    const QStringList printed = print("job.pdf", [&](QPrinter& printer) {
        QVERIFY(!printer.supportsMultipleCopies());
        if (from)
            printer.setFromTo(from, to);
        printer.setPrintRange(QPrinter::PrintRange(range));
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        printer.setPageOrder(lastFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    });
    QVERIFY(fx.dialogs.Errors().isEmpty());
    QStringList expected;
    for (int page : pages)
        expected << report.at(page - 1);
    QCOMPARE(printed, expected);
}

void TestOutputWin::printToFileIsSavedWhole_data() {
    QTest::addColumn<QByteArray>("old");       // empty: no file before
    QTest::addColumn<int>("mode");             // of the old file
    QTest::addColumn<int>("limit");            // a file-size limit standing in for a full disk
    QTest::addColumn<QString>("error");        // empty: printed
    QTest::addColumn<QByteArray>("afterward"); // "<pdf>": a whole new PDF
    const QString failed = QStringLiteral("The report could not be printed.\r\n\r\n");
    QTest::newRow("new file") << QByteArray() << 0644 << 0 << QString() << QByteArray("<pdf>");
    QTest::newRow("over an old file")
        << QByteArray("old PDF") << 0640 << 0 << QString() << QByteArray("<pdf>");
    QTest::newRow("full disk, new file")
        << QByteArray() << 0644 << 4096 << failed + "File too large" << QByteArray("<missing>");
    QTest::newRow("full disk, old file") << QByteArray("old PDF") << 0644 << 4096
                                         << failed + "File too large" << QByteArray("old PDF");
    QTest::newRow("read-only old file") << QByteArray("old PDF") << 0444 << 0
                                        << failed + "Permission denied" << QByteArray("old PDF");
}

// Printing into a file saves the pages as any file is saved: whole or not at all, with the
// old file's mode, refusing a read-only file, and telling a failure with the system's
// reason. Nothing of the printing is left behind anywhere.
void TestOutputWin::printToFileIsSavedWhole() {
    QFETCH(QByteArray, old);
    QFETCH(int, mode);
    QFETCH(int, limit);
    QFETCH(QString, error);
    QFETCH(QByteArray, afterward);
    TOutputFixture fx;
    fx.FillPages();
    const QString pdf = fx.path("report.pdf");
    if (!old.isEmpty()) {
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
        f.close();
        QCOMPARE(::chmod(QFile::encodeName(pdf).constData(), mode_t(mode)), 0);
    }
    // A temporary folder of this test's own, so that other tests running meanwhile do not
    // count as left behind.
    QTemporaryDir temporary;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const auto restoreTmp = qScopeGuard([&] {
        if (oldTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp);
    });
    fx.dialogs.printAnswers.push_back([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    {
        std::optional<testutil::FileSizeLimit> full;
        if (limit)
            full.emplace(rlim_t(limit));
        fx.w->btnPrint->click();
    }
    QCOMPARE(fx.dialogs.Errors(), error.isEmpty() ? QStringList() : QStringList{error});
    const QByteArray bytes = fx.read("report.pdf");
    if (afterward == "<pdf>") {
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.endsWith("%%EOF\n"));
    } else {
        QCOMPARE(bytes, afterward);
    }
    struct stat st {};
    if (!old.isEmpty()) {
        QCOMPARE(::stat(QFile::encodeName(pdf).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), mode);
    }
    QCOMPARE(QDir(fx.tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             afterward == "<missing>" ? QStringList() : QStringList{"report.pdf"});
    QCOMPARE(
        QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

void TestOutputWin::closeKeepsTextSizeAndZoom() {
    TOutputFixture fx;
    fx.w->SetOutputLines({"one", "two"});
    fx.w->ShowReportWindow();
    QVERIFY(QTest::qWaitForWindowExposed(fx.w));
    fx.w->resize(500, 260);
    fx.w->ZoomControl1->SetZoomLevel(250);
    fx.w->btnClose->click();
    QVERIFY(!fx.w->isVisible());
    fx.w->ShowReportWindow();
    QVERIFY(fx.w->isVisible());
    QCOMPARE(fx.w->OutputLines(), (QStringList{"one", "two"}));
    QCOMPARE(fx.w->size(), QSize(500, 260));
    QCOMPARE(fx.w->ZoomControl1->ZoomLevel(), 250);
    QCOMPARE(fx.w->reOutput->font().pointSize(), 20);
    // The custom level box, and the error of a level that is not a number, belong to the
    // report window.
    fx.dialogs.inputAnswers.push_back({true, QStringLiteral("x")});
    QTest::mouseClick(fx.w->ZoomControl1, Qt::RightButton, {}, QPoint(20, 20));
    QCOMPARE(fx.dialogs.shown.size(), size_t(2));
    QCOMPARE(fx.dialogs.shown[0].parent, fx.w);
    QCOMPARE(fx.dialogs.shown[1].parent, fx.w);
    QCOMPARE(fx.w->ZoomControl1->ZoomLevel(), 250);
    // New text keeps the size the level gave.
    fx.w->SetOutputLines({"three"});
    QCOMPARE(fx.w->reOutput->document()->defaultFont().pointSize(), 20);
}

void TestOutputWin::memoDelivery() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("b"), QStringLiteral("Berg, Anna"), QStringLiteral("Second"));
    fx.writeBook(QStringLiteral("a"), QStringLiteral("Aho, Juhani"), QStringLiteral("First"));
    fx.writeBook(QStringLiteral("c"), QStringLiteral("Cole, Ed"), QStringLiteral("Third"));
    auto w = fx.make();
    TWindowFixture::show(*w);
    QVERIFY(w->outputFrm);
    QVERIFY(!w->outputFrm->isVisible()); // created hidden with the main window
    w->eFormat->setEditText(QStringLiteral("%T"));
    w->eBeforeItem->setText(QStringLiteral("<li id=\"%ID\">"));
    w->eAfterReport->setText(QStringLiteral("</ul>\r\n<!-- end -->"));

    // The split button's face runs the memo delivery at start.
    w->btnGenerate->click();
    QVERIFY(fx.errors().isEmpty());
    ToutputFrm* out = w->outputFrm;
    QVERIFY(out->isVisible());
    QVERIFY(!out->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(w->isEnabled());
    QCOMPARE(out->OutputLines(),
             (QStringList{"<ul>", "<li id=\"a\">First</li>", "<li id=\"b\">Second</li>",
                          "<li id=\"c\">Third</li>", "</ul>", "<!-- end -->"}));
    QVERIFY(w->FReportLines.isEmpty());
    QCOMPARE(w->btnGenerate->defaultAction(), w->aGenMemo);
    QCOMPARE(out->reOutput->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Every paragraph has the hanging indent: 10 points left, first line back by 10 points.
    const qreal tenPoints = 10.0 * out->reOutput->logicalDpiX() / 72.0;
    for (QTextBlock b = out->reOutput->document()->begin(); b.isValid(); b = b.next()) {
        QCOMPARE(b.blockFormat().leftMargin(), tenPoints);
        QCOMPARE(b.blockFormat().textIndent(), -tenPoints);
    }

    // Hidden, zoomed and generated again (the selected book only, after another delivery):
    // the window comes back with the level and the text is replaced whole.
    out->ZoomControl1->SetZoomLevel(60);
    out->btnClose->click();
    QVERIFY(!out->isVisible());
    QVERIFY(w->aGenClipbrd->Execute());
    QCOMPARE(w->btnGenerate->defaultAction(), w->aGenClipbrd);
    w->rbSelectedItem->setChecked(true);
    TWindowFixture::select(*w, QStringLiteral("b"));
    QVERIFY(w->aGenMemo->Execute());
    QVERIFY(out->isVisible());
    QCOMPARE(w->btnGenerate->defaultAction(), w->aGenMemo);
    QCOMPARE(out->OutputLines(),
             (QStringList{"<ul>", "<li id=\"b\">Second</li>", "</ul>", "<!-- end -->"}));
    QCOMPARE(out->ZoomControl1->ZoomLevel(), 60);
    QCOMPARE(out->reOutput->font().pointSize(), 5);
    QCOMPARE(out->reOutput->document()->defaultFont().pointSize(), 5);

    // A format error delivers nothing: the window keeps its text.
    w->eFormat->setEditText(QStringLiteral("%T %Z"));
    w->aGenMemo->trigger();
    QCOMPARE(fx.errors().size(), 1);
    QCOMPARE(out->OutputLines().size(), 4);
}

void TestOutputWin::memoDeliveryOfAnEmptyReport() {
    TWindowFixture fx;
    auto w = fx.make();
    TWindowFixture::show(*w);
    w->outputFrm->SetOutputLines({"old"});
    w->eBeforeReport->clear();
    w->eAfterReport->clear();
    QVERIFY(w->aGenMemo->Execute());
    QVERIFY(w->outputFrm->isVisible());
    QVERIFY(w->outputFrm->OutputLines().isEmpty());
    QVERIFY(w->outputFrm->reOutput->document()->isEmpty());
}

void TestOutputWin::reportsReplaceTheirDocument() {
    // Every report brings a document of its own; the one it replaces must not stay behind.
    TOutputFixture fx;
    for (int report = 0; report < 4; ++report) {
        fx.w->SetOutputLines({QStringLiteral("report %1").arg(report)});
        QCOMPARE(fx.w->reOutput->findChildren<QTextDocument*>(Qt::FindDirectChildrenOnly).size(),
                 1);
    }
    QCOMPARE(fx.w->OutputLines(), QStringList{"report 3"});
}

void TestOutputWin::ctrlWheelStepsTheZoomControl() {
    // The wheel with Ctrl over the text steps the zoom control, so that the text always has
    // the size of the level the control shows.
    TOutputFixture fx;
    fx.w->SetOutputLines({"one", "two"});
    fx.w->ShowReportWindow();
    QVERIFY(QTest::qWaitForWindowExposed(fx.w));
    QWidget* viewport = fx.w->reOutput->viewport();
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(20, 20);
        QWheelEvent e(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &e);
    };
    const QList<std::tuple<int, Qt::KeyboardModifiers, int>> steps{
        {120, Qt::ControlModifier, 110},  {240, Qt::ControlModifier, 130},
        {-120, Qt::ControlModifier, 120}, {60, Qt::ControlModifier, 120},
        {60, Qt::ControlModifier, 130},   {120, Qt::NoModifier, 130}};
    for (const auto& [delta, modifiers, level] : steps) {
        wheel(delta, modifiers);
        QCOMPARE(fx.w->ZoomControl1->ZoomLevel(), level);
        QCOMPARE(fx.w->reOutput->font().pointSize(), ReportFontSize(level));
    }
}

QTEST_MAIN(TestOutputWin)
#include "tst_outputwin.moc"
