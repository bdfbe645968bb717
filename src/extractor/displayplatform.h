// Which windowing platforms Kestrune asks the toolkit for, given the displays the
// environment names.
#pragma once

#include <QByteArray>

// Only the platforms whose display is named (Wayland first, then X11), followed by the
// offscreen one, so that a named display that cannot be reached still leaves the console
// run going; empty when no display is named at all. A platform asked for without its
// display would only put the toolkit's complaint about it on the console.
QByteArray DialogPlatformRequest(const QByteArray& waylandDisplay, const QByteArray& x11Display);
