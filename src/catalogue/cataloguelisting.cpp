// Listing a catalogue directory and the book list built from it.
#include "cataloguelisting.h"

#include "bookversion.h"
#include "platform/collation.h"
#include "platform/exceptions.h"
#include "platform/filebytes.h"
#include "platform/filenames.h"
#include "platform/fileops.h"
#include "platform/format.h"

#include <algorithm>

std::vector<TCatalogueEntry> ListCatalogueDirectory(const QString& dir) {
    std::vector<TCatalogueEntry> entries;
    for (QString& name : FindEntries(dir, QLatin1StringView(".book"))) {
        // The name keeps the entry's bytes, also those that are not UTF-8; the list shows
        // them decoded.
        QString listed = ListedNameOfFile(name);
        entries.push_back({std::move(name), std::move(listed)});
    }
    return entries;
}

void SortCatalogueEntries(std::vector<TCatalogueEntry>& entries) {
    // Collating two names directly is cheap for the usual Latin names (the collator has a
    // fast path for them), far cheaper than making a full sort key for every name first.
    const QCollator& collator = UserCollator();
    std::sort(entries.begin(), entries.end(),
              [&](const TCatalogueEntry& a, const TCatalogueEntry& b) {
                  if (const int c = collator.compare(a.listedName, b.listedName))
                      return c < 0;
                  if (const int c = QString::compare(a.listedName, b.listedName))
                      return c < 0;
                  return a.fileName < b.fileName;
              });
}

std::vector<TCatalogueEntry> ListCatalogue(const QString& dir) {
    std::vector<TCatalogueEntry> entries = ListCatalogueDirectory(dir);
    SortCatalogueEntries(entries);
    return entries;
}

QString ListedNameOfFile(const QString& fileName) {
    return FileNameForDisplay(fileName.first(fileName.size() - 5));
}

QStringList ListedNames(const std::vector<TCatalogueEntry>& entries) {
    QStringList names;
    names.reserve(qsizetype(entries.size()));
    for (const TCatalogueEntry& e : entries)
        names.append(e.listedName);
    return names;
}

QString BookFileOfEntry(const QString& dir, const TCatalogueEntry& entry) {
    return dir + entry.fileName;
}

QString BookCountText(qsizetype count) {
    return Format(QStringLiteral("%d book(s) in this catalogue."), {(long long)count});
}

bool CatalogueHasVersion10Books(const QString& dir, const std::vector<TCatalogueEntry>& entries) {
    // The folder is opened once and each book read by its own name: this runs on every load
    // of a catalogue, over every book.
    const TFolderReader folder(dir);
    QByteArray bytes;
    return std::any_of(entries.begin(), entries.end(), [&](const TCatalogueEntry& e) {
        try {
            return folder.ReadFile(e.fileName, bytes) && IsVersion10BookBytes(bytes);
        } catch (const Exception&) {
            return false; // the version test never fails: an unreadable file is no old book
        }
    });
}

int UpgradeBookFiles(const QString& dir, const std::vector<TCatalogueEntry>& entries,
                     const QString& programVersion) {
    int count = 0;
    for (const TCatalogueEntry& e : entries) {
        const QString file = BookFileOfEntry(dir, e);
        if (IsVersion10BookFile(file) && UpgradeBookFile(file, programVersion))
            ++count;
    }
    return count;
}

QString BooksUpgradedText(int count) {
    return Format(QStringLiteral("%d books upgraded."), {(long long)count});
}
