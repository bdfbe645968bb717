// GetCharName: the name of a code point, looked up in the embedded UCNAMES table.
#include "tarviscocommon.h"

#include "platform/strutils.h"

#include <QFile>
#include <QHash>

namespace {

// The table's lines by key, upper-cased, the first of two equal keys winning. Built once, on
// the first lookup: the settings dialog asks for a name on every keystroke.
const QHash<QString, QString>& NamesByKey() {
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> byKey;
        QFile file(QStringLiteral(":/UCNAMES"));
        if (!file.open(QIODevice::ReadOnly))
            return byKey; // the table is part of the build; without it nothing has a name
        const QByteArray data = file.readAll();
        byKey.reserve(16384);
        const QByteArrayView text(data);
        for (qsizetype at = 0; at < text.size();) {
            qsizetype end = text.indexOf('\n', at);
            if (end < 0)
                end = text.size();
            QByteArrayView line = text.sliced(at, end - at);
            at = end + 1;
            if (line.endsWith('\r'))
                line.chop(1);
            const qsizetype eq = line.indexOf('=');
            if (eq < 0)
                continue;
            const QString key = UpperCaseAscii(QString::fromLatin1(line.first(eq)));
            if (!byKey.contains(key))
                byKey.insert(key, QString::fromLatin1(line.sliced(eq + 1)));
        }
        return byKey;
    }();
    return table;
}

} // namespace

QString GetCharName(int32_t codePoint) {
    // At least four digits; a negative value reads as its 32-bit pattern, eight digits.
    const QString key = QString::number(uint32_t(codePoint), 16).toUpper().rightJustified(4, u'0');
    return NamesByKey().value(key);
}
