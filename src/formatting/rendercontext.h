// Everything a rendering reads besides the book record: the settings, the report options
// that steer field rendering, the binding synonyms and the database-link lines.
#pragma once

#include "formatting/bindingsynonyms.h"
#include "formatting/formattingsettings.h"

#include <QLocale>
#include <QString>
#include <QStringList>

struct RenderContext {
    TFormattingSettings settings;
    // Field values wrapped in schema.org microdata.
    bool microdata = false;
    // Title-like fields carry a lang attribute when the book's language differs from
    // defaultLanguage.
    bool useLangForTitle = true;
    // The catalogue's default language, as typed.
    QString defaultLanguage;
    TBindingSynonyms synonyms = DefaultBindingSynonyms();
    // The database-link formats, one per line, numbered from 0.
    QStringList databaseLinks;
    // The locale a free-form year written is read in.
    QLocale locale;
};
