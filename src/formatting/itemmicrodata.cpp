// The item microdata toggle over the before-item and after-item texts.
#include "formatting/itemmicrodata.h"

#include "formatting/schemaorg.h"

QString ItemScopeAttribute() {
    return QStringLiteral(" itemscope=\"\"");
}
QString ItemTypeAttribute() {
    return QStringLiteral(" itemtype=\"") + QLatin1String(kSchemaBook) + QLatin1Char('"');
}
QString ItemMicrodataAttributes() {
    return ItemScopeAttribute() + ItemTypeAttribute();
}

bool IsSimpleStartTag(QString& text) {
    return false;
}

void ToggleItemMicrodata(bool checked, QString& beforeItem, QString& afterItem) {}
