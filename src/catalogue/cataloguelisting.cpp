// Listing a catalogue directory and the book list built from it.
#include "cataloguelisting.h"

#include "bookversion.h"
#include "platform/collation.h"
#include "platform/exceptions.h"
#include "platform/filebytes.h"
#include "platform/filenames.h"
#include "platform/format.h"

#include <algorithm>
#include <dirent.h>
#include <memory>

namespace {

// ".book" at the end of a directory entry's name, letters in any case.
bool endsWithBookExt(const char* name, size_t len) {
    if (len < 5)
        return false;
    const char* e = name + len - 5;
    auto lower = [](char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); };
    return e[0] == '.' && lower(e[1]) == 'b' && lower(e[2]) == 'o' && lower(e[3]) == 'o' &&
           lower(e[4]) == 'k';
}

} // namespace

QString CatalogueDirWithDelimiter(const QString& dir) {
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

std::vector<TCatalogueEntry> ListCatalogueDirectory(const QString& dir) {
    std::vector<TCatalogueEntry> entries;
    const QByteArray path = NativeFileName(dir.isEmpty() ? QStringLiteral(".") : dir);
    std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(path.constData()), closedir);
    if (!d)
        return entries;
    // Every kind of entry counts (files, folders, links, hidden names); "." and ".." cannot
    // end in ".book".
    while (const dirent* e = readdir(d.get())) {
        const size_t len = strlen(e->d_name);
        if (!endsWithBookExt(e->d_name, len))
            continue;
        // The name keeps the entry's bytes, also those that are not UTF-8; the list shows
        // them decoded.
        const QString name = FileNameFromNative(QByteArrayView(e->d_name, qsizetype(len)));
        entries.push_back({name, FileNameForDisplay(name.first(name.size() - 5))});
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
