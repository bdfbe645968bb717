// The collator of the user's locale, case-insensitive.
#include "collation.h"

#include <QLocale>

const QCollator& UserCollator() {
    // Built on a thread's first call and kept for that thread; later calls there return the same
    // collator.
    thread_local const QCollator collator = [] {
        QLocale loc;
        if (loc.language() == QLocale::C)
            loc = QLocale(QLocale::English);
        QCollator c(loc);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}
