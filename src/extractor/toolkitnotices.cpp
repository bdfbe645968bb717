// The message handler that keeps the toolkit's notices off the console.
#include "toolkitnotices.h"

namespace {

QtMessageHandler g_previous = nullptr; // set once, before the toolkit starts

void dropNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg)
        return;
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

QtMessageHandler KeepToolkitNoticesOffTheConsole() {
    g_previous = qInstallMessageHandler(dropNotices);
    return g_previous;
}
