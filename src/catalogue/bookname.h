// The naming rule that New Book, Rename... and Duplicate... share, and New Book's proposal.
#pragma once

#include <QString>

struct TBookNameResult {
    bool accepted = false;
    // F: the typed text with its ".book" ending (in any case) written ".book", or with
    // ".book" appended. When not accepted, the input box comes back showing it.
    QString fileName;
};

// Turns the typed text into a book file name F in the catalogue directory. Not accepted
// (ask again, with no message) when a file F exists there, when F has nothing before
// ".book", or when F is not a valid file name; so a name never reaches outside the
// directory.
TBookNameResult ApplyBookNamingRule(const QString& typed, const QString& catalogueDir);

// "Book" when no file Book.book exists in the directory, otherwise "Book" and the smallest
// number from 1 up for which no such file exists.
QString NewBookProposal(const QString& catalogueDir);

// Whether a file (not a folder) of this name exists in the directory.
bool BookFileExists(const QString& catalogueDir, const QString& fileName);
