// Language tags: lookup in the embedded registry, tags in parentheses, language equality.
#include "formatting/languages.h"

bool LookupLanguageTag(const QString& name, QString& tag) {
    tag.clear();
    return false;
}

bool LanguageToTag(const QString& language, QString& tag) {
    tag.clear();
    return false;
}

bool SameLanguage(const QString& a, const QString& b) {
    return false;
}

QByteArray LanguageRegistryBytes() {
    return {};
}
