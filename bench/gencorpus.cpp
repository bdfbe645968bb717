// Corpus generator for the benchmarks: writes N book files with realistic fields into a
// folder, from the goodbooks CSV when it is there and from word lists otherwise, with an
// optional share of old-format (version 1.0, Windows-1252, no byte-order mark) files, and
// optionally a comment of a given length in every book.
//
//   gencorpus [--count N] [--v10 PERCENT] [--csv FILE | --synthetic] [--seed S]
//             [--comment-chars N] OUTDIR
//   gencorpus --check-languages
#include "formatting/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// Options: the command line as parseArgs fills it. After every argument is read, count must be at
// least 0, v10Percent must be within 0 to 100 and commentChars at least -1, and an output folder
// is required unless checkLanguages is set.
struct Options {
    long long count = 10000;
    double v10Percent = 0;
    QString csv;
    bool synthetic = false;
    unsigned seed = 1;
    long long commentChars = -1; // the short remarks when negative
    bool checkLanguages = false;
    QString outDir;
};

// Row: one CSV record's wanted fields, kept as the CSV spells them. A column missing from the
// header leaves its field empty in every Row.
struct Row {
    QString authors, year, originalTitle, title, isbn, language, rating;
};

// Prints the reason and the full usage text to stderr, then ends the process with status 2.
// Callers such as the value lambda therefore need no return path after calling it.
[[noreturn]] void usage(const char* why) {
    std::fprintf(stderr,
                 "gencorpus: %s\n"
                 "usage: gencorpus [--count N] [--v10 PERCENT] [--csv FILE | --synthetic] "
                 "[--seed S] [--comment-chars N] OUTDIR\n"
                 "       gencorpus --check-languages\n"
                 "  --count N      number of book files (default 10000)\n"
                 "  --v10 PERCENT  share of version 1.0 files, 0 to 100 (default 0)\n"
                 "  --csv FILE     the goodbooks CSV (default: ../shared/data beside the "
                 "project, when present)\n"
                 "  --synthetic    use word lists even when the CSV is present\n"
                 "  --seed S       seed of the pseudo-random choices (default 1)\n"
                 "  --comment-chars N  every book's comment is N characters of words "
                 "(default: a short remark or none)\n"
                 "  --check-languages  whether every language written gives the tag it "
                 "means\n",
                 why);
    std::exit(2);
}

// Walks the arguments from index 1, since index 0 is the program. An option that takes a value
// reads the next argument through the value lambda. The first argument that is not an option
// becomes the output folder, and a second one is an error.
Options parseArgs(const QStringList& args) {
    Options o;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // Reads the argument after the option and advances i itself, so the loop's ++i lands past
        // the value. An option at the end of the list stops with "missing value" instead of
        // reading past args.
        auto value = [&]() -> QString {
            if (i + 1 >= args.size())
                usage("missing value");
            return args[++i];
        };
        bool ok = true;
        if (a == u"--count")
            o.count = value().toLongLong(&ok);
        else if (a == u"--v10")
            o.v10Percent = value().toDouble(&ok);
        else if (a == u"--csv")
            o.csv = value();
        else if (a == u"--synthetic")
            o.synthetic = true;
        else if (a == u"--seed")
            o.seed = value().toUInt(&ok);
        else if (a == u"--comment-chars")
            o.commentChars = value().toLongLong(&ok);
        else if (a == u"--check-languages")
            o.checkLanguages = true;
        else if (a.startsWith(u"--"))
            usage("unknown option");
        else if (o.outDir.isEmpty())
            o.outDir = a;
        else
            usage("more than one output folder");
        if (!ok)
            usage("bad number");
    }
    // With --check-languages no folder is needed, because main returns before anything is written.
    if (o.outDir.isEmpty() && !o.checkLanguages)
        usage("no output folder");
    // Ranges are checked only after every argument is read, so option order does not matter. -1 is
    // commentChars' default, which means the short remarks, so -1 passes but -2 fails.
    if (o.count < 0 || o.v10Percent < 0 || o.v10Percent > 100 || o.commentChars < -1)
        usage("value out of range");
    return o;
}

// Looks for the CSV relative to the folder this source file was compiled from, through __FILE__.
// It returns the canonical path of the first candidate that is a regular file, or an empty string,
// in which case main writes synthetic books.
QString defaultCsv() {
    // The source folder is bench/ of the project; the shared data sits beside the project.
    const QString here = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath();
    const QString candidates[] = {here + "/../../shared/data/goodbooks-10k-books.csv",
                                  here + "/../shared/data/goodbooks-10k-books.csv"};
    for (const QString& c : candidates)
        if (QFileInfo(c).isFile())
            return QFileInfo(c).canonicalFilePath();
    return {};
}

// RFC 4180 records: quoted fields may hold commas, doubled quotes and line breaks.
std::vector<QStringList> parseCsv(const QString& text) {
    // rows holds finished records, row the fields of the current record and field the characters
    // of the current field. quoted is true between an opening quote and its closing one.
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Inside quotes, commas and line breaks are plain field text; only a quote is special.
        if (quoted) {
            if (c == u'"') {
                // A doubled quote inside quotes stands for one quote character, and skipping i
                // past the second keeps it from closing the field. For example, "a""b" gives a"b.
                if (i + 1 < text.size() && text[i + 1] == u'"')
                    field += u'"', ++i;
                else
                    quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            // A quote outside quotes opens quoting even in the middle of a field; the quote itself
            // is not stored.
            quoted = true;
        } else if (c == u',') {
            row.append(field), field.clear();
        } else if (c == u'\n' || c == u'\r') {
            // CR LF counts as one record end. Without skipping the LF, it would end a second
            // record holding one empty field.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            row.append(field), field.clear();
            rows.push_back(row), row.clear();
        } else {
            field += c;
        }
    }
    // A last record without a final line break is still kept. Text that ends in a line break
    // leaves field and row empty, so no empty record is added.
    if (!field.isEmpty() || !row.isEmpty())
        row.append(field), rows.push_back(row);
    return rows;
}

// Takes the first record as the header, finds each wanted column by its name and builds a Row from
// each later record. An unreadable or empty file gives no rows, and main then falls back to word
// lists.
std::vector<Row> readCsv(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const std::vector<QStringList> rows = parseCsv(QString::fromUtf8(f.readAll()));
    if (rows.empty())
        return {};
    const QStringList& head = rows.front();
    // indexOf gives -1 for a missing header name. The at lambda turns -1, or an index past the end
    // of a short record, into an empty string.
    const auto col = [&](const char* name) { return head.indexOf(QString::fromLatin1(name)); };
    const qsizetype cAuthors = col("authors"), cYear = col("original_publication_year"),
                    cOrig = col("original_title"), cTitle = col("title"), cIsbn = col("isbn"),
                    cLang = col("language_code"), cRating = col("average_rating");
    std::vector<Row> out;
    for (size_t r = 1; r < rows.size(); ++r) {
        const QStringList& v = rows[r];
        const auto at = [&](qsizetype c) { return c >= 0 && c < v.size() ? v[c] : QString(); };
        Row row{at(cAuthors), at(cYear), at(cOrig), at(cTitle), at(cIsbn), at(cLang), at(cRating)};
        // Records without a title are dropped, so every Row has a title for splitSeries and the
        // file name.
        if (!row.title.isEmpty())
            out.push_back(row);
    }
    return out;
}

// Returns a uniformly chosen entry of a fixed array of C strings, decoded as UTF-8. N comes from
// the array type, so lists can grow without a count to update.
template <size_t N> QString pick(std::mt19937& rng, const char* const (&list)[N]) {
    return QString::fromUtf8(list[std::uniform_int_distribution<size_t>(0, N - 1)(rng)]);
}

// Several names here hold letters beyond ASCII. In old-format files, encodeAnsi writes "?" for any
// that Windows-1252 cannot hold.
const char* const kFirst[] = {"Anna",  "Bernd", "Chloé",  "Dmitri", "Elena", "François",
                              "Grete", "Hiro",  "Ingrid", "José",   "Kari",  "Łukasz",
                              "Maria", "Nils",  "Olga",   "Pieter", "Ruth",  "Søren"};
const char* const kLast[] = {"Andersen", "Brontë",  "Calvino", "Dostoevsky", "Eco",   "Fontane",
                             "García",   "Hesse",   "Ibsen",   "Jansson",    "Kafka", "Lagerlöf",
                             "Mann",     "Nabokov", "Orwell",  "Pessoa",     "Rilke", "Šimek"};
const char* const kWords[] = {"Garden",  "Winter", "River",   "Letters", "Night",  "House",
                              "Silence", "Island", "Memory",  "Journey", "Shadow", "Light",
                              "Stone",   "Glass",  "Harbour", "Forest",  "Mirror", "Crown"};
const char* const kPublishers[] = {"Penguin Books", "Vintage",    "Faber & Faber",
                                   "Gallimard",     "Suhrkamp",   "Oxford University Press",
                                   "HarperCollins", "Bloomsbury", "Random House",
                                   "Anagrama",      "Einaudi",    "Norstedts"};
const char* const kPlaces[] = {"London",    "New York", "Paris",     "Berlin",           "Oxford",
                               "Barcelona", "Torino",   "Stockholm", "Frankfurt am Main"};
const char* const kCategories[] = {"Fiction", "Poetry", "History",    "Philosophy", "Biography",
                                   "Science", "Drama",  "Children's", "Travel",     "Essays"};
const char* const kBookTypes[] = {"Novel", "Collection", "Anthology", "Monograph", "Textbook"};
const char* const kBindings[] = {"Paperback", "Hardcover", "Mass Market Paperback",
                                 "Library Binding", "Spiral-bound"};
// Repeated empty strings weight the draw: pick leaves Level empty two times in five.
const char* const kLevels[] = {"", "", "Beginner", "Intermediate", "Advanced"};
// Three entries in seven are empty, so most books name no edition.
const char* const kEditions[] = {
    "", "", "", "2nd ed.", "3rd ed.", "Revised edition", "Anniversary edition"};
// Three remarks in eight are empty, so many books carry no comment unless --comment-chars is
// given.
const char* const kComments[] = {"",
                                 "",
                                 "",
                                 "Signed by the author.",
                                 "Bought second-hand; some pencil marks in the margins.",
                                 "Gift from my grandmother, with a dedication on the flyleaf.",
                                 "Dust jacket slightly torn at the spine.",
                                 "Read twice; the second time in the original."};
// A language as a user types it into a book, a name or a name with the tag in parentheses,
// and the tag it means.
struct Language {
    // text is written into the book file, and tag is what LanguageToTag must give for it;
    // checkLanguages compares the two.
    const char* text;
    const char* tag;
};

// Words of the word lists, separated by blanks, to `chars` characters: a comment that wraps
// over as many lines as its length gives.
QString wordsOfLength(std::mt19937& rng, long long chars) {
    // Appends lowercase words with single blanks until the length reaches chars, cuts to exactly
    // chars, then trims. For example, chars 7 builds "garden river", cuts it to "garden " and
    // trims it to "garden", one character short. chars 0 gives an empty string.
    QString text;
    text.reserve(qsizetype(chars) + 16);
    while (text.size() < chars) {
        if (!text.isEmpty())
            text += u' ';
        text += pick(rng, kWords).toLower();
    }
    text.truncate(qsizetype(chars));
    return text.trimmed();
}

// This overload returns the typed text of a Language, not its tag.
template <size_t N> QString pick(std::mt19937& rng, const Language (&list)[N]) {
    return QString::fromUtf8(list[std::uniform_int_distribution<size_t>(0, N - 1)(rng)].text);
}

// The CSV's language codes: three-letter bibliographic codes and a few tags. An English
// record of the CSV keeps the variant it names.
const struct {
    // Matched exactly against the CSV's language_code field through a QHash, so case matters.
    const char* code;
    Language language;
} kCsvLanguages[] = {
    {"eng", {"English", "en"}},
    {"en", {"English (en)", "en"}},
    {"en-US", {"English (en-US)", "en-US"}},
    {"en-GB", {"English (en-GB)", "en-GB"}},
    {"en-CA", {"English (en-CA)", "en-CA"}},
    {"ara", {"Arabic", "ar"}},
    {"dan", {"Danish", "da"}},
    {"fil", {"Filipino", "fil"}},
    {"fre", {"French", "fr"}},
    {"ger", {"German (de)", "de"}},
    {"ind", {"Indonesian", "id"}},
    {"ita", {"Italian", "it"}},
    {"jpn", {"Japanese (ja)", "ja"}},
    {"mul", {"Multiple languages", "mul"}},
    {"nl", {"Dutch (nl)", "nl"}},
    {"nor", {"Norwegian", "no"}},
    {"per", {"Persian", "fa"}},
    {"pol", {"Polish", "pl"}},
    {"por", {"Portuguese (pt)", "pt"}},
    {"rum", {"Romanian", "ro"}},
    {"rus", {"Russian", "ru"}},
    {"spa", {"Spanish", "es"}},
    {"swe", {"Swedish (sv)", "sv"}},
    {"tur", {"Turkish", "tr"}},
    {"vie", {"Vietnamese", "vi"}},
};
// Original languages for translations, drawn uniformly for both CSV and synthetic books.
const Language kOrigLangs[] = {{"French", "fr"},       {"German", "de"},
                               {"Spanish (es)", "es"}, {"Italian", "it"},
                               {"Russian (ru)", "ru"}, {"Swedish", "sv"},
                               {"Japanese", "ja"},     {"Portuguese (pt-BR)", "pt-BR"}};
// Most synthetic books are plain English; some name their variant.
const Language kSyntheticLangs[] = {{"English", "en"},
                                    {"English", "en"},
                                    {"English (en-GB)", "en-GB"},
                                    {"English (en-US)", "en-US"}};

// The language a user would have typed for a code of the CSV; empty when the row has none or
// a code this table does not know, which is then named in unknown.
QString languageOfCode(const QString& code, QSet<QString>& unknown) {
    // Built once on the first call from kCsvLanguages, mapping code to typed text; later calls
    // only look up.
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> m;
        for (const auto& c : kCsvLanguages)
            m.insert(QString::fromUtf8(c.code), QString::fromUtf8(c.language.text));
        return m;
    }();
    const auto it = map.constFind(code);
    if (it != map.constEnd())
        return *it;
    // An empty code means the row names no language and is not reported. Any other unknown code is
    // gathered so main can list it once after every book is written.
    if (!code.isEmpty())
        unknown.insert(code);
    return {};
}

// Every language gencorpus can write, through the program's own lookup: a name it does not
// find, or a tag other than the one meant, would put wrong lang attributes in every report.
int checkLanguages() {
    // Pools the entries of all three tables, duplicates included, since kSyntheticLangs repeats
    // English. The printed count therefore counts entries, not distinct languages.
    std::vector<Language> all;
    for (const auto& c : kCsvLanguages)
        all.push_back(c.language);
    all.insert(all.end(), std::begin(kOrigLangs), std::end(kOrigLangs));
    all.insert(all.end(), std::begin(kSyntheticLangs), std::end(kSyntheticLangs));
    int wrong = 0;
    for (const Language& l : all) {
        QString tag;
        const bool found = LanguageToTag(QString::fromUtf8(l.text), tag);
        // A failure is either no tag or a different tag. Each one is printed to stderr with what
        // came back and what was meant, and any failure makes the exit status 1.
        if (!found || tag != QString::fromUtf8(l.tag)) {
            const QString got = found ? u'"' + tag + u'"' : u"no tag"_qs;
            std::fprintf(stderr, "gencorpus: \"%s\" gives %s, meant \"%s\"\n", l.text,
                         qPrintable(got), l.tag);
            ++wrong;
        }
    }
    std::printf("gencorpus: %d of %zu languages give the tag they mean\n", int(all.size()) - wrong,
                all.size());
    return wrong ? 1 : 0;
}

// One generated book before encoding. fileStem is the file name base before safeStem; every other
// field becomes a value in bookText, and an empty string gives an empty value.
struct Book {
    QString fileStem;
    // Values in the key order of a freshly written book file.
    QString author, yearWritten, title, subtitle, edition, series, position, publisher, printed,
        yearPrinted, isbn, numPages, category, comments, bookType, binding, level, rating;
    bool translation = false;
    QString language, originalLanguage, translator, originalTitle, price;
};

// "Title (Series, #3)" gives the title, the series and its position.
void splitSeries(Book& b, QString title) {
    // simplified collapses runs of whitespace, so the searches for " (" and ", #" see single
    // blanks.
    title = title.simplified();
    const qsizetype open = title.lastIndexOf(u" (");
    // Splits only a title that ends in ")" and has " (" after its first character. For example,
    // "Dune (Dune Chronicles, #1)" has open 4, inner mid(6, 26 - 4 - 3) = "Dune Chronicles, #1",
    // series "Dune Chronicles", position "1" and title "Dune".
    if (open > 0 && title.endsWith(u')')) {
        const QString inner = title.mid(open + 2, title.size() - open - 3);
        const qsizetype hash = inner.lastIndexOf(u", #");
        // hash > 0 needs a series name before ", #". Parentheses without one, such as
        // "(Illustrated)", stay in the title.
        if (hash > 0) {
            b.series = inner.left(hash).trimmed();
            b.position = inner.mid(hash + 3).trimmed();
            title = title.left(open).trimmed();
        }
    }
    // The first ": " left after the series is removed splits title from subtitle. For example,
    // "Sapiens: A Brief History" gives title "Sapiens" and subtitle "A Brief History".
    const qsizetype colon = title.indexOf(u": ");
    if (colon > 0) {
        b.subtitle = title.mid(colon + 2);
        title = title.left(colon);
    }
    b.title = title;
}

// Fills the fields that both sources share. Each call draws from rng in a fixed order, and every
// later value depends on that sequence, so reordering these lines changes what a given seed
// produces.
void fillCommon(Book& b, std::mt19937& rng) {
    auto num = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    b.edition = pick(rng, kEditions);
    b.publisher = pick(rng, kPublishers);
    b.printed = pick(rng, kPlaces);
    b.numPages = QString::number(num(64, 1200));
    b.category = pick(rng, kCategories);
    b.comments = pick(rng, kComments);
    b.bookType = pick(rng, kBookTypes);
    b.binding = pick(rng, kBindings);
    b.level = pick(rng, kLevels);
    // num(0, 3) is nonzero three times in four, so a quarter of books have no price. Cents are
    // zero-padded to two digits: 7 and 5 give "7.05".
    b.price = num(0, 3)
                  ? QStringLiteral("%1.%2").arg(num(3, 60)).arg(num(0, 99), 2, 10, QChar(u'0'))
                  : QString();
}

Book fromRow(const Row& r, std::mt19937& rng, QSet<QString>& unknownCodes) {
    Book b;
    b.author = r.authors;
    bool ok = false;
    const double y = r.year.toDouble(&ok);
    b.yearWritten = ok ? QString::number(qRound(y)) : QString();
    splitSeries(b, r.title);
    fillCommon(b, rng);
    // Printing year = max(written, 1950) + 0..20. A work from 1813 is printed 1950 to 1970, one
    // from 2005 is printed 2005 to 2025, and a row without a year counts as 1990.
    const int written = ok ? qRound(y) : 1990;
    b.yearPrinted =
        QString::number(std::max(written, 1950) + std::uniform_int_distribution<int>(0, 20)(rng));
    // rightJustified pads a short ISBN with leading zeros to 10 characters, so "439023483" becomes
    // "0439023483". Longer values are kept whole.
    b.isbn = r.isbn.isEmpty() ? QString() : r.isbn.rightJustified(10, u'0');
    b.rating = r.rating;
    b.language = languageOfCode(r.language, unknownCodes);
    // A book becomes a translation only when it has an original title that differs from the split
    // title, and then one time in four.
    if (!r.originalTitle.isEmpty() && r.originalTitle.simplified() != b.title &&
        std::uniform_int_distribution<int>(0, 3)(rng) == 0) {
        b.translation = true;
        b.originalTitle = r.originalTitle.simplified();
        b.originalLanguage = pick(rng, kOrigLangs);
        b.translator = pick(rng, kFirst) + u' ' + pick(rng, kLast);
    }
    // The stem is the text before the first comma of the authors, then " - " and the title after
    // splitting.
    b.fileStem = b.author.section(u',', 0, 0).simplified() + QStringLiteral(" - ") + b.title;
    return b;
}

Book synthetic(std::mt19937& rng) {
    Book b;
    auto num = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    b.author = pick(rng, kFirst) + u' ' + pick(rng, kLast);
    b.yearWritten = QString::number(num(1800, 2020));
    b.title =
        QStringLiteral("The ") + pick(rng, kWords) + QStringLiteral(" of ") + pick(rng, kWords);
    // A quarter of synthetic books get a subtitle.
    if (num(0, 3) == 0)
        b.subtitle = QStringLiteral("A Novel");
    // A fifth belong to a series at position 1 to 7. The comma operator keeps both assignments
    // under the if.
    if (num(0, 4) == 0)
        b.series = pick(rng, kWords) + QStringLiteral(" Cycle"),
        b.position = QString::number(num(1, 7));
    fillCommon(b, rng);
    b.yearPrinted = QString::number(num(1950, 2024));
    // Nine digits from 100000000 to 999999999 plus one random digit give ten characters with no
    // leading zero.
    b.isbn = QString::number(num(100000000, 999999999)) + QString::number(num(0, 9));
    // Ratings run from 2.00 to 4.99, with cents zero-padded.
    b.rating = QStringLiteral("%1.%2").arg(num(2, 4)).arg(num(0, 99), 2, 10, QChar(u'0'));
    b.language = pick(rng, kSyntheticLangs);
    // One synthetic book in six is a translation.
    if (num(0, 5) == 0) {
        b.translation = true;
        b.originalLanguage = pick(rng, kOrigLangs);
        b.translator = pick(rng, kFirst) + u' ' + pick(rng, kLast);
        b.originalTitle = pick(rng, kWords) + u' ' + pick(rng, kWords);
    }
    b.fileStem = b.author + QStringLiteral(" - ") + b.title;
    return b;
}

// Writes the four sections as key=value lines ending in CR LF. The version only fills the header
// line, so one text serves both formats and main picks the encoding afterwards.
QString bookText(const Book& b, const QString& version) {
    QString t;
    auto line = [&](const char* key, const QString& v) {
        t += QLatin1String(key) + u'=' + v + QStringLiteral("\r\n");
    };
    // Values are single lines with no blanks at their ends, as the editor stores them.
    auto clean = [](QString v) { return v.replace(u'\r', u' ').replace(u'\n', u' ').trimmed(); };
    t += u"[File information]\r\n";
    line("Created by", u"Tarvisco Folianto"_qs);
    line("Program version", version);
    line("Last written", u"3/14/2025 10:15:42 AM"_qs);
    t += u"\r\n[Cataloguing]\r\n";
    line("Author", clean(b.author));
    line("Year written", clean(b.yearWritten));
    line("Title", clean(b.title));
    line("Subtitle", clean(b.subtitle));
    line("Edition", clean(b.edition));
    line("Series", clean(b.series));
    line("Position", clean(b.position));
    line("Publisher", clean(b.publisher));
    line("Printed", clean(b.printed));
    line("Year printed", clean(b.yearPrinted));
    line("ISBN", clean(b.isbn));
    t += u"\r\n[Additional]\r\n";
    line("Num pages", clean(b.numPages));
    line("Category", clean(b.category));
    line("Comments", clean(b.comments));
    line("Book type", clean(b.bookType));
    line("Binding", clean(b.binding));
    line("Level", clean(b.level));
    line("Rating", clean(b.rating));
    t += u"\r\n[Language]\r\n";
    line("Translation", b.translation ? u"1"_qs : u"0"_qs);
    line("Language", clean(b.language));
    line("Original language", clean(b.originalLanguage));
    line("Translator", clean(b.translator));
    line("Original title", clean(b.originalTitle));
    line("Price", clean(b.price));
    t += u"\r\n";
    return t;
}

// Windows-1252 for the old format; what it cannot hold becomes "?".
QByteArray encodeAnsi(const QString& s) {
    // k80[i] is the Unicode value that byte 0x80 + i stands for. Other code points below 0x80, and
    // those from 0xA0 to 0xFF, equal their byte and are copied straight across.
    static const char16_t k80[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    QByteArray out;
    out.reserve(s.size());
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        char b = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            b = char(u);
        else
            for (int i = 0; i < 32; ++i)
                if (k80[i] == u)
                    b = char(0x80 + i);
        out += b;
    }
    return out;
}

// Replaces characters not allowed in Windows file names, and control characters, with "_". It then
// collapses blanks and caps the length at 90; an empty result becomes "Book" so every file gets a
// name.
QString safeStem(QString stem) {
    static const QString bad = QStringLiteral("\"*/:<>?\\|");
    for (QChar& c : stem)
        if (bad.contains(c) || c.unicode() < 0x20)
            c = u'_';
    stem = stem.simplified();
    // Cutting at 90 can leave a blank at the end, which trimmed removes.
    if (stem.size() > 90)
        stem = stem.left(90).trimmed();
    return stem.isEmpty() ? u"Book"_qs : stem;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // parseArgs exits on any bad input, so o is within range from here on.
    Options o = parseArgs(app.arguments());
    if (o.checkLanguages)
        return checkLanguages();
    std::vector<Row> rows;
    // --synthetic skips the CSV; without --csv the default path is tried. If no file is found, or
    // it has no titled rows, rows stays empty and every book is synthetic.
    if (!o.synthetic) {
        if (o.csv.isEmpty())
            o.csv = defaultCsv();
        if (!o.csv.isEmpty())
            rows = readCsv(o.csv);
    }
    // mkpath also succeeds when the folder already exists. Files of the same name are then
    // overwritten through Truncate.
    if (!QDir().mkpath(o.outDir)) {
        std::fprintf(stderr, "gencorpus: cannot create %s\n", qPrintable(o.outDir));
        return 1;
    }
    // One generator seeded from --seed drives every choice, including the version 1.0 share. The
    // same options and seed therefore repeat the same corpus with the same standard library.
    std::mt19937 rng(o.seed);
    std::uniform_real_distribution<double> share(0, 100);
    QSet<QString> used, unknownCodes;
    long long v10 = 0;
    const QString dir = QDir(o.outDir).absolutePath() + u'/';
    for (long long i = 0; i < o.count; ++i) {
        // Rows are used in turn: book i takes row i mod rows.size(), so a count above the CSV's
        // size reuses rows and marks them as later copies.
        Book b = rows.empty() ? synthetic(rng)
                              : fromRow(rows[size_t(i) % rows.size()], rng, unknownCodes);
        // Later rounds over the CSV are other copies of the same works.
        if (!rows.empty() && i >= (long long)rows.size())
            b.edition = QStringLiteral("Copy %1").arg(i / (long long)rows.size() + 1);
        // wordsOfLength draws from rng after the book is built, so --comment-chars also changes
        // the random values of every later book.
        if (o.commentChars >= 0)
            b.comments = wordsOfLength(rng, o.commentChars);
        QString stem = safeStem(b.fileStem);
        // Stems are compared in lowercase, so names differing only in case count as duplicates.
        // Duplicates get " (2)", " (3)" and so on, added after safeStem so the 90-character cap
        // never cuts the suffix.
        for (int n = 2; used.contains(stem.toLower()); ++n)
            stem = safeStem(b.fileStem) + QStringLiteral(" (%1)").arg(n);
        used.insert(stem.toLower());
        // share is drawn only when the percentage is above 0, so the default leaves the random
        // sequence untouched. At 100, every draw in [0, 100) falls below it.
        const bool old = o.v10Percent > 0 && share(rng) < o.v10Percent;
        const QByteArray bytes = old ? encodeAnsi(bookText(b, u"1.0.0.0"_qs))
                                     : "\xEF\xBB\xBF" + bookText(b, u"1.2.0.0"_qs).toUtf8();
        QFile f(dir + stem + QStringLiteral(".book"));
        // A failed open or a short write stops the run with status 1, keeping the files already
        // written.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "gencorpus: cannot write %s\n", qPrintable(f.fileName()));
            return 1;
        }
        // The bool adds 0 or 1.
        v10 += old;
    }
    // Unknown codes are sorted so the message lists them in a stable order whatever the QSet order
    // is.
    if (!unknownCodes.isEmpty()) {
        QStringList codes(unknownCodes.begin(), unknownCodes.end());
        codes.sort();
        std::fprintf(stderr, "gencorpus: no language written for the codes %s\n",
                     qPrintable(codes.join(u", ")));
    }
    // o.count books were written, since any failure returned earlier. The source is named as the
    // CSV path, or as word lists when no rows were read.
    std::printf("gencorpus: %lld books (%lld in version 1.0) from %s in %s\n", o.count, v10,
                rows.empty() ? "word lists" : qPrintable(o.csv), qPrintable(o.outDir));
    return 0;
}
