// Small helpers shared by the tests.
#include "testutil.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace testutil {

QByteArray readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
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

void SaveUntilKilled(rlim_t limit, const std::function<void()>& save) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &r);
    try {
        save();
    } catch (...) {
    }
}

} // namespace testutil
