// Message formatting for the "%s", "%d" and "%%" directives.
#include "format.h"

#include "exceptions.h"

// Each directive takes the next argument in order; arguments left over once the format ends are
// ignored.
QString Format(const QString& format, std::initializer_list<FormatArg> args) {
    QString out;
    out.reserve(format.size() + 16);
    auto next = args.begin();
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = format[i];
        // A '%' that is the last character has no directive after it and is copied as it stands,
        // so "50%" gives "50%".
        if (c != u'%' || i + 1 >= n) {
            out += c;
            continue;
        }
        const QChar d = format[++i];
        if (d == u'%') {
            out += u'%';
        } else if (d == u's' || d == u'S' || d == u'd' || d == u'D') {
            const bool wantText = d == u's' || d == u'S';
            // A missing argument or one of the wrong kind raises: "%d" given a QString raises, and
            // so does a third directive with two arguments.
            if (next == args.end() || std::holds_alternative<QString>(*next) != wantText)
                throw EConvertError(
                    QStringLiteral("Format '%1' invalid or incompatible with argument")
                        .arg(format));
            if (wantText)
                out += std::get<QString>(*next);
            else
                out += QString::number(std::get<long long>(*next));
            ++next;
        } else {
            out += c;
            out += d;
        }
    }
    return out;
}
