// Reading and writing the registry settings and lists in their fixed orders.
#include "registrysettings.h"

#include "platform/fileops.h"
#include "platform/format.h"

#include <functional>

// Format puts setAside in place of the %s, so the path shows inside the quotes of the notice.
QString DamagedRegistryNotice(const QString& setAside) {
    return Format(QStringLiteral("The settings file could not be read, so Folianto starts with its "
                                 "default settings. The damaged file has been kept as \"%s\"."),
                  {setAside});
}

namespace {

// Runs one read; on a registry error records the message and leaves the target untouched.
bool tryRead(QStringList& errors, const std::function<void()>& read) {
    // Only ERegistryException is caught here; any other exception passes on to the caller of
    // tryRead.
    try {
        read();
        return true;
    } catch (const ERegistryException& e) {
        errors.append(e.Message());
        return false;
    }
}

// The values are named base plus an index from 0, with no gaps. Reading stops at the first index
// that is missing, so with Format0, Format1 and Format3 only two entries are read. A missing key
// gives the defaults, but a key with no Format0 in it gives an empty list.
void readList(TRegistry& reg, const QString& key, const QString& base, const QStringList& defaults,
              QStringList& out, QStringList& errors) {
    out.clear();
    if (!reg.OpenKey(key, false)) {
        out = defaults;
        return;
    }
    // A failure partway through can leave some entries already in out.
    const bool ok = tryRead(errors, [&] {
        for (int i = 0;; ++i) {
            const QString name = base + QString::number(i);
            if (!reg.ValueExists(name))
                break;
            out.append(reg.ReadString(name));
        }
    });
    // So the whole list falls back to the defaults, never a part of a list.
    if (!ok)
        out = defaults;
    // The key closes whether or not the read failed, because tryRead has already caught the error.
    reg.CloseKey();
}

void writeList(TRegistry& reg, const QString& key, const QString& base, const QStringList& list) {
    // Deleting first drops the entries past the new list's end. Writing 3 entries over 5 would
    // otherwise leave Format3 and Format4, and readList would read all five back.
    reg.DeleteKey(key);
    // A key that cannot be opened or created leaves this list unwritten and raises no error.
    if (!reg.OpenKey(key, true))
        return;
    for (qsizetype i = 0; i < list.size(); ++i)
        reg.WriteString(base + QString::number(i), list[i]);
    reg.CloseKey();
}

} // namespace

QStringList ReadRegistrySettings(TRegistry& reg, const TSettingsDefaults& defaults,
                                 TStoredSettings& out) {
    QStringList errors;
    // A fresh value, so every setting that is missing or unreadable keeps its member default.
    out = TStoredSettings();
    // The documents directory stays unless a stored directory that exists replaces it.
    out.CatalogueDir = defaults.DocumentsDir;

    // Without the Settings key all these values keep their defaults, but the lists below are still
    // read.
    if (reg.OpenKey(RegistryKeys::Settings, false)) {
        auto present = [&](const char* name) { return reg.ValueExists(QString::fromLatin1(name)); };
        // Each value is tested for presence first, so a missing one keeps its default and adds no
        // error message.
        if (present("DashChar"))
            tryRead(errors, [&] {
                const QString s = reg.ReadString(QStringLiteral("DashChar"));
                // Only a string of exactly one character is taken. An empty or longer string keeps
                // the default dash and adds no error.
                if (s.size() == 1)
                    out.Formatting.DashChar = s[0];
            });
        if (present("DashSpaced"))
            tryRead(errors, [&] {
                out.Formatting.DashSpaced = reg.ReadBool(QStringLiteral("DashSpaced"));
            });
        if (present("SubtitleSeparator"))
            tryRead(errors, [&] {
                out.Formatting.SubtitleSeparator =
                    reg.ReadString(QStringLiteral("SubtitleSeparator"));
            });
        if (present("Statusbar"))
            tryRead(errors, [&] { out.Statusbar = reg.ReadBool(QStringLiteral("Statusbar")); });
        if (present("Tooltips"))
            tryRead(errors, [&] { out.Tooltips = reg.ReadBool(QStringLiteral("Tooltips")); });
        if (present("EscapeHTML"))
            tryRead(errors, [&] {
                out.Formatting.EscapeHTML = reg.ReadBool(QStringLiteral("EscapeHTML"));
            });
        if (present("Directory"))
            tryRead(errors, [&] {
                const QString dir = reg.ReadString(QStringLiteral("Directory"));
                // A stored directory is taken only when it is not empty and still exists, and it
                // gains a final delimiter.
                if (!dir.isEmpty() && DirectoryExists(dir))
                    out.CatalogueDir = IncludeTrailingPathDelimiter(dir);
            });
        // Format is read without a presence test, unlike the values above.
        tryRead(errors, [&] { out.StoredFormat = reg.ReadString(QStringLiteral("Format")); });
        reg.CloseKey();
    }

    readList(reg, RegistryKeys::Formats, QStringLiteral("Format"), defaults.Formats, out.Formats,
             errors);
    readList(reg, RegistryKeys::RefLinks, QStringLiteral("RefLink"), defaults.RefLinks,
             out.RefLinks, errors);
    // The three synonym lists all use the base name "Synonym"; only their keys keep them apart.
    readList(reg, RegistryKeys::SynonymsEBook, QStringLiteral("Synonym"), defaults.Synonyms.EBook,
             out.Synonyms.EBook, errors);
    readList(reg, RegistryKeys::SynonymsHardcover, QStringLiteral("Synonym"),
             defaults.Synonyms.Hardcover, out.Synonyms.Hardcover, errors);
    readList(reg, RegistryKeys::SynonymsPaperback, QStringLiteral("Synonym"),
             defaults.Synonyms.Paperback, out.Synonyms.Paperback, errors);
    return errors;
}

// The writes of one closing, in their order; WriteRegistrySettings makes them one write.
static void writeEverything(TRegistry& reg, const TStoredSettings& s) {
    // If the Settings key fails to open, these values are skipped but the lists are still written.
    if (reg.OpenKey(RegistryKeys::Settings, true)) {
        reg.WriteString(QStringLiteral("DashChar"), QString(s.Formatting.DashChar));
        reg.WriteBool(QStringLiteral("DashSpaced"), s.Formatting.DashSpaced);
        reg.WriteString(QStringLiteral("SubtitleSeparator"), s.Formatting.SubtitleSeparator);
        reg.WriteBool(QStringLiteral("Statusbar"), s.Statusbar);
        reg.WriteBool(QStringLiteral("Tooltips"), s.Tooltips);
        // CatalogueDir is written as held, with its final delimiter.
        reg.WriteString(QStringLiteral("Directory"), s.CatalogueDir);
        reg.WriteString(QStringLiteral("Format"), s.StoredFormat);
        reg.WriteBool(QStringLiteral("EscapeHTML"), s.Formatting.EscapeHTML);
        reg.CloseKey();
    }
    writeList(reg, RegistryKeys::Formats, QStringLiteral("Format"), s.Formats);
    writeList(reg, RegistryKeys::RefLinks, QStringLiteral("RefLink"), s.RefLinks);
    writeList(reg, RegistryKeys::SynonymsEBook, QStringLiteral("Synonym"), s.Synonyms.EBook);
    writeList(reg, RegistryKeys::SynonymsHardcover, QStringLiteral("Synonym"),
              s.Synonyms.Hardcover);
    writeList(reg, RegistryKeys::SynonymsPaperback, QStringLiteral("Synonym"),
              s.Synonyms.Paperback);
}

void WriteRegistrySettings(TRegistry& reg, const TStoredSettings& s) {
    // All the writes run inside the one Update call, which makes them a single write of the file,
    // as the header states.
    reg.Update([&] { writeEverything(reg, s); });
}
