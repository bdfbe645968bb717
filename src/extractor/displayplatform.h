// Which windowing platforms Kestrune asks the toolkit for, given the displays the
// environment names, and how its dialogs' windows name the program.
#pragma once

#include <QByteArray>
#include <QString>

// Only the platforms whose display is named (Wayland, when its plugin is installed, first;
// then X11), followed by the offscreen one, so that a named display that cannot be reached
// still leaves the console run going; empty when no display is named at all. A platform
// asked for without its display, or without its plugin, would only put the toolkit's
// complaint about it on the console.
QByteArray DialogPlatformRequest(const QByteArray& waylandDisplay, const QByteArray& x11Display,
                                 bool waylandPluginInstalled);

// Whether a platform plugin whose file name begins with "libq" and the stem is installed
// where the toolkit looks for plugins (its own folder and QT_PLUGIN_PATH).
bool PlatformPluginInstalled(const QString& stem);

// Gives the application object of the dialogs, once made, Kestrune's desktop id: under
// Wayland the desktop matches the dialogs' windows with Kestrune's desktop entry by it alone,
// where the executable's name, the toolkit's choice without it, matches no entry. The
// dialogs' windows also carry the program icon that the entry names.
void SetUpDialogApplication();
