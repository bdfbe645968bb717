// What the benchmarks read of the process itself.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <unistd.h>

// The process's resident memory in megabytes.
inline double residentMB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * sysconf(_SC_PAGESIZE) / 1e6 : 0;
}
