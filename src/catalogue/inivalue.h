// Values written into the catalogue's INI files are single lines of the file.
#pragma once

#include <QString>

// A line break in a value would start a new line of the file (a new key, even a new
// section) and a NUL would end its text when read: each line break (CR LF, CR or LF)
// becomes one blank and NUL characters are dropped. Other values pass unchanged.
QString OneLineIniValue(const QString& value);
