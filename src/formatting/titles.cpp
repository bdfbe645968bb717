// Full title, unformatted ISBN and the dash text.
#include "titles.h"

QString JoinTitles(const QString& title, const QString& subtitle, const QString& separator) {
    // An empty subtitle gives the title alone, with no separator.
    if (subtitle.isEmpty())
        return title;
    static const char16_t pairs[][2] = {{u'(', u')'}, {u'[', u']'}, {u'{', u'}'}, {u'<', u'>'}};
    // Only a one-character opener brackets: "Dune", "Messiah" and "(" give "Dune (Messiah)", while
    // " (" is joined as it stands.
    if (separator.size() == 1) {
        for (const auto& pair : pairs) {
            if (separator[0] == QChar(pair[0]))
                return title + u' ' + QChar(pair[0]) + subtitle + QChar(pair[1]);
        }
    }
    return title + separator + subtitle;
}

QString FullTitle(const TBookRecord& book, const TFormattingSettings& settings) {
    return JoinTitles(book.Title, book.Subtitle, settings.SubtitleSeparator);
}

QString StripHyphens(const QString& text) {
    QString r = text;
    r.remove(u'-');
    return r;
}

QString DashText(const TFormattingSettings& settings) {
    if (!settings.DashSpaced)
        return QString(settings.DashChar);
    // With DashSpaced a blank goes on each side: a single dash character gives a text of three
    // characters.
    return QString(u' ') + settings.DashChar + u' ';
}
