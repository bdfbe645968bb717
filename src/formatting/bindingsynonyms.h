// The three lists of words a binding may be written as, each standing for one of the
// schema.org book formats, and their built-in contents.
#pragma once

#include <QStringList>

struct TBindingSynonyms {
    QStringList EBook;
    QStringList Hardcover;
    QStringList Paperback;
};

const QStringList& DefaultEBookSynonyms();
const QStringList& DefaultHardcoverSynonyms();
const QStringList& DefaultPaperbackSynonyms();

// All three built-in lists.
TBindingSynonyms DefaultBindingSynonyms();
