// Folianto's main window under the offscreen platform:
//   bench_mainwin startup DIR       creation to the first shown window over the catalogue DIR,
//                                   beside the bare listing of DIR in the same process
//   bench_mainwin keystroke DIR     one keystroke in the title edit (preview and links
//                                   rendered again), with the built-in format entry 5
#include "app/mainwin.h"
#include "catalogue/cataloguelisting.h"
#include "formatting/defaultformats.h"
#include "platform/clipboard.h"
#include "platform/recordingshell.h"
#include "platform/registrystore.h"
#include "platform/scripteddialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc >= 3 && !std::strcmp(argv[1], "startup"))
        return startup(CatalogueDirWithDelimiter(QString::fromLocal8Bit(argv[2])));
    if (argc >= 3 && !std::strcmp(argv[1], "keystroke"))
        return keystroke(CatalogueDirWithDelimiter(QString::fromLocal8Bit(argv[2])));
    std::fprintf(stderr, "usage: bench_mainwin startup|keystroke DIR\n");
    return 2;
}
