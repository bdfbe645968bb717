// The token legends.
#include "formatlegend.h"

#include <utility>
#include <vector>

namespace {

// The table is built on the first call and kept for the program's run. Its order is the order of
// the lines in both legends, and each token is matched by its exact text in LinkFormatLegendLines.
const std::vector<std::pair<const char*, const char*>>& entries() {
    static const std::vector<std::pair<const char*, const char*>> e = {
        {"%A", "Author"},
        {"%Y", "Year written"},
        {"%T", "Title"},
        {"%Q", "Subtitle"},
        {"%F", "Full title (title and subtitle)"},
        {"%E", "Edition"},
        {"%e", "Series"},
        {"%i", "Position (of the book in a series of books)"},
        {"%P", "Publisher"},
        {"%p", "Printed (toponym)"},
        {"%y", "Year printed"},
        {"%N", "ISBN"},
        {"%I", "Unformatted ISBN (only digits 0 to 9)"},
        {"%Lnnn", "Database link nnn (e.g. %L001)"},
        {"%n", "Num pages"},
        {"%C", "Category"},
        {"%c", "Comments"},
        {"%t", "Book type"},
        {"%B", "Binding"},
        {"%l", "Level"},
        {"%R", "Rating"},
        {"%$", "Price"},
        {"%U", "Language"},
        {"%?", "The string \"Translation\" if the work is a translation, the empty string "
               "otherwise."},
        {"%O", "Original language"},
        {"%r", "Translator"},
        {"%o", "Original title"},
        {"%%", "Percent sign (%)"},
        {"%(", "Left parenthesis"},
        {"%-", "Dash"},
        {"%.", "Period"},
        {"%,", "Comma"},
        {"%\"", "(Double) quotation mark (U+0022: QUOTATION MARK)"},
        {"%NNNN", "Unicode character with decimal codepoint NNNN (e.g. %0013%0010 or %0009)"},
        {"%xNNNN",
         "Unicode character with hexadecimal codepoint NNNN (e.g. %x000D%x000A or %x0009)"},
    };
    return e;
}

// Breaks a description into lines of at most width characters at blanks; continuation
// lines start with a tab so they stand under the description.
QStringList wrap(const QString& token, const QString& text, int width) {
    // Greedy filling: a word goes on the current line unless the blank and the word would push it
    // past width. A word longer than width still gets a line of its own and is never split. For
    // example, with width 24, "Full title (title and subtitle)" reaches 21 characters at "and";
    // adding " subtitle)" would make 31, so the result is "%F\tFull title (title and" and
    // "\tsubtitle)".
    QStringList out;
    QString line;
    for (const QString& word : text.split(u' ')) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            out.append(line);
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // The last line is always appended, even for empty text, so out[0] below always exists.
    out.append(line);
    out[0] = token + u'\t' + out[0];
    for (qsizetype i = 1; i < out.size(); ++i)
        out[i] = u'\t' + out[i];
    return out;
}

} // namespace

QStringList FormatLegendLines() {
    QStringList out;
    for (const auto& [token, text] : entries())
        out.append(QString::fromUtf8(token) + u'\t' + QString::fromUtf8(text));
    return out;
}

QStringList LinkFormatLegendLines() {
    QStringList out;
    for (const auto& [token, text] : entries()) {
        const QString t = QString::fromUtf8(token);
        // These two tokens are dropped by their exact text from the shared table.
        if (t == QLatin1String("%Lnnn") || t == QLatin1String("%?"))
            continue;
        out += wrap(t, QString::fromUtf8(text), 24);
    }
    // An empty line sets the note apart from the last token.
    out.append(QString());
    out.append(QStringLiteral("All arguments will be URL-encoded."));
    return out;
}
