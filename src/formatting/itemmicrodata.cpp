// The item microdata toggle over the before-item and after-item texts.
#include "formatting/itemmicrodata.h"

#include "formatting/schemaorg.h"
#include "platform/strutils.h"

#include <algorithm>

QString ItemScopeAttribute() {
    return QStringLiteral(" itemscope=\"\"");
}
QString ItemTypeAttribute() {
    return QStringLiteral(" itemtype=\"") + QLatin1String(kSchemaBook) + QLatin1Char('"');
}
QString ItemMicrodataAttributes() {
    return ItemScopeAttribute() + ItemTypeAttribute();
}

// Letters by general category, one UTF-16 code unit at a time: a surrogate is no letter.
static bool isLetter(QChar c) {
    switch (c.category()) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
        return true;
    default:
        return false;
    }
}

bool IsSimpleStartTag(QString& text) {
    text = Trim(text);
    if (text.size() < 3 || text.front() != u'<' || text.back() != u'>')
        return false;
    text = text.mid(1, text.size() - 2);
    return std::all_of(text.cbegin(), text.cend(), isLetter);
}

// Removes the first occurrence of part, compared with exact case, when there is one.
static void removeFirst(QString& text, const QString& part) {
    const qsizetype i = text.indexOf(part, 0, Qt::CaseSensitive);
    if (i >= 0)
        text.remove(i, part.size());
}

void ToggleItemMicrodata(bool checked, QString& beforeItem, QString& afterItem) {
    if (checked) {
        if (beforeItem.isEmpty() && afterItem.isEmpty()) {
            beforeItem = QStringLiteral("<div>");
            afterItem = QStringLiteral("</div>");
        }
        QString name = beforeItem;
        if (IsSimpleStartTag(name))
            beforeItem = QLatin1Char('<') + name + ItemMicrodataAttributes() + QLatin1Char('>');
        return;
    }
    removeFirst(beforeItem, ItemScopeAttribute());
    removeFirst(beforeItem, ItemTypeAttribute());
}
