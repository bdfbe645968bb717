// Parsing the author list.
#include "authornames.h"

#include "platform/strutils.h"

void AddAuthorName(TNameList& list, const QString& segment) {
    TNameInfo info;
    // The organisation name is the segment with every asterisk removed and then trimmed again, so
    // "IBM *" gives "IBM".
    if (segment.contains(u'*')) {
        // The asterisk wins over a comma: "Smith, Jones & Co *" is one organisation.
        info.Kind = TNameKind::Organization;
        QString name = segment;
        name.remove(u'*');
        info.Name = Trim(name);
    } else {
        info.Name = segment;
        // The split is at the first comma only: "Doe, John, Jr." gives family "Doe" and given
        // "John, Jr.". A segment with no comma stays a Person with the whole segment as its name.
        const qsizetype comma = segment.indexOf(u',');
        if (comma >= 0) {
            info.Kind = TNameKind::FamilyGiven;
            info.FamilyName = Trim(QStringView(segment).left(comma));
            info.GivenName = Trim(QStringView(segment).mid(comma + 1));
        }
    }
    list.append(info);
}

TNameList ParseAuthorNames(const QString& text) {
    TNameList list;
    const qsizetype n = text.size();
    qsizetype start = 0;
    // A segment ends at each ";" (not included) or at the last character (included). Consecutive
    // semicolons, as in "a;;b", add a Person with an empty name. Empty text adds nothing.
    for (qsizetype k = 0; k < n; ++k) {
        const bool semicolon = text[k] == u';';
        if (!semicolon && k != n - 1)
            continue;
        const qsizetype end = semicolon ? k : k + 1; // exclusive
        AddAuthorName(list, Trim(QStringView(text).mid(start, end - start)));
        start = k + 1;
    }
    return list;
}
