// Language tags: lookup in the embedded registry, tags in parentheses, language equality.
#include "formatting/languages.h"

#include "platform/strutils.h"
#include "platform/textcodec.h"

#include <QFile>
#include <QHash>
#include <QStringView>

namespace {

// Descriptions of the registry mapped to their tags. The comparison of names folds only A to
// Z, so the ASCII-lowered description is an exact key for it. The whole-tag pass fills the
// table before the subtag pass, and a key keeps the first tag it got: the answers are those of
// scanning the registry text, whole-tag records first, in file order.
class LanguageTable {
public:
    explicit LanguageTable(const QString& registryText) {
        const QList<QStringView> lines = splitLines(registryText);
        addPass(lines, u"Tag:", 5);
        addPass(lines, u"Subtag:", 8);
    }

    bool find(const QString& name, QString& tag) const {
        const auto it = tags_.constFind(LowerCaseAscii(name));
        if (it == tags_.constEnd())
            return false;
        tag = *it;
        return true;
    }

private:
    // Lines end at CR LF, at a lone CR or at a lone LF.
    static QList<QStringView> splitLines(QStringView text) {
        QList<QStringView> lines;
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c != u'\r' && c != u'\n')
                continue;
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        lines.append(text.mid(start));
        return lines;
    }

    // One pass of the scan: a line starting with prefix names the current record's tag, which
    // begins tagStart code units into the line; "%%" ends the record. Continuation lines are
    // passed over, so a continued description is known by its first line only.
    void addPass(const QList<QStringView>& lines, QStringView prefix, qsizetype tagStart) {
        static constexpr QStringView description = u"Description:";
        constexpr qsizetype descriptionStart = 13;
        QStringView current;
        for (const QStringView line : lines) {
            if (line == u"%%")
                current = {};
            else if (line.startsWith(prefix))
                current = line.size() > tagStart ? line.mid(tagStart) : QStringView();
            else if (!current.isEmpty() && line.startsWith(description)) {
                const QStringView text =
                    line.size() > descriptionStart ? line.mid(descriptionStart) : QStringView();
                QString key = LowerCaseAscii(text);
                if (!tags_.contains(key))
                    tags_.insert(std::move(key), current.toString());
            }
        }
    }

    QHash<QString, QString> tags_;
};

const LanguageTable& languageTable() {
    // The registry never changes while the program runs: read and index it once.
    static const LanguageTable table(DecodeAnsi(LanguageRegistryBytes()));
    return table;
}

} // namespace

// The registry sits in a library's resource, whose initializer a static link would drop unless
// something refers to it.
static void registerLanguageResource() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(langs);
        return true;
    }();
    (void)registered;
}

QByteArray LanguageRegistryBytes() {
    registerLanguageResource();
    QFile file(QStringLiteral(":/folianto/LANGS"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool LookupLanguageTag(const QString& name, QString& tag) {
    tag.clear();
    if (name.isEmpty())
        return false;
    return languageTable().find(name, tag);
}

bool LanguageToTag(const QString& language, QString& tag) {
    tag.clear();
    const qsizetype open = language.indexOf(u'(');
    const qsizetype close = language.indexOf(u')');
    if (open < 0 || close < 0)
        return LookupLanguageTag(language, tag);
    // A ")" before the "(" leaves nothing between them: an empty tag, still a tag.
    if (close > open)
        tag = Trim(QStringView(language).mid(open + 1, close - open - 1));
    return true;
}

bool SameLanguage(const QString& a, const QString& b) {
    QString tagA, tagB;
    return LanguageToTag(a, tagA) && LanguageToTag(b, tagB) && tagA == tagB;
}
