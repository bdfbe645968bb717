// Start-up: the application object, the main window, the message loop.
#include "application.h"

#include "app/mainwin.h"
#include "platform/errorguard.h"
#include "platform/filenames.h"
#include "platform/qt/qtclipboard.h"
#include "platform/qt/qtdialogs.h"
#include "platform/qt/qtshell.h"
#include "platform/registrystore.h"

#include <QApplication>
#include <QIcon>

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Tarvisco Folianto"));
    SetErrorBoxCaption(QStringLiteral("Tarvisco Folianto"));
    // The program icon is the application's icon: the about box shows it.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/folianto/mainicon.png")));
    // Under Wayland the desktop matches a window with its desktop entry, and so shows the
    // entry's icon and name for it, by this id alone; without it the toolkit would name the
    // windows after the executable, which no entry is named after.
    QGuiApplication::setDesktopFileName(QStringLiteral(FOLIANTO_DESKTOP_ID));
}

int RunApplication(int argc, char** argv) {
    QApplication app(argc, argv);
    SetUpApplication();

    TQtDialogs dialogs;
    TRegistryStore registry(TRegistryStore::DefaultFolder());
    TQtShell shell;
    TQtClipboard clipboard;
    // Taken from argv after the toolkit has removed its own options, by their bytes: the
    // toolkit's own list decodes them, and a name that is not UTF-8 would be lost.
    const QStringList args = CommandLineFromNative(argc, argv);

    TmainFrm mainFrm(TMainServices{dialogs, registry, shell, clipboard, args, QString()});
    dialogs.SetParentWidget(&mainFrm);
    mainFrm.show();
    return QApplication::exec();
}
