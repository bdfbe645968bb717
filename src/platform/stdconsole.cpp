// The console service over standard output and standard input.
#include "stdconsole.h"

#include "exceptions.h"
#include "filenames.h"
#include "textcodec.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

void writeOut(const QByteArray& bytes) {
    errno = 0;
    // Every write is flushed: the user sees each line before a dialog opens or an answer is
    // read, and the few lines of a run cost nothing noticeable.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
        std::fflush(stdout) != 0) {
        const int code = errno ? errno : EIO;
        std::clearerr(stdout);
        RaiseLastOSError(code, QStringLiteral("standard output"));
    }
}

// A name's bytes that are not UTF-8 show as Folianto lists them (FileNameForDisplay), so that
// a path the console shows can be typed back, and leads to its entry (PathFromDisplay).
QByteArray shownBytes(const QString& text) {
    return EncodeUtf8(FileNameForDisplay(text));
}

} // namespace

void TStdConsole::WriteLine(const QString& text) {
    QByteArray bytes = shownBytes(text);
    bytes += '\n';
    writeOut(bytes);
}

void TStdConsole::WritePrompt(const QString& text) {
    writeOut(shownBytes(text));
}

bool TStdConsole::ReadLine(QString& line) {
    if (m_inputEnded)
        return false;
    char* buf = nullptr;
    size_t cap = 0;
    errno = 0;
    const ssize_t got = ::getline(&buf, &cap, stdin);
    if (got < 0) {
        const bool failed = std::ferror(stdin);
        const int code = errno ? errno : EIO;
        std::free(buf);
        if (failed)
            RaiseLastOSError(code, QStringLiteral("standard input"));
        m_inputEnded = true;
        return false;
    }
    qsizetype n = got;
    // The line end is LF or CR LF, so that answers piped from a file of either kind work.
    if (n > 0 && buf[n - 1] == '\n')
        --n;
    if (n > 0 && buf[n - 1] == '\r')
        --n;
    line = DecodeUtf8Lenient(QByteArrayView(buf, n));
    std::free(buf);
    return true;
}
