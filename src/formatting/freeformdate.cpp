// The free-form date reading behind the datetime attribute of a year written.
#include "freeformdate.h"

#include <QDateTime>

namespace {

// Forms people write dates in whatever their locale; month names are read in the locale's
// language, and always in English as well.
const char* const kCommonForms[] = {
    "d MMMM yyyy", "d. MMMM yyyy",     "MMMM d, yyyy",        "MMMM d yyyy", "d MMM yyyy",
    "d. MMM yyyy", "MMM d, yyyy",      "MMM d yyyy",          "d.M.yyyy",    "d/M/yyyy",
    "yyyy/M/d",    "yyyy-MM-dd hh:mm", "yyyy-MM-dd hh:mm:ss",
};

std::optional<QDate> readInLocale(const QString& text, const QLocale& locale) {
    for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat, QLocale::NarrowFormat}) {
        const QDate d = locale.toDate(text, format);
        if (d.isValid())
            return d;
        const QDateTime dt = locale.toDateTime(text, format);
        if (dt.isValid())
            return dt.date();
    }
    // The short format with a four-digit year: "M/d/yy" also reads "5/6/1990".
    QString shortForm = locale.dateFormat(QLocale::ShortFormat);
    if (!shortForm.contains(QLatin1String("yyyy"))) {
        shortForm.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        const QDate d = locale.toDate(text, shortForm);
        if (d.isValid())
            return d;
    }
    for (const char* form : kCommonForms) {
        const QString f = QString::fromLatin1(form);
        if (f.contains(u'h')) {
            const QDateTime dt = locale.toDateTime(text, f);
            if (dt.isValid())
                return dt.date();
        } else {
            const QDate d = locale.toDate(text, f);
            if (d.isValid())
                return d;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QDate> ReadFreeFormDate(const QString& text, const QLocale& locale) {
    if (text.isEmpty())
        return std::nullopt;
    if (auto d = readInLocale(text, locale))
        return d;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    if (locale.language() != QLocale::English && locale.language() != QLocale::C) {
        if (auto d = readInLocale(text, english))
            return d;
    }
    for (const auto format : {Qt::ISODate, Qt::ISODateWithMs, Qt::RFC2822Date, Qt::TextDate}) {
        const QDateTime dt = QDateTime::fromString(text, format);
        if (dt.isValid())
            return dt.date();
        const QDate d = QDate::fromString(text, format);
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}
