// The built-in binding synonym lists.
#include "bindingsynonyms.h"

// The list is built once, on the first call, and the returned reference stays valid for the rest
// of the program.
const QStringList& DefaultEBookSynonyms() {
    static const QStringList list = {QStringLiteral("EBook"),
                                     QStringLiteral("electronic"),
                                     QStringLiteral("electronic book"),
                                     QStringLiteral("electronic text"),
                                     QStringLiteral("digital"),
                                     QStringLiteral("digital book"),
                                     QStringLiteral("digital text"),
                                     QStringLiteral("digital file"),
                                     QStringLiteral("PDF"),
                                     QStringLiteral("PDF file"),
                                     QStringLiteral("PDF document"),
                                     QStringLiteral("e-book"),
                                     QStringLiteral("e-bok"),
                                     QStringLiteral("PDF-fil"),
                                     QStringLiteral("PDF-dokument")};
    return list;
}

const QStringList& DefaultHardcoverSynonyms() {
    static const QStringList list = {QStringLiteral("Hardcover"), QStringLiteral("inbunden")};
    return list;
}

const QStringList& DefaultPaperbackSynonyms() {
    static const QStringList list = {QStringLiteral("Paperback"), QStringLiteral("pocket")};
    return list;
}

// Each member is copied from the static lists, so a caller may change the result without touching
// the built-in defaults.
TBindingSynonyms DefaultBindingSynonyms() {
    return {DefaultEBookSynonyms(), DefaultHardcoverSynonyms(), DefaultPaperbackSynonyms()};
}
