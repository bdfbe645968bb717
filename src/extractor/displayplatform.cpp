// The platform request of Kestrune's dialogs.
#include "displayplatform.h"

QByteArray DialogPlatformRequest(const QByteArray& waylandDisplay, const QByteArray& x11Display) {
    QByteArray request;
    if (!waylandDisplay.isEmpty())
        request += "wayland;";
    if (!x11Display.isEmpty())
        request += "xcb;";
    if (!request.isEmpty())
        request += "offscreen";
    return request;
}
