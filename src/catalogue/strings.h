// The program's string table for the catalogue layer: texts that the design keeps as
// resource strings rather than literals in the code.
#pragma once

#include <QString>

// Put into the book record's TranslationMark when the book is a translation.
QString SResTranslation();
