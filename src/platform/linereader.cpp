// Reading a text file line by line.
#include "linereader.h"

#include "exceptions.h"
#include "filebytes.h"
#include "filenames.h"
#include "textcodec.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

bool CleanLineBytes(QByteArrayView raw, QByteArray& out) {
    const char* b = raw.data();
    qsizetype n = raw.size();
    // Only the part before the first 1A byte is kept; a 1A in the first position ends the text.
    if (const void* sub = n ? std::memchr(b, 0x1A, size_t(n)) : nullptr) {
        const qsizetype at = static_cast<const char*>(sub) - b;
        if (at == 0)
            return false;
        n = at;
    }
    out.resize(n);
    // When there is no CR the bytes are copied in one step; otherwise each CR is dropped, also one
    // inside a line, so "a\rb" gives "ab".
    if (!std::memchr(b, '\r', size_t(n))) {
        if (n)
            std::memcpy(out.data(), b, size_t(n));
        return true;
    }
    char* o = out.data();
    for (qsizetype i = 0; i < n; ++i)
        if (b[i] != '\r')
            *o++ = b[i];
    out.truncate(o - out.data());
    return true;
}

QStringList SplitTextLines(QByteArrayView bytes) {
    QStringList lines;
    qsizetype pos = 0;
    const qsizetype n = bytes.size();
    QByteArray clean;
    while (pos < n) {
        const void* lf = std::memchr(bytes.data() + pos, '\n', size_t(n - pos));
        const qsizetype end = lf ? static_cast<const char*>(lf) - bytes.data() : n;
        // The lines from the one that starts with 1A onwards are not returned.
        if (!CleanLineBytes(bytes.sliced(pos, end - pos), clean))
            break;
        lines.append(DecodeUtf8Lenient(clean));
        // A final LF moves pos to n and ends the loop, so it adds no empty last line.
        pos = end + 1;
    }
    return lines;
}

TextLineReader::TextLineReader(const QString& fileName) : m_fileName(fileName) {
    struct stat st {};
    m_fd = OpenRegularFile(AT_FDCWD, NativeFileName(fileName).constData(), st);
    if (!m_fd.IsOpen())
        RaiseLastOSError(errno, fileName);
}

bool TextLineReader::fill() {
    if (m_eof)
        return false;
    constexpr qsizetype kChunk = 1 << 20;
    // The bytes already handed out are dropped before the buffer grows, so it holds only the
    // unfinished line and the new chunk.
    if (m_pos > 0) {
        m_buf.remove(0, m_pos);
        m_pos = 0;
    }
    const qsizetype old = m_buf.size();
    m_buf.resize(old + kChunk);
    ssize_t got;
    do
        got = ::read(m_fd.Get(), m_buf.data() + old, size_t(kChunk));
    while (got < 0 && errno == EINTR);
    if (got < 0) {
        const int code = errno;
        // The buffer is cut back to its old length before raising, so the reserved chunk holds no
        // stale bytes.
        m_buf.truncate(old);
        RaiseLastOSError(code, m_fileName);
    }
    m_buf.truncate(old + got);
    if (got == 0)
        m_eof = true;
    return got > 0;
}

bool TextLineReader::ReadLineBytes(QByteArray& line) {
    if (m_ended)
        return false;
    qsizetype searchFrom = m_pos;
    for (;;) {
        const void* lf =
            std::memchr(m_buf.constData() + searchFrom, '\n', size_t(m_buf.size() - searchFrom));
        if (lf) {
            const qsizetype end = static_cast<const char*>(lf) - m_buf.constData();
            const bool ok = CleanLineBytes(QByteArrayView(m_buf).sliced(m_pos, end - m_pos), line);
            m_pos = end + 1;
            if (!ok)
                m_ended = true;
            return ok;
        }
        // Taken before fill, which may move the data to the start; the search then resumes past
        // the bytes already scanned, not at the start of the line.
        const qsizetype scanned = m_buf.size() - m_pos;
        if (!fill()) {
            if (m_pos >= m_buf.size()) {
                m_ended = true;
                return false;
            }
            // The last line counts without an LF; a 1A at its start still ends the text and gives
            // false.
            const bool ok = CleanLineBytes(QByteArrayView(m_buf).sliced(m_pos), line);
            m_pos = m_buf.size();
            m_ended = true;
            return ok;
        }
        searchFrom = m_pos + scanned;
    }
}

bool TextLineReader::ReadLine(QString& line) {
    QByteArray bytes;
    if (!ReadLineBytes(bytes))
        return false;
    line = DecodeUtf8Lenient(bytes);
    return true;
}
