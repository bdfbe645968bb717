// Values written into the catalogue's INI files.
#include "inivalue.h"

QString OneLineIniValue(const QString& value) {
    if (!value.contains(u'\r') && !value.contains(u'\n') && !value.contains(QChar(0)))
        return value;
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\r' && i + 1 < value.size() && value[i + 1] == u'\n')
            continue; // CR LF is one line break
        if (c == u'\r' || c == u'\n')
            out += u' ';
        else if (c != QChar(0))
            out += c;
    }
    return out;
}
