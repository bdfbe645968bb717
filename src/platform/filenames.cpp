// File names as bytes and as text.
#include "filenames.h"

#include "textcodec.h"

QString FileNameFromNative(QByteArrayView native) {
    return DecodeUtf8Escaped(native);
}

QByteArray NativeFileName(const QString& name) {
    return EncodeUtf8Escaped(name);
}

QString FileNameForDisplay(const QString& name) {
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (IsEscapedByte(name, i))
            shown[i] = DecodeAnsi(QByteArray(1, char(name[i].unicode() - 0xDC00)))[0];
    return shown;
}

bool SameFileName(const QString& a, const QString& b) {
    return a == b;
}

QString FileUrlOfPath(const QString& absolutePath) {
    // What a URL path carries as it is: the unreserved characters (never encoded), the
    // delimiter and the sub-delimiters, ":" and "@", and the brackets.
    static const QByteArray kept = QByteArrayLiteral("/!$&'()*+,;=:@[]");
    return QStringLiteral("file://") +
           QString::fromLatin1(NativeFileName(absolutePath).toPercentEncoding(kept));
}

QStringList CommandLineFromNative(int argc, const char* const* argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(FileNameFromNative(argv[i]));
    return args;
}
