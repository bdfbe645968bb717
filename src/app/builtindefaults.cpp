// Gathers the built-in lists for the registry reader.
#include "builtindefaults.h"

#include "formatting/bindingsynonyms.h"
#include "formatting/defaultformats.h"

TSettingsDefaults BuiltInSettingsDefaults(const QString& documentsDir) {
    TSettingsDefaults d;
    d.DocumentsDir = documentsDir;
    d.Formats = DefaultFormats();
    d.RefLinks = DefaultDatabaseLinks();
    d.Synonyms = DefaultBindingSynonyms();
    return d;
}
