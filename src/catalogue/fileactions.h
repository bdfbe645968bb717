// The file operations of New Book, Rename..., Duplicate... and Delete on the files directly
// in the catalogue directory, with the texts of their boxes and messages.
#pragma once

#include <QString>
#include <QStringList>

// Creates F as an empty file of 0 bytes; exclusive, so a file that appeared meanwhile is
// never emptied. Raises EInOutError (a folder of that name, for instance).
void CreateNewBookFile(const QString& catalogueDir, const QString& fileName);
// Moves a book file to a new name; fails (false) rather than replace an existing target,
// also one that appeared after the naming rule looked.
bool MoveBookFile(const QString& catalogueDir, const QString& fromName, const QString& toName);
// Copies a book file to a new name; fails (false) rather than replace an existing target.
// A failed copy leaves no partial target behind.
bool CopyBookFile(const QString& catalogueDir, const QString& fromName, const QString& toName);
// Deletes a book file (neither a folder nor a read-only file is deleted); false when that
// fails.
bool DeleteBookFile(const QString& catalogueDir, const QString& fileName);
// Names handed to these operations are single entries of the catalogue directory; anything
// holding a path delimiter or NUL, or "." or "..", is refused before the file system sees it.
bool IsCatalogueEntryName(const QString& name);

// Index of a listed name in the book list after a rename or duplicate: the exact name, or
// else the first one equal without regard to case (by the user's locale); -1 when none.
qsizetype IndexOfListedName(const QStringList& names, const QString& name);

// Input boxes.
QString NewBookCaption(); // "New Book"
QString NewBookPrompt();  // "Please enter a new, unique, file name:"
QString RenameCaption();  // "Rename Item" (Duplicate... uses it too)
QString RenamePrompt();
QString DuplicatePrompt();

// Messages (title: the main window's caption; error icon; OK).
QString RenamedButNotFoundMessage();
QString RenameFailedMessage();
QString CopiedButNotFoundMessage();
QString CopyFailedMessage();
// "The file %s could not be deleted." with the listed name and ".book".
QString DeleteFailedMessage(const QString& listedName);

// The delete confirmation, task dialog and message box.
struct TDeleteConfirmationTexts {
    QString caption; // "Tarvisco Folianto"
    QString title;   // "Confirm Removal" (the message box's title too)
    QString text;    // the question, naming the listed book
    QString removeCaption, removeNote;
    QString keepCaption, keepNote;
    QString expandCaption; // "Technical Details"
    QString expandedText;  // explanation and the full path of the book's file
};
TDeleteConfirmationTexts DeleteConfirmationTexts(const QString& listedName,
                                                 const QString& bookFilePath);
