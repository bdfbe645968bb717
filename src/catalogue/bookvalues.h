// The values of the book editor as one plain struct, and the table of book-file keys that
// ties each key to its editor control, its editor value and its book-record field.
#pragma once

#include "bookrecord.h"

#include <QString>
#include <span>

// What the 24 editor controls hold: 22 single-line edits, the comments memo (which may hold
// line breaks) and the translation check box.
struct TBookEditorValues {
    QString Author;
    QString YearWritten;
    QString Title;
    QString Subtitle;
    QString Edition;
    QString Series;
    QString Position;
    QString Publisher;
    QString Printed;
    QString YearPrinted;
    QString ISBN;
    QString NumPages;
    QString Category;
    QString Comments;
    QString BookType;
    QString Binding;
    QString Level;
    QString Rating;
    bool IsTranslation = false;
    QString Language;
    QString OriginalLanguage;
    QString Translator;
    QString OriginalTitle;
    QString Price;

    friend bool operator==(const TBookEditorValues&, const TBookEditorValues&) = default;
};

inline const QString kSectionFileInformation = QStringLiteral("File information");
inline const QString kSectionCataloguing = QStringLiteral("Cataloguing");
inline const QString kSectionAdditional = QStringLiteral("Additional");
inline const QString kSectionLanguage = QStringLiteral("Language");

inline const QString kKeyCreatedBy = QStringLiteral("Created by");
inline const QString kKeyProgramVersion = QStringLiteral("Program version");
inline const QString kKeyLastWritten = QStringLiteral("Last written");
inline const QString kKeyTranslation = QStringLiteral("Translation");
inline const QString kCreatedByValue = QStringLiteral("Tarvisco Folianto");

// One editor key of a book file. The translation row has no text value (`value` is null):
// it is the check box, stored as a Boolean, and gives the record its TranslationMark.
struct TBookKey {
    QString section;
    QString key;
    const char* control; // objectName of the editor control
    QString TBookEditorValues::*value;
    QString TBookRecord::*field;
};

// The 24 editor keys in the order a new file receives them and a load reads them (the three
// keys of "File information" come before them on writing and are never read into the editor).
std::span<const TBookKey> BookEditorKeys();

// The record filled from the editor: ID empty, the memo's whole text, TranslationMark the
// string-table text when the box is ticked.
TBookRecord BookRecordFromEditorValues(const TBookEditorValues& values);
