// The common routines both programs share: file version text, hexadecimal and base-N
// numbers, Unicode character names, URL form-encoding, the UTF-8 line writer, empty-file
// creation, file-name validity and rectangle arithmetic.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

using StringArray = QStringList;

struct TFileVersion {
    uint16_t major = 0, minor = 0, release = 0, build = 0;
};

struct TRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

// The four numbers of the file's version; 0.0.0.0 when it has none or cannot be read.
TFileVersion GetFileVersion(const QString& fileName);
// "major.minor.release.build" in decimal.
QString FileVersionStr(const QString& fileName);
// The running program's own file version text.
QString ProgramVersionStr();

// Removes every "#" and "$", then reads base 16. Raises EConvertError.
int32_t HexToInt(const QString& text);
// Digits 0-9, A-Z, a-z; wraps around in 32 bits; raises EConvertError for the first bad digit.
int32_t BaseNToInt(const QString& text, int base);

// The Unicode 5.1 name of a code point of the Basic Multilingual Plane, or empty.
QString GetCharName(int32_t codePoint);

// Form-encoding by UTF-16 code unit; the result is ASCII.
QString URLEncode(const QString& text);

// Writes each element as UTF-8 followed by CR LF, no byte-order mark; creates the file or
// replaces it whole (atomically: a failed write keeps the old file, and leaves no new one).
// Always true; raises EInOutError with the operating system's code.
bool SaveStringArrayUTF8(const StringArray& lines, const QString& fileName);
// Creates a new empty file. The create is exclusive: an existing file is never emptied, it
// raises EInOutError (EEXIST) instead, like any other failure.
bool CreateEmptyFile(const QString& fileName);

bool IsValidFileNameChar(QChar c);
bool IsValidFileName(const QString& name);

TRect ShrinkRect(const TRect& r, int32_t amount);
bool PointInRect(int32_t x, int32_t y, const TRect& r);

// Start-up step of both programs: the hand cursor over links is the system's own.
void InitTarviscoCommon();
