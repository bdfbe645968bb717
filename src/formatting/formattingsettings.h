// The formatting settings every rendering reads: the dash, the subtitle separator and
// whether field values are HTML-escaped.
#pragma once

#include <QChar>
#include <QString>

struct TFormattingSettings {
    QChar DashChar = QChar(0x2014);
    bool DashSpaced = false;
    QString SubtitleSeparator = QStringLiteral(": ");
    bool EscapeHTML = true;
};
