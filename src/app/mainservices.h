// The services the main window works through, handed in by the program or by a test.
#pragma once

#include <QString>
#include <QStringList>

class IDialogs;
class IShell;
class IClipboard;
class TRegistryStore;

struct TMainServices {
    IDialogs& dialogs;
    TRegistryStore& registry;
    IShell& shell;
    IClipboard& clipboard;
    // The command-line arguments after the program name.
    QStringList arguments;
    // The default catalogue; empty means the user's documents folder.
    QString documentsDir;
};
