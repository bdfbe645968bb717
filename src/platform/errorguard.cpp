// The caption of the default error box.
#include "errorguard.h"

#include <QCoreApplication>

static QString g_caption; // the application's title, set once at start-up

QString ErrorBoxCaption() {
    return g_caption.isEmpty() ? QCoreApplication::applicationName() : g_caption;
}

void SetErrorBoxCaption(const QString& caption) {
    g_caption = caption;
}
