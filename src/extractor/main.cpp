// Kestrune's entry point: real dialogs when a display is there, the console chooser
// otherwise; the console is standard output and standard input.
#include "consolechooser.h"
#include "displayplatform.h"
#include "extractshelf.h"
#include "platform/filenames.h"
#include "platform/filesizelimit.h"
#include "platform/qt/qtdialogs.h"
#include "platform/stdconsole.h"
#include "shared/tarviscocommon.h"
#include "toolkitnotices.h"

#include <QApplication>
#include <QCoreApplication>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    LetWritesFailPastFileSizeLimit();
    InitTarviscoCommon();
    // Taken before Qt sees the command line, which would otherwise eat its own options, and
    // by their bytes, so that a shelf whose path is not UTF-8 opens.
    const QStringList arguments = CommandLineFromNative(argc, argv);
    // A closed standard output becomes an input/output error of the run, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);

    // The console carries the program's own texts alone.
    KeepToolkitNoticesOffTheConsole();
    const QByteArray platforms =
        DialogPlatformRequest(qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"),
                              PlatformPluginInstalled(QStringLiteral("wayland")));
    bool display = !platforms.isEmpty();
    // A display named but not reachable (a stale DISPLAY in a terminal) falls back to the
    // console chooser rather than ending the program.
    if (display && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", platforms);
    std::unique_ptr<QCoreApplication> app;
    if (display) {
        app = std::make_unique<QApplication>(argc, argv);
        SetUpDialogApplication();
        const QString platform = QGuiApplication::platformName();
        display = platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Qt takes the user's locale; the system's error messages stay English.
    std::setlocale(LC_MESSAGES, "C");

    TStdConsole console;
    TQtDialogs qtDialogs;
    TConsoleChooser consoleChooser(console);
    IDialogs& dialogs = display ? static_cast<IDialogs&>(qtDialogs) : consoleChooser;
    try {
        ExtractShelf(console, dialogs, arguments);
    } catch (const std::exception& e) {
        // Only the console itself failing gets here; standard error may still be there.
        std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
    }
    return 0;
}
