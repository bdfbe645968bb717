// The reference-format language: literal text with "%" tokens for the fields of a book and,
// in report mode, conditional forms that add punctuation or a prefix and a suffix only around
// a field that is not empty.
#pragma once

#include "catalogue/bookrecord.h"
#include "formatting/rendercontext.h"

#include <QChar>
#include <QString>

// Expands the format for the book. In report mode field values go through the field
// rendering and the conditional forms are active; in link mode field values are URL-encoded
// and only "%" tokens are active. "%Lnnn" expands database-link line nnn in link mode.
// Raises EFormatError for a malformed format (also for database links that come back to a
// line being expanded), EConvertError for numbers that are no integers, and passes on the
// errors of the field rendering.
QString FormatReference(const QString& format, bool linkMode, const TBookRecord& book,
                        const RenderContext& ctx);

// True for the 26 letters that stand for fields after "%" or a conditional character.
bool IsFieldLetter(QChar c);

// The raw value a field letter stands for (the full title for F, the ISBN without hyphens
// for I); empty for a character that is no field letter.
QString FieldValue(QChar letter, const TBookRecord& book, const RenderContext& ctx);
