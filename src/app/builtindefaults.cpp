// Gathers the built-in lists for the registry reader.
#include "builtindefaults.h"

TSettingsDefaults BuiltInSettingsDefaults(const QString& documentsDir) {
    TSettingsDefaults d;
    d.DocumentsDir = documentsDir;
    d.SynonymsEBook = {"EBook",   "electronic",   "electronic book", "electronic text",
                       "digital", "digital book", "digital text",    "digital file",
                       "PDF",     "PDF file",     "PDF document",    "e-book",
                       "e-bok",   "PDF-fil",      "PDF-dokument"};
    d.SynonymsHardcover = {"Hardcover", "inbunden"};
    d.SynonymsPaperback = {"Paperback", "pocket"};
    return d;
}
