// The two byte encodings the programs read: UTF-8 and the ANSI code page (Windows-1252).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Decodes UTF-8; every maximal ill-formed subsequence becomes one U+FFFD.
QString DecodeUtf8Lenient(QByteArrayView bytes);

// Decodes UTF-8 strictly: false (and out untouched) when any sequence is ill-formed.
bool DecodeUtf8Strict(QByteArrayView bytes, QString& out);

// Encodes text as UTF-8, as every file and the console receive it. Half a surrogate pair
// becomes U+FFFD (EF BF BD), as the platform's own encoder writes it; the toolkit's would
// write "?", which cannot be told from a real question mark.
QByteArray EncodeUtf8(QStringView text);

// Decodes UTF-8 losslessly: each byte that is not part of a well-formed sequence becomes the
// lone code unit U+DC00 plus the byte (U+DC80 to U+DCFF), which no well-formed text holds.
QString DecodeUtf8Escaped(QByteArrayView bytes);
// The inverse: UTF-8, each such lone code unit giving its byte back. For the text of
// DecodeUtf8Escaped it gives the very bytes decoded; for every other text it is UTF-8.
QByteArray EncodeUtf8Escaped(QStringView text);
// True when the code unit at i is a byte kept by DecodeUtf8Escaped.
bool IsEscapedByte(QStringView text, qsizetype i);

// Windows-1252 as the system's ANSI code page; the five unassigned bytes map to the C1
// controls of the same value, as the operating system's own conversion does.
QString DecodeAnsi(QByteArrayView bytes);

inline constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
bool StartsWithUtf8Bom(QByteArrayView bytes);
