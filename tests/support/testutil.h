// Small helpers shared by the tests: temporary folders, whole-file bytes, reference data.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <string>
#include <sys/resource.h>

namespace testutil {

// Whole content of a file; an empty array when it cannot be read.
QByteArray readBytes(const QString& path);
// Writes the bytes, replacing the file; fails the test when that is not possible.
void writeBytes(const QString& path, const QByteArray& bytes);
// Path of a file in ../shared/data, or empty when that folder is not beside the project.
QString sharedDataFile(const QString& name);
// Path of a fixture in tests/data.
QString fixture(const QString& name);
// The program that the desktop entry with this id (resources/desktop/<id>.desktop) starts,
// the first word of its Exec line; empty when there is no such entry.
std::string desktopEntryProgram(const QString& id);

// While alive, no file may grow past `limit` bytes: writes beyond fail with EFBIG as on a
// full disk (the signal that would end the process is ignored meanwhile). Works as root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = m_old;
        r.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// The statement of a death test (which runs it in a child process): `save` runs under a
// file-size limit with the limit's signal at its default action, so the system kills the
// process the moment a file would grow past `limit` bytes, as if it were killed half-way
// through a save. Expect the child to be killed by SIGXFSZ.
void SaveUntilKilled(rlim_t limit, const std::function<void()>& save);

// The statement of a death test for a call that could block or run for ever (a FIFO that no
// one writes to, a device that never ends): the child runs `check` under an alarm of a few
// seconds and caps on its memory and file sizes, so such a call ends the child by a signal instead
// of hanging the test. The child exits with 0 when `check` returns true, with 1 otherwise. Expect
// ::testing::ExitedWithCode(0).
[[noreturn]] void ExitWithinSeconds(const std::function<bool()>& check);

// Makes a FIFO (that no one opens for writing) at the path; fails the test when it cannot.
void makeFifo(const QString& path);

// Whether `read` raises the error of a reader that meets what is no regular file: EACCES,
// with a message that names the path.
bool RefusedAsNoRegularFile(const std::function<void()>& read, const QString& path);

} // namespace testutil
