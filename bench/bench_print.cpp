// Printing a report into a PDF, as the report window's Print... does after the dialog:
//   bench_print pages DIR [FORMAT]     "Generate to memo" over every book of DIR at 100 %,
//                                      then the report printed page by page into a PDF
//   bench_print document DIR [FORMAT]  the same report printed by the toolkit's own document
//                                      printing, as the window printed before: the baseline
// FORMAT is the reference format of the report, the window's first when not given.
// Each prints the pages, the seconds of printing and the milliseconds per page, and the
// resident memory before printing; the peak is measured from outside (run-print.sh).
#include "app/mainwin.h"
#include "app/outputwin.h"
#include "platform/clipboard.h"
#include "platform/exceptions.h"
#include "platform/fileops.h"
#include "platform/qt/printtofile.h"
#include "platform/recordingshell.h"
#include "platform/registrystore.h"
#include "platform/scripteddialogs.h"
#include "residentmemory.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

int print(const QString& dir, const QString& format, bool pageByPage) {
    QTemporaryDir tmp;
    TRegistryStore store{tmp.filePath(QStringLiteral("reg"))};
    TScriptedDialogs dialogs;
    TRecordingShell shell;
    TMemoryClipboard clipboard;
    TmainFrm w(TMainServices{dialogs, store, shell, clipboard, {}, dir});
    w.show();
    QCoreApplication::processEvents();
    if (!format.isEmpty())
        w.eFormat->setEditText(format);
    w.aGenMemo->Execute();
    w.outputFrm->repaint();
    QCoreApplication::processEvents();
    const qsizetype lines = w.outputFrm->reOutput->document()->blockCount();
    const double before = residentMB();

    // As the window's Print... makes it, answered as a print dialog choosing a PDF file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = tmp.filePath(QStringLiteral("report.pdf"));
    printer.setOutputFileName(pdf);
    QElapsedTimer t;
    t.start();
    if (pageByPage) {
        w.outputFrm->PrintReport(printer);
    } else {
        printer.setDocName(ReportPrintTitle());
        PrintSavedAtomically(printer, [&] { w.outputFrm->reOutput->document()->print(&printer); });
    }
    const double seconds = t.nsecsElapsed() / 1e9;
    QFile f(pdf);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const qsizetype pages = bytes.count("/Type /Page\n");
    std::printf(
        "%s, %lld report lines at %d pt: %lld pages (%.1f MB of PDF) in %.2f s, %.2f ms per "
        "page; %.0f MB resident before printing (%zu errors shown)\n",
        pageByPage ? "printed page by page" : "printed by the document printing", (long long)lines,
        w.outputFrm->reOutput->font().pointSize(), (long long)pages, bytes.size() / 1e6, seconds,
        pages ? seconds * 1000 / pages : 0.0, before, size_t(dialogs.Errors().size()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool pages = argc >= 3 && !std::strcmp(argv[1], "pages");
    if (!pages && !(argc >= 3 && !std::strcmp(argv[1], "document"))) {
        std::fprintf(stderr, "usage: bench_print pages|document DIR [FORMAT]\n");
        return 2;
    }
    try {
        return print(IncludeTrailingPathDelimiter(QString::fromLocal8Bit(argv[2])),
                     argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString(), pages);
    } catch (const Exception& e) {
        std::fprintf(stderr, "the report failed: %s\n", e.what());
        return 1;
    }
}
