// Shared helpers of the catalogue tests: a fresh catalogue folder per test, whole-file
// bytes, and a way to make a write fail as it would on a full disk, also when run as root.
#pragma once

#include "testutil.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

class CatalogueTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    // The catalogue folder, with its final delimiter as the program keeps it.
    QString dir() const { return tmp.path() + QLatin1Char('/'); }
    QString path(const QString& name) const { return dir() + name; }
    void put(const QString& name, const QByteArray& bytes) const {
        testutil::writeBytes(path(name), bytes);
    }
    QByteArray get(const QString& name) const { return testutil::readBytes(path(name)); }
};

using testutil::FileSizeLimit;

// Readable failure output for texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline QByteArray bom() {
    return QByteArray("\xEF\xBB\xBF");
}
