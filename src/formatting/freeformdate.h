// Reading a year written that is no ISO shape and no month name with a year: the common
// date forms of the user's locale, and ISO and RFC 2822 dates with or without a time of day.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

// The calendar date the text names, its time of day dropped; nothing when no reading fits.
std::optional<QDate> ReadFreeFormDate(const QString& text, const QLocale& locale);
