// The toolkit's notices stay off Kestrune's console; its critical messages do not.
#include "extractor/toolkitnotices.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
// Collects every message that the filter passes on to the handler installed before it.
QStringList g_reached;
void record(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_reached << message;
}
} // namespace

// KeepToolkitNoticesOffTheConsole returns the handler that was installed before it, here record.
// Only the critical message is forwarded to that handler. The original handler is restored before
// the final check.
TEST(ToolkitNotices, OnlyCriticalMessagesGetThrough) {
    const QtMessageHandler original = qInstallMessageHandler(record);
    EXPECT_EQ(KeepToolkitNoticesOffTheConsole(), record);
    qDebug("debug");
    qInfo("info");
    qWarning("qt.qpa.xcb: could not connect to display");
    qCritical("critical");
    qInstallMessageHandler(original);
    EXPECT_EQ(g_reached, QStringList{QStringLiteral("critical")});
}
