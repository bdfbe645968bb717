// The built-in formats, database links and binding synonyms used where the registry holds
// none of its own.
#pragma once

#include "app/registrysettings.h"

TSettingsDefaults BuiltInSettingsDefaults(const QString& documentsDir);
