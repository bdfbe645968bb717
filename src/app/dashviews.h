// The settings dialog's rules that need no widget: the dash code's text, the preset that a
// dash and its spacing make, and the separator's list of characters.
#pragma once

#include <QString>

// The code edit's fixed lead, shown before the digits and no part of the value.
inline constexpr char16_t DashCodeLead[] = u"U+";

// A code in upper-case hexadecimal with at least four digits (8212 gives "2014").
QString CodeHex(int code);

// The value of the code edit's text as shown: what follows the fixed "U+", blanks trimmed at
// the ends only.
QString DashCodeValue(const QString& codeEditText);

// The two named presets, in the order of the preset box.
enum TDashPreset { dpNone = -1, dpSwedish = 0, dpEnglish = 1 };

// Swedish for exactly an EN dash with spaces, English for exactly an EM dash without them.
TDashPreset DashPresetFor(const QString& dashText, bool spaced);

// Each UTF-16 code unit of the separator as "U+" code, a blank and its name, joined by ", ".
QString SeparatorCharacters(const QString& separator);
