// The book editor's values and the table of book-file keys.
#include "bookvalues.h"

#include "strings.h"

#include <array>

// The table is a function-local static, built once on the first call, so every span handed out
// stays valid for the life of the program.
std::span<const TBookKey> BookEditorKeys() {
    using V = TBookEditorValues;
    using R = TBookRecord;
    // Row order is the order SaveBookFile and the readers walk: 11 Cataloguing keys, 7 Additional,
    // 6 Language, with Price last although the record lists it before the language fields. The
    // translation row alone has a null value pointer, which every caller tests to choose the
    // Boolean path.
    static const std::array<TBookKey, 24> keys{{
        {kSectionCataloguing, QStringLiteral("Author"), "eAuthor", &V::Author, &R::Author},
        {kSectionCataloguing, QStringLiteral("Year written"), "eYearWritten", &V::YearWritten,
         &R::YearWritten},
        {kSectionCataloguing, QStringLiteral("Title"), "eTitle", &V::Title, &R::Title},
        {kSectionCataloguing, QStringLiteral("Subtitle"), "eSubTitle", &V::Subtitle, &R::Subtitle},
        {kSectionCataloguing, QStringLiteral("Edition"), "eEdition", &V::Edition, &R::Edition},
        {kSectionCataloguing, QStringLiteral("Series"), "eSeries", &V::Series, &R::Series},
        {kSectionCataloguing, QStringLiteral("Position"), "eSeriesPos", &V::Position, &R::Position},
        {kSectionCataloguing, QStringLiteral("Publisher"), "ePublisher", &V::Publisher,
         &R::Publisher},
        {kSectionCataloguing, QStringLiteral("Printed"), "ePrintedWhere", &V::Printed, &R::Printed},
        {kSectionCataloguing, QStringLiteral("Year printed"), "eYearPrinted", &V::YearPrinted,
         &R::YearPrinted},
        {kSectionCataloguing, QStringLiteral("ISBN"), "eISBN", &V::ISBN, &R::ISBN},
        {kSectionAdditional, QStringLiteral("Num pages"), "eNumPages", &V::NumPages, &R::NumPages},
        {kSectionAdditional, QStringLiteral("Category"), "eCategory", &V::Category, &R::Category},
        {kSectionAdditional, QStringLiteral("Comments"), "mComments", &V::Comments, &R::Comments},
        {kSectionAdditional, QStringLiteral("Book type"), "eBookType", &V::BookType, &R::BookType},
        {kSectionAdditional, QStringLiteral("Binding"), "eBinding", &V::Binding, &R::Binding},
        {kSectionAdditional, QStringLiteral("Level"), "eLevel", &V::Level, &R::Level},
        {kSectionAdditional, QStringLiteral("Rating"), "eRating", &V::Rating, &R::Rating},
        {kSectionLanguage, kKeyTranslation, "cbIsTranslation", nullptr, &R::TranslationMark},
        {kSectionLanguage, QStringLiteral("Language"), "eLanguage", &V::Language, &R::Language},
        {kSectionLanguage, QStringLiteral("Original language"), "eOriginalLanguage",
         &V::OriginalLanguage, &R::OriginalLanguage},
        {kSectionLanguage, QStringLiteral("Translator"), "eTranslator", &V::Translator,
         &R::Translator},
        {kSectionLanguage, QStringLiteral("Original title"), "eOriginalTitle", &V::OriginalTitle,
         &R::OriginalTitle},
        {kSectionLanguage, QStringLiteral("Price"), "ePrice", &V::Price, &R::Price},
    }};
    return keys;
}

TBookRecord BookRecordFromEditorValues(const TBookEditorValues& values) {
    TBookRecord r;
    // Text rows are copied through their two member pointers; the translation row, with no value
    // pointer, is skipped here and set below.
    for (const TBookKey& k : BookEditorKeys())
        if (k.value)
            r.*k.field = values.*k.value;
    // The mark is the string-table text or empty. ID stays empty because the editor values carry
    // none, and Comments keeps its line breaks as typed.
    r.TranslationMark = values.IsTranslation ? SResTranslation() : QString();
    return r;
}
