// A profile-style reader for single INI values, like the operating system's own: the bytes
// are taken in the ANSI code page and never rejected; section and key compare without
// regard to case; key and value are trimmed; a missing file, section or key gives `def`.
#pragma once

#include <QByteArrayView>
#include <QString>

QString ReadProfileString(const QString& fileName, const QString& section, const QString& key,
                          const QString& def = QString());

// The same reading over bytes already read (for scans that read the files themselves).
QString ReadProfileStringFromBytes(QByteArrayView bytes, const QString& section, const QString& key,
                                   const QString& def = QString());
