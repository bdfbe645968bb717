// Folianto's main window under the offscreen platform:
//   bench_mainwin startup DIR       creation to the first shown window over the catalogue DIR,
//                                   beside the bare listing of DIR in the same process
//   bench_mainwin keystroke DIR     one keystroke in the title edit (preview and links
//                                   rendered again), with the built-in format entry 5
//   bench_mainwin memo DIR          "Generate to memo" over every book of DIR (format entry 5,
//                                   microdata on) to the report shown, beside generating the
//                                   same report alone; and one zoom step on that report
//   bench_mainwin zoom DIR          "Generate to memo" over every book of DIR beside
//                                   generating it alone, then zoom steps to 500 % and to the
//                                   largest custom level and back, resizes to 300 pixels wide
//                                   and back, Ctrl+End and Ctrl+Home: each to the report drawn
//   bench_mainwin memory DIR        resident memory over 10 "Generate to memo" over every book
//                                   of DIR, after the first report and after the tenth
#include "app/mainwin.h"
#include "app/outputwin.h"
#include "app/zoomcontrol.h"
#include "catalogue/cataloguelisting.h"
#include "formatting/defaultformats.h"
#include "platform/clipboard.h"
#include "platform/exceptions.h"
#include "platform/fileops.h"
#include "platform/recordingshell.h"
#include "platform/registrystore.h"
#include "platform/scripteddialogs.h"
#include "residentmemory.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

struct Services {
    QTemporaryDir tmp;
    TRegistryStore store{tmp.filePath(QStringLiteral("reg"))};
    TScriptedDialogs dialogs;
    TRecordingShell shell;
    TMemoryClipboard clipboard;
};

double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int startup(const QString& dir) {
    std::vector<double> windowMs, listMs;
    for (int round = 0; round < 5; ++round) {
        Services s;
        QElapsedTimer t;
        t.start();
        TmainFrm w(TMainServices{s.dialogs, s.store, s.shell, s.clipboard, {}, dir});
        w.show();
        QCoreApplication::processEvents();
        windowMs.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        const auto entries = ListCatalogue(dir);
        listMs.push_back(t.nsecsElapsed() / 1e6);
        if (s.dialogs.shown.size() || entries.empty())
            std::fprintf(stderr, "note: %zu dialogs shown, %zu books\n", s.dialogs.shown.size(),
                         entries.size());
    }
    std::printf("start-up to the first shown window: %.1f ms; bare listing of the same catalogue: "
                "%.1f ms (median of 5)\n",
                medianOf(windowMs), medianOf(listMs));
    return 0;
}

int keystroke(const QString& dir) {
    Services s;
    TmainFrm w(TMainServices{s.dialogs, s.store, s.shell, s.clipboard, {}, dir});
    w.show();
    QCoreApplication::processEvents();
    w.eFormat->setEditText(DefaultFormats()[5]);
    w.lbBooks->setCurrentRow(0);
    QCoreApplication::processEvents();
    std::vector<double> ms;
    for (int i = 0; i < 400; ++i) {
        QElapsedTimer t;
        t.start();
        QTest::keyClick(w.eTitle, i % 2 ? Qt::Key_Backspace : Qt::Key_A);
        QCoreApplication::processEvents();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("one keystroke in the title edit: %.3f ms (median of 400; %zu errors shown)\n",
                medianOf(ms), size_t(s.dialogs.Errors().size()));
    return 0;
}

// The window shown, with the report format of the figures (entry 5 of the defaults) and
// microdata on.
void showForMicrodataReport(TmainFrm& w) {
    w.show();
    QCoreApplication::processEvents();
    w.eFormat->setEditText(DefaultFormats()[5]);
    w.cbMicrodata->setChecked(true);
    QCoreApplication::processEvents();
}

// One report generated alone, then delivered by "Generate to memo" and drawn in the window.
struct TReportRound {
    double generateMs = 0, memoMs = 0;
    qsizetype lines = 0, chars = 0;
};

TReportRound timeReportRound(TmainFrm& w) {
    TReportRound round;
    QElapsedTimer t;
    t.start();
    w.GenerateReport();
    round.generateMs = t.nsecsElapsed() / 1e6;
    round.lines = w.FReportLines.size();
    for (const QString& l : w.FReportLines)
        round.chars += l.size();
    w.FReportLines.clear();
    t.restart();
    w.aGenMemo->Execute();
    w.outputFrm->repaint(); // the report drawn in the window
    QCoreApplication::processEvents();
    round.memoMs = t.nsecsElapsed() / 1e6;
    return round;
}

int memo(const QString& dir) {
    Services s;
    TmainFrm w(TMainServices{s.dialogs, s.store, s.shell, s.clipboard, {}, dir});
    showForMicrodataReport(w);
    std::vector<double> generateMs, memoMs, zoomMs;
    TReportRound round;
    for (int i = 0; i < 5; ++i) {
        round = timeReportRound(w);
        generateMs.push_back(round.generateMs);
        memoMs.push_back(round.memoMs);
    }
    const qsizetype lines = round.lines, chars = round.chars;
    TZoomControl* zoom = w.outputFrm->ZoomControl1;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        if (i % 2)
            zoom->ZoomOut(0);
        else
            zoom->ZoomIn(0);
        w.outputFrm->repaint();
        QCoreApplication::processEvents();
        zoomMs.push_back(t.nsecsElapsed() / 1e6);
    }
    const double g = medianOf(generateMs), m = medianOf(memoMs);
    std::printf("Generate to memo, %lld lines (%.1f MB of text): %.1f ms to the report shown; "
                "generating it alone: %.1f ms; ratio %.2f (median of 5; %zu errors shown)\n",
                (long long)lines, chars * 2 / 1e6, m, g, m / g, size_t(s.dialogs.Errors().size()));
    std::printf("one zoom step on that report: %.1f ms (median of 20)\n", medianOf(zoomMs));
    return 0;
}

int zoom(const QString& dir) {
    Services s;
    TmainFrm w(TMainServices{s.dialogs, s.store, s.shell, s.clipboard, {}, dir});
    showForMicrodataReport(w);
    // Two rounds, the faster counting: the first report also fills the caches.
    double generateMs = 1e300, memoMs = 1e300;
    qsizetype chars = 0;
    for (int i = 0; i < 2; ++i) {
        const TReportRound round = timeReportRound(w);
        generateMs = std::min(generateMs, round.generateMs);
        memoMs = std::min(memoMs, round.memoMs);
        chars = round.chars;
    }
    ToutputFrm* out = w.outputFrm;
    QPlainTextEdit* re = out->reOutput;
    std::printf("Generate to memo, %lld lines (%.1f MB of text): %.0f ms to the report shown; "
                "generating it alone: %.0f ms; ratio %.2f (faster of 2; %zu errors shown)\n",
                (long long)re->document()->blockCount(), chars * 2 / 1e6, memoMs, generateMs,
                memoMs / generateMs, size_t(s.dialogs.Errors().size()));
    TZoomControl* zoom = out->ZoomControl1;
    const auto step = [&](const char* what, const std::function<void()>& change) {
        QElapsedTimer t;
        t.start();
        change();
        out->repaint();
        QCoreApplication::processEvents();
        std::printf("%s: %.1f ms to the report drawn, at %d pt\n", what, t.nsecsElapsed() / 1e6,
                    re->font().pointSize());
    };
    const auto key = [&](Qt::Key k) {
        return [&, k] { QTest::keyClick(re, k, Qt::ControlModifier); };
    };
    const int width = out->width(), height = out->height();
    step("zoom from 100 % to 500 %", [&] { zoom->SetZoomLevel(500); });
    step("zoom back to 100 %", [&] { zoom->SetZoomLevel(100); });
    step("resize to 300 pixels wide at 100 %", [&] { out->resize(300, height); });
    step("resize back at 100 %", [&] { out->resize(width, height); });
    step("Ctrl+End at 100 %", key(Qt::Key_End));
    step("Ctrl+Home at 100 %", key(Qt::Key_Home));
    zoom->SetZoomLevel(500);
    step("resize to 300 pixels wide at 500 %", [&] { out->resize(300, height); });
    step("resize back at 500 %", [&] { out->resize(width, height); });
    step("Ctrl+End at 500 %", key(Qt::Key_End));
    step("Ctrl+Home at 500 %", key(Qt::Key_Home));
    step("zoom to the largest custom level", [&] { zoom->SetZoomLevel(20475); });
    step("zoom back to 100 %", [&] { zoom->SetZoomLevel(100); });
    return 0;
}

int memory(const QString& dir) {
    Services s;
    TmainFrm w(TMainServices{s.dialogs, s.store, s.shell, s.clipboard, {}, dir});
    showForMicrodataReport(w);
    double first = 0, last = 0;
    qsizetype lines = 0;
    for (int report = 1; report <= 10; ++report) {
        w.aGenMemo->Execute();
        w.outputFrm->repaint();
        QCoreApplication::processEvents();
        lines = w.outputFrm->reOutput->document()->blockCount();
        (report == 1 ? first : last) = residentMB();
    }
    std::printf("resident memory over 10 reports to memo of %lld lines: %.0f MB after report 1, "
                "%.0f MB after report 10; ratio %.2f (%zu errors shown)\n",
                (long long)lines, first, last, last / first, size_t(s.dialogs.Errors().size()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", FOLIANTO_OFFSCREEN);
    QApplication app(argc, argv);
    if (argc >= 3 && !std::strcmp(argv[1], "startup"))
        return startup(IncludeTrailingPathDelimiter(QString::fromLocal8Bit(argv[2])));
    if (argc >= 3 && !std::strcmp(argv[1], "keystroke"))
        return keystroke(IncludeTrailingPathDelimiter(QString::fromLocal8Bit(argv[2])));
    if (argc >= 3 && !std::strcmp(argv[1], "memo")) {
        try {
            return memo(IncludeTrailingPathDelimiter(QString::fromLocal8Bit(argv[2])));
        } catch (const Exception& e) {
            std::fprintf(stderr, "the report failed: %s\n", e.what());
            return 1;
        }
    }
    if (argc >= 3 && !std::strcmp(argv[1], "zoom"))
        return zoom(IncludeTrailingPathDelimiter(QString::fromLocal8Bit(argv[2])));
    if (argc >= 3 && !std::strcmp(argv[1], "memory"))
        return memory(IncludeTrailingPathDelimiter(QString::fromLocal8Bit(argv[2])));
    std::fprintf(stderr, "usage: bench_mainwin startup|keystroke|memo|zoom|memory DIR\n");
    return 2;
}
