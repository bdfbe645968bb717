// The program's string table for the catalogue layer.
#include "strings.h"

QString SResTranslation() {
    return QStringLiteral("Translation");
}
