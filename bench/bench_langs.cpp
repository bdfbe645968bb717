// Times LookupLanguageTag against reading and scanning the registry text at every call, the
// way the lookup works without a table, for names found near the end and a name not found.
#include "formatting/languages.h"
#include "platform/textcodec.h"

#include <QList>
#include <QStringView>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

bool sameAscii(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    auto fold = [](QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c; };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

// The lookup without a table: read the registry, split it into lines, scan whole tags, then
// subtags.
bool scanLookup(const QString& name, QString& tag) {
    tag.clear();
    if (name.isEmpty())
        return false;
    const QString text = DecodeAnsi(LanguageRegistryBytes());
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(QStringView(text).mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(QStringView(text).mid(start));
    for (const QStringView prefix : {QStringView(u"Tag:"), QStringView(u"Subtag:")}) {
        QStringView current;
        for (const QStringView line : lines) {
            if (line == u"%%")
                current = {};
            else if (line.startsWith(prefix))
                current = line.mid(prefix.size() + 1);
            else if (!current.isEmpty() && line.startsWith(u"Description:") &&
                     sameAscii(line.mid(13), name)) {
                tag = current.toString();
                return true;
            }
        }
    }
    return false;
}

template <typename F> double nanosPerCall(F&& lookup, const QString& name, int calls) {
    QString tag;
    size_t sink = 0;
    const auto t0 = Clock::now();
    for (int i = 0; i < calls; ++i) {
        lookup(name, tag);
        sink += size_t(tag.size());
    }
    const auto t1 = Clock::now();
    if (sink == size_t(-1))
        std::puts("");
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / calls;
}

} // namespace

int main() {
    const auto t0 = Clock::now();
    QString tag;
    LookupLanguageTag(QStringLiteral("English"), tag); // builds the table
    const double buildMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    std::printf("table built once per process: %.2f ms\n", buildMs);

    // "Cantonese" is the last record (a whole tag), "Wade-Giles romanization" the last subtag
    // record; "Elvish" is in neither pass.
    double lowest = -1;
    for (const char* n : {"Cantonese", "Wade-Giles romanization", "Elvish"}) {
        const QString name = QString::fromLatin1(n);
        QString a, b;
        const bool fa = LookupLanguageTag(name, a), fb = scanLookup(name, b);
        if (fa != fb || a != b) {
            std::printf("MISMATCH for %s: table '%s', scan '%s'\n", n, qPrintable(a),
                        qPrintable(b));
            return 1;
        }
        const double scan = nanosPerCall(scanLookup, name, 30);
        const double table = nanosPerCall(LookupLanguageTag, name, 2000000);
        const double ratio = scan / table;
        std::printf("%-26s (%s): scan %.0f us/call, table %.1f ns/call, ratio %.0fx\n", n,
                    fa ? qPrintable(a) : "not found", scan / 1000, table, ratio);
        if (lowest < 0 || ratio < lowest)
            lowest = ratio;
    }
    std::printf("lowest ratio: %.0fx (at least 1000x needed)\n", lowest);
    return lowest >= 1000 ? 0 : 1;
}
