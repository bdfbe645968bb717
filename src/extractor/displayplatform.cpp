// The platform request of Kestrune's dialogs, and the desktop id of their windows.
#include "displayplatform.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QStringList>

QByteArray DialogPlatformRequest(const QByteArray& waylandDisplay, const QByteArray& x11Display,
                                 bool waylandPluginInstalled) {
    QByteArray request;
    if (!waylandDisplay.isEmpty() && waylandPluginInstalled)
        request += "wayland;";
    if (!x11Display.isEmpty())
        request += "xcb;";
    if (!waylandDisplay.isEmpty() || !x11Display.isEmpty())
        request += "offscreen";
    return request;
}

bool PlatformPluginInstalled(const QString& stem) {
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    const QStringList pattern{QStringLiteral("libq") + stem + u'*'};
    for (const QString& folder : folders)
        if (!QDir(folder + QStringLiteral("/platforms")).entryList(pattern, QDir::Files).isEmpty())
            return true;
    return false;
}

void SetUpDialogApplication() {
    QGuiApplication::setDesktopFileName(QStringLiteral(KESTRUNE_DESKTOP_ID));
    // The icon its desktop entry names, which is Folianto's: the embedded picture is the one
    // installed for the icon theme, so the dialogs' title bars and the window list show it
    // where the desktop takes a window's own icon rather than its entry's.
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/folianto/mainicon.png")));
}
