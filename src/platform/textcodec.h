// The two byte encodings the programs read: UTF-8 and the ANSI code page (Windows-1252).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Decodes UTF-8; every maximal ill-formed subsequence becomes one U+FFFD.
QString DecodeUtf8Lenient(QByteArrayView bytes);

// Decodes UTF-8 strictly: false (and out untouched) when any sequence is ill-formed.
bool DecodeUtf8Strict(QByteArrayView bytes, QString& out);

// Windows-1252 as the system's ANSI code page; the five unassigned bytes map to the C1
// controls of the same value, as the operating system's own conversion does.
QString DecodeAnsi(QByteArrayView bytes);

inline constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
bool StartsWithUtf8Bom(QByteArrayView bytes);
