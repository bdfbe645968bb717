// The desktop's clipboard.
#include "qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

// Both calls go through the application's clipboard, so a QGuiApplication must already exist.
void TQtClipboard::SetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString TQtClipboard::Text() const {
    return QGuiApplication::clipboard()->text();
}
