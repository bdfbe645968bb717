// Language tags for the lang attributes of reports: a tag in parentheses, or the tag of an
// English language name in the embedded language subtag registry.
#pragma once

#include <QByteArray>
#include <QString>

// The tag whose registry record has a description equal to name (same length, only A to Z
// folded). Whole-tag records win over subtag records, then the registry's own order. False and
// an empty tag when nothing matches or name is empty.
bool LookupLanguageTag(const QString& name, QString& tag);

// The trimmed text between the first "(" and the first ")" when both are present (taken
// unchecked, possibly empty); otherwise LookupLanguageTag of the whole text.
bool LanguageToTag(const QString& language, QString& tag);

// True when both texts give a tag and the tags are equal, case included.
bool SameLanguage(const QString& a, const QString& b);

// The embedded registry text, byte for byte (empty when the resource is missing).
QByteArray LanguageRegistryBytes();
