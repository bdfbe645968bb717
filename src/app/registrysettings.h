// Folianto's per-user settings and lists in the registry: read once while the main window
// is created, written once while it closes.
#pragma once

#include "formatting/bindingsynonyms.h"
#include "formatting/formattingsettings.h"
#include "platform/registry.h"

#include <QChar>
#include <QString>
#include <QStringList>

// Everything the registry holds, as the main window uses it.
struct TStoredSettings {
    TFormattingSettings Formatting;
    bool Statusbar = true;
    bool Tooltips = true; // popup hints
    QString CatalogueDir; // with a final path delimiter
    QString StoredFormat;
    QStringList Formats;
    QStringList RefLinks;
    TBindingSynonyms Synonyms;
};

// The built-in values used where the registry has nothing (or nothing readable).
struct TSettingsDefaults {
    QString DocumentsDir; // with a final path delimiter
    QStringList Formats;
    QStringList RefLinks;
    TBindingSynonyms Synonyms;
};

namespace RegistryKeys {
inline const QString Settings = QStringLiteral("\\Software\\Tarvisco\\Folianto\\Settings");
inline const QString Formats = QStringLiteral("\\Software\\Tarvisco\\Folianto\\Formats");
inline const QString RefLinks = QStringLiteral("\\Software\\Tarvisco\\Folianto\\RefLinks");
inline const QString SynonymsEBook =
    QStringLiteral("\\Software\\Tarvisco\\Folianto\\Synonyms\\EBook");
inline const QString SynonymsHardcover =
    QStringLiteral("\\Software\\Tarvisco\\Folianto\\Synonyms\\Hardcover");
inline const QString SynonymsPaperback =
    QStringLiteral("\\Software\\Tarvisco\\Folianto\\Synonyms\\Paperback");
} // namespace RegistryKeys

// Reads everything. A value of a wrong type does not stop the reading: its error message is
// returned (in reading order) and that one setting, or that whole list, keeps its built-in
// default, so the window still starts complete.
QStringList ReadRegistrySettings(TRegistry& reg, const TSettingsDefaults& defaults,
                                 TStoredSettings& out);

// Writes the settings, then deletes and rewrites each list key, all in one write of the file.
// A key that cannot be opened or created is skipped silently; a value that cannot be set, or
// a file that cannot be written, raises ERegistryException and nothing is written.
void WriteRegistrySettings(TRegistry& reg, const TStoredSettings& s);

// The notice at start-up when the registry file could not be read and was moved to setAside.
QString DamagedRegistryNotice(const QString& setAside);

// The directory with a final path delimiter.
QString WithPathDelimiter(const QString& dir);
