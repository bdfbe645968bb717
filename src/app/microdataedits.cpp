// The item microdata switch applied to a pair of edits.
#include "microdataedits.h"

#include "formatting/itemmicrodata.h"

#include <QLineEdit>

void ToggleItemMicrodataEdits(bool on, QLineEdit* beforeItem, QLineEdit* afterItem) {
    QString before = beforeItem->text();
    QString after = afterItem->text();
    ToggleItemMicrodata(on, before, after);
    beforeItem->setText(before);
    afterItem->setText(after);
}
