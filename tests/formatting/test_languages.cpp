// Language tags: lookups in the embedded registry, tags in parentheses, language equality, and
// the table checked against a plain scan of the registry edition it is defined on.
#include "formatting/languages.h"

#include "platform/textcodec.h"
#include "testutil.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct TagCase {
    const char16_t* text;
    // With nullptr, the routine must return false and leave the tag empty.
    const char16_t* tag; // nullptr: no tag
};

// Checks a tag routine against a table. Each call starts with "stale" in the output, so each case
// also proves that the routine overwrites the tag, and that it sets it to an empty QString when it
// finds nothing.
void expectTags(bool (*routine)(const QString&, QString&), std::initializer_list<TagCase> cases) {
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        QString tag = QStringLiteral("stale");
        EXPECT_EQ(routine(text, tag), c.tag != nullptr);
        EXPECT_EQ(tag, c.tag ? QString::fromUtf16(c.tag) : QString());
    }
}

// Matching covers a whole description, with ASCII letters compared case-insensitively and no
// trimming. Any description of a record matches, not only its first: Flemish gives nl.
TEST(Languages, LookupByDescription) {
    expectTags(
        LookupLanguageTag,
        {
            {u"English", u"en"},
            {u"english", u"en"},
            {u"ENGLISH", u"en"},
            {u"English ", nullptr},
            {u" English", nullptr},
            {u"Swedish", u"sv"},
            {u"German", u"de"},
            {u"French", u"fr"},
            {u"Spanish", u"es"},
            {u"Chinese", u"zh"},
            {u"Flemish", u"nl"},
            // Whole-tag records come first.
            {u"Navajo", u"i-navajo"},
            {u"Klingon", u"i-klingon"},
            {u"Mandarin Chinese", u"zh-cmn"},
            {u"Norwegian Nynorsk", u"no-nyn"},
            // Then subtags in registry order: languages before scripts and regions.
            {u"Latin", u"la"},
            {u"Sweden", u"SE"},
            {u"World", u"001"},
            {u"Cyrillic", u"Cyrl"},
            {u"Greek", u"Grek"},
            // The registry is read in the ANSI code page, so its UTF-8 never equals typed text.
            {u"Norwegian Bokmål", nullptr},
            {u"Norwegian Bokm\u00C3\u00A5l", u"nb"},
            // A continued description is known by its first line only.
            {u"Interlingua", nullptr},
            {u"Interlingua (International Auxiliary Language", u"ia"},
            {u"Association)", nullptr},
            {u"Minnan, Hokkien, Amoy, Taiwanese, Southern Min, Southern", u"zh-min-nan"},
            {u"Engl\u0131sh", nullptr}, // dotless i folds to nothing
            {u"Klingonx", nullptr},
            {u"", nullptr},
        });
}

// A tag needs both "(" and ")". It is the text between the first of each, trimmed, and it may be
// anything. It is empty when ")" comes first, as in "English ) (en". Text with no parentheses
// falls back to a description lookup.
TEST(Languages, TagOfLanguageText) {
    expectTags(LanguageToTag, {
                                  {u"English (en-uk)", u"en-uk"},
                                  {u"Engelska (en)", u"en"},
                                  {u"Norwegian Bokmål (nb)", u"nb"},
                                  {u"x ( \ten-GB\t ) y", u"en-GB"},
                                  {u"whatever (not a tag!)", u"not a tag!"},
                                  {u"()", u""},
                                  {u"English ) (en", u""},
                                  {u"(en) (fr)", u"en"},
                                  {u"English (en", nullptr},
                                  {u"English en)", nullptr},
                                  {u"English", u"en"},
                                  {u"English ", nullptr},
                                  {u"", nullptr},
                              });
}

// Both sides are reduced to tags, which are compared case-sensitively, so "EN" differs from "en".
// Untaggable text never matches, even itself. Two empty tags count as the same, as with "()" and
// ") (".
TEST(Languages, SameLanguage) {
    const struct {
        const char16_t *a, *b;
        bool same;
    } cases[] = {
        {u"English", u"Englisch (en)", true},
        {u"English (en)", u"English", true},
        {u"English (EN)", u"English", false},
        {u"Swedish", u"Svenska (sv)", true},
        {u"Swedish", u"English", false},
        {u"", u"English", false},
        {u"English", u"", false},
        {u"Nowhere-ish", u"Nowhere-ish", false},
        {u"()", u") (", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.a).toStdString() + " / " +
                     QString::fromUtf16(c.b).toStdString());
        EXPECT_EQ(SameLanguage(QString::fromUtf16(c.a), QString::fromUtf16(c.b)), c.same);
    }
}

// Pins the embedded registry by its size, its first and last lines, its line-end and
// record-separator counts, and one continued description. The byte comparison with the reference
// file runs only when that file is found.
TEST(Languages, EmbeddedRegistryEdition) {
    const QByteArray bytes = LanguageRegistryBytes();
    ASSERT_EQ(bytes.size(), 732825);
    EXPECT_TRUE(bytes.startsWith("File-Date: 2014-10-24\r\n%%\r\n"));
    EXPECT_TRUE(bytes.endsWith("Preferred-Value: yue\r\n\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 46805);
    EXPECT_EQ(bytes.count("\r\n%%\r\n"), 8938);
    EXPECT_TRUE(bytes.contains("\r\nDescription: Interlingua (International Auxiliary Language\r\n"
                               "  Association)\r\n"));

    const QString path = testutil::sharedDataFile("language-subtag-registry-2014-10-24.txt");
    if (path.isEmpty() || !QFile::exists(path))
        GTEST_SKIP() << "reference registry not present";
    EXPECT_TRUE(bytes == testutil::readBytes(path)) << "embedded registry differs from the edition";
}

// The lookup as a plain scan of the registry text, pass by pass, first match wins.
class RegistryScan {
public:
    // Splits on any line end. Pass 0 takes records with a "Tag:" line, and pass 1 takes records
    // with a "Subtag:" line. descriptionLines_ keeps every first description line in file order,
    // whatever record it belongs to.
    explicit RegistryScan(const QString& text) {
        const QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
        collect(lines, "Tag:", passes_[0]);
        collect(lines, "Subtag:", passes_[1]);
        for (const QString& line : lines)
            if (line.startsWith("Description:"))
                descriptionLines_.append(line.mid(13));
    }

    // Walks the passes in order and the records in file order. It returns the tag of the first
    // description that matches, or an empty string when none does.
    QString lookup(const QString& name) const {
        for (const auto& pass : passes_)
            for (const auto& [tag, description] : pass)
                if (sameAscii(name, description))
                    return tag;
        return {};
    }

    const QStringList& descriptionLines() const { return descriptionLines_; }

private:
    using Pass = QList<std::pair<QString, QString>>;

    // Each "%%" clears the tag, so descriptions attach only to a record that has a line with this
    // prefix. mid(prefix.size() + 1) skips the prefix and one space, so "Subtag: sv" gives "sv". A
    // record with two descriptions gives two pairs. Continuation lines are not collected.
    static void collect(const QStringList& lines, const QString& prefix, Pass& pass) {
        QString tag;
        for (const QString& line : lines) {
            if (line == "%%")
                tag.clear();
            else if (line.startsWith(prefix))
                tag = line.mid(prefix.size() + 1);
            else if (!tag.isEmpty() && line.startsWith("Description:"))
                pass.append({tag, line.mid(13)});
        }
    }

    // Only A to Z fold, by adding 32 to reach a to z; every other character must match exactly.
    // Unequal lengths fail at once, so a trailing space never matches.
    static bool sameAscii(const QString& a, const QString& b) {
        if (a.size() != b.size())
            return false;
        auto fold = [](QChar c) { return c >= 'A' && c <= 'Z' ? QChar(c.unicode() + 32) : c; };
        for (qsizetype i = 0; i < a.size(); ++i)
            if (fold(a[i]) != fold(b[i]))
                return false;
        return true;
    }

    Pass passes_[2];
    QStringList descriptionLines_;
};

TEST(Languages, TableAnswersAsScanOfEdition) {
    const QString path = testutil::sharedDataFile("language-subtag-registry-2014-10-24.txt");
    if (path.isEmpty() || !QFile::exists(path))
        GTEST_SKIP() << "reference registry not present";
    // The reference file is decoded with DecodeAnsi, the same reading the embedded table gets.
    const RegistryScan scan(DecodeAnsi(testutil::readBytes(path)));
    ASSERT_EQ(scan.descriptionLines().size(), 9288);

    int mismatches = 0;
    // toUpper and toLower use full Unicode case mapping, so names with non-ASCII letters test that
    // the table folds ASCII only, as the scan does.
    for (const QString& description : scan.descriptionLines()) {
        // Each description as written, in other capitals, and one that is no description.
        for (const QString& name : {description, description.toUpper(), description.toLower(),
                                    description + QLatin1Char(' ')}) {
            QString tag;
            const bool found = LookupLanguageTag(name, tag);
            const QString expected = scan.lookup(name);
            // A case fails when the found flag disagrees with whether the scan gave a tag, or when
            // the tags differ. The test stops at the 21st failure, when ++mismatches first exceeds
            // 20.
            if (found != !expected.isEmpty() || tag != expected) {
                ADD_FAILURE() << name.toStdString() << ": table " << tag.toStdString() << ", scan "
                              << expected.toStdString();
                if (++mismatches > 20)
                    return;
            }
        }
    }
}

} // namespace
