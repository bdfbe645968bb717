// Small helpers shared by the tests.
#include "testutil.h"

#include "platform/exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testutil {

QByteArray readBytes(const QString& path) {
    QFile f(path);
    // A missing or unreadable file gives an empty array, just as an empty file does.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A fatal assertion here returns only from this helper, so the calling test goes on unless it
    // checks for failures.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QString sharedDataFile(const QString& name) {
    const QString p = QStringLiteral(FOLIANTO_SHARED_DATA "/") + name;
    return QFileInfo::exists(p) ? p : QString();
}

QString fixture(const QString& name) {
    return QStringLiteral(FOLIANTO_TEST_DATA "/") + name;
}

std::string desktopEntryProgram(const QString& id) {
    const QByteArray entry =
        readBytes(QStringLiteral(FOLIANTO_DESKTOP_ENTRIES "/") + id + QStringLiteral(".desktop"));
    for (const QByteArray& line : entry.split('\n'))
        if (line.startsWith("Exec="))
            return line.mid(5).split(' ').first().toStdString();
    return {};
}

void SaveUntilKilled(rlim_t limit, const std::function<void()>& save) {
    // Core dumps are off, so the expected SIGXFSZ kill writes no core file.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit r{};
    // Only the soft limit changes, and lowering it needs no privilege.
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &r);
    try {
        // Exceptions are swallowed, so a save that fails without being killed returns, and the
        // death test sees no signal.
        save();
    } catch (...) {
    }
}

void ExitWithinSeconds(const std::function<bool()>& check) {
    // A read that never ends grows its buffer without bound: the cap ends it with an
    // allocation failure long before the machine runs short of memory.
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    if (pages > 0) {
        rlimit memory{};
        getrlimit(RLIMIT_AS, &memory);
        // The cap is the current size plus 512 MiB; with 50000 pages of 4096 bytes that is about
        // 195 MiB plus 512 MiB.
        memory.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(512) << 20);
        setrlimit(RLIMIT_AS, &memory);
    }
    // And a copy that never ends fills no disk.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit size{};
    getrlimit(RLIMIT_FSIZE, &size);
    // 64 MiB per file; past that the default SIGXFSZ action kills the child.
    size.rlim_cur = rlim_t(64) << 20;
    setrlimit(RLIMIT_FSIZE, &size);
    std::signal(SIGALRM, SIG_DFL);
    // After 10 seconds the default SIGALRM action kills a child that is still running.
    alarm(10);
    bool ok = false;
    try {
        ok = check();
    } catch (...) {
    }
    // _exit skips destructors and atexit handlers, so the exit code is exactly this one.
    _exit(ok ? 0 : 1);
}

void makeFifo(const QString& path) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0) << path.toStdString();
}

bool RefusedAsNoRegularFile(const std::function<void()>& read, const QString& path) {
    try {
        read();
    } catch (const EInOutError& e) {
        // Other exception types propagate, and a read that returns normally gives false.
        return e.ErrorCode() == EACCES && e.Message().endsWith(": " + path);
    }
    return false;
}

} // namespace testutil
