// The strict integer conversion that reads every number a user writes.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// Blanks (U+0020) first, an optional sign, then decimal digits within the 32-bit range, or
// "$", "x", "X", "0x" or "0X" and up to eight significant hexadecimal digits read as a signed
// 32-bit number. Nothing may follow. Returns false and leaves value alone when s is no integer.
bool TryStrToInt(QStringView s, int32_t& value);

// As TryStrToInt; raises EConvertError "''%s'' is not a valid integer value" otherwise.
int32_t StrToInt(QStringView s);
