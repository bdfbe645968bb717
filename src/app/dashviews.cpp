// The settings dialog's rules that need no widget.
#include "dashviews.h"

#include "platform/strutils.h"
#include "shared/tarviscocommon.h"

// The cast to uint32_t keeps a sign out of the digits. The padding only ever lengthens, so 65
// gives "41", then "0041", while 0x1F600 stays "1F600".
QString CodeHex(int code) {
    return QString::number(uint32_t(code), 16).toUpper().rightJustified(4, u'0');
}

QString DashCodeValue(const QString& codeEditText) {
    const QString lead = QString::fromUtf16(DashCodeLead);
    // The lead is dropped only at the very start: " U+2014" keeps its text whole, while "U+ 2014 "
    // becomes " 2014 " and then "2014".
    QString value = codeEditText.startsWith(lead) ? codeEditText.mid(lead.size()) : codeEditText;
    return Trim(value);
}

TDashPreset DashPresetFor(const QString& dashText, bool spaced) {
    if (dashText == QString(QChar(0x2013)) && spaced)
        return dpSwedish;
    if (dashText == QString(QChar(0x2014)) && !spaced)
        return dpEnglish;
    return dpNone;
}

// An empty separator gives an empty list.
QString SeparatorCharacters(const QString& separator) {
    QString list;
    // Steps over UTF-16 units, so a character outside the basic plane appears as two entries, one
    // per surrogate.
    for (qsizetype i = 0; i < separator.size(); ++i) {
        if (i > 0)
            list += QStringLiteral(", ");
        const int code = separator[i].unicode();
        list += QString::fromUtf16(DashCodeLead) + CodeHex(code) + u' ' + GetCharName(code);
    }
    return list;
}
