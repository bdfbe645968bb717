// Listing a catalogue directory: every entry directly in it whose name ends in ".book"
// (letters in any case, files and folders, hidden ones too), the listed name of each, and
// the sorted book list with its count, version check and Upgrade Book Files.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One listed book. On a file system whose names are case-sensitive ".BOOK" is listed too, so
// the entry keeps the name as it is on disk: the file of a listed book is always
// dir + fileName, which reaches "c.BOOK" where dir + listedName + ".book" would not.
struct TCatalogueEntry {
    // The directory entry's name, with its extension as spelled on disk; it keeps the bytes of
    // a name that is not UTF-8 (FileNameFromNative), so that the file is reached by them.
    QString fileName;
    // The name without its final ".book" (never cut at its own periods), as shown.
    QString listedName;

    friend bool operator==(const TCatalogueEntry&, const TCatalogueEntry&) = default;
};

// The entries in the order the directory listing returns them (the shelf's order). A
// directory that does not exist or cannot be listed gives none.
std::vector<TCatalogueEntry> ListCatalogueDirectory(const QString& dir);

// Sorts entries as the book list shows them: by the user's locale, without regard to case;
// names the collation finds equal keep a fixed order (by code unit, then by file name).
void SortCatalogueEntries(std::vector<TCatalogueEntry>& entries);

// The book list of a catalogue: the entries of ListCatalogueDirectory, sorted.
std::vector<TCatalogueEntry> ListCatalogue(const QString& dir);

// The listed name of a book file's name (which ends in ".book" in any letter case), as shown.
QString ListedNameOfFile(const QString& fileName);

QStringList ListedNames(const std::vector<TCatalogueEntry>& entries);

// The file of a listed book: dir + the entry's file name.
QString BookFileOfEntry(const QString& dir, const TCatalogueEntry& entry);

// "%d book(s) in this catalogue."
QString BookCountText(qsizetype count);

// True when some entry, taken in the given (list) order, is a version 1.0 book file; stops
// at the first one.
bool CatalogueHasVersion10Books(const QString& dir, const std::vector<TCatalogueEntry>& entries);

// Upgrade Book Files: rewrites every version 1.0 book of the list, in list order, and
// returns how many were rewritten. An error ends the run (books rewritten before it stay
// rewritten) and propagates.
int UpgradeBookFiles(const QString& dir, const std::vector<TCatalogueEntry>& entries,
                     const QString& programVersion);

// "%d books upgraded."
QString BooksUpgradedText(int count);
