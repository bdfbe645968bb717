// Small helpers shared by the tests: temporary folders, whole-file bytes, reference data.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testutil {

// Whole content of a file; an empty array when it cannot be read.
QByteArray readBytes(const QString& path);
// Writes the bytes, replacing the file; fails the test when that is not possible.
void writeBytes(const QString& path, const QByteArray& bytes);
// Path of a file in ../shared/data, or empty when that folder is not beside the project.
QString sharedDataFile(const QString& name);
// Path of a fixture in tests/data.
QString fixture(const QString& name);

} // namespace testutil
