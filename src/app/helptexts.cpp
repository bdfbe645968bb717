// The help and about texts; paragraphs are separated by CR LF CR LF.
#include "helptexts.h"

#include <QStringList>

namespace {
// The paragraphs are joined as they stand, with no trimming. An empty list gives an empty string,
// a single paragraph comes back unchanged, and ["a", "b"] gives "a\r\n\r\nb".
QString paragraphs(const QStringList& p) {
    return p.join(QStringLiteral("\r\n\r\n"));
}
} // namespace

namespace HelpTexts {

// The title of the language help box, shown with the text from Language().
QString LanguageTitle() {
    return QStringLiteral("Language");
}

// A single paragraph, so it needs no join and holds no CR LF.
QString Language() {
    return QStringLiteral(
        "You can choose to specify a language using its name, e.g. \"English\". If you use the "
        "English name of the language, then the BCP 47 code will be deduced automatically. "
        "However, you can always manually specify the desired BCP 47 code inside parentheses, "
        "e.g. \"English (en-uk)\". This also works in every language, e.g. \"Engelska (en)\" or "
        "\"Englisch (en)\". Notice that a BCP 47 code is needed for semantic HTML (but otherwise "
        "not).");
}

// The title of the box whose text comes from Authors().
QString AuthorsTitle() {
    return QStringLiteral("Specifying Authors");
}

// Four paragraphs, so the result holds three CR LF CR LF separators. Each literal is kept exactly
// as written, including any blank at its end, because paragraphs() adds only the separators.
QString Authors() {
    return paragraphs({
        QStringLiteral("If you want to generate a report with additional semantic content (e.g., "
                       "microdata), you must specify the author(s) in a particular format."),
        QStringLiteral(
            "You may give a list (of any length) of authors, and each author must be either a "
            "person or an organisation. You must separate authors from each other using "
            "semicolon (;). Whitespace next to punctuation is optional as all strings are "
            "trimmed. When giving the name of a person, you must either give a free-form "
            "standard form of the name, such as \"John Doe\", or specify the first name (given "
            "name) and last name (family name) explicitly, in the form \"Doe, John\" (again, "
            "whitespace is optional)."),
        QStringLiteral("When an author is an organisation, simply write the name of the "
                       "organisation, followed by an asterisk (*). The asterisk is used to "
                       "specify that the author is an organisation and not a person. "),
        QStringLiteral(
            "For example, the string \"Doe, John; Mary Smith; IBM *\" is a list of three (3) "
            "authors: the first one is a person with last name \"Doe\" and first name \"John\"; "
            "the second one is a person named \"Mary Smith\" (with no hints on how to parse the "
            "name); and the last author is an organisation named \"IBM\"."),
    });
}

// The title of the box whose text comes from Formatting().
QString FormattingTitle() {
    return QStringLiteral("Formatting Options");
}

// Six paragraphs joined with five separators. Inside the literals, \" yields a literal double
// quotation mark, so the doubled marks of the example appear as "" in the shown text.
QString Formatting() {
    return paragraphs({
        QStringLiteral("For every character A such that %A would print the value of the "
                       "variable associated with the token A, (A will print a space followed by "
                       "the value of the variable inside parentheses if the length of the value "
                       "is non-zero."),
        QStringLiteral("Similarly, -A will print a dash followed by the value of the variable if "
                       "the length of the value is non-zero."),
        QStringLiteral("In any case, if %A wouldn't print anything, no spaces, parentheses, or "
                       "dashes will be output."),
        QStringLiteral("In almost the same way, .A will print a period, a space and the value of "
                       "the variable if the variable is of non-zero length and we are not at the "
                       "very beginning of the string. In the latter case, the period and space "
                       "are omitted."),
        QStringLiteral(",A works the same way, but using comma instead of period."),
        QStringLiteral(
            "Finally, \"str\"A will print the string str followed by the value of A if the "
            "latter is of non-zero length. \"pref|suff\"A will use both a prefix pref and a "
            "suffix suff. You can include double quotation marks (\") in the prefix and suffix, "
            "but you have to escape them by doubling them. For example, \"I \"\"love\"\" "
            "carrots\"A would print the string 'I \"love\" carrots' before the value of A."),
    });
}

QString RightsLine() {
    return QStringLiteral("Copyright \u00a9 2026 the Folianto authors. Free to use and share.");
}

// Kept as a single string of its own, apart from the help paragraphs.
QString WebAddress() {
    return QStringLiteral("https://folianto.tarvisco.example/");
}

} // namespace HelpTexts
