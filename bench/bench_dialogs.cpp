// The toolkit's file dialogs of Folianto over a large folder, under the offscreen platform,
// with a 10 ms timer running while each is up:
//   bench_dialogs folder CATALOGUE [REMEMBERED]   the catalogue's folder dialog (the directory
//                                                 edit's button)
//   bench_dialogs shelf CATALOGUE [REMEMBERED]    Create Shelf's save dialog
//   bench_dialogs saveas CATALOGUE [REMEMBERED]   the report window's Save As
// REMEMBERED is the folder the toolkit remembers from an earlier visit (its last folder and
// history in the user's configuration); without it, the catalogue itself. Each prints the
// longest time the program did not answer (the longest gap between two timer ticks) from the
// moment the dialog is asked for until it closes, and when the folder it shows was listed
// whole. The dialog stays up one second longer, so that a late stall counts too. An error the
// program reports instead (for a catalogue it cannot read) is printed, and the run fails.
#include "app/mainwin.h"
#include "app/outputwin.h"
#include "platform/clipboard.h"
#include "platform/errorguard.h"
#include "platform/fileops.h"
#include "platform/qt/qtdialogs.h"
#include "platform/recordingshell.h"
#include "platform/registrystore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <cstdio>
#include <cstring>

namespace {

// Watches the event loop while a dialog is up.
class TStallWatch : public QObject {
public:
    TStallWatch() {
        m_clock.start();
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        // The listing of a small folder is over before the first tick: it is looked for from
        // the moment the dialog shows, before its event loop runs.
        qApp->installEventFilter(this);
    }
    ~TStallWatch() override { qApp->removeEventFilter(this); }
    // The dialog is asked for now: gaps count from here.
    void DialogAsked() {
        m_asked = true;
        m_askedMs = m_lastTickMs = now();
        m_timer.start();
    }
    bool Asked() const { return m_asked; }
    void Report(const char* what) const {
        std::printf("%s: longest time without an answer %.0f ms; the folder shown listed "
                    "whole after %.0f ms\n",
                    what, m_longestMs, m_listedMs - m_askedMs);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !m_dialog)
            if (auto* d = qobject_cast<QFileDialog*>(watched)) {
                m_dialog = d;
                QObject::connect(d->findChild<QFileSystemModel*>(),
                                 &QFileSystemModel::directoryLoaded, this,
                                 [this, d](const QString& path) {
                                     if (m_listedMs == 0 && path == d->directory().absolutePath())
                                         m_listedMs = now();
                                 });
            }
        return false;
    }

private:
    double now() const { return m_clock.nsecsElapsed() / 1e6; }

    void tick() {
        const double t = now();
        m_longestMs = std::max(m_longestMs, t - m_lastTickMs);
        m_lastTickMs = t;
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        // One second past the listing, or 60 seconds at most.
        if ((m_listedMs > 0 && t - m_listedMs > 1000) || t - m_askedMs > 60000) {
            m_timer.stop();
            if (m_listedMs == 0)
                m_listedMs = t;
            d->reject();
        }
    }

    QElapsedTimer m_clock;
    QTimer m_timer;
    QFileDialog* m_dialog = nullptr;
    bool m_asked = false;
    double m_askedMs = 0, m_lastTickMs = 0, m_longestMs = 0, m_listedMs = 0;
};

// The program's own dialogs, noting when a file dialog is asked for.
class TWatchedDialogs : public TQtDialogs {
public:
    explicit TWatchedDialogs(TStallWatch& watch) : m_watch(watch) {}
    using TQtDialogs::SaveFile;
    using TQtDialogs::SelectFolder;
    QString SaveFile(QWidget* parent, const TFileDialogSpec& spec) override {
        m_watch.DialogAsked();
        return TQtDialogs::SaveFile(parent, spec);
    }
    QString SelectFolder(QWidget* parent, const TFolderDialogSpec& spec) override {
        m_watch.DialogAsked();
        return TQtDialogs::SelectFolder(parent, spec);
    }
    // The program's error box, which nobody would close here: its text is kept.
    using TQtDialogs::ShowError;
    void ShowError(QWidget*, const QString&, const QString& message) override { Error = message; }
    QString Error;

private:
    TStallWatch& m_watch;
};

// The toolkit remembers `folder` as the last one visited, as after an earlier session.
void rememberFolder(const QString& folder) {
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    settings.beginGroup(QStringLiteral("FileDialog"));
    const QString url = QUrl::fromLocalFile(folder).toString();
    settings.setValue(QStringLiteral("lastVisited"), url);
    settings.setValue(QStringLiteral("history"), QStringList{url});
}

int run(const char* mode, const QString& catalogue, const QString& remembered) {
    QTemporaryDir tmp;
    rememberFolder(remembered);
    TStallWatch watch;
    TWatchedDialogs dialogs(watch);
    TRegistryStore store{tmp.filePath(QStringLiteral("reg"))};
    TRecordingShell shell;
    TMemoryClipboard clipboard;
    TmainFrm w(TMainServices{dialogs, store, shell, clipboard, {}, catalogue});
    dialogs.SetParentWidget(&w);
    w.show();
    QCoreApplication::processEvents();
    const char* what = "the report window's Save As";
    // Each as the program runs it from its event loop, an error shown in its error box.
    RunGuarded(dialogs, [&] {
        if (!std::strcmp(mode, "folder")) {
            what = "the catalogue's folder dialog";
            w.eDirRightButtonClick();
        } else if (!std::strcmp(mode, "shelf")) {
            what = "Create Shelf's save dialog";
            w.aCreateShelf->Execute();
        } else {
            w.outputFrm->show();
            QCoreApplication::processEvents();
            w.outputFrm->btnSave->click();
        }
    });
    if (watch.Asked())
        watch.Report(what);
    if (!dialogs.Error.isEmpty()) {
        std::printf("%s: the program reported \"%s\"%s\n", what, qPrintable(dialogs.Error),
                    watch.Asked() ? "" : " instead");
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit's dialog settings of this run stay apart from the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (argc >= 3 && (!std::strcmp(argv[1], "folder") || !std::strcmp(argv[1], "shelf") ||
                      !std::strcmp(argv[1], "saveas"))) {
        const QString catalogue = IncludeTrailingPathDelimiter(QString::fromLocal8Bit(argv[2]));
        const QString remembered = argc >= 4 ? QString::fromLocal8Bit(argv[3]) : catalogue;
        return run(argv[1], catalogue, ExcludeTrailingPathDelimiter(remembered));
    }
    std::fprintf(stderr, "usage: bench_dialogs folder|shelf|saveas CATALOGUE [REMEMBERED]\n");
    return 2;
}
