// The author list of a book: "Doe, John; Mary Smith; IBM *" read into persons, persons by
// family and given name, and organisations.
#pragma once

#include <QList>
#include <QString>

enum class TNameKind {
    Person = 0,       // a free-form name: "Mary Smith"
    FamilyGiven = 1,  // "Doe, John"
    Organization = 2, // marked with an asterisk: "IBM *"
};

struct TNameInfo {
    TNameKind Kind = TNameKind::Person;
    QString Name;       // the whole segment, or the organisation's name without asterisks
    QString GivenName;  // FamilyGiven only
    QString FamilyName; // FamilyGiven only
};

using TNameList = QList<TNameInfo>;

// Every ";" ends a segment and the end of the text ends the last one; each segment is
// trimmed and parsed by AddAuthorName. A final ";" opens no empty segment.
TNameList ParseAuthorNames(const QString& text);

// Appends one parsed segment (already trimmed) to the list.
void AddAuthorName(TNameList& list, const QString& segment);
