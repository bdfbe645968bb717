// The current book record: the 25 texts the reference-format interpreter reads, filled
// from the editor or from a book file right before it runs.
#pragma once

#include <QString>

struct TBookRecord {
    QString ID;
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
    QString Price;
    QString TranslationMark;
    QString Language;
    QString OriginalLanguage;
    QString Translator;
    QString OriginalTitle;
};
