// Small text routines of the reference-format language: the full title, the unformatted
// ISBN and the dash of the "-" form.
#pragma once

#include "catalogue/bookrecord.h"
#include "formatting/formattingsettings.h"

#include <QString>

// Title and subtitle joined by the separator; a separator that is exactly "(", "[", "{" or
// "<" puts the subtitle in that bracket pair after a blank.
QString JoinTitles(const QString& title, const QString& subtitle, const QString& separator);

// JoinTitles of the record's title and subtitle with the settings' separator.
QString FullTitle(const TBookRecord& book, const TFormattingSettings& settings);

// The text with every hyphen-minus removed and nothing else changed.
QString StripHyphens(const QString& text);

// The dash alone, or with a blank on each side when DashSpaced is on.
QString DashText(const TFormattingSettings& settings);
